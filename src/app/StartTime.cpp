/*
 * Keeps one reading of the steady clock, made during static initialization, as the zero point for
 * measuring elapsed time unaffected by system clock changes.
 */
#include "app/StartTime.h"

namespace app {
namespace {

const std::chrono::steady_clock::time_point kStarted = std::chrono::steady_clock::now();

}  // namespace

std::chrono::steady_clock::time_point ProgramStart() { return kStarted; }

double MillisecondsSinceStart() {
  return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - kStarted).count();
}

}  // namespace app
