/*
 * Registers ApplicationConfig under ObjectConfig and binds the field name TargetFrameRate to its
 * private member.
 */
#include "game/core/config/ApplicationConfig.h"

namespace game {

SE_CLASS(ApplicationConfig, ObjectConfig);

void ApplicationConfig::DeclareFields(engine::FieldList<ApplicationConfig>& fields) {
  fields.Add("TargetFrameRate", &ApplicationConfig::_targetFrameRate);
}

}  // namespace game
