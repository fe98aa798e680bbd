/*
 * Takes ownership of a detached object tree and frees it with the asset.
 */
#include "engine/content/Template.h"

#include <cassert>

namespace engine {

Template::Template(std::unique_ptr<GameObject> root) : _root(std::move(root)) {
  assert(_root && !_root->GetScene() && "a template holds a detached tree");
}

Template::~Template() = default;

}  // namespace engine
