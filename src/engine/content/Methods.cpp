/*
 * Keeps the methods that content calls by name and words their parameter kinds for messages. A
 * MethodSet tells methods apart by name and by whether they take a value, not by the kind of
 * value; Add enforces this with the same Find that serves lookups, so a lookup has at most one
 * match.
 */
#include "engine/content/Methods.h"

#include <stdexcept>

namespace engine {

std::string_view DescribeParameter(ParameterKind kind) {
  switch (kind) {
    case ParameterKind::None:
      return "no argument";
    case ParameterKind::Bool:
      return "a bool";
    case ParameterKind::Int:
      return "an int";
    case ParameterKind::Float:
      return "a float";
    case ParameterKind::String:
      return "a string";
    case ParameterKind::Object:
      return "an object";
  }
  return "no argument";
}

InvokableMethod::InvokableMethod(std::string name, ParameterKind parameter, std::unique_ptr<Invoker> invoker)
    : _name(std::move(name)), _parameter(parameter), _invoker(std::move(invoker)) {}

void MethodSet::Add(InvokableMethod method) {
  // "Open" taking an int clashes with "Open" taking a float, but not with "Open" taking nothing.
  if (Find(method.Name(), method.TakesValue())) {
    throw std::logic_error("method '" + method.Name() + "' is declared twice " +
                           (method.TakesValue() ? "taking a value" : "taking nothing"));
  }
  _methods.push_back(std::move(method));
}

const InvokableMethod* MethodSet::Find(std::string_view name, bool takesValue) const {
  for (const InvokableMethod& method : _methods) {
    if (method.Name() == name && method.TakesValue() == takesValue) return &method;
  }
  return nullptr;
}

// A name with both overloads appears twice. The views point into the stored methods, so they must
// not outlive the set.
std::vector<std::string_view> MethodSet::Names() const {
  std::vector<std::string_view> names;
  for (const InvokableMethod& method : _methods) names.push_back(method.Name());
  return names;
}

}  // namespace engine
