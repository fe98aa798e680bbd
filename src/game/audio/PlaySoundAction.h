#pragma once

#include <string>

#include "game/core/actions/ActionBase.h"

namespace game {

/// Plays the named sound effect.
class PlaySoundAction final : public ActionBase {
 public:
  static void DeclareFields(engine::FieldList<PlaySoundAction>& fields);

  void Fire() override;

 private:
  std::string _clipName;
};

}  // namespace game
