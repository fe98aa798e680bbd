#pragma once

#include <string>
#include <vector>

#include "engine/content/Fields.h"
#include "engine/scene/Component.h"
#include "game/core/events/EventDisposal.h"

namespace game {

class Currency;

/// Reports currency amounts to variable tracking under KeyPrefix + the currency's name, on its
/// first frame and after every change.
class CurrencyTracker final : public engine::Component {
 public:
  struct Data {
    static void DeclareFields(engine::FieldList<Data>& fields);

    engine::Handle<game::Currency> Currency;
    bool isUseCustomName = false;
    std::string name;
  };

  static void DeclareFields(engine::FieldList<CurrencyTracker>& fields);

 protected:
  void Start() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  void TrackCurrency(const Data& entry) const;

  std::string _keyPrefix;
  std::vector<Data> _currencies;
  EventDisposal _events;
};

}  // namespace game
