/*
 * Puts each pushed number on the target text directly, bypassing PrepareValue; no state is kept,
 * and the required target is used without a null check.
 */
#include "game/ui/counters/DirectCounterView.h"

#include <string>

#include "engine/content/ClassRegistry.h"
#include "engine/ui/Text.h"

namespace game {

SE_CLASS(DirectCounterView, CounterViewBase);

void DirectCounterView::DeclareFields(engine::FieldList<DirectCounterView>& fields) {
  fields.AddRequired("_target", &DirectCounterView::_target);
}

void DirectCounterView::UpdateValue(int value) { _target->SetText(std::to_string(value)); }

}  // namespace game
