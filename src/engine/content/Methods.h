#pragma once

#include <deque>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>
#include <vector>

// Invokable methods: member functions that callback lists in content call by
// name. A class declares them next to its fields:
//
//   void Door::DeclareFields(engine::FieldList<Door>& fields) {
//     fields.Add("_speed", &Door::_speed).Method("Open", &Door::Open);
//   }
//
// A method takes nothing or one bool, int, float, std::string or GameObject*;
// what it returns is dropped. A name may stand for two overloads, one taking
// nothing and one taking a value. A subclass finds the methods of its bases;
// one it declares under the same name hides the base's of that shape.

namespace engine {

class GameObject;
class Object;

/// What an invokable method takes. The order is that of CallArgument's alternatives.
enum class ParameterKind { None, Bool, Int, Float, String, Object };

/// An argument on its way to an invokable method: nothing, or one value of
/// the method's parameter kind (an object may be null).
using CallArgument = std::variant<std::monostate, bool, int, float, std::string, GameObject*>;

/// "no argument", "a bool", "an object"..., for messages.
std::string_view DescribeParameter(ParameterKind kind);

/// A member function content may call by name.
class InvokableMethod {
 public:
  class Invoker {
   public:
    virtual ~Invoker() = default;
    /// `target` is of the declaring class; `argument` holds the parameter's kind.
    virtual void Call(Object& target, const CallArgument& argument) const = 0;
  };

  InvokableMethod(std::string name, ParameterKind parameter, std::unique_ptr<Invoker> invoker);

  const std::string& Name() const { return _name; }
  ParameterKind Parameter() const { return _parameter; }
  bool TakesValue() const { return _parameter != ParameterKind::None; }
  void Call(Object& target, const CallArgument& argument) const { _invoker->Call(target, argument); }

 private:
  std::string _name;
  ParameterKind _parameter;
  std::unique_ptr<Invoker> _invoker;
};

/// The methods one class declares itself. Methods stay where they are, as
/// loaded callback lists point at them.
class MethodSet {
 public:
  /// Throws std::logic_error for a name declared twice with the same shape.
  void Add(InvokableMethod method);
  /// The overload of `name` that takes a value, or the one that takes nothing.
  const InvokableMethod* Find(std::string_view name, bool takesValue) const;
  std::vector<std::string_view> Names() const;

 private:
  std::deque<InvokableMethod> _methods;
};

namespace content_methods {

template <class A>
constexpr ParameterKind KindOf() {
  using V = std::remove_cvref_t<A>;
  if constexpr (std::is_same_v<V, bool>) {
    return ParameterKind::Bool;
  } else if constexpr (std::is_same_v<V, int>) {
    return ParameterKind::Int;
  } else if constexpr (std::is_same_v<V, float>) {
    return ParameterKind::Float;
  } else if constexpr (std::is_same_v<V, std::string>) {
    return ParameterKind::String;
  } else if constexpr (std::is_same_v<V, GameObject*>) {
    return ParameterKind::Object;
  } else {
    static_assert(!sizeof(V*), "an invokable method takes nothing or one bool, int, float, std::string or GameObject*");
  }
}

template <class T, class Declaring, class R, class... A>
class MemberInvoker final : public InvokableMethod::Invoker {
  static_assert(sizeof...(A) <= 1, "an invokable method takes at most one argument");

 public:
  explicit MemberInvoker(R (Declaring::*method)(A...)) : _method(method) {}

  void Call(Object& target, const CallArgument& argument) const override {
    T& self = dynamic_cast<T&>(target);
    if constexpr (sizeof...(A) == 0) {
      (self.*_method)();
    } else {
      (self.*_method)(std::get<std::remove_cvref_t<A>...>(argument));
    }
  }

 private:
  R (Declaring::*_method)(A...);
};

/// `method` as declared for class T, which derives from `Declaring`.
template <class T, class Declaring, class R, class... A>
InvokableMethod MakeMethod(std::string name, R (Declaring::*method)(A...)) {
  ParameterKind parameter = ParameterKind::None;
  if constexpr (sizeof...(A) == 1) parameter = KindOf<A...>();
  return InvokableMethod(std::move(name), parameter, std::make_unique<MemberInvoker<T, Declaring, R, A...>>(method));
}

}  // namespace content_methods
}  // namespace engine
