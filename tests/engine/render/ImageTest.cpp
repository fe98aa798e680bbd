/*
 * Checks that images survive a PNG round trip, that halving an image averages its pixels as a
 * mipmap level needs, and that file errors are reported usefully. Expected results are compared as
 * raw RGBA bytes, so rounding matters. Small grey images keep the halving cases readable.
 */
#include <gtest/gtest.h>

#include "engine/render/Image.h"
#include "engine/render/Texture.h"
#include "support/TempDir.h"

namespace engine {
namespace {

TEST(ImageTest, PngRoundTripKeepsSizeAndPixelsTopRowFirst) {
  test::TempDir dir;
  // Unequal sides and two different marked corners would expose swapped dimensions or a flipped
  // row or column.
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
  // Flips in place, so it has to come after the comparison with the bytes that were read.
  image.FlipVertically();
  EXPECT_EQ(image.Pixel(0, 1), (Color{1, 0, 0, 1}));
}

// Rows of RGBA bytes, one channel value per pixel repeated in all four channels.
Image Grey(int width, int height, std::vector<int> values) {
  // The values run row by row, and there must be no more of them than width * height, since the
  // loop writes through an unchecked index.
  Image image(width, height);
  for (std::size_t i = 0; i < values.size(); ++i) {
    for (int channel = 0; channel < 4; ++channel) image.Bytes()[i * 4 + channel] = static_cast<std::uint8_t>(values[i]);
  }
  return image;
}

TEST(ImageTest, HalfSizeAveragesEachBlockIntoTheNextMipmapLevel) {
  struct Case {
    const char* what;
    Image from;
    int width;
    int height;
    std::vector<int> expected;
  };
  // Means round to nearest with halves going up: (0 + 3 * 255) / 4 = 191.25 gives 191, while (0 +
  // 3) / 2 = 1.5 gives 2. A side of one pixel stays at one.
  const Case cases[] = {
      {"a 2x2 block rounds its mean", Grey(2, 2, {0, 255, 255, 255}), 1, 1, {191}},
      {"blocks stay apart", Grey(4, 2, {0, 0, 100, 100, 0, 0, 100, 100}), 2, 1, {0, 100}},
      {"a one-pixel row halves its width only", Grey(4, 1, {10, 20, 30, 50}), 2, 1, {15, 40}},
      {"a one-pixel column halves its height only", Grey(1, 2, {0, 3}), 1, 1, {2}},
      {"an odd width drops the last column", Grey(3, 2, {8, 8, 255, 8, 8, 255}), 1, 1, {8}},
      {"one pixel stays one pixel", Grey(1, 1, {77}), 1, 1, {77}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const Image half = c.from.HalfSize();
    ASSERT_EQ(half.Width(), c.width);
    ASSERT_EQ(half.Height(), c.height);
    EXPECT_EQ(half.Bytes(), Grey(c.width, c.height, c.expected).Bytes());
  }
  EXPECT_TRUE(Image().HalfSize().Empty());
}

TEST(ImageTest, HalfSizeAveragesEveryChannelOnItsOwn) {
  Image image(2, 1);
  image.SetPixel(0, 0, {1, 0, 0, 1});
  image.SetPixel(1, 0, {0, 0, 1, 0});
  const Image half = image.HalfSize();
  // Each 255 and 0 average to 127.5, stored as 128. Colour is not weighted by alpha; if it were,
  // the opaque red pixel would win and red would be 255.
  EXPECT_EQ(half.Bytes(), (std::vector<std::uint8_t>{128, 0, 128, 128}));
}

TEST(ImageTest, UnreadableFilesAreNamedInTheError) {
  test::TempDir dir;
  try {
    Image::LoadPng(dir / "missing.png");
    // FAIL returns from the test, so reaching it means that nothing was thrown.
    FAIL() << "no error";
  } catch (const std::runtime_error& e) {
    EXPECT_NE(std::string(e.what()).find("missing.png"), std::string::npos) << e.what();
  }
  EXPECT_THROW(Image().WritePng(dir / "empty.png"), std::runtime_error);
}

}  // namespace
}  // namespace engine
