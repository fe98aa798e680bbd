/*
 * Holds what counters share: the authored prefix and postfix, and the "UpdateValue" entry, which
 * reaches each subclass's own override because the method is virtual.
 */
#include "game/ui/counters/CounterViewBase.h"

#include "engine/content/ClassRegistry.h"

namespace game {

SE_CLASS(CounterViewBase, engine::Component);

void CounterViewBase::DeclareFields(engine::FieldList<CounterViewBase>& fields) {
  fields.Add("Prefix", &CounterViewBase::Prefix)
      .Add("Postfix", &CounterViewBase::Postfix)
      .Method("UpdateValue", &CounterViewBase::UpdateValue);
}

// The sign stays with the digits: prefix "x" and -5 give "x-5".
std::string CounterViewBase::PrepareValue(int value) const {
  return Prefix + std::to_string(value) + Postfix;
}

}  // namespace game
