#include "engine/platform/Application.h"

#include <algorithm>
#include <cctype>
#include <chrono>
#include <cstring>
#include <thread>

#include <spdlog/spdlog.h>

#ifdef __EMSCRIPTEN__
#include <emscripten/emscripten.h>
#else
#include <spawn.h>
#include <sys/wait.h>

extern char** environ;
#endif

namespace engine {
namespace {

#ifdef __EMSCRIPTEN__
// A new tab, cut off from this page: with noopener the browser tells nothing back, not even
// whether it blocked the tab, so only a missing window (node) counts as failure.
EM_JS(int, OpenInNewTab, (const char* url), {
  if (typeof window === "undefined") return 0;
  window.open(UTF8ToString(url), "_blank", "noopener,noreferrer");
  return 1;
});

bool LaunchBrowser(const std::string& url) { return OpenInNewTab(url.c_str()) != 0; }
#else
bool LaunchBrowser(const std::string& url) {
  // The address is one argument of its own: nothing in it is ever parsed by a shell.
  std::string program = "xdg-open";
  char* argv[] = {program.data(), const_cast<char*>(url.c_str()), nullptr};
  pid_t pid = 0;
  if (const int error = posix_spawnp(&pid, program.c_str(), nullptr, nullptr, argv, environ); error != 0) {
    spdlog::warn("cannot open '{}': starting xdg-open failed ({})", url, std::strerror(error));
    return false;
  }
  // Reaped on the side so the frame never waits for the browser.
  std::thread([pid] {
    int status = 0;
    waitpid(pid, &status, 0);
  }).detach();
  return true;
}
#endif

bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
           return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
         });
}

void SleepThread(double seconds) { std::this_thread::sleep_for(std::chrono::duration<double>(seconds)); }

}  // namespace

Application::Application(World&) : _sleep(SleepThread), _launch(LaunchBrowser) {}

void Application::SetPacing(const Clock& clock, Sleeper sleep) {
  _pacingClock = &clock;
  _sleep = std::move(sleep);
  _nextFrameDue.reset();
}

void Application::WaitForNextFrame() {
  if (_targetFrameRate <= 0) {
    _nextFrameDue.reset();
    return;
  }
  const double period = 1.0 / _targetFrameRate;
  const double now = _pacingClock->Now();
  if (!_nextFrameDue || now >= *_nextFrameDue + period) {
    _nextFrameDue = now + period;
    return;
  }
  if (now < *_nextFrameDue) _sleep(*_nextFrameDue - now);
  // From the due time, not from waking: the rate holds however late the sleep ends.
  *_nextFrameDue += period;
}

bool Application::IsWebUrl(std::string_view url) {
  const bool printable = std::all_of(url.begin(), url.end(), [](char c) {
    const auto u = static_cast<unsigned char>(c);
    return u > 0x20 && u != 0x7F;
  });
  const std::size_t colon = url.find(':');
  if (!printable || colon == std::string_view::npos) return false;
  const std::string_view scheme = url.substr(0, colon);
  const std::string_view rest = url.substr(colon + 1);
  if (!EqualsIgnoringCase(scheme, "http") && !EqualsIgnoringCase(scheme, "https")) return false;
  // "//" and then a host: something before any path, query or fragment.
  return rest.size() > 2 && rest.substr(0, 2) == "//" && std::strchr("/?#", rest[2]) == nullptr;
}

bool Application::OpenURL(std::string_view url) {
  if (!IsWebUrl(url)) {
    spdlog::warn("refusing to open '{}': only http and https addresses are opened", url);
    return false;
  }
  return _launch && _launch(std::string(url));
}

}  // namespace engine
