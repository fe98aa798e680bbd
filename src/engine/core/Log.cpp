/*
 * Sets up the default spdlog logger, either for normal runs on stderr or for tests, where messages
 * also go to a ring buffer. TakeCaptured hands out what that buffer gathered since the last call.
 */
#include "engine/core/Log.h"

#include <memory>

#include <spdlog/sinks/ringbuffer_sink.h>
#include <spdlog/sinks/stdout_color_sinks.h>
#include <spdlog/spdlog.h>

namespace engine::log {
namespace {

std::shared_ptr<spdlog::sinks::ringbuffer_sink_mt> g_capture;

}  // namespace

void Init() {
  // This registers the name "se", and spdlog throws when a name is registered twice.
  auto logger = spdlog::stderr_color_mt("se");
  logger->set_pattern("%H:%M:%S.%e %^%l%$ %v");
  spdlog::set_default_logger(logger);
  spdlog::set_level(spdlog::level::info);
}

void InitForTests() {
  // Holds the last 1024 messages; older ones are overwritten.
  g_capture = std::make_shared<spdlog::sinks::ringbuffer_sink_mt>(1024);
  g_capture->set_pattern("%l %v");
  g_capture->set_level(spdlog::level::trace);
  auto console = std::make_shared<spdlog::sinks::stderr_color_sink_mt>();
  console->set_level(spdlog::level::warn);
  auto logger = std::make_shared<spdlog::logger>("se", spdlog::sinks_init_list{console, g_capture});
  // The logger filters before its sinks do, so it must let trace through for the capture to see
  // it.
  logger->set_level(spdlog::level::trace);
  spdlog::set_default_logger(logger);
}

std::vector<std::string> TakeCaptured() {
  // Without InitForTests there is no buffer to read.
  if (!g_capture) return {};
  auto lines = g_capture->last_formatted();
  // The ring buffer cannot be emptied; swap in a fresh one on the same logger.
  auto fresh = std::make_shared<spdlog::sinks::ringbuffer_sink_mt>(1024);
  fresh->set_pattern("%l %v");
  fresh->set_level(spdlog::level::trace);
  auto& sinks = spdlog::default_logger()->sinks();
  for (auto& sink : sinks) {
    // Replaced in place, so the console sink stays as it was.
    if (sink == g_capture) sink = fresh;
  }
  g_capture = fresh;
  for (auto& line : lines) {
    while (!line.empty() && (line.back() == '\n' || line.back() == '\r')) line.pop_back();
  }
  return lines;
}

}  // namespace engine::log
