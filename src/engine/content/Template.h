#pragma once

#include <memory>

#include "engine/content/Asset.h"
#include "engine/scene/GameObject.h"

namespace engine {

/// An asset holding a detached object tree, to be copied into scenes with
/// Instantiate. Its components never run.
class Template : public Asset {
 public:
  explicit Template(std::unique_ptr<GameObject> root);
  ~Template() override;

  const GameObject& Root() const { return *_root; }

 private:
  std::unique_ptr<GameObject> _root;
};

}  // namespace engine
