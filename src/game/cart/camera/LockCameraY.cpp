/*
 * Overwrites the height in the position passed to the camera's body hook, leaving x and z as they
 * were.
 */
#include "game/cart/camera/LockCameraY.h"

#include "engine/content/ClassRegistry.h"

namespace game {

SE_CLASS(LockCameraY, engine::CameraExtension);

void LockCameraY::DeclareFields(engine::FieldList<LockCameraY>& fields) { fields.Add("YPosition", &LockCameraY::YPosition); }

void LockCameraY::AfterBody(engine::VirtualCamera& /*camera*/, glm::vec3& rawPosition) { rawPosition.y = YPosition; }

}  // namespace game
