#pragma once

#include <stdexcept>

#include "engine/scene/GameObject.h"
#include "game/levels/LevelDataBase.h"
#include "game/levels/LevelGeneratorBase.h"

namespace game {

/// A generator for one level data class T; it also applies each level's additions and clears
/// the previous level's, once the new level's own content exists.
template <class T>
class LevelGenerator : public LevelGeneratorBase {
 public:
  void Generate(const LevelDataBase& data) final {
    const T* level = dynamic_cast<const T*>(&data);
    if (!level) throw std::runtime_error("этот уровень имеет другой тип");
    OnGenerated(*level);
    if (const LevelDataBase* previous = _datas.Get()) {
      for (const auto& entry : previous->AdditionsData()) {
        if (entry.ExtensionData) entry.ExtensionData->Clear();
      }
    }
    _datas = &data;
    for (const auto& entry : data.AdditionsData()) {
      if (entry.ExtensionData) entry.ExtensionData->Apply(*gameObject().GetScene());
    }
  }
  void CleanUp() final { OnCleanUp(); }
  bool Accepts(const LevelDataBase& data) const final { return dynamic_cast<const T*>(&data) != nullptr; }

 protected:
  virtual void OnGenerated(const T& data) = 0;
  virtual void OnCleanUp() = 0;

 private:
  // The level whose additions are applied now.
  engine::Handle<const LevelDataBase> _datas;
};

}  // namespace game
