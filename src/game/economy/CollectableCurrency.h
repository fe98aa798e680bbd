#pragma once

#include <memory>
#include <string_view>

#include "engine/content/CallbackList.h"
#include "engine/scene/Component.h"
#include "game/economy/ISaleable.h"
#include "game/economy/ITakeable.h"
#include "game/ui/roots/RootProvider.h"

namespace game {

class Currency;

/// A coin lying in the level. A collector takes it once; it flies to the coin counter and pays
/// its cost in when it arrives, then its visual root hides and the object goes.
class CollectableCurrency final : public engine::Component, public ITakeable, public ISaleable {
 public:
  /// Tracked variable: the amount of every pick-up collected.
  static constexpr std::string_view CollectedAnalyticsKey = "Coins Collected";

  static void DeclareFields(engine::FieldList<CollectableCurrency>& fields);

  int Cost() const override { return _cost; }
  void SetCost(int cost) { _cost = cost; }
  RootProvider* Root() const { return _root.get(); }
  void SetRoot(std::unique_ptr<RootProvider> root) { _root = std::move(root); }
  bool CanTook() const override { return _canTook; }
  void SetCanTook(bool canTook) { _canTook = canTook; }

  /// Marks it taken and fires `_onTook` (which starts the flight); `onComplete` runs, with this
  /// item, when the flight ends.
  void Take(Completion onComplete) override;
  void StartTakeAnimation();
  /// Pays Cost into the currency, tells the bus, plays "Currency_Added", pulses, and hides the
  /// root (the object goes once it is hidden; an already hidden root keeps it, paid and spent).
  void Sale() override;

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  int _cost = 1;
  engine::Handle<Currency> _currency;
  std::unique_ptr<RootProvider> _root;
  engine::CallbackList _onTook;
  bool _canTook = true;
  Completion _takeAnimationCompleted;
};

}  // namespace game
