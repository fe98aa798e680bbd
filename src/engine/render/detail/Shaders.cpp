/*
 * Holds the GLSL text for the mesh, line and sky programs and bundles it into the ShaderSource
 * constants. The mesh and line programs share one fragment stage, so both vertex stages must write
 * the same four varyings, which are put in front of their bodies. The locations written in the
 * vertex stages must agree with AttributeSlot.
 */
#include "engine/render/detail/Shaders.h"

namespace engine::render_detail {
namespace {

// What both vertex stages hand to the mesh fragment stage.
const char* const kMeshVaryings = R"(
out vec3 v_worldPosition;
out vec3 v_normal;
out vec2 v_uv;
out vec4 v_color;
)";

const char* const kMeshVertex = R"(
layout(location = 0) in vec3 a_position;
layout(location = 1) in vec3 a_normal;
layout(location = 2) in vec2 a_uv;
layout(location = 3) in mat4 a_model;
layout(location = 7) in vec4 a_color;

uniform mat4 u_viewProjection;

void main() {
  vec4 world = a_model * vec4(a_position, 1.0);
  v_worldPosition = world.xyz;
#ifdef LIT
  // The inverse transpose keeps normals right under non-uniform scale.
  v_normal = transpose(inverse(mat3(a_model))) * a_normal;
#else
  v_normal = a_normal;
#endif
  v_uv = a_uv;
  v_color = a_color;
  gl_Position = u_viewProjection * world;
}
)";

// Lighting and fog change only rgb; alpha stays texture times colour. Diffuse light reaches zero
// at a facing of -0.3 rather than 0, so a surface edge-on to a light still gets 0.3 / 1.3, about
// 0.23. Fog from 10 to 30 at distance 20 gives a clearness of 0.5, and the 1e-4 floor avoids
// dividing by zero when start equals end. The light count must not exceed MAX_LIGHTS, the size of
// the arrays.
const char* const kMeshFragment = R"(
precision highp float;

in vec3 v_worldPosition;
in vec3 v_normal;
in vec2 v_uv;
in vec4 v_color;

uniform sampler2D u_texture;
uniform vec3 u_cameraPosition;
uniform vec3 u_fogColor;
uniform vec3 u_fog;  // start, end, 1 when on
#ifdef LIT
uniform vec3 u_ambient;
uniform int u_lightCount;
uniform vec3 u_lightDirections[MAX_LIGHTS];
uniform vec3 u_lightColors[MAX_LIGHTS];
#endif

layout(location = 0) out vec4 o_color;

void main() {
  vec4 color = texture(u_texture, v_uv) * v_color;
#ifdef LIT
  vec3 n = normalize(v_normal);
  // Ambient a little stronger from above; wrapped diffuse for a soft terminator.
  vec3 light = u_ambient * (0.85 + 0.15 * n.y);
  for (int i = 0; i < u_lightCount; ++i) {
    float facing = dot(n, -u_lightDirections[i]);
    light += u_lightColors[i] * max((facing + 0.3) / 1.3, 0.0);
  }
  color.rgb *= light;
#endif
  float distance = length(v_worldPosition - u_cameraPosition);
  float clearness = clamp((u_fog.y - distance) / max(u_fog.y - u_fog.x, 1e-4), 0.0, 1.0);
  color.rgb = mix(color.rgb, u_fogColor, u_fog.z * (1.0 - clearness));
  o_color = color;
}
)";

// Positions are already in world space, so there is no model matrix. The fixed normal and texture
// coordinate fill the inputs the mesh fragment stage expects.
const char* const kLineVertex = R"(
layout(location = 0) in vec3 a_position;
layout(location = 7) in vec4 a_color;

uniform mat4 u_viewProjection;

void main() {
  v_worldPosition = a_position;
  v_normal = vec3(0.0, 1.0, 0.0);
  v_uv = vec2(0.5);
  v_color = a_color;
  gl_Position = u_viewProjection * vec4(a_position, 1.0);
}
)";

// Vertices 0, 1 and 2 give corners (0,0), (2,0) and (0,2), hence clip positions (-1,-1), (3,-1)
// and (-1,3). The part on screen has v_uv running from 0 to 1.
const char* const kSkyVertex = R"(
out vec2 v_uv;

void main() {
  // One triangle over the whole screen, without vertex data.
  vec2 corner = vec2(float((gl_VertexID << 1) & 2), float(gl_VertexID & 2));
  v_uv = corner;
  gl_Position = vec4(corner * 2.0 - 1.0, 0.0, 1.0);
}
)";

const char* const kSkyFragment = R"(
precision highp float;

in vec2 v_uv;

uniform sampler2D u_texture;
uniform vec4 u_top;
uniform vec4 u_bottom;

layout(location = 0) out vec4 o_color;

void main() {
  o_color = mix(u_bottom, u_top, smoothstep(0.0, 1.0, v_uv.y)) * texture(u_texture, v_uv);
}
)";

}  // namespace

// The extern declarations in the header give these constants external linkage, and their addresses
// serve as keys in ShaderCache.
const ShaderSource kMeshShader{"mesh", kMeshVaryings, kMeshVertex, kMeshFragment};
const ShaderSource kLineShader{"line", kMeshVaryings, kLineVertex, kMeshFragment};
const ShaderSource kSkyShader{"sky", "", kSkyVertex, kSkyFragment};

}  // namespace engine::render_detail
