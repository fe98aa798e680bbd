/*
 * Pairs a required text component with a separator that content may replace; the base class calls
 * the override when values are set.
 */
#pragma once

#include <string>

#include "game/ui/views/RangeView.h"

namespace engine {
class Text;
}

namespace game {

/// Shows "current/limit".
class RangeTextView final : public RangeView {
 public:
  static void DeclareFields(engine::FieldList<RangeTextView>& fields);

 protected:
  void SetValuesInternal(int current, int limit) override;

 private:
  engine::Handle<engine::Text> _textComponent;
  std::string _separator = "/";
};

}  // namespace game
