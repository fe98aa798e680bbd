// The content kind of callback lists: persistent calls read from content,
// checked against the methods their targets offer, and copied with templates.

#include <optional>

#include <fmt/format.h>

#include "engine/content/CallbackList.h"
#include "engine/content/ClassRegistry.h"
#include "engine/content/detail/CopyContext.h"
#include "engine/content/detail/ReadContext.h"
#include "engine/content/detail/Suggest.h"
#include "engine/content/detail/ValueType.h"
#include "engine/scene/GameObject.h"

namespace engine::content_kinds {
namespace {

// GameObject is no registered class, so the methods it offers are built in.
const MethodSet& GameObjectMethods() {
  // Built on first use and then shared; sources and bound calls keep pointers into it.
  static const MethodSet methods = [] {
    MethodSet set;
    set.Add(content_methods::MakeMethod<GameObject>("SetActive", &GameObject::SetActive));
    return set;
  }();
  return methods;
}

// Where a target's methods come from, in lookup order: a component's class,
// then its bases; for an object GameObject's own, then each component's, as
// a reference to an object stands for it or its first fitting component.
struct Source {
  // What a found method is called on: for an object's id this may be one of its components instead
  // of the object.
  Object* owner;
  const MethodSet* methods;
  // The component's own class, even when the method comes from one of its bases.
  std::string_view ownerName;
};

std::vector<Source> SourcesOf(Object& target) {
  std::vector<Source> sources;
  auto addClassOf = [&](Component& component) {
    // typeid on the reference yields the component's actual class, not Component.
    const ClassInfo& type = ClassRegistry::Get(typeid(component));
    for (const ClassInfo* c = &type; c; c = c->Base())
      sources.push_back({&component, &c->OwnFields().Methods(), type.Name()});
  };
  if (auto* component = dynamic_cast<Component*>(&target)) {
    addClassOf(*component);
    return sources;
  }
  // The cast to a reference relies on an id naming either a component or a GameObject; anything
  // else throws std::bad_cast.
  auto& object = dynamic_cast<GameObject&>(target);
  sources.push_back({&object, &GameObjectMethods(), "GameObject"});
  for (const auto& component : object.Components()) addClassOf(*component);
  return sources;
}

struct Callee {
  Object* target;
  const InvokableMethod* method;
  std::string shown;  // "method 'Fire' of SeriesAction", for messages
};

// The first source with a fitting method wins, so an object's own method hides one of the same
// name and form on its components. Methods with and without a value are looked up apart and may
// come from different sources.
std::optional<Callee> FindIn(const std::vector<Source>& sources, const std::string& name, bool takesValue) {
  for (const Source& source : sources) {
    if (const InvokableMethod* method = source.methods->Find(name, takesValue)) {
      return Callee{source.owner, method, fmt::format("method '{}' of {}", name, source.ownerName)};
    }
  }
  return std::nullopt;
}

[[noreturn]] void FailUnknownMethod(Object& target, const std::vector<Source>& sources, const std::string& name,
                                    ReadContext& context) {
  std::vector<std::string_view> names;
  for (const Source& source : sources) {
    for (std::string_view known : source.methods->Names()) names.push_back(known);
  }
  // For a component the first source is its own class, so the message names that and not a base.
  std::string owner = dynamic_cast<Component*>(&target)
                          ? fmt::format("{} has", sources.front().ownerName)
                          : fmt::format("object '{}' and its components have", target.Name());
  context.Fail(fmt::format("{} no invokable method '{}'{}", owner, name, DidYouMean(name, names)));
}

template <class V>
CallArgument ReadValue(const Json& json, ReadContext& context) {
  V value{};
  ValueTypeOf<V>().Read(&value, json, context);
  return value;
}

[[noreturn]] void FailUnknownId(const std::string& id, ReadContext& context) {
  context.Fail(fmt::format("no object or component with id '{}' in this file", id));
}

std::string ReadName(const Json& call, const char* key, const char* what, ReadContext& context) {
  auto it = call.find(key);
  // A missing key is reported before entering it, a value of the wrong type after.
  if (it == call.end()) context.Fail(fmt::format("expected \"{}\", {}", key, what));
  auto at = context.Enter(key);
  if (!it->is_string()) FailExpected(String(), *it, context);
  return it->get<std::string>();
}

}  // namespace

// Serves all callback list types: `_core` finds the untyped core inside the field, and `_argument`
// is the kind of value the list passes when invoked. Reading takes two steps, ReadCall for the
// shape of each call and later Resolve for what its names refer to.
class CallbackListType final : public ValueType {
 public:
  CallbackListType(ParameterKind argument, CallbackCore& (*core)(void*)) : _argument(argument), _core(core) {}

  std::string Expected() const override {
    return "an array of calls ({\"target\": id, \"method\": name, \"argument\": value})";
  }

  void Read(void* value, const Json& json, ReadContext& context) const override {
    auto& calls = _core(value)._calls;
    // Comes before the array check, so a value of the wrong type leaves the list empty instead of
    // keeping old calls.
    calls.clear();
    if (!json.is_array()) FailExpected(*this, json, context);
    // Sized once, so that the calls stay where the deferred reads fill them in.
    calls.resize(json.size());
    for (std::size_t i = 0; i < json.size(); ++i) {
      context.Attempt([&] {
        auto at = context.Enter(i);
        ReadCall(calls[i], json[i], context);
      });
    }
  }

  void Copy(void* to, const void* from, const CopyContext& context) const override {
    auto& calls = _core(to)._calls;
    // Replaces the persistent calls only; listeners added from code are neither copied nor
    // dropped. The const_cast is needed because `_core` takes a plain pointer, and the source is
    // just read.
    calls = _core(const_cast<void*>(from))._calls;
    for (auto& call : calls) {
      // The copied handles still point at what the source list refers to, so both are passed
      // through the context's mapping. The method pointer can stay, as it belongs to the class and
      // not to the object.
      call.target = context.Remap(call.target.Get());
      call.objectArgument = context.Remap(call.objectArgument.Get());
    }
  }

 private:
  using Call = CallbackCore::PersistentCall;

  void ReadCall(Call& call, const Json& json, ReadContext& context) const {
    if (!json.is_object())
      context.Fail("expected a call ({\"target\", \"method\", \"argument\"}), got " + DescribeJson(json));
    RefuseUnknownKeys(json, {"target", "method", "argument"}, context);
    std::string target = ReadName(json, "target", "the id of an object or component in this file", context);
    std::string method = ReadName(json, "method", "the name of an invokable method", context);
    // Empty when the key is absent, which differs from an explicit null: that is an argument too,
    // and a valid one for an object parameter.
    std::optional<Json> argument;
    if (auto it = json.find("argument"); it != json.end()) argument = *it;
    // What the method is, and so how to read the argument, is known once every id of the file is.
    context.DeferRead(
        [this, &call, target = std::move(target), method = std::move(method),
         argument = std::move(argument)](ReadContext& deferred) { Resolve(call, target, method, argument, deferred); });
  }

  // Picks the method for a call. A given argument needs the form taking a value; without one, the
  // form matching the list's own value comes first, then the form taking nothing. For example,
  // "SetActive" on an object without an argument receives the value of a list passing a bool, but
  // on a list passing nothing it fails unless a component offers a "SetActive" that takes nothing.
  void Resolve(Call& call, const std::string& targetId, const std::string& methodName,
               const std::optional<Json>& argument, ReadContext& context) const {
    Object* target = context.FindId(targetId);
    if (!target) {
      auto at = context.Enter("target");
      FailUnknownId(targetId, context);
    }
    std::vector<Source> sources = SourcesOf(*target);
    std::optional<Callee> valued = FindIn(sources, methodName, true);
    std::optional<Callee> plain = FindIn(sources, methodName, false);
    if (!valued && !plain) {
      auto at = context.Enter("method");
      FailUnknownMethod(*target, sources, methodName, context);
    }
    if (argument) {
      auto at = context.Enter("argument");
      // `plain` is set here, since at least one of the two was found.
      if (!valued) context.Fail(plain->shown + " takes no argument");
      // Read before binding: if the argument does not fit, the call is left without a target and
      // Invoke skips it.
      ReadArgument(call, valued->method->Parameter(), *argument, context);
      Bind(call, *valued);
    } else if (valued && valued->method->Parameter() == _argument) {
      call.passesListArgument = true;
      Bind(call, *valued);
    } else if (plain) {
      Bind(call, *plain);
    } else {
      std::string passes =
          _argument == ParameterKind::None ? "" : fmt::format(" (this list passes {})", DescribeParameter(_argument));
      context.Fail(fmt::format("{} takes {}: give it an \"argument\"{}", valued->shown,
                               DescribeParameter(valued->method->Parameter()), passes));
    }
  }

  // Stores the callee's owner, not the object behind the id, so that Invoke needs no further
  // lookup.
  static void Bind(Call& call, const Callee& callee) {
    call.target = callee.target;
    call.method = callee.method;
  }

  // Stores the value as the exact type the method takes. An object goes to `objectArgument`
  // instead, and Invoke chooses between the two by the method's parameter kind.
  static void ReadArgument(Call& call, ParameterKind parameter, const Json& json, ReadContext& context) {
    switch (parameter) {
      case ParameterKind::None:
        return;
      case ParameterKind::Bool:
        call.argument = ReadValue<bool>(json, context);
        return;
      case ParameterKind::Int:
        call.argument = ReadValue<int>(json, context);
        return;
      case ParameterKind::Float:
        call.argument = ReadValue<float>(json, context);
        return;
      case ParameterKind::String:
        call.argument = ReadValue<std::string>(json, context);
        return;
      case ParameterKind::Object:
        call.objectArgument = ReadObject(json, context);
        return;
    }
  }

  // Like an object field: null, or an id, a component's standing for its object.
  static GameObject* ReadObject(const Json& json, ReadContext& context) {
    if (json.is_null()) return nullptr;
    if (!json.is_string()) FailExpected(ObjectReference(), json, context);
    const auto& id = json.get_ref<const std::string&>();
    Object* found = context.FindId(id);
    if (!found) FailUnknownId(id, context);
    // A component's id is accepted where an object is wanted and yields the object it sits on.
    if (auto* component = dynamic_cast<Component*>(found)) return &component->gameObject();
    return dynamic_cast<GameObject*>(found);
  }

  ParameterKind _argument;
  CallbackCore& (*_core)(void*);
};

const ValueType& MakeCallbackList(ParameterKind argument, CallbackCore& (*core)(void* list)) {
  // Handing over ownership lets the reference outlive this call, as each ContentKind keeps it in a
  // static.
  return KeepKind(std::make_unique<CallbackListType>(argument, core));
}

}  // namespace engine::content_kinds
