#pragma once

#include "engine/content/Fields.h"
#include "engine/core/Object.h"
#include "engine/scene/Component.h"

namespace game {

class VisualData;

/// Scenery of one visual variant: its object is active exactly while that variant is
/// selected. It keeps listening while its object is inactive, from creation to destruction.
class VisualVariant final : public engine::Component {
 public:
  static void DeclareFields(engine::FieldList<VisualVariant>& fields);

  VisualData* Visual() const { return _visual.Get(); }
  bool IsUsed() const;

 protected:
  void Awake() override;
  void Start() override;
  void OnDestroy() override;

 private:
  void Show(VisualData* selected);

  engine::Handle<VisualData> _visual;
};

}  // namespace game
