/*
 * Sets and copies the fields of instances, class by class along the chain of registered bases.
 * Reading turns the chain into levels, each a field set with a matching pointer, and looks up the
 * JSON keys in them; copying walks the chain with both pointers in step. A struct is read as a
 * single level. ReadContext carries the current place and gathers problems, so one bad field does
 * not hide the next.
 */
#include "engine/content/detail/ClassFields.h"

#include <span>
#include <vector>

#include <fmt/format.h>

#include "engine/content/ClassRegistry.h"
#include "engine/content/detail/ReadContext.h"
#include "engine/content/detail/Suggest.h"

namespace engine {
namespace {

// One class of an instance's chain of registered classes, with the instance
// as a pointer to that class.
struct Level {
  const FieldSet* fields;
  void* self;
};

// Goes from the most derived class to the root base, so ReadLevels finds the derived field first
// when a base has one of the same name.
std::vector<Level> LevelsOf(const ClassInfo& type, void* self) {
  std::vector<Level> levels;
  for (const ClassInfo* c = &type; c; c = c->Base()) {
    levels.push_back({&c->OwnFields(), self});
    // The pointer must be cast while c still names the class it points at; a base part may lie at
    // another address.
    if (const ClassInfo* base = c->Base()) self = c->CastTo(self, *base);
  }
  return levels;
}

void ReadLevels(std::span<const Level> levels, const std::string& typeName, const Json& json, ReadContext& context) {
  if (!json.is_object()) context.Fail(fmt::format("expected an object of fields, got {}", DescribeJson(json)));
  for (auto it = json.begin(); it != json.end(); ++it) {
    const std::string& name = it.key();
    const Json& value = it.value();
    // One Attempt for each key: Fail leaves this lambda, and the loop goes on to the next key.
    context.Attempt([&] {
      auto at = context.Enter(name);
      for (const Level& level : levels) {
        if (const Field* field = level.fields->Find(name)) {
          // isEmpty is set for required fields; null on the others is left to the field's type.
          if (field->isEmpty && value.is_null()) context.Fail(fmt::format("{} is required and cannot be null", name));
          field->type->Read(field->In(level.self), value, context);
          return;
        }
      }
      std::vector<std::string_view> names;
      for (const Level& level : levels) {
        for (const Field& field : level.fields->All()) names.push_back(field.name);
      }
      context.Fail(fmt::format("{} has no field '{}'{}", typeName, name, DidYouMean(name, names)));
    });
  }
  // A required field left out keeps its default, which must not be empty either.
  for (const Level& level : levels) {
    for (const Field& field : level.fields->All()) {
      // Skips optional fields, keys that were present (read or reported above), and defaults that
      // already hold something.
      if (!field.isEmpty || json.contains(field.name) || !field.isEmpty(field.In(level.self))) continue;
      context.Attempt([&] { context.Fail(fmt::format("required field '{}' of {} is not set", field.name, typeName)); });
    }
  }
}

void CopyFields(const FieldSet& fields, void* to, const void* from, const CopyContext& context) {
  for (const Field& field : fields.All()) field.type->Copy(field.In(to), field.In(from), context);
}

}  // namespace

void ReadClassFields(const ClassInfo& type, void* self, const Json& holder, ReadContext& context) {
  auto fields = holder.find("fields");
  if (fields == holder.end()) {
    // Still read, as nothing, so that required fields are checked.
    ReadLevels(LevelsOf(type, self), type.Name(), Json::object(), context);
    return;
  }
  auto at = context.Enter("fields");
  ReadLevels(LevelsOf(type, self), type.Name(), *fields, context);
}

void CopyClassFields(const ClassInfo& type, void* to, const void* from, const CopyContext& context) {
  // CastTo is given a pointer without const; the source is still only read, as CopyFields takes it
  // as const.
  void* source = const_cast<void*>(from);
  for (const ClassInfo* c = &type; c; c = c->Base()) {
    CopyFields(c->OwnFields(), to, source, context);
    if (const ClassInfo* base = c->Base()) {
      to = c->CastTo(to, *base);
      source = c->CastTo(source, *base);
    }
  }
}

void ReadStructFields(const FieldSet& fields, const std::string& typeName, void* self, const Json& json,
                      ReadContext& context) {
  Level level{&fields, self};
  ReadLevels(std::span<const Level>(&level, 1), typeName, json, context);
}

void CopyStructFields(const FieldSet& fields, void* to, const void* from, const CopyContext& context) {
  CopyFields(fields, to, from, context);
}

const ClassInfo& ReadClassName(const Json& object, const ClassInfo& base, ReadContext& context) {
  auto it = object.find("class");
  if (it == object.end()) context.Fail(fmt::format("expected \"class\" naming a kind of {}", base.Name()));
  auto at = context.Enter("class");
  if (!it->is_string()) FailExpected(ValueTypeOf<std::string>(), *it, context);
  const auto& name = it->get_ref<const std::string&>();
  const ClassInfo* type = ClassRegistry::Find(name);
  // Suggestions are drawn from classes derived from base, so the hint does not offer one of an
  // unrelated kind.
  if (!type) {
    std::vector<std::string_view> names;
    for (const ClassInfo* c : ClassRegistry::DerivedFrom(base)) names.push_back(c->Name());
    context.Fail(fmt::format("unknown class '{}'{}", name, DidYouMean(name, names)));
  }
  if (!type->IsA(base)) context.Fail(fmt::format("{} is not a kind of {}", name, base.Name()));
  if (type->IsAbstract()) context.Fail(fmt::format("{} is abstract", name));
  return *type;
}

}  // namespace engine
