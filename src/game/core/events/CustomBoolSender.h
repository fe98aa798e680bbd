#pragma once

#include <string>

#include "engine/content/Fields.h"
#include "engine/scene/Component.h"

namespace game {

/// Raises `_eventName` on the typed bool channel.
class CustomBoolSender final : public engine::Component {
 public:
  static constexpr bool DefaultFlag = true;

  static void DeclareFields(engine::FieldList<CustomBoolSender>& fields);

  void Send(bool flag);
  /// Sends DefaultFlag.
  void Send() { Send(DefaultFlag); }

 private:
  std::string _eventName;
};

}  // namespace game
