#pragma once

#include <string>
#include <vector>

#include "engine/render/detail/Shaders.h"

namespace engine::render_detail {

/// Compiled GL programs by source and defines, made on first request and
/// kept until Release (which needs the context current).
class ShaderCache {
 public:
  ShaderCache() = default;
  ShaderCache(const ShaderCache&) = delete;
  ShaderCache& operator=(const ShaderCache&) = delete;
  ~ShaderCache();

  /// The program for `source` with `defines` ("LIT" or "" here); throws
  /// std::runtime_error with the compiler's log when it does not build.
  unsigned Program(const ShaderSource& source, const std::string& defines);
  void Release();
  std::size_t Size() const { return _programs.size(); }

 private:
  struct Entry {
    const ShaderSource* source;
    std::string defines;
    unsigned program;
  };
  std::vector<Entry> _programs;
};

}  // namespace engine::render_detail
