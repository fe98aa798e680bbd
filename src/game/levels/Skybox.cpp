/*
 * Binds the sky material field and passes it to the world's LevelLook as the level's sky; an empty
 * handle means the sky gradient.
 */
#include "game/levels/Skybox.h"

#include "engine/content/ClassRegistry.h"
#include "engine/render/Material.h"
#include "engine/scene/World.h"
#include "game/levels/LevelLook.h"

namespace game {

SE_CLASS(Skybox, ILevelExtensionData);

void Skybox::DeclareFields(engine::FieldList<Skybox>& fields) { fields.Add("Material", &Skybox::Material); }

void Skybox::Apply(engine::Scene& scene) const {
  scene.world().Service<LevelLook>().SetLevelSky(Material.Get());
}

}  // namespace game
