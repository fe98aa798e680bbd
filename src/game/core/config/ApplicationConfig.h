/*
 * Holds the target frame rate, which stays at 60 unless the asset's TargetFrameRate field replaces
 * it.
 */
#pragma once

#include "game/core/config/ObjectConfig.h"

namespace game {

class ApplicationConfig : public ObjectConfig {
 public:
  int TargetFrameRate() const { return _targetFrameRate; }

  static void DeclareFields(engine::FieldList<ApplicationConfig>& fields);

 private:
  int _targetFrameRate = 60;
};

}  // namespace game
