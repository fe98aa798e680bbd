/*
 * Decides which fog and sky are rendered: a level's own, or a cover laid over them. Setters store
 * their values and then call Show, which writes the result to RenderSettings, so a level change
 * under a cover is remembered and appears once the cover is lifted.
 */
#include "game/levels/LevelLook.h"

#include "engine/content/ClassRegistry.h"
#include "engine/render/Material.h"
#include "engine/render/RenderSettings.h"

namespace game {

void FogSettings::DeclareFields(engine::FieldList<FogSettings>& fields) {
  fields.Add("IsEnable", &FogSettings::IsEnable)
      .Add("Color", &FogSettings::Color)
      .Add("StartDistance", &FogSettings::StartDistance)
      .Add("EndDistance", &FogSettings::EndDistance);
}

// The settings in force at creation serve as the level's look until a level sets its own.
LevelLook::LevelLook(engine::World& world)
    : _settings(world.Service<engine::RenderSettings>()),
      _levelFog{_settings.FogEnabled(), _settings.FogColor(), _settings.FogStartDistance(), _settings.FogEndDistance()},
      _levelSky(_settings.SkyMaterial()) {}

void LevelLook::SetLevelFog(const FogSettings& fog) {
  _levelFog = fog;
  Show();
}

void LevelLook::SetLevelSky(engine::Material* sky) {
  _levelSky = sky;
  Show();
}

void LevelLook::Cover(std::optional<FogSettings> fog, std::optional<engine::Material*> sky) {
  _coverFog = fog;
  _coverSky.reset();
  // An absent sky means no cover, while a present null pointer covers the level's sky with none.
  if (sky) _coverSky = engine::Handle<engine::Material>(*sky);
  Show();
}

void LevelLook::Show() {
  // Fog and sky are chosen separately, so a cover may replace just one.
  const FogSettings& fog = _coverFog ? *_coverFog : _levelFog;
  _settings.SetFogEnabled(fog.IsEnable);
  _settings.SetFogColor(fog.Color);
  _settings.SetFogStartDistance(fog.StartDistance);
  _settings.SetFogEndDistance(fog.EndDistance);
  _settings.SetSkyMaterial(_coverSky ? _coverSky->Get() : _levelSky.Get());
}

}  // namespace game
