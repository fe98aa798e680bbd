/*
 * Reports how much of a currency's start amount is left or reached to a float view. The base class
 * subscribes in Awake and forwards each change here, while Start supplies the first value. Show
 * and Hide touch only the view, so a hidden one still receives new values.
 */
#include "game/ui/economic/CurrencyProgressPresenter.h"

#include "engine/content/ClassRegistry.h"
#include "game/economy/Currency.h"
#include "game/ui/views/FloatView.h"

namespace game {

SE_CLASS(CurrencyProgressPresenter, CurrencyPresenterBase);

void CurrencyProgressPresenter::DeclareFields(engine::FieldList<CurrencyProgressPresenter>& fields) {
  fields.Add("_progressVisualizer", &CurrencyProgressPresenter::_progressVisualizer)
      .Method("Show", &CurrencyProgressPresenter::Show)
      .Method("Hide", &CurrencyProgressPresenter::Hide)
      .Method("OnGameStarted", &CurrencyProgressPresenter::OnGameStarted);
}

void CurrencyProgressPresenter::Start() { Refresh(); }

void CurrencyProgressPresenter::OnCurrencyCountChanged(int /*different*/) { Refresh(); }

void CurrencyProgressPresenter::Show() {
  if (FloatView* view = _progressVisualizer.Get()) view->Enable();
}

void CurrencyProgressPresenter::Hide() {
  if (FloatView* view = _progressVisualizer.Get()) view->Disable();
}

void CurrencyProgressPresenter::OnGameStarted() {
  Show();
  Refresh();
}

// The casts keep the fraction: 30 of a start amount of 120 gives 0.25. Nothing is clamped here, so
// 150 of 120 gives 1.25.
void CurrencyProgressPresenter::Refresh() {
  const Currency* currency = ObservableCurrency.Get();
  FloatView* view = _progressVisualizer.Get();
  if (!currency || !view) return;
  // A currency that starts at nothing has no fraction to show.
  view->SetValue(currency->StartCount() > 0 ? static_cast<float>(currency->Count()) / static_cast<float>(currency->StartCount())
                                            : 0.0f);
}

}  // namespace game
