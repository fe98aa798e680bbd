#pragma once

#include <string>
#include <vector>

#include "engine/content/Fields.h"
#include "engine/core/Object.h"
#include "engine/scene/Component.h"
#include "engine/time/Routine.h"

namespace engine {
class Text;
class UiImage;
}  // namespace engine

namespace game {

struct SceneNames;

/// The boot scene's loader. On its first frame it asks for the terms-of-use consent on the
/// loader screen, once per save (the popup cannot be closed by a tap beside it: accept goes on,
/// exit quits), then loads the game scene asynchronously and shows the progress on the fill bar
/// and in the per-cent texts until the game scene replaces the boot scene.
class MainLoader final : public engine::Component {
 public:
  /// The last loader created, while it lives.
  static MainLoader* Instance() { return _instance.Get(); }

  static void DeclareFields(engine::FieldList<MainLoader>& fields);

  /// The scene names of GameConfig.
  static const SceneNames& Scenes();

  /// Starts LoadData with the game scene.
  void StartLoadingGameScene();
  /// A routine that loads `sceneName` asynchronously, replacing this scene once read, and shows
  /// the progress every frame meanwhile.
  engine::RoutineBody LoadData(std::string sceneName);
  /// `progress` (0 to 1) as the fill bar's amount and, rounded to whole per cent, "46%", in
  /// every per-cent text.
  void ShowProgress(float progress);

 protected:
  void Awake() override;
  void Start() override;

 private:
  static inline engine::Handle<MainLoader> _instance;

  engine::Handle<engine::UiImage> fillBar;
  std::vector<engine::Handle<engine::Text>> percents;
};

}  // namespace game
