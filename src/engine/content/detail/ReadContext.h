#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/content/ContentError.h"

namespace engine {

class Object;
class ReferenceType;
class ResourceStore;

/// Where reading one content file stands: the file, the JSON pointer of the
/// value being read, the problems found so far and, in object trees, the ids
/// and the references waiting for them.
class ReadContext {
 public:
  /// `file` as messages name it. Only an object tree (template or scene) may
  /// hold ids and references to them.
  ReadContext(std::string file, ResourceStore& store, bool objectTree);

  const std::string& File() const { return _file; }
  ResourceStore& Store() const { return _store; }
  const std::string& Pointer() const { return _pointer; }

  /// Extends the JSON pointer by one key or index while it lives.
  class Scope {
   public:
    explicit Scope(std::string& pointer, std::size_t length) : _pointer(pointer), _length(length) {}
    ~Scope() { _pointer.resize(_length); }
    Scope(const Scope&) = delete;
    Scope& operator=(const Scope&) = delete;

   private:
    std::string& _pointer;
    std::size_t _length;
  };
  [[nodiscard]] Scope Enter(std::string_view key);
  [[nodiscard]] Scope Enter(std::size_t index);

  /// Refuses the value at the current pointer.
  [[noreturn]] void Fail(const std::string& reason) const;
  /// Refuses it because of the problems of another file it refers to.
  [[noreturn]] void Fail(const std::string& reason, const ContentError& cause) const;

  /// Runs `read`, keeping the problem it reports and going on, so that one
  /// pass over a file finds all of its problems.
  template <class F>
  void Attempt(F&& read) {
    try {
      read();
    } catch (const ContentError& e) {
      Keep(e);
    }
  }
  void Keep(const ContentError& error);
  /// Throws every problem kept so far as one ContentError.
  void ThrowIfProblems() const;

  /// Gives `target` a file-wide id.
  void AddId(const std::string& id, Object& target);
  /// Sets `slot` once every object of the file exists.
  void DeferReference(void* slot, const ReferenceType& type, std::string id);
  /// Runs `read` at the current pointer once every reference is set, for
  /// values whose meaning depends on what an id names.
  void DeferRead(std::function<void(ReadContext&)> read);
  /// The object or component with this id; complete once the file was read.
  Object* FindId(const std::string& id) const;
  /// Sets the waiting references, then runs the deferred reads.
  void ResolveReferences();

 private:
  struct Pending {
    void* slot;
    const ReferenceType* type;
    std::string id;
    std::string pointer;
  };
  struct Target {
    Object* object;
    std::string pointer;
  };
  struct DeferredRead {
    std::function<void(ReadContext&)> read;
    std::string pointer;
  };

  std::string _file;
  ResourceStore& _store;
  bool _objectTree;
  std::string _pointer;
  std::vector<ContentProblem> _problems;
  std::unordered_map<std::string, Target> _ids;
  std::vector<Pending> _pending;
  std::vector<DeferredRead> _deferredReads;
};

}  // namespace engine
