#include <CLI/CLI.hpp>

#include "app/PlayCommand.h"
#include "app/ValidateCommand.h"
#include "engine/core/Log.h"

int main(int argc, char** argv) {
  engine::log::Init();
  CLI::App program("Squad Escort: steer a squad of gunners that escorts a cart");
  app::PlayCommand play(program);
  app::ValidateCommand validate(program);
  CLI11_PARSE(program, argc, argv);
  if (validate.Chosen()) return validate.Run();
  return play.Run();
}
