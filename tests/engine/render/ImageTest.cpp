#include <gtest/gtest.h>

#include "engine/render/Image.h"
#include "engine/render/Texture.h"
#include "support/TempDir.h"

namespace engine {
namespace {

TEST(ImageTest, PngRoundTripKeepsSizeAndPixelsTopRowFirst) {
  test::TempDir dir;
  Image image(3, 2, {0, 0, 1, 1});
  image.SetPixel(0, 0, {1, 0, 0, 1});
  image.SetPixel(2, 1, {0, 1, 0, 0.5f});
  image.WritePng(dir / "picture.png");

  auto texture = Texture::LoadPng(dir / "picture.png");
  const Image& read = texture->GetImage();
  EXPECT_EQ(texture->Name(), "picture");
  ASSERT_EQ(read.Width(), 3);
  ASSERT_EQ(read.Height(), 2);
  EXPECT_EQ(read.Bytes(), image.Bytes());
  image.FlipVertically();
  EXPECT_EQ(image.Pixel(0, 1), (Color{1, 0, 0, 1}));
}

TEST(ImageTest, UnreadableFilesAreNamedInTheError) {
  test::TempDir dir;
  try {
    Image::LoadPng(dir / "missing.png");
    FAIL() << "no error";
  } catch (const std::runtime_error& e) {
    EXPECT_NE(std::string(e.what()).find("missing.png"), std::string::npos) << e.what();
  }
  EXPECT_THROW(Image().WritePng(dir / "empty.png"), std::runtime_error);
}

}  // namespace
}  // namespace engine
