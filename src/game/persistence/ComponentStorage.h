#pragma once

#include <typeindex>
#include <typeinfo>

#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"

namespace game {

/// Finds the component of class T on a scene object by the object's identity,
/// without searching its components: contact handlers use it to learn what
/// they touched. One entry per object and class; the first registration wins.
/// The class named at the call site selects the table. Process-wide, main
/// thread only; registrants remove themselves when they go.
class ComponentStorage {
 public:
  ComponentStorage() = delete;

  template <class T>
  static void Add(T& element) {
    AddErased(typeid(T), GetId(element.gameObject()), &element);
  }

  template <class T>
  static T* GetElement(int id) {
    return static_cast<T*>(GetErased(typeid(T), id));
  }
  template <class T>
  static T* GetElement(const engine::GameObject& object) {
    return GetElement<T>(GetId(object));
  }
  template <class T>
  static T* GetElement(const engine::Component& anyComponentOfTheObject) {
    return GetElement<T>(GetId(anyComponentOfTheObject.gameObject()));
  }

  template <class T>
  static bool TryGetElement(const engine::GameObject& object, T*& element) {
    element = GetElement<T>(object);
    return element != nullptr;
  }

  template <class T>
  static void Remove(int id) {
    RemoveErased(typeid(T), id);
  }
  template <class T>
  static void Remove(const engine::GameObject& object) {
    Remove<T>(GetId(object));
  }
  /// By the element itself or by any other component of its object.
  template <class T>
  static void Remove(const engine::Component& componentOfTheObject) {
    Remove<T>(GetId(componentOfTheObject.gameObject()));
  }

  static int GetId(const engine::GameObject& object) { return object.InstanceId(); }

  /// Whether any T was ever registered; lookups never create a table.
  template <class T>
  static bool HasTable() {
    return HasTableErased(typeid(T));
  }

 private:
  static void AddErased(std::type_index type, int id, engine::Component* element);
  static engine::Component* GetErased(std::type_index type, int id);
  static void RemoveErased(std::type_index type, int id);
  static bool HasTableErased(std::type_index type);
};

}  // namespace game
