#pragma once

#include <string>

#include "engine/content/Fields.h"
#include "engine/scene/Component.h"
#include "game/core/events/EventDisposal.h"
#include "game/core/events/EventManager.h"

namespace game {

/// Fires its callback list (Response, taking a T) with the value whenever
/// `_eventName` is raised on the typed channel of T, while enabled.
template <class T, class Response>
class CustomEventListener : public engine::Component {
 public:
  ~CustomEventListener() override = 0;

 protected:
  template <class Self>
  static void DeclareListenerFields(engine::FieldList<Self>& fields) {
    fields.Add("_eventName", &CustomEventListener::_eventName).Add("_callback", &CustomEventListener::_callback);
  }

  void OnEnable() override {
    AddTo(EventManager::Add<T>(_eventName, Handler<T>(this, [this](const T& value) { _callback.Invoke(value); })),
          _dispose);
  }
  void OnDisable() override { _dispose.Dispose(); }

 private:
  std::string _eventName;
  Response _callback;
  EventDisposal _dispose;
};

template <class T, class Response>
CustomEventListener<T, Response>::~CustomEventListener() = default;

}  // namespace game
