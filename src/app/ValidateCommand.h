#pragma once

#include <string>

namespace CLI {
class App;
}

namespace app {

/// `validate [--assets DIR]`: checks every content file under the assets
/// folder. It never opens the save store.
class ValidateCommand {
 public:
  explicit ValidateCommand(CLI::App& program);

  bool Chosen() const;
  /// The exit code: nonzero when any file has a problem.
  int Run() const;

 private:
  CLI::App* _command;
  std::string _assets;
};

}  // namespace app
