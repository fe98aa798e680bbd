#pragma once

#include <string>

#include "game/ui/counters/CounterViewBase.h"

namespace engine {
class Text;
}

namespace game {

/// Counts towards the value it is given by `_step` a frame, showing each step through a
/// custom numeric format ("000000" pads to six digits).
class DigitalCounter final : public CounterViewBase {
 public:
  static void DeclareFields(engine::FieldList<DigitalCounter>& fields);

  /// Counts to `value`, one step now and one each following frame. Every call starts a counting
  /// routine of its own; those still running go on, so quick calls count faster.
  void UpdateValue(int value) override;
  /// Jumps to `value`.
  void UpdateValueInstantly(int value);
  /// Only writes the text: Prefix + the formatted value (without leading zeros when
  /// `_trimZeros`) + Postfix.
  void SetValue(int value);

 private:
  engine::Handle<engine::Text> _target;
  std::string _format = "000000";
  int _step = 1;
  bool _trimZeros = false;
  int _currentValue = 0;
  int _targetValue = 0;
};

}  // namespace game
