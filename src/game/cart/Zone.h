#pragma once

#include <optional>

#include "engine/content/CallbackList.h"
#include "engine/content/Fields.h"
#include "engine/scene/Component.h"

namespace game {

/// Evaluates a yes/no condition every frame and reports only its changes: PlayerEnter when
/// it becomes true, PlayerExit when it becomes false. The first evaluation always reports one.
class Zone : public engine::Component {
 public:
  struct Callbacks {
    engine::CallbackList PlayerEnter;
    engine::CallbackList PlayerExit;
    static void DeclareFields(engine::FieldList<Callbacks>& fields);
  };

  Callbacks Events;

  /// The last result; false before the first evaluation.
  bool IsPlayerInZone() const { return _isPlayerInZone.value_or(false); }
  /// Reports the change, if it is one.
  void SetIsPlayerInZone(bool inside);

  virtual bool IsContainTargetInZone() const = 0;

  static void DeclareFields(engine::FieldList<Zone>& fields);

 protected:
  void Update() override { SetIsPlayerInZone(IsContainTargetInZone()); }

 private:
  std::optional<bool> _isPlayerInZone;
};

}  // namespace game
