#pragma once

#include <string>

#include "engine/core/Object.h"

namespace engine {

class ResourceStore;

/// Base of authored data that lives in the resource store: configuration
/// assets, templates, level data and the like. A subclass declares its
/// authored fields (Fields.h) and registers with SE_CLASS(Type, Base).
class Asset : public Object {
 public:
  Asset() = default;
  ~Asset() override;

  /// Where the store found it ("Configs/GameConfig"); its name is the last part.
  const std::string& Path() const { return _path; }

 private:
  friend class ResourceStore;
  std::string _path;
};

}  // namespace engine
