/*
 * Holds an RGBA picture as one tightly packed byte vector and loads, saves, edits and halves it.
 * The pixel at (x, y) starts at byte (y * width + x) * 4, and the methods here rely on the vector
 * holding exactly width * height * 4 bytes. Colours cross between floats and bytes in ToByte and
 * Pixel, while file access goes through the stb libraries.
 */
#include "engine/render/Image.h"

#include <algorithm>
#include <cassert>
#include <cmath>
#include <cstring>
#include <stdexcept>

#include <fmt/format.h>
#include <stb/stb_image.h>
#include <stb/stb_image_write.h>

namespace engine {
namespace {

std::uint8_t ToByte(float channel) {
  // Clamping first keeps out-of-range colours from wrapping around in the byte; 0.5 becomes 127.5
  // and rounds to 128.
  return static_cast<std::uint8_t>(std::lround(std::clamp(channel, 0.0f, 1.0f) * 255.0f));
}

}  // namespace

Image::Image(int width, int height, Color fill)
    : _width(std::max(width, 0)), _height(std::max(height, 0)) {
  // Widens to size_t before multiplying, so large pictures do not overflow int. Negative sizes
  // were already raised to 0.
  _bytes.resize(static_cast<std::size_t>(_width) * static_cast<std::size_t>(_height) * 4);
  const std::uint8_t texel[4] = {ToByte(fill.r), ToByte(fill.g), ToByte(fill.b), ToByte(fill.a)};
  for (std::size_t i = 0; i < _bytes.size(); i += 4) std::memcpy(&_bytes[i], texel, 4);
}

Image Image::LoadPng(const std::filesystem::path& path) {
  int width = 0;
  int height = 0;
  int channels = 0;
  // The final 4 makes stb_image deliver RGBA whatever the file holds; channels receives the file's
  // own count and is not used.
  stbi_uc* data = stbi_load(path.string().c_str(), &width, &height, &channels, 4);
  if (data == nullptr) {
    throw std::runtime_error(fmt::format("cannot read image '{}': {}", path.string(), stbi_failure_reason()));
  }
  Image image;
  image._width = width;
  image._height = height;
  // Copies the pixels into the vector, because the buffer belongs to stb_image and must go back
  // through stbi_image_free.
  image._bytes.assign(data, data + static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4);
  stbi_image_free(data);
  return image;
}

void Image::WritePng(const std::filesystem::path& path) const {
  if (Empty()) throw std::runtime_error(fmt::format("cannot write '{}': the image is empty", path.string()));
  // The last argument is the distance between rows in bytes, four per pixel with no padding.
  if (stbi_write_png(path.string().c_str(), _width, _height, 4, _bytes.data(), _width * 4) == 0) {
    throw std::runtime_error(fmt::format("cannot write image '{}'", path.string()));
  }
}

Color Image::Pixel(int x, int y) const {
  // Callers must keep coordinates in range: builds with NDEBUG drop this check.
  assert(x >= 0 && x < _width && y >= 0 && y < _height);
  const std::uint8_t* p = &_bytes[(static_cast<std::size_t>(y) * static_cast<std::size_t>(_width) + static_cast<std::size_t>(x)) * 4];
  return {p[0] / 255.0f, p[1] / 255.0f, p[2] / 255.0f, p[3] / 255.0f};
}

void Image::SetPixel(int x, int y, Color color) {
  assert(x >= 0 && x < _width && y >= 0 && y < _height);
  std::uint8_t* p = &_bytes[(static_cast<std::size_t>(y) * static_cast<std::size_t>(_width) + static_cast<std::size_t>(x)) * 4];
  p[0] = ToByte(color.r);
  p[1] = ToByte(color.g);
  p[2] = ToByte(color.b);
  p[3] = ToByte(color.a);
}

void Image::FlipVertically() {
  const std::size_t row = static_cast<std::size_t>(_width) * 4;
  // Swaps rows from the outside in; with an odd height the middle row stays where it is.
  for (int top = 0, bottom = _height - 1; top < bottom; ++top, --bottom) {
    std::swap_ranges(_bytes.begin() + static_cast<std::ptrdiff_t>(row * static_cast<std::size_t>(top)),
                     _bytes.begin() + static_cast<std::ptrdiff_t>(row * static_cast<std::size_t>(top + 1)),
                     _bytes.begin() + static_cast<std::ptrdiff_t>(row * static_cast<std::size_t>(bottom)));
  }
}

Image Image::HalfSize() const {
  if (Empty()) return {};
  Image half(std::max(_width / 2, 1), std::max(_height / 2, 1));
  const auto at = [this](int x, int y) {
    return &_bytes[(static_cast<std::size_t>(y) * static_cast<std::size_t>(_width) + static_cast<std::size_t>(x)) * 4];
  };
  for (int y = 0; y < half._height; ++y) {
    const int top = std::min(2 * y, _height - 1);
    // The clamp matters when the picture is one pixel high: both rows are then row 0, which counts
    // twice in the mean. Columns work the same way.
    const int bottom = std::min(2 * y + 1, _height - 1);
    for (int x = 0; x < half._width; ++x) {
      const int left = std::min(2 * x, _width - 1);
      const int right = std::min(2 * x + 1, _width - 1);
      const std::uint8_t* block[4] = {at(left, top), at(right, top), at(left, bottom), at(right, bottom)};
      std::uint8_t* out = &half._bytes[(static_cast<std::size_t>(y) * static_cast<std::size_t>(half._width) +
                                        static_cast<std::size_t>(x)) * 4];
      for (int channel = 0; channel < 4; ++channel) {
        const int sum = block[0][channel] + block[1][channel] + block[2][channel] + block[3][channel];
        // Adding 2 before dividing rounds to nearest: a sum of 7 gives 2, not 1. The largest sum,
        // 1020, still gives 255.
        out[channel] = static_cast<std::uint8_t>((sum + 2) / 4);
      }
    }
  }
  return half;
}

}  // namespace engine
