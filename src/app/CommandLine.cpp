/*
 * Parsing and running are separate steps. Parse lets CLI11 fill the fields of the two commands and
 * gives an exit code only when the program is already finished; Run then executes validate if it
 * was chosen, otherwise play. Both turn the failures they catch into one line on the error stream
 * and an exit code.
 */
#include "app/CommandLine.h"

#include <ostream>
#include <string>

#include <CLI/CLI.hpp>
#include <fmt/format.h>
#include <fmt/ostream.h>

#include "app/PlayCommand.h"
#include "app/UsageError.h"
#include "app/ValidateCommand.h"
#include "engine/platform/KeyValueStore.h"

namespace app {
namespace {

constexpr const char* kProgramName = "squad-escort";

void PrintProblem(std::ostream& err, const std::string& problem) {
  fmt::print(err, "{}: {}\n", kProgramName, problem);
}

}  // namespace

CommandLine::CommandLine()
    : _program(std::make_unique<CLI::App>("Squad Escort: steer a squad of gunners that escorts a cart", kProgramName)),
      _play(std::make_unique<PlayCommand>(*_program)),
      _validate(std::make_unique<ValidateCommand>(*_program)) {}

// Defined where the three held types are complete: unique_ptr cannot delete the forward-declared
// classes of the header.
CommandLine::~CommandLine() = default;

std::optional<int> CommandLine::Parse(int argc, const char* const* argv, std::ostream& out, std::ostream& err) {
  try {
    // Both help exceptions derive from ParseError, so their handlers come first; in the other
    // order --help would end with code 2.
    _program->parse(argc, argv);
  } catch (const CLI::CallForHelp&) {
    out << _program->help();
    return 0;
  } catch (const CLI::CallForAllHelp&) {
    out << _program->help("", CLI::AppFormatMode::All);
    return 0;
  } catch (const CLI::ParseError& e) {
    PrintProblem(err, fmt::format("{} (see --help)", e.what()));
    return kUsageExitCode;
  }
  return std::nullopt;
}

int CommandLine::Run(std::ostream& err) const {
  try {
    const int code = _validate->Chosen() ? _validate->Run() : _play->Run();
    // Progress shown or reported in this run that is not in the save must not end as a success.
    if (const auto unsaved = engine::UnsavedPlatformStore()) {
      PrintProblem(err, fmt::format("this run's progress is not saved: '{}' did not take it (the log above says why)",
                                    unsaved->string()));
      // A command that failed keeps its own code; only a 0 is turned into 1.
      return code == 0 ? 1 : code;
    }
    return code;
  } catch (const UsageError& e) {
    PrintProblem(err, e.what());
    return kUsageExitCode;
  } catch (const std::exception& e) {
    PrintProblem(err, e.what());
    return 1;
  }
}

}  // namespace app
