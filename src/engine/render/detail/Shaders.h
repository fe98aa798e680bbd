#pragma once

namespace engine::render_detail {

// GLSL bodies written for both "#version 330 core" and "#version 300 es":
// the program cache puts the version line and the defines in front.
struct ShaderSource {
  const char* name;
  const char* vertexOutputs;  // put before the vertex body
  const char* vertex;
  const char* fragment;
};

// Instanced meshes, sprites, particles and blob shadows; LIT adds the lights.
extern const ShaderSource kMeshShader;
// Camera-facing line bands with a colour per vertex (the mesh fragment stage).
extern const ShaderSource kLineShader;
// The full-screen sky: a vertical gradient times a texture.
extern const ShaderSource kSkyShader;

// Vertex attribute slots shared by the mesh and line programs.
enum AttributeSlot : unsigned {
  kPositionSlot = 0,
  kNormalSlot = 1,
  kUvSlot = 2,
  kModelSlot = 3,  // a mat4: slots 3 to 6
  kColorSlot = 7,
};

constexpr int kMaxLights = 4;

}  // namespace engine::render_detail
