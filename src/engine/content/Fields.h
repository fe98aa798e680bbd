#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <vector>

#include <glm/fwd.hpp>

#include "engine/content/Methods.h"
#include "engine/core/Enum.h"
#include "engine/core/Object.h"

// Authored fields. A class declares the fields content may set, once, next to
// their defaults:
//
//   class Mover : public engine::Component {
//    public:
//     static void DeclareFields(engine::FieldList<Mover>& fields);
//    private:
//     float _speed = 3;
//   };
//   void Mover::DeclareFields(engine::FieldList<Mover>& fields) { fields.Add("_speed", &Mover::_speed); }
//
// Loading, copying a template and validating all work from that declaration.
// Supported kinds: bool, int, int64, float, double, std::string, SE_ENUM enums,
// glm::vec2/vec3/vec4, glm::quat, Color, std::vector of any kind, value structs
// that declare their own fields, Handle<GameObject>, handles to components and
// to assets, std::unique_ptr<Base> of a registered polymorphic class, and
// classes that bring their own kind (static const ValueType& ContentKind(),
// such as callback lists).

namespace engine {

class Asset;
class Component;
class GameObject;
struct Color;
class FieldSet;
template <class T>
class FieldList;

/// How one kind of value is read from content and copied. The interface
/// lives with the JSON code in the content layer's sources.
class ValueType;

/// Finds one field inside an instance of the class that declares it.
class FieldAccess {
 public:
  virtual ~FieldAccess() = default;
  virtual void* Address(void* owner) const = 0;
};

/// One authored field: its name in content, its kind and where it lives.
struct Field {
  std::string name;
  const ValueType* type = nullptr;
  std::unique_ptr<FieldAccess> access;
  /// Set for a required field: whether a value is empty, which content may not leave it.
  bool (*isEmpty)(const void* value) = nullptr;

  void* In(void* owner) const { return access->Address(owner); }
  const void* In(const void* owner) const { return access->Address(const_cast<void*>(owner)); }
};

using DeclareFieldsFn = void (*)(FieldSet&);

/// The fields and invokable methods one class declares itself (its bases
/// declare theirs).
class FieldSet {
 public:
  void Add(std::string name, const ValueType& type, std::unique_ptr<FieldAccess> access,
           bool (*isEmpty)(const void*) = nullptr);
  const Field* Find(std::string_view name) const;
  const std::vector<Field>& All() const { return _fields; }
  MethodSet& Methods() { return _methods; }
  const MethodSet& Methods() const { return _methods; }

 private:
  std::vector<Field> _fields;
  MethodSet _methods;
};

// The kinds, made in the content layer's sources. Each returns one lasting
// instance; the templates below pick one for a C++ type.
namespace content_kinds {

const ValueType& Bool();
const ValueType& Int();
const ValueType& Int64();
const ValueType& Float();
const ValueType& Double();
const ValueType& String();
const ValueType& Vec2();
const ValueType& Vec3();
const ValueType& Vec4();
const ValueType& Quat();
const ValueType& ColorKind();
const ValueType& BoolVector();
const ValueType& ObjectReference();

const ValueType& MakeEnum(std::string_view typeName, std::span<const std::string> memberNames);

struct VectorOps {
  std::size_t (*size)(const void* vector);
  void (*resize)(void* vector, std::size_t size);
  void* (*at)(void* vector, std::size_t index);
};
const ValueType& MakeVector(const ValueType& element, const VectorOps& ops);

/// A value struct whose fields `declare` adds (on first use, so a struct may
/// hold a vector of itself).
const ValueType& MakeStruct(const std::type_info& type, DeclareFieldsFn declare);

struct PolymorphicOps {
  /// The held object as a pointer to the base class, or null.
  const void* (*get)(const void* holder);
  /// Takes ownership of `base` (a pointer to the base class; null empties).
  void (*reset)(void* holder, void* base);
  const std::type_info& (*dynamicType)(const void* base);
  /// The held object as a pointer to its most derived class.
  const void* (*mostDerived)(const void* base);
};
const ValueType& MakePolymorphic(const std::type_info& base, const PolymorphicOps& ops);

struct ComponentReferenceOps {
  const Component* (*get)(const void* slot);
  /// Stores `target` if it is of the slot's class (null clears); false if not.
  bool (*set)(void* slot, Component* target);
};
const ValueType& MakeComponentReference(const std::type_info& target, const ComponentReferenceOps& ops);

struct AssetReferenceOps {
  /// Stores `target` if it is of the slot's class (null clears); false if not.
  bool (*set)(void* slot, Asset* target);
  void (*copy)(void* to, const void* from);
};
const ValueType& MakeAssetReference(const std::type_info& target, const AssetReferenceOps& ops);

template <class V>
struct IsVector : std::false_type {};
template <class E, class A>
struct IsVector<std::vector<E, A>> : std::true_type {};

template <class V>
struct IsHandle : std::false_type {};
template <class T>
struct IsHandle<Handle<T>> : std::true_type {};

template <class V>
struct IsUniquePtr : std::false_type {};
template <class B>
struct IsUniquePtr<std::unique_ptr<B>> : std::true_type {};

template <class S>
concept DeclaresFields = requires(FieldList<S>& fields) { S::DeclareFields(fields); };

template <class V>
concept HasOwnKind = requires {
  { V::ContentKind() } -> std::same_as<const ValueType&>;
};

template <class>
inline constexpr bool kUnsupported = false;

}  // namespace content_kinds

/// The kind of a field of C++ type V.
template <class V>
const ValueType& ValueTypeOf();

namespace content_kinds {

template <class E>
const ValueType& EnumOf() {
  static_assert(std::is_same_v<std::underlying_type_t<E>, int>, "SE_ENUM enums are int-based");
  static const ValueType& kind = MakeEnum(EnumTypeName(E{}), EnumMemberNames(E{}));
  return kind;
}

template <class V>
const ValueType& VectorOf() {
  using E = typename V::value_type;
  static const VectorOps ops{
      [](const void* v) { return static_cast<const V*>(v)->size(); },
      [](void* v, std::size_t n) { static_cast<V*>(v)->resize(n); },
      [](void* v, std::size_t i) -> void* { return &(*static_cast<V*>(v))[i]; },
  };
  static const ValueType& kind = MakeVector(ValueTypeOf<E>(), ops);
  return kind;
}

template <class S>
const ValueType& StructOf() {
  static const ValueType& kind = MakeStruct(typeid(S), [](FieldSet& set) {
    FieldList<S> fields(set);
    S::DeclareFields(fields);
  });
  return kind;
}

template <class B>
const ValueType& PolymorphicOf() {
  static_assert(std::has_virtual_destructor_v<B>, "a polymorphic field's base class needs a virtual destructor");
  using Holder = std::unique_ptr<B>;
  static const PolymorphicOps ops{
      [](const void* h) -> const void* { return static_cast<const Holder*>(h)->get(); },
      [](void* h, void* base) { static_cast<Holder*>(h)->reset(static_cast<B*>(base)); },
      [](const void* base) -> const std::type_info& { return typeid(*static_cast<const B*>(base)); },
      [](const void* base) { return dynamic_cast<const void*>(static_cast<const B*>(base)); },
  };
  static const ValueType& kind = MakePolymorphic(typeid(B), ops);
  return kind;
}

// Stores `target` in a Handle<P> slot if it is a P (null clears); false if it is not.
template <class P, class Base>
bool SetIfKind(void* slot, Base* target) {
  auto* typed = dynamic_cast<std::remove_cv_t<P>*>(target);
  if (target && !typed) return false;
  *static_cast<Handle<P>*>(slot) = typed;
  return true;
}

template <class P>
const ValueType& ComponentReferenceOf() {
  using T = std::remove_cv_t<P>;
  static const ComponentReferenceOps ops{
      [](const void* slot) -> const Component* { return static_cast<const Handle<P>*>(slot)->Get(); },
      &SetIfKind<P, Component>,
  };
  static const ValueType& kind = MakeComponentReference(typeid(T), ops);
  return kind;
}

template <class P>
const ValueType& AssetReferenceOf() {
  using T = std::remove_cv_t<P>;
  static const AssetReferenceOps ops{
      &SetIfKind<P, Asset>,
      [](void* to, const void* from) { *static_cast<Handle<P>*>(to) = *static_cast<const Handle<P>*>(from); },
  };
  static const ValueType& kind = MakeAssetReference(typeid(T), ops);
  return kind;
}

template <class Owner, class Declaring, class V>
class MemberAccess final : public FieldAccess {
 public:
  explicit MemberAccess(V Declaring::*member) : _member(member) {}
  void* Address(void* owner) const override { return &(static_cast<Owner*>(owner)->*_member); }

 private:
  V Declaring::*_member;
};

}  // namespace content_kinds

template <class V>
const ValueType& ValueTypeOf() {
  namespace k = content_kinds;
  if constexpr (std::is_same_v<V, bool>) {
    return k::Bool();
  } else if constexpr (std::is_same_v<V, std::int32_t>) {
    return k::Int();
  } else if constexpr (std::is_same_v<V, std::int64_t>) {
    return k::Int64();
  } else if constexpr (std::is_same_v<V, float>) {
    return k::Float();
  } else if constexpr (std::is_same_v<V, double>) {
    return k::Double();
  } else if constexpr (std::is_same_v<V, std::string>) {
    return k::String();
  } else if constexpr (std::is_same_v<V, glm::vec2>) {
    return k::Vec2();
  } else if constexpr (std::is_same_v<V, glm::vec3>) {
    return k::Vec3();
  } else if constexpr (std::is_same_v<V, glm::vec4>) {
    return k::Vec4();
  } else if constexpr (std::is_same_v<V, glm::quat>) {
    return k::Quat();
  } else if constexpr (std::is_same_v<V, Color>) {
    return k::ColorKind();
  } else if constexpr (std::is_same_v<V, std::vector<bool>>) {
    return k::BoolVector();
  } else if constexpr (NamedEnum<V>) {
    return k::EnumOf<V>();
  } else if constexpr (k::IsVector<V>::value) {
    return k::VectorOf<V>();
  } else if constexpr (k::IsUniquePtr<V>::value) {
    return k::PolymorphicOf<typename V::element_type>();
  } else if constexpr (k::IsHandle<V>::value) {
    using P = std::remove_pointer_t<decltype(V().Get())>;
    using T = std::remove_cv_t<P>;
    if constexpr (std::is_same_v<T, GameObject>) {
      static_assert(!std::is_const_v<P>, "object references are Handle<GameObject>");
      return k::ObjectReference();
    } else if constexpr (std::is_base_of_v<Component, T>) {
      return k::ComponentReferenceOf<P>();
    } else if constexpr (std::is_base_of_v<Asset, T>) {
      return k::AssetReferenceOf<P>();
    } else {
      static_assert(k::kUnsupported<V>, "a handle field must point at a GameObject, a Component or an Asset");
    }
  } else if constexpr (std::is_pointer_v<V>) {
    // A raw pointer would dangle once its target is destroyed by another owner.
    static_assert(k::kUnsupported<V>, "a reference field is an engine::Handle<T>, not a pointer");
  } else if constexpr (k::HasOwnKind<V>) {
    return V::ContentKind();
  } else if constexpr (k::DeclaresFields<V>) {
    return k::StructOf<V>();
  } else {
    static_assert(k::kUnsupported<V>, "unsupported field type: a struct needs a static DeclareFields");
  }
}

/// What a class's DeclareFields receives: adds fields of T by member pointer.
template <class T>
class FieldList {
 public:
  explicit FieldList(FieldSet& set) : _set(set) {}

  /// Declares the member as an authored field named `name` in content.
  template <class V, class Declaring>
    requires std::is_base_of_v<Declaring, T>
  FieldList& Add(std::string name, V Declaring::*member) {
    return Declare(std::move(name), member, nullptr);
  }

  /// Declares a field that code uses without checking it: content that sets
  /// it to null, or leaves an empty default, is refused at load.
  template <class V, class Declaring>
    requires std::is_base_of_v<Declaring, T> && std::is_constructible_v<bool, const V&>
  FieldList& AddRequired(std::string name, V Declaring::*member) {
    return Declare(std::move(name), member, [](const void* value) { return !*static_cast<const V*>(value); });
  }

  /// Lets callback lists in content call `method` by `name` on instances of T.
  template <class Declaring, class R, class... A>
    requires std::is_base_of_v<Declaring, T>
  FieldList& Method(std::string name, R (Declaring::*method)(A...)) {
    static_assert(std::is_base_of_v<Component, T>, "only components declare invokable methods");
    _set.Methods().Add(content_methods::MakeMethod<T>(std::move(name), method));
    return *this;
  }

 private:
  template <class V, class Declaring>
  FieldList& Declare(std::string name, V Declaring::*member, bool (*isEmpty)(const void*)) {
    _set.Add(std::move(name), ValueTypeOf<V>(),
             std::make_unique<content_kinds::MemberAccess<T, Declaring, V>>(member), isEmpty);
    return *this;
  }

  FieldSet& _set;
};

}  // namespace engine
