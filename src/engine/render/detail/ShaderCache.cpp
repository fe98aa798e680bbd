/*
 * Builds GL programs from a shader source plus a define string and keeps them for reuse. Program
 * looks through the stored entries first; on a miss it compiles both stages, links them and stores
 * the result, so a failed build leaves no entry and is tried again on the next request. Failures
 * throw with GL's log after deleting the GL objects made so far. Release deletes the programs and
 * has to run before the destructor.
 */
#include "engine/render/detail/ShaderCache.h"

#include <algorithm>
#include <cassert>
#include <stdexcept>

#include "engine/render/detail/Gl.h"
#include <fmt/format.h>

namespace engine::render_detail {
namespace {

#ifdef __EMSCRIPTEN__
constexpr const char* kVersionLine = "#version 300 es\n";
#else
constexpr const char* kVersionLine = "#version 330 core\n";
#endif

std::string InfoLog(GLuint object, bool program) {
  GLint length = 0;
  if (program) glGetProgramiv(object, GL_INFO_LOG_LENGTH, &length);
  else glGetShaderiv(object, GL_INFO_LOG_LENGTH, &length);
  // GL counts the terminating null in the length and reports 0 when there is no log; at least one
  // character keeps the buffer valid then.
  std::string log(static_cast<std::size_t>(std::max(length, 1)), '\0');
  if (program) glGetProgramInfoLog(object, length, nullptr, log.data());
  else glGetShaderInfoLog(object, length, nullptr, log.data());
  return log;
}

GLuint Compile(GLenum stage, const ShaderSource& source, const std::string& defines, const char* prelude,
               const char* body) {
  // GLSL wants the version line before everything else, so the header is the first of the three
  // parts.
  std::string header = fmt::format("{}#define MAX_LIGHTS {}\n", kVersionLine, kMaxLights);
  // The string becomes one directive: "LIT" gives "#define LIT", while two names would define the
  // first as the second.
  if (!defines.empty()) header += fmt::format("#define {}\n", defines);
  const char* parts[] = {header.c_str(), prelude, body};
  GLuint shader = glCreateShader(stage);
  glShaderSource(shader, 3, parts, nullptr);
  glCompileShader(shader);
  GLint ok = GL_FALSE;
  glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
  if (ok != GL_TRUE) {
    std::string log = InfoLog(shader, false);
    glDeleteShader(shader);
    throw std::runtime_error(fmt::format("{} shader '{}' ({}) does not compile: {}",
                                         stage == GL_VERTEX_SHADER ? "vertex" : "fragment", source.name,
                                         defines, log));
  }
  return shader;
}

}  // namespace

ShaderCache::~ShaderCache() { assert(_programs.empty() && "release the shader cache while its context is current"); }

unsigned ShaderCache::Program(const ShaderSource& source, const std::string& defines) {
  for (const Entry& entry : _programs) {
    // Sources are matched by address, so equal text in another ShaderSource builds its own
    // program.
    if (entry.source == &source && entry.defines == defines) return entry.program;
  }
  GLuint vertex = Compile(GL_VERTEX_SHADER, source, defines, source.vertexOutputs, source.vertex);
  GLuint fragment = 0;
  try {
    fragment = Compile(GL_FRAGMENT_SHADER, source, defines, "", source.fragment);
  } catch (...) {
    // The vertex shader already exists when the fragment stage fails, so it is freed before
    // rethrowing.
    glDeleteShader(vertex);
    throw;
  }
  GLuint program = glCreateProgram();
  glAttachShader(program, vertex);
  glAttachShader(program, fragment);
  glLinkProgram(program);
  // The shaders are still attached, so GL only marks them here and frees them along with the
  // program.
  glDeleteShader(vertex);
  glDeleteShader(fragment);
  GLint ok = GL_FALSE;
  glGetProgramiv(program, GL_LINK_STATUS, &ok);
  if (ok != GL_TRUE) {
    std::string log = InfoLog(program, true);
    glDeleteProgram(program);
    throw std::runtime_error(fmt::format("shader '{}' ({}) does not link: {}", source.name, defines, log));
  }
  _programs.push_back({&source, defines, program});
  return program;
}

void ShaderCache::Release() {
  for (const Entry& entry : _programs) glDeleteProgram(entry.program);
  _programs.clear();
}

}  // namespace engine::render_detail
