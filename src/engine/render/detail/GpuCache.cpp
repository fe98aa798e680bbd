/*
 * Keeps GL copies of meshes and textures, keyed by the source's instance id. A request uploads the
 * source on first use or when its version has changed, and notes the frame. Sweep frees entries
 * whose source is gone or has been idle too long, and Release frees the rest. These calls need the
 * context that owns the GL names to be current.
 */
#include "engine/render/detail/GpuCache.h"

#include <cassert>
#include <vector>

#include "engine/render/detail/Gl.h"

#include "engine/render/Mesh.h"
#include "engine/render/Texture.h"
#include "engine/render/detail/Shaders.h"

namespace engine::render_detail {
namespace {

// One vertex as it lies in the buffer; the attribute pointers set in Upload must match these
// members.
struct Vertex {
  glm::vec3 position;
  glm::vec3 normal;
  glm::vec2 uv;
};

// With a buffer bound, GL reads the pointer argument as a byte offset into it.
const void* Offset(std::size_t bytes) { return reinterpret_cast<const void*>(bytes); }

}  // namespace

template <class Map>
void GpuCache::SweepMap(Map& map, long long frame, long long maxIdleFrames) {
  for (auto it = map.begin(); it != map.end();) {
    // An id that now names another object (or none) means the source is gone.
    if (Object::FindById(it->first) != it->second.source || frame - it->second.lastUsed > maxIdleFrames) {
      // The source may be destroyed by now, so its address is compared but not followed. With a
      // limit of 60, an entry last used in frame 100 stays through frame 160 and goes at 161.
      Free(it->second);
      it = map.erase(it);
    } else {
      ++it;
    }
  }
}

// Frees nothing itself, since the context may no longer be current; Release has to come first.
GpuCache::~GpuCache() { assert(_meshes.empty() && _textures.empty() && "release the GPU cache while its context is current"); }

const GpuCache::MeshBuffers& GpuCache::Buffers(const Mesh& mesh, long long frame) {
  auto [it, added] = _meshes.try_emplace(mesh.InstanceId(), MeshEntry{&mesh, 0, frame, {}});
  MeshEntry& entry = it->second;
  entry.lastUsed = frame;
  // The version 0 in a new entry is a placeholder that could equal the mesh's own, so added is
  // tested as well.
  if (added || entry.version != mesh.Version()) Upload(entry);
  return entry.buffers;
}

unsigned GpuCache::TextureName(const Texture& texture, long long frame) {
  auto [it, added] = _textures.try_emplace(texture.InstanceId(), TextureEntry{&texture, 0, frame, 0});
  TextureEntry& entry = it->second;
  entry.lastUsed = frame;
  if (added || entry.version != texture.Version()) Upload(entry);
  return entry.name;
}

void GpuCache::Upload(MeshEntry& entry) {
  const Mesh& mesh = *entry.source;
  entry.version = mesh.Version();
  MeshBuffers& b = entry.buffers;
  if (b.vertexArray == 0) {
    glGenVertexArrays(1, &b.vertexArray);
    glGenBuffers(1, &b.vertexBuffer);
    glGenBuffers(1, &b.indexBuffer);
    glBindVertexArray(b.vertexArray);
    glBindBuffer(GL_ARRAY_BUFFER, b.vertexBuffer);
    // The vertex array remembers this binding, so binding the array again is enough for later
    // index uploads.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, b.indexBuffer);
    glEnableVertexAttribArray(kPositionSlot);
    glVertexAttribPointer(kPositionSlot, 3, GL_FLOAT, GL_FALSE, sizeof(Vertex), Offset(offsetof(Vertex, position)));
    glEnableVertexAttribArray(kNormalSlot);
    glVertexAttribPointer(kNormalSlot, 3, GL_FLOAT, GL_FALSE, sizeof(Vertex), Offset(offsetof(Vertex, normal)));
    glEnableVertexAttribArray(kUvSlot);
    glVertexAttribPointer(kUvSlot, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), Offset(offsetof(Vertex, uv)));
    // These slots advance once per instance, not per vertex. Their pointers are not set here, so
    // whoever draws must point them at the instance data first.
    for (unsigned slot = kModelSlot; slot <= kColorSlot; ++slot) {
      glEnableVertexAttribArray(slot);
      glVertexAttribDivisor(slot, 1);
    }
  } else {
    glBindVertexArray(b.vertexArray);
    // Unlike the index buffer, this binding is not part of the vertex array and has to be made
    // again.
    glBindBuffer(GL_ARRAY_BUFFER, b.vertexBuffer);
  }
  std::vector<Vertex> vertices(mesh.Positions().size());
  for (std::size_t i = 0; i < vertices.size(); ++i) {
    // Normals and uvs must be at least as many as the positions.
    vertices[i] = {mesh.Positions()[i], mesh.Normals()[i], mesh.Uvs()[i]};
  }
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size() * sizeof(Vertex)), vertices.data(),
               GL_STATIC_DRAW);
  glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(mesh.Indices().size() * sizeof(std::uint32_t)),
               mesh.Indices().data(), GL_STATIC_DRAW);
  b.indexCount = static_cast<int>(mesh.Indices().size());
  // Unbound so that a later index buffer binding can't change this mesh's vertex array.
  glBindVertexArray(0);
}

void GpuCache::Upload(TextureEntry& entry) {
  const Texture& texture = *entry.source;
  entry.version = texture.Version();
  if (entry.name == 0) glGenTextures(1, &entry.name);
  glBindTexture(GL_TEXTURE_2D, entry.name);
  // Images are stored top row first; GL's first row is the bottom (v = 0).
  Image level = texture.GetImage();
  level.FlipVertically();
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  const bool linear = texture.Filter() == TextureFilter::Linear;
  // The smaller levels are made here rather than by glGenerateMipmap: a software driver spends
  // about a tenth of a second setting that up on its first use, in the program's first frame.
  for (GLint mip = 0;; ++mip) {
    glTexImage2D(GL_TEXTURE_2D, mip, GL_RGBA8, level.Width(), level.Height(), 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 level.Bytes().data());
    // Mipmapped filtering needs every level down to 1x1, or GL treats the texture as incomplete.
    // Nearest filtering reads only level 0, so it stops after one pass, as does an empty image.
    if (!linear || level.Empty() || (level.Width() == 1 && level.Height() == 1)) break;
    level = level.HalfSize();
  }
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, linear ? GL_LINEAR_MIPMAP_LINEAR : GL_NEAREST);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, linear ? GL_LINEAR : GL_NEAREST);
  const GLint wrap = texture.Wrap() == TextureWrap::Repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
}

void GpuCache::Free(MeshEntry& entry) {
  MeshBuffers& b = entry.buffers;
  glDeleteVertexArrays(1, &b.vertexArray);
  glDeleteBuffers(1, &b.vertexBuffer);
  glDeleteBuffers(1, &b.indexBuffer);
  // Zeroed names are ignored by GL if deleted again, and make Upload create new ones.
  b = {};
}

void GpuCache::Free(TextureEntry& entry) {
  glDeleteTextures(1, &entry.name);
  entry.name = 0;
}

void GpuCache::Sweep(long long frame, long long maxIdleFrames) {
  SweepMap(_meshes, frame, maxIdleFrames);
  SweepMap(_textures, frame, maxIdleFrames);
}

// Leaves both maps empty, as the destructor requires; later requests would upload afresh.
void GpuCache::Release() {
  for (auto& [id, entry] : _meshes) Free(entry);
  for (auto& [id, entry] : _textures) Free(entry);
  _meshes.clear();
  _textures.clear();
}

}  // namespace engine::render_detail
