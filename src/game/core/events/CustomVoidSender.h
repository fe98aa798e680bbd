#pragma once

#include <string>

#include "engine/content/Fields.h"
#include "engine/scene/Component.h"

namespace game {

/// Raises `_eventName` on the no-argument channel.
class CustomVoidSender final : public engine::Component {
 public:
  static void DeclareFields(engine::FieldList<CustomVoidSender>& fields);

  void Send();

 private:
  std::string _eventName;
};

}  // namespace game
