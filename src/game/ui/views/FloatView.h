#pragma once

#include "engine/content/CallbackList.h"
#include "game/ui/views/ViewBase.h"

namespace game {

/// Shows a fraction from 0 to 1.
class FloatView : public ViewBase {
 public:
  struct FloatViewEvents {
    engine::CallbackListOf<float> _onValueChanged;
    static void DeclareFields(engine::FieldList<FloatViewEvents>& fields);
  };

  static void DeclareFields(engine::FieldList<FloatView>& fields);

  /// Shows NormalizeValue(value) and reports it.
  virtual void SetValue(float value);
  /// Shows 0.
  virtual void Clear();

  FloatViewEvents& Events() { return _events; }

 protected:
  virtual void InternalSetValue(float value) = 0;
  /// Fires the value-changed callbacks.
  virtual void OnValueChanged(float value);
  /// Clamped to 0..1.
  virtual float NormalizeValue(float value);

 private:
  FloatViewEvents _events;
};

}  // namespace game
