/*
 * Tracks the place being read as a JSON pointer and collects what is found there. Scopes lengthen
 * the pointer and cut it back, failures are thrown with a copy of it, and Attempt turns them into
 * kept problems. Ids and references gather during the read and are joined by ResolveReferences, so
 * ThrowIfProblems has to come after that to report references that failed.
 */
#include "engine/content/detail/ReadContext.h"

#include <fmt/format.h>

#include "engine/content/detail/ValueType.h"

namespace engine {

ReadContext::ReadContext(std::string file, ResourceStore& store, bool objectTree)
    : _file(std::move(file)), _store(store), _objectTree(objectTree) {}

ReadContext::Scope ReadContext::Enter(std::string_view key) {
  std::size_t length = _pointer.size();
  _pointer += '/';
  // JSON pointer escapes: '~' as "~0", '/' as "~1".
  for (char c : key) {
    if (c == '~') {
      _pointer += "~0";
    } else if (c == '/') {
      _pointer += "~1";
    } else {
      _pointer += c;
    }
  }
  // The old length is enough to undo the step: from "/children/0" (length 11) the key "a/b" gives
  // "/children/0/a~1b", and the scope cuts back to 11. Scopes must therefore end in reverse order.
  return Scope(_pointer, length);
}

ReadContext::Scope ReadContext::Enter(std::size_t index) {
  std::size_t length = _pointer.size();
  _pointer += '/';
  _pointer += std::to_string(index);
  return Scope(_pointer, length);
}

void ReadContext::Fail(const std::string& reason) const { throw ContentError(_file, _pointer, reason); }

void ReadContext::Fail(const std::string& reason, const ContentError& cause) const {
  throw ContentError({{_file, _pointer, reason, cause.Problems()}});
}

void ReadContext::Keep(const ContentError& error) {
  _problems.insert(_problems.end(), error.Problems().begin(), error.Problems().end());
}

void ReadContext::ThrowIfProblems() const {
  if (!_problems.empty()) throw ContentError(_problems);
}

void ReadContext::AddId(const std::string& id, Object& target) {
  if (id.empty()) Fail("an id must not be empty");
  auto [it, added] = _ids.emplace(id, Target{&target, _pointer});
  // emplace leaves an existing entry alone, so `it` is the first use of the id.
  if (!added) Fail(fmt::format("id '{}' is already used at {}", id, it->second.pointer));
}

void ReadContext::DeferReference(void* slot, const ReferenceType& type, std::string id) {
  if (!_objectTree) Fail("references to objects and components work only inside templates and scenes");
  // Only the slot's address is kept, so its owner must neither move nor die before
  // ResolveReferences.
  _pending.push_back({slot, &type, std::move(id), _pointer});
}

void ReadContext::DeferRead(std::function<void(ReadContext&)> read) {
  if (!_objectTree) Fail("references to objects and components work only inside templates and scenes");
  _deferredReads.push_back({std::move(read), _pointer});
}

Object* ReadContext::FindId(const std::string& id) const {
  auto it = _ids.find(id);
  return it == _ids.end() ? nullptr : it->second.object;
}

// Runs after the read, so a reference may name an object that stands later in the file.
void ReadContext::ResolveReferences() {
  for (const Pending& reference : _pending) {
    auto it = _ids.find(reference.id);
    std::string problem = it == _ids.end()
                              ? fmt::format("no object or component with id '{}' in this file", reference.id)
                              : reference.type->Resolve(reference.slot, *it->second.object);
    if (!problem.empty()) _problems.push_back({_file, reference.pointer, std::move(problem)});
  }
  _pending.clear();
  // Each deferred read runs under the pointer it was queued with, so its failures name the
  // original place.
  std::string pointer = std::move(_pointer);
  for (DeferredRead& deferred : _deferredReads) {
    _pointer = deferred.pointer;
    Attempt([&] { deferred.read(*this); });
  }
  _deferredReads.clear();
  _pointer = std::move(pointer);
}

}  // namespace engine
