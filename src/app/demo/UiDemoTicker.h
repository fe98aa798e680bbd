#pragma once

#include "engine/content/Fields.h"
#include "engine/scene/Component.h"

namespace game {
class DigitalCounter;
class FloatView;
}  // namespace game

namespace app {

/// Feeds the UI demo's counter and bar the way gameplay would: coins come in
/// every interval and the bar fills towards the next level.
class UiDemoTicker final : public engine::Component {
 public:
  static void DeclareFields(engine::FieldList<UiDemoTicker>& fields);

  int Coins() const { return _coins; }
  float Progress() const { return _progress; }

 protected:
  void Start() override;

 private:
  engine::Handle<game::DigitalCounter> _counter;
  engine::Handle<game::FloatView> _bar;
  float _interval = 1.0f;
  int _coinsPerTick = 25;
  float _progressPerTick = 0.2f;

  int _coins = 0;
  float _progress = 0;
};

}  // namespace app
