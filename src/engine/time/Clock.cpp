/*
 * Reads the steady clock as seconds since the object was built.
 */
#include "engine/time/Clock.h"

namespace engine {

double SystemClock::Now() const {
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - _start).count();
}

}  // namespace engine
