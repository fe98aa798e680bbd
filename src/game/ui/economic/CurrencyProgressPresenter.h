#pragma once

#include "engine/content/Fields.h"
#include "engine/core/Object.h"
#include "game/ui/economic/CurrencyPresenterBase.h"

namespace game {

class FloatView;

/// A currency's amount as the fraction of its start amount, on a float view.
class CurrencyProgressPresenter final : public CurrencyPresenterBase {
 public:
  static void DeclareFields(engine::FieldList<CurrencyProgressPresenter>& fields);

  void Show();
  void Hide();
  /// Shows the view with the amount now.
  void OnGameStarted();

 protected:
  void Start() override;
  void OnCurrencyCountChanged(int different) override;

 private:
  void Refresh();

  engine::Handle<FloatView> _progressVisualizer;
};

}  // namespace game
