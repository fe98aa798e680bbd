#pragma once

#include "engine/scene/Component.h"

namespace game {

/// Music that keeps playing across scene loads: on creation it moves its
/// (root) object out of the scene and mutes the audio source on it when the
/// stored "music_enabled" is 0.
class BackgroundMusic final : public engine::Component {
 protected:
  void Awake() override;
};

}  // namespace game
