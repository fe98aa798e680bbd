/*
 * Holds an image with its sampling settings; each setter raises _version, which marks earlier
 * uploads as stale.
 */
#include "engine/render/Texture.h"

#include <utility>

namespace engine {

Texture::Texture(Image image, std::string name) : Object(std::move(name)), _image(std::move(image)) {}

std::unique_ptr<Texture> Texture::LoadPng(const std::filesystem::path& path) {
  // "art/grass.png" gives a texture named "grass".
  return std::make_unique<Texture>(Image::LoadPng(path), path.stem().string());
}

void Texture::SetImage(Image image) {
  _image = std::move(image);
  ++_version;
}

void Texture::SetFilter(TextureFilter filter) {
  _filter = filter;
  // Raised even when the value is unchanged.
  ++_version;
}

void Texture::SetWrap(TextureWrap wrap) {
  _wrap = wrap;
  ++_version;
}

}  // namespace engine
