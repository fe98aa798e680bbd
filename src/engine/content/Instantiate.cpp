#include "engine/content/Instantiate.h"

#include <optional>
#include <string>
#include <vector>

#include "engine/content/ClassRegistry.h"
#include "engine/content/Template.h"
#include "engine/content/detail/ClassFields.h"
#include "engine/content/detail/CopyContext.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/World.h"

namespace engine {
namespace {

// Copies a tree in two passes: every object and component first, then the
// fields, so that a reference to any part of the tree finds its copy.
class TreeCopy {
 public:
  // Takes stock of the source first: a copy under the source itself must not
  // see its own new children, and an unregistered class must stop it before
  // anything exists.
  explicit TreeCopy(const GameObject& source) { Survey(source, kNoParent); }

  void Into(GameObject& root) {
    CopyContext context(_objects.size() + _components.size());
    std::size_t nextComponent = 0;
    for (Node& node : _objects) {
      node.copy = node.parent == kNoParent ? &root : &_objects[node.parent].copy->CreateChild(node.source->Name());
      context.Map(*node.source, *node.copy);
      CopyObject(*node.source, *node.copy);
      for (std::size_t i = 0; i < node.componentCount; ++i) {
        ComponentStock& stock = _components[nextComponent++];
        stock.copy = &node.copy->AddComponent(stock.type->New<Component>());
        stock.copy->SetEnabled(stock.source->Enabled());
        context.Map(*stock.source, *stock.copy);
      }
    }
    context.Seal();
    for (const ComponentStock& stock : _components) {
      CopyClassFields(*stock.type, dynamic_cast<void*>(stock.copy), dynamic_cast<const void*>(stock.source), context);
    }
  }

 private:
  static constexpr std::size_t kNoParent = static_cast<std::size_t>(-1);

  struct Node {
    const GameObject* source;
    std::size_t parent;
    std::size_t componentCount;
    GameObject* copy = nullptr;
  };
  struct ComponentStock {
    const Component* source;
    const ClassInfo* type;
    Component* copy = nullptr;
  };

  void Survey(const GameObject& object, std::size_t parent) {
    std::size_t index = _objects.size();
    _objects.push_back({&object, parent, object.Components().size()});
    for (const auto& owned : object.Components()) {
      const Component& component = *owned;
      _components.push_back({&component, &ClassRegistry::Get(typeid(component))});
    }
    for (const auto& child : object.Children()) Survey(*child, index);
  }

  // Activity first: components added to an inactive copy stay asleep.
  static void CopyObject(const GameObject& source, GameObject& copy) {
    copy.SetActive(source.ActiveSelf());
    copy.SetTag(source.Tag());
    const Transform& from = source.transform();
    Transform& to = copy.transform();
    to.SetLocalPosition(from.LocalPosition());
    to.SetLocalRotation(from.LocalRotation());
    to.SetLocalScale(from.LocalScale());
  }

  std::vector<Node> _objects;
  std::vector<ComponentStock> _components;
};

std::string CopyName(const GameObject& source, const InstantiateOptions& options) {
  return options.keepName ? source.Name() : source.Name() + " (Clone)";
}

}  // namespace

GameObject& Instantiate(const GameObject& source, Scene& scene, const InstantiateOptions& options) {
  TreeCopy copy(source);
  World::WakeBatch batch(scene.world());
  GameObject& root = scene.CreateObject(CopyName(source, options));
  copy.Into(root);
  return root;
}

GameObject& Instantiate(const GameObject& source, Transform& parent, const InstantiateOptions& options) {
  TreeCopy copy(source);
  // A parent outside any world (a tree being built) has nothing to wake.
  std::optional<World::WakeBatch> batch;
  if (World* world = parent.gameObject().world()) batch.emplace(*world);
  GameObject& root = parent.gameObject().CreateChild(CopyName(source, options));
  copy.Into(root);
  return root;
}

GameObject& Instantiate(const Template& source, Scene& scene, const InstantiateOptions& options) {
  return Instantiate(source.Root(), scene, options);
}

GameObject& Instantiate(const Template& source, Transform& parent, const InstantiateOptions& options) {
  return Instantiate(source.Root(), parent, options);
}

}  // namespace engine
