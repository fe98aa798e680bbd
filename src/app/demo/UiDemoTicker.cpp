/*
 * Runs an endless routine that adds coins and progress at a fixed interval and pushes both totals
 * to the linked counter and bar. The totals live here and the views only receive them, so the
 * ticks count even when a view is not linked.
 */
#include "app/demo/UiDemoTicker.h"

#include "engine/content/ClassRegistry.h"
#include "engine/time/Routine.h"
#include "game/ui/counters/DigitalCounter.h"
#include "game/ui/views/FloatView.h"

namespace app {

SE_CLASS(UiDemoTicker, engine::Component);

void UiDemoTicker::DeclareFields(engine::FieldList<UiDemoTicker>& fields) {
  fields.Add("_counter", &UiDemoTicker::_counter)
      .Add("_bar", &UiDemoTicker::_bar)
      .Add("_interval", &UiDemoTicker::_interval)
      .Add("_coinsPerTick", &UiDemoTicker::_coinsPerTick)
      .Add("_progressPerTick", &UiDemoTicker::_progressPerTick);
}

void UiDemoTicker::Start() {
  // The wait comes first, so nothing changes until one interval after the start.
  StartRoutine(engine::Sequence()
                   .Wait(engine::Wait::Seconds(_interval))
                   .Then([this] {
                     _coins += _coinsPerTick;
                     // A full bar starts over, as a level-progress bar does.
                     _progress = _progress >= 1.0f ? _progressPerTick : _progress + _progressPerTick;
                     // Caps an overshoot so that the full bar shows for one interval: steps of 0.3
                     // give 0.3, 0.6, 0.9, 1.0 and then 0.3 again.
                     if (_progress > 1.0f) _progress = 1.0f;
                     if (_counter) _counter->UpdateValue(_coins);
                     if (_bar) _bar->SetValue(_progress);
                   })
                   .Forever());
}

}  // namespace app
