#pragma once

#include <string>

#include "engine/content/Fields.h"
#include "engine/core/Object.h"
#include "engine/scene/Component.h"

namespace engine {
class Text;
}

namespace game {

/// Shows the player's level number in a text, as "LEVEL 12", each time it is enabled: a
/// popup showing it is created fresh for every level.
class LevelNumberText final : public engine::Component {
 public:
  static void DeclareFields(engine::FieldList<LevelNumberText>& fields);

 protected:
  void OnEnable() override;

 private:
  engine::Handle<engine::Text> _text;
  std::string _prefix = "LEVEL ";
};

}  // namespace game
