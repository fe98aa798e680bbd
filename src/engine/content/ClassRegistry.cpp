#include "engine/content/ClassRegistry.h"

#include <algorithm>
#include <cassert>
#include <deque>
#include <stdexcept>
#include <typeindex>
#include <unordered_map>

#include "engine/content/detail/TypeNames.h"
#include "engine/scene/Component.h"

namespace engine {
namespace {

struct Registry {
  std::deque<ClassInfo> classes;  // a deque keeps every ClassInfo where it is
  std::unordered_map<std::string_view, ClassInfo*> byName;
  std::unordered_map<std::type_index, ClassInfo*> byType;
  // Copies look classes up by type for every component: keyed by the
  // type_info's address, which needs no hashing of its name. A type may have
  // more than one type_info across shared objects, so a miss asks byType.
  std::unordered_map<const std::type_info*, ClassInfo*> byTypeAddress;
};

// Registrations run from static initialisers in any order; the registry
// exists as soon as the first one asks for it.
Registry& TheRegistry() {
  static Registry registry;
  return registry;
}

}  // namespace

// Component lives in the scene layer, which knows nothing of content.
SE_ROOT_CLASS(Component);

ClassInfo::ClassInfo(const ClassDefinition& definition)
    // SE_CLASS(engine::Component, ...) still names the class "Component" in content.
    : _name(ShortTypeName(definition.name)),
      _fullName(FullTypeName(*definition.type)),
      _type(definition.type),
      _baseType(definition.base),
      _create(definition.create),
      _toBase(definition.toBase) {
  if (definition.declare) definition.declare(_fields);
}

const ClassInfo* ClassInfo::Base() const {
  // Resolved on first use: the base may register after its subclasses.
  if (_baseType && !_base) _base = &ClassRegistry::Get(*_baseType);
  return _base;
}

bool ClassInfo::IsA(const ClassInfo& ancestor) const {
  for (const ClassInfo* c = this; c; c = c->Base()) {
    if (c == &ancestor) return true;
  }
  return false;
}

void* ClassInfo::NewAs(const ClassInfo& ancestor) const {
  assert(IsA(ancestor));
  return _create ? CastTo(_create(), ancestor) : nullptr;
}

void* ClassInfo::CastTo(void* self, const ClassInfo& ancestor) const {
  for (const ClassInfo* c = this; c != &ancestor; c = c->Base()) {
    assert(c->_toBase && "CastTo needs an ancestor");
    self = c->_toBase(self);
  }
  return self;
}

void ClassRegistry::Add(const ClassDefinition& definition) {
  Registry& registry = TheRegistry();
  ClassInfo& info = registry.classes.emplace_back(definition);
  auto [named, fresh] = registry.byName.emplace(info.Name(), &info);
  if (!fresh) {
    // Two classes cannot share a short name: content could not tell them apart.
    throw std::logic_error("classes " + named->second->FullName() + " and " + info.FullName() +
                           " are both registered as '" + info.Name() + "'");
  }
  registry.byType.emplace(*definition.type, &info);
}

const ClassInfo* ClassRegistry::Find(std::string_view name) {
  auto& byName = TheRegistry().byName;
  auto it = byName.find(name);
  return it == byName.end() ? nullptr : it->second;
}

const ClassInfo* ClassRegistry::Find(const std::type_info& type) {
  Registry& registry = TheRegistry();
  if (auto fast = registry.byTypeAddress.find(&type); fast != registry.byTypeAddress.end()) return fast->second;
  auto it = registry.byType.find(type);
  if (it == registry.byType.end()) return nullptr;
  registry.byTypeAddress.emplace(&type, it->second);
  return it->second;
}

const ClassInfo& ClassRegistry::Get(const std::type_info& type) {
  if (const ClassInfo* info = Find(type)) return *info;
  throw std::logic_error("class " + FullTypeName(type) + " is not registered for content (SE_CLASS)");
}

std::vector<const ClassInfo*> ClassRegistry::DerivedFrom(const ClassInfo& base) {
  std::vector<const ClassInfo*> derived;
  for (const ClassInfo& info : TheRegistry().classes) {
    if (&info != &base && info.IsA(base)) derived.push_back(&info);
  }
  std::sort(derived.begin(), derived.end(),
            [](const ClassInfo* a, const ClassInfo* b) { return a->FullName() < b->FullName(); });
  return derived;
}

}  // namespace engine
