#pragma once

#include "game/core/triggers/ICondition.h"

namespace game {

/// A test of one value of type T.
template <class T>
class GenericCondition : public ICondition {
 public:
  virtual bool IsMet(T value) = 0;
};

}  // namespace game
