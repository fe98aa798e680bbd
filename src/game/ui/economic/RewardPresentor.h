#pragma once

#include <string>

#include "engine/content/Fields.h"
#include "engine/core/Object.h"
#include "engine/scene/Component.h"

namespace engine {
class Text;
class UiImage;
}  // namespace engine

namespace game {

class IReward;

/// A currency reward as "x50" beside the currency's icon; other rewards leave it as it is.
class RewardPresentor final : public engine::Component {
 public:
  static void DeclareFields(engine::FieldList<RewardPresentor>& fields);

  void UpdateView(IReward* reward);

 private:
  engine::Handle<engine::Text> _countText;
  engine::Handle<engine::UiImage> _currencyIcon;
  std::string _countTextFormat = "x{0}";
};

}  // namespace game
