#pragma once

#include "engine/content/Fields.h"
#include "engine/core/Object.h"
#include "engine/scene/Component.h"

namespace engine {
class Text;
}

namespace game {

class Currency;

/// A currency's amount as plain decimal text, rewritten on every change while enabled.
class CurrencyPresentor final : public engine::Component {
 public:
  static void DeclareFields(engine::FieldList<CurrencyPresentor>& fields);

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  void Refresh();
  void OnCountChanged(const int& different);

  engine::Handle<game::Currency> Currency;
  engine::Handle<engine::Text> Text;
  // The currency subscribed to at the last enable, so disabling leaves the right one.
  engine::Handle<game::Currency> _subscribed;
};

}  // namespace game
