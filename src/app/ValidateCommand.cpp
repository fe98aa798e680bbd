/*
 * Adds the validate subcommand and, when it is chosen, runs the engine's asset validation together
 * with the game's own content checks, with standard output for the report and 0 or 1 as the
 * result.
 */
#include "app/ValidateCommand.h"

#include <iostream>
#include <vector>

#include <CLI/CLI.hpp>

#include "engine/content/ResourceStore.h"
#include "engine/content/Validate.h"
#include "engine/platform/KeyValueStore.h"
#include "game/core/config/GameConfigContentCheck.h"
#include "game/economy/skins/SkinsContentCheck.h"
#include "game/levels/LevelsContentCheck.h"
#include "game/levels/visuals/VisualsContentCheck.h"
#include "game/meta/daily/DailyRewardContentCheck.h"
#include "game/meta/quests/QuestsContentCheck.h"
#include "game/squad/MergeContentCheck.h"

namespace app {

ValidateCommand::ValidateCommand(CLI::App& program)
    : _command(program.add_subcommand("validate", "Check every content file under the assets folder")),
      _assets(engine::ResourceStore::DefaultRoot().string()) {
  // capture_default_str copies the present value into the help, so _assets has to be filled before
  // this.
  _command->add_option("--assets", _assets, "The assets folder")->check(CLI::ExistingDirectory)->capture_default_str();
}

// Has an answer only after the command line was parsed.
bool ValidateCommand::Chosen() const { return _command->parsed(); }

int ValidateCommand::Run() const {
  // Content can name save backends; checking it must not open the player's save.
  engine::OpenThrowAwayPlatformStore();
  const std::vector<engine::ContentCheck> checks = {game::CheckGameConfig,     game::CheckLevels,
                                                    game::CheckMergeLevels,     game::CheckVisualVariants,
                                                    game::CheckDailyReward,     game::CheckQuests,
                                                    game::CheckSkins};
  // Any nonzero result becomes 1. Passed on as it is, 256 would be cut to 0 in an 8-bit exit
  // status and read as success.
  return engine::ValidateAssets(_assets, std::cout, checks) == 0 ? 0 : 1;
}

}  // namespace app
