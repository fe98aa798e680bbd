#pragma once

#include "engine/content/Fields.h"
#include "engine/scene/Component.h"

namespace game {

class LevelDataBase;

/// Builds its part of a level from the level's data, and removes it again before the next.
class LevelGeneratorBase : public engine::Component {
 public:
  /// Throws std::runtime_error "этот уровень имеет другой тип" for data it does not accept.
  virtual void Generate(const LevelDataBase& data) = 0;
  virtual void CleanUp() = 0;
  /// Whether Generate takes this level's data class.
  virtual bool Accepts(const LevelDataBase& data) const = 0;

  static void DeclareFields(engine::FieldList<LevelGeneratorBase>&) {}
};

}  // namespace game
