#pragma once

#include <functional>

#include "game/core/actions/ActionBase.h"

namespace game {

/// Runs a callback that code gives it.
class CallbackAction final : public ActionBase {
 public:
  void Init(std::function<void()> callback) { _callback = std::move(callback); }
  void Fire() override;

 private:
  std::function<void()> _callback;
};

}  // namespace game
