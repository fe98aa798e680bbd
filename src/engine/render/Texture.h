#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>

#include "engine/core/Enum.h"
#include "engine/core/Object.h"
#include "engine/render/Image.h"

namespace engine {

SE_ENUM(TextureFilter, Linear, Nearest)
SE_ENUM(TextureWrap, Clamp, Repeat)

/// A picture for materials and sprites. Plain data: the renderer uploads it
/// when it first draws it and again after a change.
class Texture : public Object {
 public:
  explicit Texture(Image image, std::string name = "Texture");
  /// Reads a PNG; throws std::runtime_error naming the file when it cannot.
  static std::unique_ptr<Texture> LoadPng(const std::filesystem::path& path);

  const Image& GetImage() const { return _image; }
  void SetImage(Image image);
  int Width() const { return _image.Width(); }
  int Height() const { return _image.Height(); }

  TextureFilter Filter() const { return _filter; }
  void SetFilter(TextureFilter filter);
  TextureWrap Wrap() const { return _wrap; }
  void SetWrap(TextureWrap wrap);

  /// Grows on every change, so the renderer knows to upload again.
  std::uint32_t Version() const { return _version; }

 private:
  Image _image;
  TextureFilter _filter = TextureFilter::Linear;
  TextureWrap _wrap = TextureWrap::Clamp;
  std::uint32_t _version = 1;
};

}  // namespace engine
