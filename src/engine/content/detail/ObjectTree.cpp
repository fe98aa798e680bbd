/*
 * Turns the JSON of one object tree into live GameObjects, parents before their children. A bad
 * optional value or array element is noted in the context and its neighbours are still read, so
 * one pass can report many problems. Ids and references only gather here: references stay unset
 * until the context's ResolveReferences runs, and kept problems surface through its
 * ThrowIfProblems.
 */
#include "engine/content/detail/ObjectTree.h"

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include "engine/content/ClassRegistry.h"
#include "engine/content/detail/ClassFields.h"
#include "engine/content/detail/ReadContext.h"
#include "engine/content/detail/Suggest.h"
#include "engine/scene/GameObject.h"

namespace engine {
namespace {

// Reads `key` of `json` as a V when present and hands it to `apply`.
template <class V, class F>
void ReadOptional(const Json& json, const char* key, ReadContext& context, F&& apply) {
  auto it = json.find(key);
  if (it == json.end()) return;
  context.Attempt([&] {
    // The scope lives inside the attempt, so the pointer is back at the parent before the next key
    // is read, even when Read throws.
    auto at = context.Enter(key);
    V value{};
    ValueTypeOf<V>().Read(&value, *it, context);
    // Reached only when Read succeeded, so a bad value leaves what the object already had.
    apply(value);
  });
}

// Calls `read` for each element of the array under `key`, each on its own.
template <class F>
void ForEachIn(const Json& json, const char* key, ReadContext& context, F&& read) {
  auto it = json.find(key);
  if (it == json.end()) return;
  auto at = context.Enter(key);
  // Not caught here: a key of the wrong shape ends the reading of the object that holds it, and
  // the enclosing attempt or the caller of ReadObjectTree gets the error.
  if (!it->is_array()) context.Fail("expected an array, got " + DescribeJson(*it));
  for (std::size_t i = 0; i < it->size(); ++i) {
    context.Attempt([&] {
      auto element = context.Enter(i);
      if (!(*it)[i].is_object()) context.Fail("expected an object, got " + DescribeJson((*it)[i]));
      read((*it)[i]);
    });
  }
}

void ReadComponent(GameObject& object, const Json& json, ReadContext& context) {
  RefuseUnknownKeys(json, {"class", "id", "enabled", "fields"}, context);
  const ClassInfo& type = ReadClassName(json, ClassRegistry::Of<Component>(), context);
  // Added before its id is read, since AddId keeps the component's address.
  Component& component = object.AddComponent(type.New<Component>());
  ReadOptional<std::string>(json, "id", context, [&](const std::string& id) { context.AddId(id, component); });
  ReadOptional<bool>(json, "enabled", context, [&](bool enabled) { component.SetEnabled(enabled); });
  // dynamic_cast to void* yields the start of the most derived object, which can differ from the
  // address of its Component base.
  ReadClassFields(type, dynamic_cast<void*>(&component), json, context);
}

void ReadObject(GameObject& object, const Json& json, ReadContext& context) {
  RefuseUnknownKeys(json, {"id", "name", "tag", "active", "position", "rotation", "scale", "components", "children"},
                    context);
  ReadOptional<std::string>(json, "name", context, [&](const std::string& name) { object.SetName(name); });
  // A duplicate id fails within this attempt only, so the object stays and its other keys are
  // read.
  ReadOptional<std::string>(json, "id", context, [&](const std::string& id) { context.AddId(id, object); });
  ReadOptional<std::string>(json, "tag", context, [&](const std::string& tag) { object.SetTag(tag); });
  ReadOptional<bool>(json, "active", context, [&](bool active) { object.SetActive(active); });
  Transform& transform = object.transform();
  ReadOptional<glm::vec3>(json, "position", context, [&](glm::vec3 p) { transform.SetLocalPosition(p); });
  ReadOptional<glm::quat>(json, "rotation", context, [&](glm::quat r) { transform.SetLocalRotation(r); });
  ReadOptional<glm::vec3>(json, "scale", context, [&](glm::vec3 s) { transform.SetLocalScale(s); });
  ForEachIn(json, "components", context, [&](const Json& component) { ReadComponent(object, component, context); });
  // The name passed here stands when the child has no usable "name".
  ForEachIn(json, "children", context, [&](const Json& child) { ReadObject(object.CreateChild("GameObject"), child, context); });
}

}  // namespace

std::unique_ptr<GameObject> ReadObjectTree(const Json& json, ReadContext& context) {
  if (!json.is_object()) context.Fail("expected an object, got " + DescribeJson(json));
  auto root = std::make_unique<GameObject>();
  ReadObject(*root, json, context);
  return root;
}

}  // namespace engine
