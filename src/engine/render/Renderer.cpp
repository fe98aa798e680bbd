/*
 * Turns the world's drawable components into OpenGL calls once per frame. The constructor prepares
 * CPU-side built-ins and hooks Render into the Draw phase; Attach creates the GL objects in a Gpu,
 * and Detach or the context's release callback frees them. Render clears or paints the sky, has
 * DrawList turn the scene into batches, uploads their instance data together, then draws opaque
 * things, shadows, lines and transparent things before the overlays. Outside Attach and the
 * release paths, _context and _gpu are either both set or both null. The frame counter marks cache
 * use, so idle GL copies can be swept.
 */
#include "engine/render/Renderer.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/render/detail/Gl.h"
#include <glm/gtc/type_ptr.hpp>
#include <spdlog/spdlog.h>

#include "engine/render/Camera.h"
#include "engine/render/GraphicsContext.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/RenderScene.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/Screen.h"
#include "engine/render/Texture.h"
#include "engine/render/detail/ColorVec.h"
#include "engine/render/detail/DrawList.h"
#include "engine/render/detail/GpuCache.h"
#include "engine/render/detail/ShaderCache.h"
#include "engine/scene/GameObject.h"

namespace engine {

using render_detail::DrawBatch;
using render_detail::InstanceData;
using render_detail::LineVertex;

namespace {

// GL copies unused this many frames are freed (a sweep runs every kSweepEvery frames).
constexpr long long kMaxIdleFrames = 600;
constexpr long long kSweepEvery = 120;

// glVertexAttribPointer takes a byte offset into the bound buffer, but its parameter is typed as a
// pointer.
const void* Offset(std::size_t bytes) { return reinterpret_cast<const void*>(bytes); }

// A white square image of `size` whose alpha is `alphaAt` of the distance from its centre,
// 1 at the middle of each edge.
template <class AlphaAt>
Image RadialImage(int size, AlphaAt alphaAt) {
  Image image(size, size);
  for (int y = 0; y < size; ++y) {
    for (int x = 0; x < size; ++x) {
      // Samples at pixel centres, mapped to -1..1: with size 64, x = 0 gives -0.984 and x = 63
      // gives 0.984. Corners lie about 1.39 from the centre, so alphaAt has to cope with distances
      // above 1.
      float dx = (static_cast<float>(x) + 0.5f) / size * 2.0f - 1.0f;
      float dy = (static_cast<float>(y) + 0.5f) / size * 2.0f - 1.0f;
      image.SetPixel(x, y, {1, 1, 1, alphaAt(std::sqrt(dx * dx + dy * dy))});
    }
  }
  return image;
}

// A white disc fading to nothing at its rim: blob shadows and default particles.
Image SoftDot() {
  return RadialImage(64, [](float r) {
    float alpha = std::clamp(1.0f - r, 0.0f, 1.0f);
    // A smoothstep curve, level at both the centre and the rim, so no hard edge shows: r = 0.5
    // gives 0.5, r = 0.75 gives about 0.16.
    return alpha * alpha * (3.0f - 2.0f * alpha);
  });
}

// A white ring at the rim around a faint disc: circles marked on the ground by sprites.
Image Ring() {
  const int size = 128;
  const float width = 0.1f;        // of the radius
  const float fill = 0.18f;        // the inside's opacity
  const float edge = 2.0f / size;  // antialiasing, one pixel each way
  return RadialImage(size, [=](float r) {
    // inside drops to 0 at the rim and band rises from 0 at r = 0.9 to 1 about one pixel further
    // out. The result is 0.18 at r = 0.5, 1 at r = 0.95 and 0 from r = 1 on.
    float inside = std::clamp((1.0f - r) / edge, 0.0f, 1.0f);
    float band = std::clamp((r - (1.0f - width)) / edge, 0.0f, 1.0f);
    return inside * (fill + (1.0f - fill) * band);
  });
}

void CheckGl([[maybe_unused]] const char* where) {
#ifndef NDEBUG
  // GL can hold several error flags, so this reads until none is left; otherwise an old error
  // would be reported under a later pass. Builds with NDEBUG skip the check.
  for (GLenum error = glGetError(); error != GL_NO_ERROR; error = glGetError()) {
    spdlog::error("GL error 0x{:x} in {}", error, where);
  }
#endif
}

// Uniform locations of one program. A uniform the program lacks has location -1, and GL ignores
// writes to it, so the lit, unlit and line programs can share this struct and one upload loop.
struct MeshProgram {
  GLuint id = 0;
  GLint viewProjection = -1;
  GLint texture = -1;
  GLint cameraPosition = -1;
  GLint fogColor = -1;
  GLint fog = -1;
  GLint ambient = -1;
  GLint lightCount = -1;
  GLint lightDirections = -1;
  GLint lightColors = -1;

  static MeshProgram Load(GLuint program) {
    MeshProgram p;
    p.id = program;
    p.viewProjection = glGetUniformLocation(program, "u_viewProjection");
    p.texture = glGetUniformLocation(program, "u_texture");
    p.cameraPosition = glGetUniformLocation(program, "u_cameraPosition");
    p.fogColor = glGetUniformLocation(program, "u_fogColor");
    p.fog = glGetUniformLocation(program, "u_fog");
    p.ambient = glGetUniformLocation(program, "u_ambient");
    p.lightCount = glGetUniformLocation(program, "u_lightCount");
    p.lightDirections = glGetUniformLocation(program, "u_lightDirections");
    p.lightColors = glGetUniformLocation(program, "u_lightColors");
    return p;
  }
};

// Skips GL calls that would not change anything.
class GlState {
 public:
  // Forgets what is cached. The initial ~0u and -1 match no value passed in here, so the next call
  // of each setter reaches GL. Render needs this every frame because overlays and other users of
  // the context change GL state without going through this class.
  void Reset() { *this = GlState(); }
  void Program(GLuint program) {
    if (program != _program) glUseProgram(_program = program);
  }
  void Texture(GLuint texture) {
    if (texture != _texture) glBindTexture(GL_TEXTURE_2D, _texture = texture);
  }
  void Cull(bool on) { Toggle(GL_CULL_FACE, on, _cull); }
  void Blend(bool on) { Toggle(GL_BLEND, on, _blend); }
  void DepthTest(bool on) { Toggle(GL_DEPTH_TEST, on, _depthTest); }
  void DepthWrite(bool on) {
    if (_depthWrite != static_cast<int>(on)) glDepthMask((_depthWrite = on) ? GL_TRUE : GL_FALSE);
  }

 private:
  static void Toggle(GLenum capability, bool on, int& current) {
    if (current == static_cast<int>(on)) return;
    current = on;
    if (on) glEnable(capability);
    else glDisable(capability);
  }
  GLuint _program = ~0u;
  GLuint _texture = ~0u;
  int _cull = -1;
  int _blend = -1;
  int _depthTest = -1;
  int _depthWrite = -1;
};

}  // namespace

// CPU-side resources that exist before any context is attached. view points into this struct's own
// members, so the struct must not move; Renderer keeps it on the heap for its whole life.
struct Renderer::BuiltIns {
  std::array<std::unique_ptr<Mesh>, 7> primitives;
  Material defaultMaterial{"Default"};
  Texture softDot{SoftDot(), "SoftDot"};
  Texture ring{Ring(), "Ring"};
  Texture white{Image(1, 1, {1, 1, 1, 1}), "White"};
  render_detail::BuiltIns view;
  render_detail::DrawList list;

  BuiltIns() {
    for (std::size_t i = 0; i < primitives.size(); ++i) {
      // The array index doubles as the PrimitiveMesh value, both here and in view.
      primitives[i] = Mesh::CreatePrimitive(static_cast<PrimitiveMesh>(i));
      view.primitives[i] = primitives[i].get();
    }
    view.defaultMaterial = &defaultMaterial;
    view.softDot = &softDot;
    view.ring = &ring;
  }
};

// GL objects tied to one context. Dropping this struct does not delete the names it holds
// directly, so Release has to run first, with that context current.
struct Renderer::Gpu {
  render_detail::ShaderCache shaders;
  render_detail::GpuCache cache;
  MeshProgram lit;
  MeshProgram unlit;
  MeshProgram line;
  GLuint sky = 0;
  GLint skyTexture = -1;
  GLint skyTop = -1;
  GLint skyBottom = -1;
  GLuint emptyVertexArray = 0;
  GLuint instanceBuffer = 0;
  std::size_t instanceCapacity = 0;
  GLuint lineVertexArray = 0;
  GLuint lineVertexBuffer = 0;
  GLuint lineIndexBuffer = 0;
  GlState state;

  void Create() {
    // One mesh shader source gives two programs, with and without LIT.
    lit = MeshProgram::Load(shaders.Program(render_detail::kMeshShader, "LIT"));
    unlit = MeshProgram::Load(shaders.Program(render_detail::kMeshShader, ""));
    line = MeshProgram::Load(shaders.Program(render_detail::kLineShader, ""));
    sky = shaders.Program(render_detail::kSkyShader, "");
    skyTexture = glGetUniformLocation(sky, "u_texture");
    skyTop = glGetUniformLocation(sky, "u_top");
    skyBottom = glGetUniformLocation(sky, "u_bottom");
    // The sky draws without vertex attributes, but a core profile still demands a bound vertex
    // array.
    glGenVertexArrays(1, &emptyVertexArray);
    glGenBuffers(1, &instanceBuffer);

    glGenVertexArrays(1, &lineVertexArray);
    glGenBuffers(1, &lineVertexBuffer);
    glGenBuffers(1, &lineIndexBuffer);
    glBindVertexArray(lineVertexArray);
    glBindBuffer(GL_ARRAY_BUFFER, lineVertexBuffer);
    // The element buffer binding is stored in the bound vertex array, so the line pass gets it
    // back, for both upload and draw, by binding lineVertexArray alone.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, lineIndexBuffer);
    glEnableVertexAttribArray(render_detail::kPositionSlot);
    // Records the buffer bound to GL_ARRAY_BUFFER at this moment, so lineVertexBuffer has to be
    // bound first.
    glVertexAttribPointer(render_detail::kPositionSlot, 3, GL_FLOAT, GL_FALSE, sizeof(LineVertex),
                          Offset(offsetof(LineVertex, position)));
    glEnableVertexAttribArray(render_detail::kColorSlot);
    glVertexAttribPointer(render_detail::kColorSlot, 4, GL_FLOAT, GL_FALSE, sizeof(LineVertex),
                          Offset(offsetof(LineVertex, color)));
    glBindVertexArray(0);
    CheckGl("renderer setup");
  }

  // Also works after a Create that threw halfway: names not generated yet are 0, which the
  // glDelete calls ignore.
  void Release() {
    cache.Release();
    shaders.Release();
    glDeleteVertexArrays(1, &emptyVertexArray);
    glDeleteVertexArrays(1, &lineVertexArray);
    GLuint buffers[] = {instanceBuffer, lineVertexBuffer, lineIndexBuffer};
    glDeleteBuffers(3, buffers);
  }
};

Renderer::Renderer(World& world) : _world(world), _builtIns(std::make_unique<BuiltIns>()) {
  // Made first, so they outlive this service (services go newest first).
  world.Service<RenderScene>();
  world.Service<RenderSettings>();
  world.Service<Screen>();
  // The callback captures this, so the destructor has to remove the system before the renderer
  // goes.
  _system = world.AddSystem(FramePhase::Draw, [this] { Render(); });
}

Renderer::~Renderer() {
  _world.RemoveSystem(_system);
  Detach();
}

RenderSettings& Renderer::Settings() const { return _world.Service<RenderSettings>(); }

// Lets go of any earlier context first. The new Gpu stays local until Create succeeds, so a throw
// frees what was built and leaves the renderer detached, not back on its old context.
void Renderer::Attach(GraphicsContext& context) {
  Detach();
  context.MakeCurrent();
  auto gpu = std::make_unique<Gpu>();
  try {
    gpu->Create();
  } catch (...) {
    gpu->Release();
    throw;
  }
  _gpu = std::move(gpu);
  _context = &context;
  // Covers a context that goes before the renderer does. With _context null, later Render and
  // Detach calls return at once.
  _releaseId = context.OnRelease([this] {
    ReleaseGpu();
    _context = nullptr;
  });
}

void Renderer::Detach() {
  if (!_context) return;
  _context->MakeCurrent();
  // Cancelled so that the context cannot call back into a renderer that has left it or been
  // destroyed.
  _context->CancelRelease(_releaseId);
  ReleaseGpu();
  _context = nullptr;
}

// GL deletes names in the current context, so the caller has to see to it that the right one is
// current.
void Renderer::ReleaseGpu() {
  if (!_gpu) return;
  _gpu->Release();
  _gpu.reset();
}

void Renderer::Render() {
  if (!_context) return;
  ++_frame;
  _stats = {};
  _context->MakeCurrent();
  const int width = _context->FramebufferWidth();
  const int height = _context->FramebufferHeight();
  // Set before the camera matrices are asked for, so this frame's camera maths sees the current
  // size.
  _world.Service<Screen>().SetSize(width, height);
  Gpu& gpu = *_gpu;
  GlState& state = gpu.state;
  state.Reset();

  glBindFramebuffer(GL_FRAMEBUFFER, _context->DrawFramebuffer());
  glViewport(0, 0, width, height);
  // The view matrix mirrors Z (see Camera), which turns front faces clockwise on screen.
  glFrontFace(GL_CW);
  glCullFace(GL_BACK);
  // Alpha has its own factors so that an opaque target stays opaque: source alpha 0.5 over 1 gives
  // 0.5 + 1 * 0.5 = 1, whereas GL_SRC_ALPHA for both would give 0.25 + 0.5 = 0.75.
  glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  glActiveTexture(GL_TEXTURE0);
  // glClear obeys the depth mask, so writing must be on before either clear below.
  state.DepthWrite(true);

  const RenderSettings& settings = Settings();
  Camera* camera = _world.Service<RenderScene>().ActiveCamera();
  // Without a camera the frame is cleared to black and the scene skipped, but the overlays still
  // run.
  if (!camera || camera->ClearMode() == CameraClear::SolidColor) {
    Color c = camera ? camera->BackgroundColor() : Color{0, 0, 0, 1};
    glClearColor(c.r, c.g, c.b, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  } else {
    // Colour needs no clear because the sky covers the whole screen with blending off.
    glClear(GL_DEPTH_BUFFER_BIT);
    const Material* skyMaterial = settings.SkyMaterial();
    glm::vec4 top = render_detail::ToVec4(skyMaterial ? skyMaterial->GetColor() : settings.SkyTopColor());
    // A sky material gives both ends the same colour, which flattens the gradient; the white texel
    // fills in when there is no texture.
    glm::vec4 bottom = skyMaterial ? top : render_detail::ToVec4(settings.SkyBottomColor());
    const Texture* skyTexture = skyMaterial && skyMaterial->GetTexture() ? skyMaterial->GetTexture() : &_builtIns->white;
    // The sky leaves the depth buffer at its cleared value, so whatever is drawn later can cover
    // it.
    state.DepthTest(false);
    state.DepthWrite(false);
    state.Blend(false);
    state.Cull(false);
    state.Program(gpu.sky);
    glUniform1i(gpu.skyTexture, 0);
    glUniform4fv(gpu.skyTop, 1, glm::value_ptr(top));
    glUniform4fv(gpu.skyBottom, 1, glm::value_ptr(bottom));
    state.Texture(gpu.cache.TextureName(*skyTexture, _frame));
    glBindVertexArray(gpu.emptyVertexArray);
    glDrawArrays(GL_TRIANGLES, 0, 3);
    ++_stats.drawCalls;
    CheckGl("sky");
  }
  if (camera) {
    render_detail::DrawList& list = _builtIns->list;
    list.Build(_world.Service<RenderScene>(), *camera, _builtIns->view);

    const glm::mat4 viewProjection = camera->ProjectionMatrix() * camera->ViewMatrix();
    const glm::vec3 cameraPosition = camera->transform().Position();
    // Packs start, end and an on/off flag into one uniform; the default settings give (25, 70, 0).
    const glm::vec3 fog(settings.FogStartDistance(), settings.FogEndDistance(), settings.FogEnabled() ? 1.0f : 0.0f);
    const glm::vec3 fogColor(render_detail::ToVec4(settings.FogColor()));
    // Zero-filled because the whole array is uploaded whatever lightCount is.
    std::array<glm::vec3, render_detail::kMaxLights> lightDirections{};
    std::array<glm::vec3, render_detail::kMaxLights> lightColors{};
    int lightCount = 0;
    for (const Light* light : _world.Service<RenderScene>().Lights()) {
      // Lights past the limit are dropped, so those enabled first win.
      if (lightCount == render_detail::kMaxLights) break;
      lightDirections[static_cast<std::size_t>(lightCount)] = light->Direction();
      lightColors[static_cast<std::size_t>(lightCount)] =
          glm::vec3(render_detail::ToVec4(light->GetColor())) * light->Intensity();
      ++lightCount;
    }
    const glm::vec3 ambient(render_detail::ToVec4(settings.AmbientColor()));
    // glUniform writes to the program in use, and each program keeps its own values. Setting them
    // here once per frame lets the batches switch programs without sending them again.
    for (const MeshProgram* p : {&gpu.lit, &gpu.unlit, &gpu.line}) {
      state.Program(p->id);
      glUniformMatrix4fv(p->viewProjection, 1, GL_FALSE, glm::value_ptr(viewProjection));
      glUniform1i(p->texture, 0);
      glUniform3fv(p->cameraPosition, 1, glm::value_ptr(cameraPosition));
      glUniform3fv(p->fogColor, 1, glm::value_ptr(fogColor));
      glUniform3fv(p->fog, 1, glm::value_ptr(fog));
      if (p == &gpu.lit) {
        glUniform3fv(p->ambient, 1, glm::value_ptr(ambient));
        glUniform1i(p->lightCount, lightCount);
        glUniform3fv(p->lightDirections, render_detail::kMaxLights, glm::value_ptr(lightDirections[0]));
        glUniform3fv(p->lightColors, render_detail::kMaxLights, glm::value_ptr(lightColors[0]));
      }
    }

    // All of the frame's instances go up in one buffer; batches point into it.
    const auto& instances = list.Instances();
    glBindBuffer(GL_ARRAY_BUFFER, gpu.instanceBuffer);
    const std::size_t bytes = instances.size() * sizeof(InstanceData);
    // Grows to at least double and never shrinks, so a slowly growing scene seldom resizes: from
    // 1000 bytes, a need of 1200 gives 2000 and a need of 5000 gives 5000.
    if (bytes > gpu.instanceCapacity) gpu.instanceCapacity = std::max(bytes, 2 * gpu.instanceCapacity);
    // Passing null gives the buffer fresh storage, so the driver need not wait for draws still
    // reading last frame's data.
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(gpu.instanceCapacity), nullptr, GL_STREAM_DRAW);
    if (bytes > 0) glBufferSubData(GL_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(bytes), instances.data());

    // Sets program, culling and texture per batch; depth and blend state are left to the caller,
    // which is how one lambda serves three passes.
    auto drawBatches = [&](const std::vector<DrawBatch>& batches) {
      for (const DrawBatch& batch : batches) {
        state.Program(batch.unlit ? gpu.unlit.id : gpu.lit.id);
        state.Cull(!batch.doubleSided);
        state.Texture(gpu.cache.TextureName(batch.texture ? *batch.texture : _builtIns->white, _frame));
        const auto& buffers = gpu.cache.Buffers(*batch.mesh, _frame);
        glBindVertexArray(buffers.vertexArray);
        // Bound again after the cache call because the attribute pointers below record whichever
        // buffer is bound. They are set per batch since a mesh's vertex array may serve several
        // batches, each starting at its own place: first = 10 begins 10 * sizeof(InstanceData)
        // bytes in.
        glBindBuffer(GL_ARRAY_BUFFER, gpu.instanceBuffer);
        const std::size_t base = batch.first * sizeof(InstanceData);
        // An attribute holds at most four floats, so the matrix takes four consecutive slots, one
        // per column.
        for (unsigned column = 0; column < 4; ++column) {
          glVertexAttribPointer(render_detail::kModelSlot + column, 4, GL_FLOAT, GL_FALSE, sizeof(InstanceData),
                                Offset(base + offsetof(InstanceData, model) + column * sizeof(glm::vec4)));
        }
        glVertexAttribPointer(render_detail::kColorSlot, 4, GL_FLOAT, GL_FALSE, sizeof(InstanceData),
                              Offset(base + offsetof(InstanceData, color)));
        glDrawElementsInstanced(GL_TRIANGLES, buffers.indexCount, GL_UNSIGNED_INT, nullptr,
                                static_cast<GLsizei>(batch.count));
        ++_stats.drawCalls;
        _stats.instances += static_cast<int>(batch.count);
        // For example, 36 indices drawn 10 times count as 36 / 3 * 10 = 120 triangles.
        _stats.triangles += buffers.indexCount / 3 * static_cast<int>(batch.count);
      }
    };

    state.DepthTest(true);
    state.DepthWrite(true);
    state.Blend(false);
    drawBatches(list.Opaque());
    CheckGl("opaque pass");

    // Everything from here on blends over the opaque scene without hiding what lies behind it.
    state.DepthWrite(false);
    state.Blend(true);
    glEnable(GL_POLYGON_OFFSET_FILL);
    // Pulls shadows slightly towards the viewer in depth, so they don't flicker against the ground
    // they lie on. It is switched off again below so the later passes keep their true depth.
    glPolygonOffset(-1.0f, -1.0f);
    drawBatches(list.Shadows());
    glDisable(GL_POLYGON_OFFSET_FILL);
    CheckGl("shadow pass");

    if (!list.LineIndices().empty()) {
      state.Program(gpu.line.id);
      state.Cull(false);
      state.Texture(gpu.cache.TextureName(_builtIns->white, _frame));
      glBindVertexArray(gpu.lineVertexArray);
      glBindBuffer(GL_ARRAY_BUFFER, gpu.lineVertexBuffer);
      glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(list.LineVertices().size() * sizeof(LineVertex)),
                   list.LineVertices().data(), GL_STREAM_DRAW);
      glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(list.LineIndices().size() * sizeof(std::uint32_t)),
                   list.LineIndices().data(), GL_STREAM_DRAW);
      glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(list.LineIndices().size()), GL_UNSIGNED_INT, nullptr);
      ++_stats.drawCalls;
      _stats.triangles += static_cast<int>(list.LineIndices().size() / 3);
      CheckGl("line pass");
    }

    // Depth writes are still off, so these are hidden by opaque things but not by each other;
    // overlaps blend in list order, over the lines drawn before them.
    drawBatches(list.Transparent());
    CheckGl("transparent pass");
  }
  // Unbound so that an overlay binding an element buffer cannot alter the last vertex array used
  // here.
  glBindVertexArray(0);
  state.DepthWrite(true);
  _world.Service<RenderScene>().DrawOverlays(*_context);
  // Sweeping every 120 frames with a limit of 600 means an unused copy goes roughly 600 to 720
  // frames after its last use.
  if (_frame % kSweepEvery == 0) gpu.cache.Sweep(_frame, kMaxIdleFrames);
}

}  // namespace engine
