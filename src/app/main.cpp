#include <CLI/CLI.hpp>

#include "app/ValidateCommand.h"
#include "engine/core/Log.h"

int main(int argc, char** argv) {
  engine::log::Init();
  CLI::App program("A squad-escort action game");
  app::ValidateCommand validate(program);
  CLI11_PARSE(program, argc, argv);
  if (validate.Chosen()) return validate.Run();
  return 0;
}
