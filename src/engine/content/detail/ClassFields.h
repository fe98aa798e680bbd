#pragma once

#include <string>

#include "engine/content/detail/ValueType.h"

namespace engine {

class ClassInfo;
class FieldSet;

/// Sets the fields of an instance of `type` (`self` points at that class)
/// from the object of field values under "fields" of `holder`; fields it does
/// not name keep their defaults, names that are no field of the class are
/// refused, and so are required fields left empty.
void ReadClassFields(const ClassInfo& type, void* self, const Json& holder, ReadContext& context);
void CopyClassFields(const ClassInfo& type, void* to, const void* from, const CopyContext& context);

/// The same for a value struct, whose fields are all in one set.
void ReadStructFields(const FieldSet& fields, const std::string& typeName, void* self, const Json& json,
                      ReadContext& context);
void CopyStructFields(const FieldSet& fields, void* to, const void* from, const CopyContext& context);

/// The class the "class" key of `object` names: registered, derived from
/// `base` and not abstract.
const ClassInfo& ReadClassName(const Json& object, const ClassInfo& base, ReadContext& context);

}  // namespace engine
