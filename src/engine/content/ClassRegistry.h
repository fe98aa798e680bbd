#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <vector>

#include "engine/content/Fields.h"
#include "engine/scene/FrameHooks.h"

namespace engine {

/// What a registration tells the registry about one class.
struct ClassDefinition {
  std::string_view name;
  const std::type_info* type = nullptr;
  const std::type_info* base = nullptr;  // null for a root class
  void* (*create)() = nullptr;           // null for an abstract class
  void* (*toBase)(void* self) = nullptr;
  DeclareFieldsFn declare = nullptr;
};

/// A class content can name: components, assets and polymorphic values.
class ClassInfo {
 public:
  explicit ClassInfo(const ClassDefinition& definition);

  /// The short name content uses ("GameConfig").
  const std::string& Name() const { return _name; }
  /// The name with its namespaces ("game::GameConfig"), as the compiler spells it.
  const std::string& FullName() const { return _fullName; }
  const std::type_info& Type() const { return *_type; }
  /// The nearest registered base class; null for a root.
  const ClassInfo* Base() const;
  bool IsAbstract() const { return _create == nullptr; }
  /// This class or one derived from `ancestor`.
  bool IsA(const ClassInfo& ancestor) const;
  /// The fields this class declares itself; Base() has the inherited ones.
  const FieldSet& OwnFields() const { return _fields; }

  /// A new default instance, owned by the caller, as a pointer to its
  /// `ancestor` part; null for an abstract class. `ancestor` must be IsA.
  void* NewAs(const ClassInfo& ancestor) const;
  template <class B>
  std::unique_ptr<B> New() const;
  /// `self` (pointing at this class) as a pointer to its `ancestor` part.
  void* CastTo(void* self, const ClassInfo& ancestor) const;

 private:
  friend class ClassRegistry;

  std::string _name;
  std::string _fullName;
  const std::type_info* _type;
  const std::type_info* _baseType;
  mutable const ClassInfo* _base = nullptr;
  void* (*_create)();
  void* (*_toBase)(void*);
  FieldSet _fields;
};

/// Every registered class, by short name and by C++ type.
class ClassRegistry {
 public:
  static void Add(const ClassDefinition& definition);
  static const ClassInfo* Find(std::string_view name);
  static const ClassInfo* Find(const std::type_info& type);
  /// The registered class of T; throws std::logic_error when T is not registered.
  static const ClassInfo& Get(const std::type_info& type);
  template <class T>
  static const ClassInfo& Of() {
    return Get(typeid(T));
  }
  /// Every class derived from `base` (not `base` itself), ordered by full name.
  static std::vector<const ClassInfo*> DerivedFrom(const ClassInfo& base);
};

template <class B>
std::unique_ptr<B> ClassInfo::New() const {
  return std::unique_ptr<B>(static_cast<B*>(NewAs(ClassRegistry::Of<B>())));
}

/// Registers T under its short name with `Base`, its nearest registered
/// ancestor (void for a root). Use through SE_CLASS / SE_ROOT_CLASS.
template <class T, class Base>
class ClassRegistration {
 public:
  explicit ClassRegistration(std::string_view name) {
    ClassDefinition definition;
    definition.name = name;
    definition.type = &typeid(T);
    if constexpr (!std::is_void_v<Base>) {
      static_assert(std::is_base_of_v<Base, T>, "the registered base must be a base class");
      definition.base = &typeid(Base);
      definition.toBase = [](void* self) -> void* { return static_cast<Base*>(static_cast<T*>(self)); };
    }
    if constexpr (!std::is_abstract_v<T>) {
      definition.create = []() -> void* { return new T(); };
    }
    if constexpr (std::is_base_of_v<Component, T>) FrameHooks::Remember<T>();
    if constexpr (content_kinds::DeclaresFields<T>) {
      definition.declare = [](FieldSet& set) {
        FieldList<T> fields(set);
        T::DeclareFields(fields);
      };
    }
    ClassRegistry::Add(definition);
  }
};

}  // namespace engine

#define SE_CONTENT_CONCAT_(a, b) a##b
#define SE_CONTENT_CONCAT(a, b) SE_CONTENT_CONCAT_(a, b)

/// Registers a class for content, in its .cpp: SE_CLASS(Mover, engine::Component);
/// Base is the nearest registered ancestor.
#define SE_CLASS(Type, Base) \
  static const ::engine::ClassRegistration<Type, Base> SE_CONTENT_CONCAT(seClassRegistration, __COUNTER__) { #Type }

/// Registers a class without a registered base (the base of a polymorphic field).
#define SE_ROOT_CLASS(Type) SE_CLASS(Type, void)
