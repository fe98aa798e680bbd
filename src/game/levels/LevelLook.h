#pragma once

#include <optional>

#include "engine/content/Color.h"
#include "engine/content/Fields.h"
#include "engine/core/Object.h"
#include "engine/scene/World.h"

namespace engine {
class Material;
class RenderSettings;
}  // namespace engine

namespace game {

/// The world's distance fog, as a level or a visual variant sets it.
struct FogSettings {
  bool IsEnable = true;
  engine::Color Color{0.8f, 0.9f, 1, 1};
  float StartDistance = 30;
  float EndDistance = 70;

  static void DeclareFields(engine::FieldList<FogSettings>& fields);
  bool operator==(const FogSettings&) const = default;
};

/// The fog and sky on screen: the level's own (set by its additions), unless a visual
/// variant covers them with its own. Kept apart so that taking the cover off, whenever that
/// happens, shows the level's look again, whichever was set last.
class LevelLook final : public engine::WorldService {
 public:
  /// Starts from the world's look as it is, as if a level had set it.
  explicit LevelLook(engine::World& world);

  void SetLevelFog(const FogSettings& fog);
  /// Null: the sky gradient.
  void SetLevelSky(engine::Material* sky);
  /// Lays `fog` and `sky` over the level's; an empty part leaves the level's showing.
  void Cover(std::optional<FogSettings> fog, std::optional<engine::Material*> sky);

 private:
  void Show();

  engine::RenderSettings& _settings;
  FogSettings _levelFog;
  engine::Handle<engine::Material> _levelSky;
  std::optional<FogSettings> _coverFog;
  std::optional<engine::Handle<engine::Material>> _coverSky;
};

}  // namespace game
