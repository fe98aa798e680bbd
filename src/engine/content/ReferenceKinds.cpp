// Kinds that point elsewhere: at objects and components of the same file, or
// at assets by path.

#include <fmt/format.h>

#include "engine/content/Asset.h"
#include "engine/content/ClassRegistry.h"
#include "engine/content/ContentError.h"
#include "engine/content/ResourceStore.h"
#include "engine/content/detail/CopyContext.h"
#include "engine/content/detail/ReadContext.h"
#include "engine/content/detail/TypeNames.h"
#include "engine/content/detail/ValueType.h"
#include "engine/scene/GameObject.h"

namespace engine::content_kinds {
namespace {

// typeid of a reference to a polymorphic object gives its actual class, so messages name the
// derived class rather than Object.
std::string ClassNameOf(const Object& object) { return std::string(ShortTypeName(FullTypeName(typeid(object)))); }

// Reads null or an id, leaving the id for the file's end.
void ReadReference(const ReferenceType& type, void* slot, const Json& json, ReadContext& context) {
  // The target may stand further down in the file, so only the slot's address and the id are noted
  // here, and Resolve fills the slot later. The slot must therefore stay where it is until then.
  // Null needs no work, as both callers clear the slot first.
  if (json.is_string()) {
    context.DeferReference(slot, type, json.get<std::string>());
  } else if (!json.is_null()) {
    FailExpected(type, json, context);
  }
}

class ObjectReferenceType final : public ReferenceType {
 public:
  std::string Expected() const override { return "null or the id of an object in this file"; }
  void Read(void* value, const Json& json, ReadContext& context) const override {
    *static_cast<Handle<GameObject>*>(value) = nullptr;
    ReadReference(*this, value, json, context);
  }
  std::string Resolve(void* slot, Object& target) const override {
    // A component's id stands for its object, as there is no doubt which one is meant.
    auto* component = dynamic_cast<Component*>(&target);
    *static_cast<Handle<GameObject>*>(slot) = component ? &component->gameObject() : dynamic_cast<GameObject*>(&target);
    // An empty string means the reference was resolved; any other text is the reason it could not
    // be.
    return {};
  }
  // Needs every object of the tree to be mapped already: Remap turns a target inside the copied
  // tree into its copy and leaves one outside as it is.
  void Copy(void* to, const void* from, const CopyContext& context) const override {
    *static_cast<Handle<GameObject>*>(to) = context.Remap(static_cast<const Handle<GameObject>*>(from)->Get());
  }
};

// Serves every component class without being a template: `_ops` does the typed work on the slot,
// and its `set` answers false when the component is not of the wanted class.
class ComponentReferenceType final : public ReferenceType {
 public:
  ComponentReferenceType(const std::type_info& target, const ComponentReferenceOps& ops)
      : _target(ShortTypeName(FullTypeName(target))), _ops(ops) {}
  std::string Expected() const override {
    return fmt::format("null or the id of a component of class {} (or of an object with one) in this file", _target);
  }
  void Read(void* value, const Json& json, ReadContext& context) const override {
    _ops.set(value, nullptr);
    ReadReference(*this, value, json, context);
  }
  std::string Resolve(void* slot, Object& target) const override {
    if (auto* object = dynamic_cast<GameObject*>(&target)) {
      // An object stands for its first component of the wanted class.
      for (const auto& component : object->Components()) {
        // `set` both tests the class and stores the component, so the first match in component
        // order wins and the loop ends there.
        if (_ops.set(slot, component.get())) return {};
      }
      return fmt::format("object '{}' has no component of class {}", object->Name(), _target);
    }
    if (_ops.set(slot, dynamic_cast<Component*>(&target))) return {};
    return fmt::format("the id names a component of class {}, not {}", ClassNameOf(target), _target);
  }
  void Copy(void* to, const void* from, const CopyContext& context) const override {
    _ops.set(to, context.Remap(_ops.get(from)));
  }

 private:
  std::string _target;
  // Held by reference, so the ops must live as long as this kind does.
  const ComponentReferenceOps& _ops;
};

// Not a ReferenceType, as nothing has to wait for the file's end: the asset comes from the store,
// so Read can fill the slot at once.
class AssetReferenceType final : public ValueType {
 public:
  AssetReferenceType(const std::type_info& target, const AssetReferenceOps& ops)
      : _target(ShortTypeName(FullTypeName(target))), _ops(ops) {}
  std::string Expected() const override { return fmt::format("null or the path of an asset of class {}", _target); }
  void Read(void* value, const Json& json, ReadContext& context) const override {
    if (json.is_null()) {
      _ops.set(value, nullptr);
      return;
    }
    if (!json.is_string()) FailExpected(*this, json, context);
    const auto& path = json.get_ref<const std::string&>();
    Asset* asset = nullptr;
    try {
      // This may read another file, whose own asset references come through here again. The
      // store's circle check and chain limit are what end that recursion.
      asset = &context.Store().Load(path);
    } catch (const ContentError& e) {
      // Failing through the context ties the error to the reference in this file, while the
      // message and `e` keep the cause found in the asset's own file.
      context.Fail(fmt::format("cannot load asset '{}': {}", path, e.what()), e);
    }
    // The asset is loaded before its class can be tested, so one of the wrong class still stays in
    // the store's cache.
    if (!_ops.set(value, asset)) context.Fail(fmt::format("'{}' is an asset of class {}, not {}", path, ClassNameOf(*asset), _target));
  }
  // The context goes unused because assets are not part of the copied tree, so there is nothing to
  // remap.
  void Copy(void* to, const void* from, const CopyContext&) const override { _ops.copy(to, from); }

 private:
  std::string _target;
  const AssetReferenceOps& _ops;
};

}  // namespace

const ValueType& ObjectReference() { return Lasting<ObjectReferenceType>(); }

const ValueType& MakeComponentReference(const std::type_info& target, const ComponentReferenceOps& ops) {
  // Each call makes a new kind, since it carries the target's name and ops; KeepKind takes it
  // over, so the returned reference does not hang on a local.
  return KeepKind(std::make_unique<ComponentReferenceType>(target, ops));
}

const ValueType& MakeAssetReference(const std::type_info& target, const AssetReferenceOps& ops) {
  return KeepKind(std::make_unique<AssetReferenceType>(target, ops));
}

}  // namespace engine::content_kinds
