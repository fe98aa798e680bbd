#pragma once

#include "engine/content/Asset.h"

namespace game {

/// An asset that holds one authored value.
template <class T>
class GameVariableBase : public engine::Asset {
 public:
  ~GameVariableBase() override = 0;

  T Value{};
};

template <class T>
GameVariableBase<T>::~GameVariableBase() = default;

}  // namespace game
