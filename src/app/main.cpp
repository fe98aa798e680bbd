#include <iostream>

#include "app/CommandLine.h"
#include "engine/core/Log.h"

int main(int argc, char** argv) {
  engine::log::Init();
  app::CommandLine commandLine;
  if (const auto done = commandLine.Parse(argc, argv, std::cout, std::cerr)) return *done;
  return commandLine.Run(std::cerr);
}
