// Kinds of small vectors: positions, rotations, colours.

#include <cctype>
#include <string>

#include <glm/gtc/quaternion.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include "engine/content/Color.h"
#include "engine/content/detail/ReadContext.h"
#include "engine/content/detail/ValueType.h"
#include "engine/scene/Transform.h"

namespace engine::content_kinds {
namespace {

// An array of `count` numbers, any other size aside; each element is read as
// a float, so that a bad one is refused where it stands.
bool ReadNumbers(const Json& json, std::size_t count, float* out, ReadContext& context) {
  // A wrong size returns false without failing and leaves `out` alone, so a caller can try one
  // size after another.
  if (!json.is_array() || json.size() != count) return false;
  for (std::size_t i = 0; i < count; ++i) {
    auto at = context.Enter(i);
    Float().Read(&out[i], json[i], context);
  }
  return true;
}

template <int N>
class VecType final : public PlainType<glm::vec<N, float>> {
 public:
  std::string Expected() const override { return "an array of " + std::to_string(N) + " numbers"; }
  void Read(void* value, const Json& json, ReadContext& context) const override {
    glm::vec<N, float> v;
    // glm keeps the components side by side, so the address of the first serves as an array of N
    // floats.
    if (!ReadNumbers(json, N, &v[0], context)) FailExpected(*this, json, context);
    *static_cast<glm::vec<N, float>*>(value) = v;
  }
};

class QuatType final : public PlainType<glm::quat> {
 public:
  std::string Expected() const override {
    return "an array of 3 numbers (Euler angles in degrees) or of 4 (a quaternion x, y, z, w)";
  }
  void Read(void* value, const Json& json, ReadContext& context) const override {
    glm::vec4 q;
    glm::vec3 euler;
    // The element count picks the form: [0, 90, 0] is read as Euler angles, [0, 0, 0, 1] as a
    // quaternion.
    if (ReadNumbers(json, 3, &euler[0], context)) {
      *static_cast<glm::quat*>(value) = Transform::EulerRotation(euler);
    } else if (ReadNumbers(json, 4, &q[0], context)) {
      // All zeros have no direction to normalise. Any other length is accepted and scaled to one:
      // [0, 0, 0, 2] becomes [0, 0, 0, 1]. Content puts w last, while the glm constructor takes it
      // first.
      if (glm::dot(q, q) == 0.0f) context.Fail("a rotation quaternion cannot be all zeros");
      *static_cast<glm::quat*>(value) = glm::normalize(glm::quat(q.w, q.x, q.y, q.z));
    } else {
      FailExpected(*this, json, context);
    }
  }
};

int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  // The cast to unsigned char matters because tolower is undefined for negative values, which a
  // plain char outside ASCII may have.
  c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return c >= 'a' && c <= 'f' ? c - 'a' + 10 : -1;
}

// "#RRGGBB" or "#RRGGBBAA"; false for anything else.
bool ReadHex(const std::string& text, Color& out) {
  if ((text.size() != 7 && text.size() != 9) || text[0] != '#') return false;
  // Alpha starts at 1, so the six-digit form, which never writes the fourth channel, is opaque.
  float channels[4] = {1, 1, 1, 1};
  // Pairs start at 1, 3, 5 and, with alpha, 7. The sizes let through above are odd, so a pair's
  // second digit is always there.
  for (std::size_t i = 0; 1 + 2 * i < text.size(); ++i) {
    int high = HexDigit(text[1 + 2 * i]);
    int low = HexDigit(text[2 + 2 * i]);
    if (high < 0 || low < 0) return false;
    // "#FF8000" gives 255, 128 and 0, hence about 1.0, 0.502 and 0.0.
    channels[i] = static_cast<float>(high * 16 + low) / 255.0f;
  }
  out = {channels[0], channels[1], channels[2], channels[3]};
  return true;
}

class ColorType final : public PlainType<Color> {
 public:
  std::string Expected() const override { return "a colour: \"#RRGGBB\", \"#RRGGBBAA\" or an array of 3 or 4 numbers"; }
  void Read(void* value, const Json& json, ReadContext& context) const override {
    Color color;
    float channels[4] = {1, 1, 1, 1};
    if (json.is_string()) {
      if (!ReadHex(json.get_ref<const std::string&>(), color)) FailExpected(*this, json, context);
    } else if (ReadNumbers(json, 3, channels, context) || ReadNumbers(json, 4, channels, context)) {
      // Numbers from an array are stored as read, without the division by 255 that hex digits get.
      // With three of them alpha keeps its initial 1.
      color = {channels[0], channels[1], channels[2], channels[3]};
    } else {
      FailExpected(*this, json, context);
    }
    *static_cast<Color*>(value) = color;
  }
};

}  // namespace

const ValueType& Vec2() { return Lasting<VecType<2>>(); }

const ValueType& Vec3() { return Lasting<VecType<3>>(); }

const ValueType& Vec4() { return Lasting<VecType<4>>(); }

const ValueType& Quat() { return Lasting<QuatType>(); }

const ValueType& ColorKind() { return Lasting<ColorType>(); }

}  // namespace engine::content_kinds
