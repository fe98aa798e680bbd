/*
 * Shows a pair of numbers through the subclass, then tells the listeners, who therefore find the
 * display up to date.
 */
#include "game/ui/views/RangeView.h"

#include "engine/content/ClassRegistry.h"

namespace game {

SE_CLASS(RangeView, ViewBase);

void RangeView::RangeViewEvents::DeclareFields(engine::FieldList<RangeViewEvents>& fields) {
  fields.Add("_onValueChanged", &RangeViewEvents::_onValueChanged)
      .Add("_onLimitReached", &RangeViewEvents::_onLimitReached);
}

void RangeView::DeclareFields(engine::FieldList<RangeView>& fields) {
  fields.Add("_events", &RangeView::_events);
}

void RangeView::SetValues(int current, int limit) {
  SetValuesInternal(current, limit);
  _events._onValueChanged.Invoke();
  // Tested on each call, not on crossing the limit: setting 10 of 10 twice fires twice.
  if (current >= limit) _events._onLimitReached.Invoke();
}

}  // namespace game
