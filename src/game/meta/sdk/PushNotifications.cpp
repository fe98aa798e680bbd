/*
 * Schedules local notifications through static calls that work from anywhere in the game. The two
 * named senders pick a channel and hand over to SendNotify, which needs a living component only to
 * reach the platform service through its world. Awake makes the first component available to those
 * calls, and Start registers both channels.
 */
#include "game/meta/sdk/PushNotifications.h"

#include <utility>

#include <spdlog/spdlog.h>

#include "engine/content/ClassRegistry.h"
#include "engine/scene/World.h"

namespace game {

SE_CLASS(PushNotifications, engine::Component);

// Schedule receives only a channel's id, so this id is what ties a notification to the channel
// registered in Start.
const engine::NotificationChannel PushNotifications::notifyDefaultChannel{
    "game_default_channel_id", "Default Channel", "Generic notifications", engine::NotificationImportance::Default};
const engine::NotificationChannel PushNotifications::notifyImportantChannel{
    "game_important_channel_id", "Important Channel", "Important messages", engine::NotificationImportance::High};

std::optional<int> PushNotifications::SendDefaultNotify(std::string title, std::string text, TimePoint fireTime) {
  return SendNotify(notifyDefaultChannel, std::move(title), std::move(text), fireTime);
}

std::optional<int> PushNotifications::SendImportantNotify(std::string title, std::string text, TimePoint fireTime) {
  return SendNotify(notifyImportantChannel, std::move(title), std::move(text), fireTime);
}

// Takes any channel, but Start registers only the two defined above. The result passes on what the
// service returns, so it can be empty for the service's own reasons too.
std::optional<int> PushNotifications::SendNotify(const engine::NotificationChannel& channel, std::string title,
                                                 std::string text, TimePoint fireTime) {
  PushNotifications* instance = Instance();
  if (!instance) {
    // The title can still be logged here because it is moved from only in the Schedule call below.
    spdlog::warn("notification '{}' not scheduled: no PushNotifications is in the scene", title);
    return std::nullopt;
  }
  return instance->world()->Service<engine::LocalNotifications>().Schedule(channel.id, std::move(title),
                                                                            std::move(text), fireTime);
}

// The first one lives on with the publisher object across scene loads; a second one, brought
// by a scene loaded again, goes with its object and must not take the place.
void PushNotifications::Awake() {
  // Nothing resets _instance by hand: the handle is relied on to read as null once its object is
  // destroyed, and a later component can then take the place.
  if (!_instance) _instance = this;
}

void PushNotifications::Start() {
  auto& notifications = world()->Service<engine::LocalNotifications>();
  notifications.RegisterChannel(notifyDefaultChannel);
  notifications.RegisterChannel(notifyImportantChannel);
}

}  // namespace game
