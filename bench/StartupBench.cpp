#include <benchmark/benchmark.h>

#include "engine/audio/AudioClip.h"
#include "engine/content/ResourceStore.h"
#include "engine/render/Image.h"

namespace {

// What loading the music costs the thread that loads it, and what the whole decode costs: the
// gap is what start-up gains while the decoder runs beside it.
void BM_MusicLoadReturns(benchmark::State& state) {
  const auto file = engine::ResourceStore::DefaultRoot() / "sounds" / "BackgroundMusic.ogg";
  for (auto _ : state) {
    auto clip = engine::AudioClip::Load(file);
    state.PauseTiming();
    benchmark::DoNotOptimize(clip->FrameCount());
    clip.reset();
    state.ResumeTiming();
  }
}
BENCHMARK(BM_MusicLoadReturns)->Unit(benchmark::kMillisecond);

void BM_MusicLoadAndDecode(benchmark::State& state) {
  const auto file = engine::ResourceStore::DefaultRoot() / "sounds" / "BackgroundMusic.ogg";
  for (auto _ : state) benchmark::DoNotOptimize(engine::AudioClip::Load(file)->FrameCount());
}
BENCHMARK(BM_MusicLoadAndDecode)->Unit(benchmark::kMillisecond);

// The mipmap chain a texture upload makes on the CPU: the glyph atlas's first page is 512 square.
void BM_MipmapChain(benchmark::State& state) {
  const int size = static_cast<int>(state.range(0));
  const engine::Image image(size, size, {0.2f, 0.4f, 0.6f, 1});
  for (auto _ : state) {
    engine::Image level = image;
    while (level.Width() > 1 || level.Height() > 1) level = level.HalfSize();
    benchmark::DoNotOptimize(level.Bytes().data());
  }
}
BENCHMARK(BM_MipmapChain)->Arg(512)->Arg(2048)->Unit(benchmark::kMillisecond);

}  // namespace
