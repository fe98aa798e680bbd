/*
 * Draws a UI mesh with OpenGL as textured, vertex-coloured triangles. The constructor builds the
 * program and records the vertex layout in a vertex array; Draw sets the blend state, uploads the
 * whole mesh into two stream buffers and makes one indexed call per non-empty batch, with a
 * scissor box for clipped ones. Each texture lookup passes the frame number, by which Draw also
 * sweeps the cache. Release has to be called explicitly, since the defaulted destructor does not
 * call it.
 */
#include "engine/ui/detail/UiGpu.h"

#include <algorithm>
#include <cmath>

#include "engine/render/detail/Gl.h"

#include "engine/render/Texture.h"
#include "engine/ui/UiMeshBuilder.h"

namespace engine::ui_detail {
namespace {

// Textures unused this many frames are freed (checked every kSweepEvery frames).
constexpr long long kMaxIdleFrames = 600;
constexpr long long kSweepEvery = 120;

// GL takes byte offsets into the bound buffer through pointer parameters, hence the cast.
const void* Offset(std::size_t bytes) { return reinterpret_cast<const void*>(bytes); }

// Positions arrive in pixels and leave in clip space: on a screen 800 wide, x = 200 gives 200 /
// 800 * 2 - 1 = -0.5.
const render_detail::ShaderSource kUiShader{
    "ui",
    R"(
out vec2 v_uv;
out vec4 v_color;
)",
    R"(
layout(location = 0) in vec2 a_position;
layout(location = 1) in vec2 a_uv;
layout(location = 2) in vec4 a_color;

uniform vec2 u_screenSize;

void main() {
  v_uv = a_uv;
  v_color = a_color;
  // Framebuffer pixels, origin bottom left.
  gl_Position = vec4(a_position / u_screenSize * 2.0 - 1.0, 0.0, 1.0);
}
)",
    R"(
precision highp float;

in vec2 v_uv;
in vec4 v_color;

uniform sampler2D u_texture;

layout(location = 0) out vec4 o_color;

void main() {
  o_color = texture(u_texture, v_uv) * v_color;
}
)"};

// Grows a stream buffer to hold `bytes` and uploads them, orphaning the old storage.
void Upload(GLenum target, std::size_t& capacity, const void* data, std::size_t bytes) {
  // At least doubling keeps a slowly growing mesh from changing the size every frame: from a
  // capacity of 1000, 1200 bytes give 2000 and 5000 bytes give 5000.
  if (bytes > capacity) capacity = std::max(bytes, 2 * capacity);
  glBufferData(target, static_cast<GLsizeiptr>(capacity), nullptr, GL_STREAM_DRAW);
  glBufferSubData(target, 0, static_cast<GLsizeiptr>(bytes), data);
}

}  // namespace

UiGpu::UiGpu() {
  try {
    _program = _shaders.Program(kUiShader, "");
  } catch (...) {
    // When a constructor throws, the caller gets no object to call Release on, so the shader cache
    // has to be released here.
    _shaders.Release();
    throw;
  }
  _screenSize = glGetUniformLocation(_program, "u_screenSize");
  _texture = glGetUniformLocation(_program, "u_texture");
  glGenVertexArrays(1, &_vertexArray);
  glGenBuffers(1, &_vertexBuffer);
  glGenBuffers(1, &_indexBuffer);
  glBindVertexArray(_vertexArray);
  glBindBuffer(GL_ARRAY_BUFFER, _vertexBuffer);
  // The index buffer binding is part of the vertex array's state, so it must be made while the
  // array is bound. Draw relies on it and binds only the vertex buffer again.
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, _indexBuffer);
  glEnableVertexAttribArray(0);
  glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, sizeof(UiVertex), Offset(offsetof(UiVertex, position)));
  glEnableVertexAttribArray(1);
  glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, sizeof(UiVertex), Offset(offsetof(UiVertex, uv)));
  glEnableVertexAttribArray(2);
  // Normalized bytes: 255 reaches the shader as 1.0.
  glVertexAttribPointer(2, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(UiVertex), Offset(offsetof(UiVertex, color)));
  glBindVertexArray(0);
}

void UiGpu::Release() {
  _textures.Release();
  _shaders.Release();
  glDeleteVertexArrays(1, &_vertexArray);
  GLuint buffers[] = {_vertexBuffer, _indexBuffer};
  glDeleteBuffers(2, buffers);
  _vertexArray = _vertexBuffer = _indexBuffer = 0;
}

int UiGpu::Draw(const UiMeshBuilder& mesh, int width, int height, long long frame) {
  // Comes before the empty check, so idle textures are swept even while there is nothing to draw.
  if (frame % kSweepEvery == 0) _textures.Sweep(frame, kMaxIdleFrames);
  if (mesh.Batches().empty()) return 0;
  glDisable(GL_DEPTH_TEST);
  glDisable(GL_CULL_FACE);
  glEnable(GL_BLEND);
  // Alpha takes the source factor ONE so that coverage adds up: 0.5 drawn over 0.5 gives 0.5 + 0.5
  // * 0.5 = 0.75, where GL_SRC_ALPHA would give 0.5.
  glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  glUseProgram(_program);
  glUniform2f(_screenSize, static_cast<float>(width), static_cast<float>(height));
  glUniform1i(_texture, 0);
  glActiveTexture(GL_TEXTURE0);
  glBindVertexArray(_vertexArray);
  glBindBuffer(GL_ARRAY_BUFFER, _vertexBuffer);
  Upload(GL_ARRAY_BUFFER, _vertexCapacity, mesh.Vertices().data(), mesh.Vertices().size() * sizeof(UiVertex));
  Upload(GL_ELEMENT_ARRAY_BUFFER, _indexCapacity, mesh.Indices().data(), mesh.Indices().size() * sizeof(std::uint32_t));

  int calls = 0;
  bool scissor = false;
  for (const UiBatch& batch : mesh.Batches()) {
    if (batch.indexCount == 0) continue;
    // The test is switched only when the state changes. Since tracking starts at false, Draw
    // expects the scissor test to be off on entry.
    if (batch.clipped != scissor) {
      scissor = batch.clipped;
      if (scissor) glEnable(GL_SCISSOR_TEST);
      else glDisable(GL_SCISSOR_TEST);
    }
    if (scissor) {
      const auto x = static_cast<GLint>(std::lround(batch.clip.min.x));
      const auto y = static_cast<GLint>(std::lround(batch.clip.min.y));
      // The size is the difference of the rounded edges, so adjoining clips meet without a gap:
      // 10.4 to 20.6 gives x = 10 and width 21 - 10 = 11.
      glScissor(x, y, static_cast<GLsizei>(std::lround(batch.clip.max.x)) - x,
                static_cast<GLsizei>(std::lround(batch.clip.max.y)) - y);
    }
    glBindTexture(GL_TEXTURE_2D, _textures.TextureName(*batch.texture, frame));
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(batch.indexCount), GL_UNSIGNED_INT,
                   Offset(batch.firstIndex * sizeof(std::uint32_t)));
    ++calls;
  }
  if (scissor) glDisable(GL_SCISSOR_TEST);
  glBindVertexArray(0);
  return calls;
}

}  // namespace engine::ui_detail
