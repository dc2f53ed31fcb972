// Decoding one catalogue icon of each kind the launcher reads, as it does at start-up for every
// product: from the file's bytes to pixels.
#include <benchmark/benchmark.h>

#include <string>

#include "vcl/PictureLoader.h"

namespace {

void BM_DecodeIcon(benchmark::State& state, const std::string& path) {
  for (auto _ : state) {
    const backend::Pixels pixels = LoadPictureFile(path);
    benchmark::DoNotOptimize(pixels.argb.data());
  }
}

const std::string kDemo = DEMO_IMAGES_DIR, kPictures = TEST_PICTURES_DIR;
BENCHMARK_CAPTURE(BM_DecodeIcon, bmp, kDemo + "/multimetre.bmp");
BENCHMARK_CAPTURE(BM_DecodeIcon, ico, kDemo + "/generateur.ico");
BENCHMARK_CAPTURE(BM_DecodeIcon, jpg, kDemo + "/analyseur.jpg");
BENCHMARK_CAPTURE(BM_DecodeIcon, wmf, kDemo + "/enregistreur.wmf");
BENCHMARK_CAPTURE(BM_DecodeIcon, emf, kPictures + "/shapes.emf");

}  // namespace
