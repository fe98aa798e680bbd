/*
 * Animates a number towards a target. UpdateValue stores the target and starts a per-frame routine
 * that moves the current value and writes it through SetValue. All running routines share the same
 * two fields, so a new target also redirects the older ones.
 */
#include "game/ui/counters/DigitalCounter.h"

#include "engine/content/ClassRegistry.h"
#include "engine/ui/Text.h"
#include "game/ui/counters/NumberFormat.h"

namespace game {

SE_CLASS(DigitalCounter, CounterViewBase);

void DigitalCounter::DeclareFields(engine::FieldList<DigitalCounter>& fields) {
  fields.AddRequired("_target", &DigitalCounter::_target)
      .Add("_format", &DigitalCounter::_format)
      .Add("_step", &DigitalCounter::_step)
      .Add("_trimZeros", &DigitalCounter::_trimZeros)
      .Add("_currentValue", &DigitalCounter::_currentValue)
      .Add("_targetValue", &DigitalCounter::_targetValue)
      .Method("UpdateValueInstantly", &DigitalCounter::UpdateValueInstantly)
      .Method("SetValue", &DigitalCounter::SetValue);
}

void DigitalCounter::SetValue(int value) {
  std::string shown = FormatCustomNumber(value, _format);
  // "000042" becomes "42"; a string of zeros has no other character, so all of it is erased and
  // nothing stands between prefix and postfix.
  if (_trimZeros) shown.erase(0, shown.find_first_not_of('0'));
  _target->SetText(Prefix + shown + Postfix);
}

void DigitalCounter::UpdateValueInstantly(int value) {
  // Making both values equal also ends routines still counting, as each stops once it finds them
  // equal.
  _currentValue = _targetValue = value;
  SetValue(value);
}

void DigitalCounter::UpdateValue(int value) {
  _targetValue = value;
  StartRoutine([this]() -> engine::Wait {
    if (_currentValue == _targetValue) return engine::Wait::Stop();
    // Widened, so that a step past the target near the int limits cannot overflow.
    long long current = _currentValue;
    if (current < _targetValue) {
      current += _step;
      if (current > _targetValue) current = _targetValue;
    }
    // Reached only when counting down, since the branch above never ends past the target. From 7
    // to 0 by 5 the values are 2, then -3 held at 0.
    if (current > _targetValue) {
      current -= _step;
      if (current < _targetValue) current = _targetValue;
    }
    _currentValue = static_cast<int>(current);
    SetValue(_currentValue);
    return engine::Wait::Frame();
  });
}

}  // namespace game
