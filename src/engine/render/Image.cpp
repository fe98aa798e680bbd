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
  return static_cast<std::uint8_t>(std::lround(std::clamp(channel, 0.0f, 1.0f) * 255.0f));
}

}  // namespace

Image::Image(int width, int height, Color fill)
    : _width(std::max(width, 0)), _height(std::max(height, 0)) {
  _bytes.resize(static_cast<std::size_t>(_width) * static_cast<std::size_t>(_height) * 4);
  const std::uint8_t texel[4] = {ToByte(fill.r), ToByte(fill.g), ToByte(fill.b), ToByte(fill.a)};
  for (std::size_t i = 0; i < _bytes.size(); i += 4) std::memcpy(&_bytes[i], texel, 4);
}

Image Image::LoadPng(const std::filesystem::path& path) {
  int width = 0;
  int height = 0;
  int channels = 0;
  stbi_uc* data = stbi_load(path.string().c_str(), &width, &height, &channels, 4);
  if (data == nullptr) {
    throw std::runtime_error(fmt::format("cannot read image '{}': {}", path.string(), stbi_failure_reason()));
  }
  Image image;
  image._width = width;
  image._height = height;
  image._bytes.assign(data, data + static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4);
  stbi_image_free(data);
  return image;
}

void Image::WritePng(const std::filesystem::path& path) const {
  if (Empty()) throw std::runtime_error(fmt::format("cannot write '{}': the image is empty", path.string()));
  if (stbi_write_png(path.string().c_str(), _width, _height, 4, _bytes.data(), _width * 4) == 0) {
    throw std::runtime_error(fmt::format("cannot write image '{}'", path.string()));
  }
}

Color Image::Pixel(int x, int y) const {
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
  for (int top = 0, bottom = _height - 1; top < bottom; ++top, --bottom) {
    std::swap_ranges(_bytes.begin() + static_cast<std::ptrdiff_t>(row * static_cast<std::size_t>(top)),
                     _bytes.begin() + static_cast<std::ptrdiff_t>(row * static_cast<std::size_t>(top + 1)),
                     _bytes.begin() + static_cast<std::ptrdiff_t>(row * static_cast<std::size_t>(bottom)));
  }
}

}  // namespace engine
