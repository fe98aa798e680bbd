/*
 * Registers the action base class and exposes Fire by name, with a default body that only logs a
 * warning.
 */
#include "game/core/actions/ActionBase.h"

#include <spdlog/spdlog.h>

#include "engine/content/ClassRegistry.h"

namespace game {

SE_CLASS(ActionBase, engine::Component);

void ActionBase::DeclareFields(engine::FieldList<ActionBase>& fields) { fields.Method("Fire", &ActionBase::Fire); }

void ActionBase::Fire() { spdlog::warn("Override ActionBase!"); }

}  // namespace game
