#pragma once

#include <string>

#include <glm/vec2.hpp>

#include "engine/core/Enum.h"
#include "engine/ui/Fonts.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/TextLayout.h"

namespace engine {

class Font;

SE_ENUM(HorizontalAlignment, Left, Center, Right)
SE_ENUM(VerticalAlignment, Top, Middle, Bottom)

/// A UI text: UTF-8, in a font of the world's Fonts, aligned in its
/// rectangle, optionally wrapped at its width and shrunk to fit (best fit,
/// down to `minFontSize`). Sizes are canvas units; glyphs are rasterised at
/// the size they cover on screen, so text stays sharp on any screen. Text
/// that does not fit overflows its rectangle unless best fit shrinks it.
class Text : public Graphic {
 public:
  static void DeclareFields(FieldList<Text>& fields);

  const std::string& GetText() const { return _text; }
  void SetText(std::string text) { _text = std::move(text); }
  const std::string& FontName() const { return _font; }
  void SetFontName(std::string name) { _font = std::move(name); }
  float FontSize() const { return _fontSize; }
  void SetFontSize(float size) { _fontSize = size; }
  HorizontalAlignment GetHorizontalAlignment() const { return _horizontalAlignment; }
  void SetHorizontalAlignment(HorizontalAlignment alignment) { _horizontalAlignment = alignment; }
  VerticalAlignment GetVerticalAlignment() const { return _verticalAlignment; }
  void SetVerticalAlignment(VerticalAlignment alignment) { _verticalAlignment = alignment; }
  bool Wrap() const { return _wrap; }
  void SetWrap(bool wrap) { _wrap = wrap; }
  bool BestFit() const { return _bestFit; }
  void SetBestFit(bool bestFit) { _bestFit = bestFit; }
  float MinFontSize() const { return _minFontSize; }
  void SetMinFontSize(float size) { _minFontSize = size; }
  float LineSpacing() const { return _lineSpacing; }
  void SetLineSpacing(float spacing) { _lineSpacing = spacing; }

  /// The font, or null when the world's Fonts have none of that name.
  const Font* GetFont() const;
  /// The size of the text at its font size without wrapping, in canvas units.
  glm::vec2 PreferredSize() const;

 protected:
  void Populate(UiMeshBuilder& mesh, const Rect& rect) override;

 private:
  // What the cached layout was made from.
  struct LayoutKey {
    const Font* font = nullptr;
    int pixelSize = 0;
    int minPixelSize = 0;  // 0 without best fit
    glm::vec2 area{0.0f};  // pixels
    bool wrap = false;
    float lineSpacing = 0;
    bool operator==(const LayoutKey&) const = default;
  };
  void Relayout(const LayoutKey& key);
  TextLayout LayoutAt(const LayoutKey& key, int pixelSize) const;

  std::string _text;
  std::string _font = Fonts::kDefaultFont;
  float _fontSize = 32.0f;
  HorizontalAlignment _horizontalAlignment = HorizontalAlignment::Left;
  VerticalAlignment _verticalAlignment = VerticalAlignment::Top;
  bool _wrap = true;
  bool _bestFit = false;
  float _minFontSize = 10.0f;
  float _lineSpacing = 1.0f;

  LayoutKey _layoutKey;
  std::string _layoutText;
  std::u32string _codePoints;
  TextLayout _layout;
  int _layoutPixelSize = 0;
};

}  // namespace engine
