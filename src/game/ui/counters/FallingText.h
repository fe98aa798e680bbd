#pragma once

#include <string>

#include "engine/content/Color.h"
#include "engine/content/Fields.h"
#include "engine/scene/Component.h"

namespace engine {
class Animator;
class Text;
}  // namespace engine

namespace game {

/// The text a FallingCounter pops up: written once, then faded out by its animator.
class FallingText final : public engine::Component {
 public:
  static void DeclareFields(engine::FieldList<FallingText>& fields);

  void SetText(std::string text);
  void SetColor(engine::Color color);
  /// Plays the fade state from its start.
  void FadeOut();

 private:
  engine::Handle<engine::Text> _text;
  engine::Handle<engine::Animator> _animator;
  std::string _stateName = "text_fade";
};

}  // namespace game
