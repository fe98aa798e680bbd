#pragma once

#include "engine/content/Color.h"
#include "engine/content/Fields.h"
#include "engine/scene/Component.h"

namespace app {

/// Sets the demo scene's sky and fog and bakes its navigation mesh once the
/// scene exists.
class DemoStage final : public engine::Component {
 public:
  static void DeclareFields(engine::FieldList<DemoStage>& fields);

 protected:
  void Start() override;

 private:
  engine::Color _skyTop{0.35f, 0.62f, 0.95f, 1};
  engine::Color _skyBottom{0.82f, 0.92f, 1.0f, 1};
  engine::Color _ambient{0.45f, 0.5f, 0.58f, 1};
  bool _fog = true;
  float _fogStart = 30;
  float _fogEnd = 70;
};

}  // namespace app
