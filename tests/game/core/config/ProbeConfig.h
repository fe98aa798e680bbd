#pragma once

#include "game/core/config/ObjectConfigOf.h"

// A configuration class of the tests, deep in a namespace to tell short names from full ones.
namespace gametest::deep {

class ProbeConfig : public game::ObjectConfigOf<ProbeConfig> {
 public:
  int value = 0;
  static void DeclareFields(engine::FieldList<ProbeConfig>& fields);
};

}  // namespace gametest::deep
