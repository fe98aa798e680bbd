#pragma once

#include <vector>

#include "engine/content/Fields.h"
#include "engine/core/Object.h"
#include "game/core/config/ObjectConfigOf.h"

namespace game {

class VisualData;

/// The visual variants the game cycles through, in cycle order, and the one in force before
/// any choice was saved.
class VisualConfig final : public ObjectConfigOf<VisualConfig> {
 public:
  const std::vector<engine::Handle<VisualData>>& AllVisualVatiantsInGame() const { return _allVisualVatiantsInGame; }
  /// Null when none is set.
  VisualData* SelectedFromStart() const { return _selectedFromStart.Get(); }

  static void DeclareFields(engine::FieldList<VisualConfig>& fields);

 private:
  std::vector<engine::Handle<VisualData>> _allVisualVatiantsInGame;
  engine::Handle<VisualData> _selectedFromStart;
};

}  // namespace game
