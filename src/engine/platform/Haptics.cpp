#include "engine/platform/Haptics.h"

#include <spdlog/spdlog.h>

#ifdef __EMSCRIPTEN__
#include <emscripten/emscripten.h>
#endif

namespace engine {
namespace {

// What a phone plays for either pulse.
constexpr int kPulseMilliseconds = 100;

#ifdef __EMSCRIPTEN__
// The browser's vibration where it has one (phones' browsers mostly; not every one). Before the
// player's first gesture browsers refuse it with a console error, so it waits for that.
EM_JS(void, BrowserVibrate, (int milliseconds), {
  if (typeof navigator === "undefined" || typeof navigator.vibrate !== "function") return;
  if (navigator.userActivation && !navigator.userActivation.hasBeenActive) return;
  navigator.vibrate(milliseconds);
});
#endif

}  // namespace

void Haptics::Init() {
#ifndef __EMSCRIPTEN__
  spdlog::debug("haptics: no vibration motor on this platform; pulses are only logged");
#endif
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
#ifdef __EMSCRIPTEN__
  BrowserVibrate(kPulseMilliseconds);
#endif
}

}  // namespace engine
