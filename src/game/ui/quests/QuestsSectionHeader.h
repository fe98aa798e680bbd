#pragma once

#include <string>

#include "engine/content/Fields.h"
#include "engine/core/Object.h"
#include "engine/scene/Component.h"

namespace engine {
class Text;
}

namespace game {

class RealTimeTimer;

/// Time left until a quest section is drawn afresh, as whole hours and minutes ("150:7").
class QuestsSectionHeader final : public engine::Component {
 public:
  static void DeclareFields(engine::FieldList<QuestsSectionHeader>& fields);

  void SectionUpdate(const RealTimeTimer& timer);

 private:
  engine::Handle<engine::Text> _time;
  std::string _sectionHeaderTextFormat = "{0}:{1}";
};

}  // namespace game
