#pragma once

#include <string>

#include "engine/content/Fields.h"
#include "engine/scene/Component.h"

namespace game {

/// Shows a whole number that a presenter pushes in.
class CounterViewBase : public engine::Component {
 public:
  static void DeclareFields(engine::FieldList<CounterViewBase>& fields);

  virtual void UpdateValue(int value) = 0;
  /// Prefix + the value in decimal + Postfix.
  std::string PrepareValue(int value) const;

 protected:
  std::string Prefix;
  std::string Postfix;
};

}  // namespace game
