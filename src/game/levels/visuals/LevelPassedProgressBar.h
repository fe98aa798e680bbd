#pragma once

#include <memory>
#include <string>

#include "engine/content/Fields.h"
#include "engine/core/Object.h"
#include "engine/scene/Component.h"
#include "game/core/events/EventDisposal.h"

namespace engine {
class Slider;
class Text;
}  // namespace engine

namespace game {

class RootProvider;

/// Between levels, the level number and how far the player is on the way to the next visual
/// variant; hidden while a level is played.
class LevelPassedProgressBar final : public engine::Component {
 public:
  static constexpr int kDefaultLevelCount = 10;

  static void DeclareFields(engine::FieldList<LevelPassedProgressBar>& fields);

  /// Reads the level count again and shows the bar.
  void Refresh();

 protected:
  void Start() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  void OnGameStarted();

  std::unique_ptr<RootProvider> Root;
  engine::Handle<engine::Slider> Slider;
  engine::Handle<engine::Text> _text;
  int LevelCountToNextVisual = kDefaultLevelCount;
  std::string _textFormat = "Level{0}";
  EventDisposal _disposal;
};

}  // namespace game
