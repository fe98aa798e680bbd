/*
 * Registers the sender with its event field and a callable Send.
 */
#include "game/core/assetevents/VoidSender.h"

#include "engine/content/ClassRegistry.h"

namespace game {

SE_CLASS(VoidSender, engine::Component);

void VoidSender::DeclareFields(engine::FieldList<VoidSender>& fields) {
  DeclareSenderFields(fields);
  // The cast picks the overload without arguments.
  fields.Method("Send", static_cast<void (VoidSender::*)()>(&VoidSender::Send));
}

}  // namespace game
