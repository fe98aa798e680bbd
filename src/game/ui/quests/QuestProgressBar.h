#pragma once

#include <string>

#include "engine/content/Fields.h"
#include "engine/core/Object.h"
#include "engine/scene/Component.h"

namespace engine {
class GameObject;
class Text;
class UiImage;
}  // namespace engine

namespace game {

/// A quest's progress as "3/10" over a bar filled to 30 %; once reached, "Collect!" and the
/// completed marker.
class QuestProgressBar final : public engine::Component {
 public:
  static void DeclareFields(engine::FieldList<QuestProgressBar>& fields);

  void UpdateView(float current, float target);

 private:
  engine::Handle<engine::Text> _progressText;
  std::string _progressTextFormat = "{0}/{1}";
  std::string _completedText = "Collect!";
  engine::Handle<engine::GameObject> _completed;
  engine::Handle<engine::UiImage> _filling;
};

}  // namespace game
