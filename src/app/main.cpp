#include <cerrno>
#include <cstring>
#include <iostream>

#include "app/CommandLine.h"
#include "engine/core/Log.h"

namespace {

// Results that did not reach standard output (a full disk, a closed pipe) must not end as a success.
int CheckOutputWritten(int code) {
  errno = 0;
  if (std::cout.flush()) return code;
  std::cerr << "squad-escort: the output could not be written" << (errno != 0 ? ": " : "")
            << (errno != 0 ? std::strerror(errno) : "") << std::endl;
  return code == 0 ? 1 : code;
}

}  // namespace

int main(int argc, char** argv) {
  engine::log::Init();
  app::CommandLine commandLine;
  if (const auto done = commandLine.Parse(argc, argv, std::cout, std::cerr)) return CheckOutputWritten(*done);
  return CheckOutputWritten(commandLine.Run(std::cerr));
}
