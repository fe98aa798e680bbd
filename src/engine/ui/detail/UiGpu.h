#pragma once

#include <cstddef>

#include "engine/render/detail/GpuCache.h"
#include "engine/render/detail/ShaderCache.h"

namespace engine {
class UiMeshBuilder;
}  // namespace engine

namespace engine::ui_detail {

// The UI's GL objects in one context: its program, vertex and index
// buffers, and copies of the textures it draws. Made, used and released
// with that context current.
class UiGpu {
 public:
  // Throws std::runtime_error when the program does not build.
  UiGpu();
  ~UiGpu() = default;
  UiGpu(const UiGpu&) = delete;
  UiGpu& operator=(const UiGpu&) = delete;

  void Release();
  // Draws the batches over what the framebuffer holds; returns the draw calls made.
  int Draw(const UiMeshBuilder& mesh, int width, int height, long long frame);

 private:
  render_detail::ShaderCache _shaders;
  render_detail::GpuCache _textures;
  unsigned _program = 0;
  int _screenSize = -1;
  int _texture = -1;
  unsigned _vertexArray = 0;
  unsigned _vertexBuffer = 0;
  unsigned _indexBuffer = 0;
  std::size_t _vertexCapacity = 0;
  std::size_t _indexCapacity = 0;
};

}  // namespace engine::ui_detail
