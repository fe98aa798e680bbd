#pragma once

#include "game/ui/counters/CounterViewBase.h"

namespace engine {
class Text;
}

namespace game {

/// Writes the value as it is, without prefix or postfix.
class DirectCounterView final : public CounterViewBase {
 public:
  static void DeclareFields(engine::FieldList<DirectCounterView>& fields);

  void UpdateValue(int value) override;

 private:
  engine::Handle<engine::Text> _target;
};

}  // namespace game
