#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/content/Fields.h"
#include "engine/scene/Component.h"

namespace engine {
class AudioSource;
}

namespace game {

/// Music layers by sound name, for authored callbacks: each playing name
/// loops on an audio source of this object; stopped sources are reused.
class BGMusic final : public engine::Component {
 public:
  /// The last one created, while it exists.
  static BGMusic* Instance();

  static void DeclareFields(engine::FieldList<BGMusic>& fields);

  /// Loops a random clip of the name's container unless the name plays already.
  void Play(const std::string& key);
  void Stop(const std::string& key);
  void ClearSounds();

 protected:
  void Awake() override;

 private:
  void Release(engine::AudioSource& source);

  std::map<std::string, engine::AudioSource*, std::less<>> inGame;
  std::vector<engine::AudioSource*> sources;  // idle, used as a stack
};

}  // namespace game
