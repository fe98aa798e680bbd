/*
 * Ties ProbeConfig to game::ObjectConfig through SE_CLASS and declares its field "value".
 */
#include "game/core/config/ProbeConfig.h"

namespace gametest::deep {

SE_CLASS(ProbeConfig, game::ObjectConfig);

void ProbeConfig::DeclareFields(engine::FieldList<ProbeConfig>& fields) { fields.Add("value", &ProbeConfig::value); }

}  // namespace gametest::deep
