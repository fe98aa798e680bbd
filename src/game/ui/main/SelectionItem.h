#pragma once

#include "engine/content/CallbackList.h"
#include "engine/content/Fields.h"
#include "engine/core/Object.h"
#include "game/ui/UiElement.h"

namespace game {

class SelectionContext;

/// A piece of interface that can be the chosen one of its context: the nearest
/// SelectionContext on its object or above it.
class SelectionItem final : public UiElement {
 public:
  static void DeclareFields(engine::FieldList<SelectionItem>& fields);

  /// Selects this item in its context; without a context nothing happens.
  void Select();
  engine::CallbackList& Selected() { return _selected; }
  engine::CallbackList& Deselected() { return _deselected; }
  SelectionContext* Context() const { return _context.Get(); }

 protected:
  void Awake() override;

 private:
  engine::CallbackList _selected;
  engine::CallbackList _deselected;
  engine::Handle<SelectionContext> _context;
};

}  // namespace game
