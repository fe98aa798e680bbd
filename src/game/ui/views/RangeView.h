#pragma once

#include "engine/content/CallbackList.h"
#include "game/ui/views/ViewBase.h"

namespace game {

/// Shows a current value against a limit.
class RangeView : public ViewBase {
 public:
  struct RangeViewEvents {
    engine::CallbackList _onValueChanged;
    /// Fired when the current value is at or above the limit.
    engine::CallbackList _onLimitReached;
    static void DeclareFields(engine::FieldList<RangeViewEvents>& fields);
  };

  static void DeclareFields(engine::FieldList<RangeView>& fields);

  void SetValues(int current, int limit);

  RangeViewEvents& Events() { return _events; }

 protected:
  virtual void SetValuesInternal(int current, int limit) = 0;

 private:
  RangeViewEvents _events;
};

}  // namespace game
