#include "engine/platform/Haptics.h"

#include <spdlog/spdlog.h>

namespace engine {
namespace {

// What a phone plays for either pulse.
constexpr int kPulseMilliseconds = 100;

}  // namespace

void Haptics::Init() {
  spdlog::debug("haptics: no vibration motor on this platform; pulses are only logged");
}

void Haptics::VibratePeek() {
  Pulse("peek");
}

void Haptics::VibratePop() {
  Pulse("pop");
}

void Haptics::Pulse(const char* kind) {
  if (!_active) return;
  spdlog::debug("haptics: {} pulse ({} ms)", kind, kPulseMilliseconds);
}

}  // namespace engine
