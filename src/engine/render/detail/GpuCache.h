#pragma once

#include <cstdint>
#include <unordered_map>

namespace engine {
class Mesh;
class Texture;
}  // namespace engine

namespace engine::render_detail {

/// GL copies of meshes and textures, keyed by the object's identity and
/// uploaded again when its version changes. Copies of objects that were
/// destroyed, or that went unused for a while, are freed by Sweep. All calls
/// need the context current.
class GpuCache {
 public:
  struct MeshBuffers {
    unsigned vertexArray = 0;
    unsigned vertexBuffer = 0;
    unsigned indexBuffer = 0;
    int indexCount = 0;
  };

  GpuCache() = default;
  GpuCache(const GpuCache&) = delete;
  GpuCache& operator=(const GpuCache&) = delete;
  ~GpuCache();

  /// The buffers for `mesh`, with its vertex array set up for instancing
  /// (the instance attributes enabled; their pointers are set per batch).
  const MeshBuffers& Buffers(const Mesh& mesh, long long frame);
  unsigned TextureName(const Texture& texture, long long frame);
  /// Frees copies of dead objects and of objects unused for `maxIdleFrames`.
  void Sweep(long long frame, long long maxIdleFrames);
  void Release();

  std::size_t MeshCount() const { return _meshes.size(); }
  std::size_t TextureCount() const { return _textures.size(); }

 private:
  struct MeshEntry {
    const Mesh* source;
    std::uint32_t version;
    long long lastUsed;
    MeshBuffers buffers;
  };
  struct TextureEntry {
    const Texture* source;
    std::uint32_t version;
    long long lastUsed;
    unsigned name;
  };
  void Upload(MeshEntry& entry);
  void Upload(TextureEntry& entry);
  static void Free(MeshEntry& entry);
  static void Free(TextureEntry& entry);
  template <class Map>
  static void SweepMap(Map& map, long long frame, long long maxIdleFrames);

  std::unordered_map<int, MeshEntry> _meshes;
  std::unordered_map<int, TextureEntry> _textures;
};

}  // namespace engine::render_detail
