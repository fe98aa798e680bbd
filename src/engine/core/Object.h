#pragma once

#include <cstdint>
#include <string>

namespace engine {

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
  int _instanceId;
  std::string _name;
};

/// A link to an object that may outlive it: Get() is null once it is gone.
template <class T>
class Handle {
 public:
  Handle() = default;
  Handle(T* target) : _target(target), _id(target ? target->InstanceId() : 0) {}  // NOLINT: implicit by design
  T* Get() const { return _id != 0 && Object::FindById(_id) == _target ? _target : nullptr; }
  T* operator->() const { return Get(); }
  explicit operator bool() const { return Get() != nullptr; }
  bool operator==(const Handle& other) const { return _id == other._id; }

 private:
  T* _target = nullptr;
  int _id = 0;
};

}  // namespace engine
