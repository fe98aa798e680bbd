#pragma once

#include <iosfwd>
#include <memory>
#include <optional>

namespace CLI {
class App;
}

namespace app {

class PlayCommand;
class ValidateCommand;

/// The program's command line: Parse reads an argv into the command chosen
/// without running anything, Run runs it.
class CommandLine {
 public:
  CommandLine();
  ~CommandLine();
  CommandLine(const CommandLine&) = delete;
  CommandLine& operator=(const CommandLine&) = delete;

  /// The exit code when the program is done already: 0 after printing the
  /// help to `out`, kUsageExitCode after one line to `err` saying what is
  /// wrong. Empty when Run should follow.
  std::optional<int> Parse(int argc, const char* const* argv, std::ostream& out, std::ostream& err);
  /// Runs the command parsed; a value that turns out unusable ends it with one
  /// line to `err` and kUsageExitCode, any other failure with one line and 1.
  int Run(std::ostream& err) const;

 private:
  std::unique_ptr<CLI::App> _program;
  std::unique_ptr<PlayCommand> _play;
  std::unique_ptr<ValidateCommand> _validate;
};

}  // namespace app
