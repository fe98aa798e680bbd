/*
 * Registers Material as an asset class and exposes its colour and two flags as named fields.
 */
#include "engine/render/Material.h"

#include "engine/content/ClassRegistry.h"

namespace engine {

SE_CLASS(Material, Asset);

void Material::DeclareFields(FieldList<Material>& fields) {
  fields.Add("color", &Material::_color).Add("transparent", &Material::_transparent).Add("unlit", &Material::_unlit);
}

}  // namespace engine
