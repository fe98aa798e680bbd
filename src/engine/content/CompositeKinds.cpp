// Kinds made of other kinds: vectors, value structs, polymorphic values.

#include <optional>

#include <fmt/format.h>

#include "engine/content/ClassRegistry.h"
#include "engine/content/detail/ClassFields.h"
#include "engine/content/detail/ReadContext.h"
#include "engine/content/detail/Suggest.h"
#include "engine/content/detail/TypeNames.h"
#include "engine/content/detail/ValueType.h"

namespace engine::content_kinds {
namespace {

// Handles a std::vector without knowing its element type: `_ops` sizes and indexes it, `_element`
// reads and copies each item. Both are held by reference and must outlive this object, which
// VectorOf ensures with a static table and a lasting element kind.
class VectorType final : public ValueType {
 public:
  VectorType(const ValueType& element, const VectorOps& ops) : _element(element), _ops(ops) {}
  std::string Expected() const override { return "an array of " + _element.Expected(); }
  void Read(void* value, const Json& json, ReadContext& context) const override {
    if (!json.is_array()) FailExpected(*this, json, context);
    // Sized once, so that elements stay where deferred references point.
    _ops.resize(value, json.size());
    for (std::size_t i = 0; i < json.size(); ++i) {
      context.Attempt([&] {
        auto at = context.Enter(i);
        _element.Read(_ops.at(value, i), json[i], context);
      });
    }
  }
  void Copy(void* to, const void* from, const CopyContext& context) const override {
    // VectorOps::at takes a mutable pointer, hence the cast; the source elements are passed on as
    // const.
    void* source = const_cast<void*>(from);
    std::size_t size = _ops.size(from);
    // Resizing drops surplus elements or adds missing ones: copying 2 elements over 5 leaves 2,
    // each then overwritten in place.
    _ops.resize(to, size);
    for (std::size_t i = 0; i < size; ++i) _element.Copy(_ops.at(to, i), _ops.at(source, i), context);
  }

 private:
  const ValueType& _element;
  const VectorOps& _ops;
};

class StructType final : public ValueType {
 public:
  StructType(const std::type_info& type, DeclareFieldsFn declare)
      : _name(ShortTypeName(FullTypeName(type))), _declare(declare) {}
  std::string Expected() const override { return "an object of " + _name + " fields"; }
  void Read(void* value, const Json& json, ReadContext& context) const override {
    ReadStructFields(Fields(), _name, value, json, context);
  }
  void Copy(void* to, const void* from, const CopyContext& context) const override {
    CopyStructFields(Fields(), to, from, context);
  }

 private:
  // Declared on first use, so that a struct may hold a vector of itself.
  const FieldSet& Fields() const {
    // Declaring a struct S that holds a vector of S asks StructOf<S> for this same kind, so its
    // static must be fully initialised before `_declare` runs; calling it from the constructor
    // would re-enter that initialisation.
    if (!_fields) {
      _fields.emplace();
      _declare(*_fields);
    }
    return *_fields;
  }

  std::string _name;
  DeclareFieldsFn _declare;
  mutable std::optional<FieldSet> _fields;
};

class PolymorphicType final : public ValueType {
 public:
  PolymorphicType(const std::type_info& base, const PolymorphicOps& ops) : _baseType(base), _ops(ops) {}
  std::string Expected() const override {
    return fmt::format("null or an object with the \"class\" of a kind of {}", Base().Name());
  }
  void Read(void* value, const Json& json, ReadContext& context) const override {
    if (json.is_null()) {
      _ops.reset(value, nullptr);
      return;
    }
    if (!json.is_object()) FailExpected(*this, json, context);
    RefuseUnknownKeys(json, {"class", "fields"}, context);
    const ClassInfo& type = ReadClassName(json, Base(), context);
    void* base = type.NewAs(Base());
    // The holder owns the new object before its fields are read, so an exception during reading
    // does not leak it.
    _ops.reset(value, base);
    // ClassInfo::CastTo and MemberAccess take an untyped pointer to be the registered class
    // itself, so the start of the whole object is needed here; with multiple inheritance the base
    // part can lie at another address.
    ReadClassFields(type, const_cast<void*>(_ops.mostDerived(base)), json, context);
  }
  void Copy(void* to, const void* from, const CopyContext& context) const override {
    const void* source = _ops.get(from);
    if (!source) {
      _ops.reset(to, nullptr);
      return;
    }
    // The copy takes the class the source has at run time, not the declared base: a holder of B
    // with a derived D inside yields another D. Get throws std::logic_error if that class is not
    // registered.
    const ClassInfo& type = ClassRegistry::Get(_ops.dynamicType(source));
    void* base = type.NewAs(Base());
    _ops.reset(to, base);
    CopyClassFields(type, const_cast<void*>(_ops.mostDerived(base)), _ops.mostDerived(source), context);
  }

 private:
  // Looked up on first use: the base may register after the field is declared.
  const ClassInfo& Base() const {
    if (!_base) _base = &ClassRegistry::Get(_baseType);
    return *_base;
  }

  const std::type_info& _baseType;
  const PolymorphicOps& _ops;
  mutable const ClassInfo* _base = nullptr;
};

}  // namespace

const ValueType& MakeVector(const ValueType& element, const VectorOps& ops) {
  return KeepKind(std::make_unique<VectorType>(element, ops));
}

const ValueType& MakeStruct(const std::type_info& type, DeclareFieldsFn declare) {
  return KeepKind(std::make_unique<StructType>(type, declare));
}

// The kind keeps a reference to `ops`, so the table has to last as long as the kind; PolymorphicOf
// passes a static one.
const ValueType& MakePolymorphic(const std::type_info& base, const PolymorphicOps& ops) {
  return KeepKind(std::make_unique<PolymorphicType>(base, ops));
}

}  // namespace engine::content_kinds
