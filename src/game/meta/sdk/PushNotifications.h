#pragma once

#include <chrono>
#include <optional>
#include <string>

#include "engine/core/Object.h"
#include "engine/platform/LocalNotifications.h"
#include "engine/scene/Component.h"

namespace game {

/// Registers the game's two local-notification channels with the platform when it starts,
/// and schedules notifications on them. The game itself schedules none.
class PushNotifications final : public engine::Component {
 public:
  using TimePoint = std::chrono::system_clock::time_point;

  static const engine::NotificationChannel notifyDefaultChannel;
  static const engine::NotificationChannel notifyImportantChannel;

  /// The first one created, while it lives.
  static PushNotifications* Instance() { return _instance.Get(); }

  /// Schedule on the default or the important channel; the notification's id, or empty
  /// (with a warning) while no PushNotifications lives.
  static std::optional<int> SendDefaultNotify(std::string title, std::string text, TimePoint fireTime);
  static std::optional<int> SendImportantNotify(std::string title, std::string text, TimePoint fireTime);
  static std::optional<int> SendNotify(const engine::NotificationChannel& channel, std::string title,
                                       std::string text, TimePoint fireTime);

 protected:
  void Awake() override;
  void Start() override;

 private:
  static inline engine::Handle<PushNotifications> _instance;
};

}  // namespace game
