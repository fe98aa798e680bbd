// The command line: any argv must parse into a command or a refusal, never a
// crash. Parsing runs nothing, so the game itself is not started.
#include <cstddef>
#include <cstdint>
#include <sstream>
#include <string>
#include <vector>

#include "app/CommandLine.h"
#include "engine/platform/KeyValueStore.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  engine::OpenThrowAwayPlatformStore();
  return 0;
}

// The input is the arguments after the program's name, each ended by a NUL.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::vector<std::string> args{"squad-escort"};
  std::string current;
  for (std::size_t i = 0; i < size && args.size() < 64; ++i) {
    if (data[i] == 0) {
      args.push_back(current);
      current.clear();
    } else {
      current.push_back(static_cast<char>(data[i]));
    }
  }
  if (!current.empty()) args.push_back(current);
  std::vector<const char*> argv;
  for (const std::string& arg : args) argv.push_back(arg.c_str());
  std::ostringstream out;
  std::ostringstream err;
  app::CommandLine commandLine;
  commandLine.Parse(static_cast<int>(argv.size()), argv.data(), out, err);
  return 0;
}
