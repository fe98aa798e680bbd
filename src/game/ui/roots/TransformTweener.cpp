/*
 * Declares InitialValue once for the effects, each of which decides how to use it.
 */
#include "game/ui/roots/TransformTweener.h"

#include "engine/content/ClassRegistry.h"

namespace game {

SE_ROOT_CLASS(TransformTweener);

void TransformTweener::DeclareFields(engine::FieldList<TransformTweener>& fields) {
  fields.Add("InitialValue", &TransformTweener::InitialValue);
}

}  // namespace game
