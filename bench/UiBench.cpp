/*
 * Times rebuilding the layout and draw batches of a made-up shop screen. Two helpers create
 * anchored rectangles and labels, from which the benchmark assembles a header and a scroll list
 * under one canvas. A first build runs before the timed loop; each iteration then changes the coin
 * text if asked to and builds again. The world is never ticked, so no frame work mixes into the
 * result.
 */
#include <filesystem>
#include <string>

#include <benchmark/benchmark.h>
#include <fmt/format.h>

#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Fonts.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiMeshBuilder.h"
#include "engine/ui/UiScene.h"

namespace {

using namespace engine;

// Where the two anchors differ, the size is relative to the span between them, which is why
// stretched boxes pass zero or negative sizes.
RectTransform& Box(GameObject& parent, const char* name, glm::vec2 anchorMin, glm::vec2 anchorMax, glm::vec2 position,
                   glm::vec2 size) {
  RectTransform& rect = parent.CreateChild(name).AddComponent<RectTransform>();
  rect.SetAnchors(anchorMin, anchorMax);
  rect.SetAnchoredPosition(position);
  rect.SetSizeDelta(size);
  return rect;
}

// The text gets a child object of its own, filling the parent but 10 narrower, so the parent's box
// alone decides where it goes.
Text& Label(GameObject& parent, const std::string& text, float size) {
  Text& label = Box(parent, "Label", {0, 0}, {1, 1}, {0, 0}, {-10, 0}).gameObject().AddComponent<Text>();
  label.SetText(text);
  label.SetFontSize(size);
  label.SetVerticalAlignment(VerticalAlignment::Middle);
  return label;
}

// A shop screen: a header with a coin counter over a scroll list of 30 rows,
// each a panel with an icon, a name, a price and a buy button: 200 UI objects.
// `range(0)` texts change every frame (an animated counter); with `range(1)`
// the list clips its rows to the view, else all of them are drawn.
void BM_UiLayoutAndBatchOfAShop(benchmark::State& state) {
  ManualClock clock;
  World world(clock);
  // The fonts live in the checkout, next to this file's folder.
  world.Service<Fonts>().SetFolder(std::filesystem::path(__FILE__).parent_path().parent_path() / "assets" / "fonts");
  GameObject& root = world.ActiveScene().CreateObject("Shop");
  root.AddComponent<RectTransform>();
  root.AddComponent<Canvas>();

  RectTransform& header = Box(root, "Header", {0, 1}, {1, 1}, {0, -60}, {0, 120});
  header.gameObject().AddComponent<UiImage>().SetColor({0.2f, 0.2f, 0.4f, 1});
  Text& coins = Label(Box(header.gameObject(), "Coins", {1, 0.5f}, {1, 0.5f}, {-120, 0}, {200, 60}).gameObject(),
                      "12 345", 40);

  // The view is 160 shorter than the canvas and sits 60 lower, which leaves 140 above it, for the
  // header's 120 and a gap of 20, and 20 below.
  RectTransform& view = Box(root, "List", {0, 0}, {1, 1}, {0, -60}, {-40, -160});
  view.gameObject().AddComponent<UiImage>().SetColor({0.1f, 0.1f, 0.1f, 1});
  if (state.range(1) != 0) view.gameObject().AddComponent<RectMask>();
  RectTransform& content = Box(view.gameObject(), "Content", {0, 1}, {1, 1}, {0, 0}, {0, 30 * 150});
  // With the pivot on the top edge the content hangs down from the top of the view, so the first
  // rows are the ones in sight.
  content.SetPivot({0.5f, 1});
  view.gameObject().AddComponent<ScrollRect>().SetContent(&content);
  for (int i = 0; i < 30; ++i) {
    // Rows are 150 apart and 140 high, leaving gaps of 10. Row 0 is centred at -75 and row 29 at
    // -4425, which is 75 above the end of the 4500 high content; a new row count or spacing must
    // change that height too.
    RectTransform& row = Box(content.gameObject(), "Row", {0, 1}, {1, 1}, {0, -75 - 150.0f * i}, {-20, 140});
    row.gameObject().AddComponent<UiImage>().SetColor({0.3f, 0.3f, 0.35f, 1});
    Box(row.gameObject(), "Icon", {0, 0.5f}, {0, 0.5f}, {70, 0}, {110, 110}).gameObject().AddComponent<UiImage>();
    // Names are Cyrillic and prices Latin, so the rows need glyphs of both scripts.
    Label(Box(row.gameObject(), "Name", {0, 0.5f}, {0.6f, 1}, {150, 0}, {-150, 0}).gameObject(),
          fmt::format("Оружие {}", i + 1), 32);
    Label(Box(row.gameObject(), "Price", {0, 0}, {0.6f, 0.5f}, {150, 0}, {-150, 0}).gameObject(),
          fmt::format("{} coins", (i + 1) * 150), 26);
    RectTransform& buy = Box(row.gameObject(), "Buy", {1, 0.5f}, {1, 0.5f}, {-110, 0}, {180, 90});
    buy.gameObject().AddComponent<UiImage>().SetColor({0.2f, 0.7f, 0.2f, 1});
    buy.gameObject().AddComponent<Button>();
  }

  UiScene& ui = world.Service<UiScene>();
  ui.Build();  // rasterises the glyphs once
  const auto changing = state.range(0);
  long long frame = 0;
  for (auto _ : state) {
    // The number runs from 12345 to 13344 and starts over, so it keeps five digits and the amount
    // of text stays the same between iterations.
    if (changing > 0) coins.SetText(fmt::format("{}", 12345 + frame++ % 1000));
    benchmark::DoNotOptimize(ui.Build().Vertices().data());
  }
  state.counters["objects"] = static_cast<double>(ui.NodeCount());
  // The builds for these counters come after the timed loop and describe the screen as its last
  // iteration left it.
  state.counters["vertices"] = static_cast<double>(ui.Build().Vertices().size());
  state.counters["batches"] = static_cast<double>(ui.Build().Batches().size());
  state.SetItemsProcessed(state.iterations() * static_cast<long long>(ui.NodeCount()));
}
// The first run is the baseline: the second adds the cost of a changing text, the third shows what
// drawing the rows outside the view costs.
BENCHMARK(BM_UiLayoutAndBatchOfAShop)
    ->ArgNames({"changingTexts", "clipped"})
    ->Args({0, 1})
    ->Args({1, 1})
    ->Args({0, 0})
    ->Unit(benchmark::kMicrosecond);

}  // namespace
