#pragma once

#include "engine/content/CallbackList.h"
#include "engine/core/Listeners.h"
#include "engine/ui/Selectable.h"

namespace engine {

/// A control that runs its click callbacks, in the order added, when a press
/// that began on it is released over it while it is interactable.
class Button : public Selectable, public PointerClickHandler {
 public:
  static void DeclareFields(FieldList<Button>& fields);

  /// Callbacks added from code; they run after the authored "onClick" calls.
  Listeners<>& OnClick() { return _onClick; }

  void OnPointerClick(const PointerEventData& event) override;

 private:
  CallbackList _onClickCalls;  // authored as "onClick"
  Listeners<> _onClick;
};

}  // namespace engine
