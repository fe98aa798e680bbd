#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <type_traits>

namespace engine {

template <class T>
class Handle;

/// Base of everything with an identity: scene objects, components and assets.
/// Every instance gets a process-wide id that is never reused, so a stored id
/// can tell later whether its object is still alive.
class Object {
 public:
  Object();
  explicit Object(std::string name);
  virtual ~Object();
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;

  int InstanceId() const { return _instanceId; }
  const std::string& Name() const { return _name; }
  void SetName(std::string name) { _name = std::move(name); }
  /// How logs name this object.
  virtual std::string Describe() const { return _name; }

  /// The live object with this id, or null once it was destroyed.
  static Object* FindById(int id);

 private:
  template <class T>
  friend class Handle;

  // Handles find their target through a slot table rather than by id, so that
  // asking a handle costs one array read: a slot holds the generation of the
  // object living in it, and moves on to the next when that object goes.
  struct Slot {
    std::uint32_t generation;
    std::uint32_t nextFree;
  };
  static inline Slot* _slots = nullptr;  // plain storage: safe to use from static initialisers
  static std::uint32_t TakeSlot();

  int _instanceId;
  std::uint32_t _slot;
  std::uint32_t _generation;
  std::string _name;
};

/// A link to an object that may outlive it: Get() is null once it is gone.
/// Two handles are equal when they name the same object's lifetime; comparing
/// with nullptr asks whether the target is gone (or was never set).
template <class T>
class Handle {
 public:
  Handle() = default;
  Handle(T* target)  // NOLINT: implicit by design
      : _target(target),
        _slot(target ? static_cast<const Object*>(target)->_slot : 0),
        _generation(target ? static_cast<const Object*>(target)->_generation : 0) {}
  template <class U>
    requires(std::is_convertible_v<U*, T*> && !std::is_same_v<U, T>)
  Handle(const Handle<U>& other)  // NOLINT: as a pointer converts
      : _target(other._target), _slot(other._slot), _generation(other._generation) {}

  T* Get() const { return _target && Object::_slots[_slot].generation == _generation ? _target : nullptr; }
  T* operator->() const { return Get(); }
  T& operator*() const { return *Get(); }
  explicit operator bool() const { return Get() != nullptr; }
  bool operator==(const Handle& other) const { return _slot == other._slot && _generation == other._generation; }
  bool operator==(std::nullptr_t) const { return Get() == nullptr; }
  /// Whether the handle reads as `target` now.
  template <class U>
  bool operator==(const U* target) const {
    return Get() == target;
  }

 private:
  template <class U>
  friend class Handle;

  T* _target = nullptr;
  std::uint32_t _slot = 0;
  std::uint32_t _generation = 0;  // live objects never hold 0
};

}  // namespace engine
