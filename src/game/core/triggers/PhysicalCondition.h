#pragma once

#include "game/core/triggers/GenericCondition.h"

namespace engine {
class Collider;
}

namespace game {

/// A test of the other collider of a contact; polymorphic in content.
class PhysicalCondition : public GenericCondition<engine::Collider&> {};

}  // namespace game
