// Our players driving the GDI drawing driver against the system's own player (with wine's one
// fault set right, tests/windows/corpus/SystemMetafileDrawing.h), on each file of the corpus of
// real metafiles (tests/helpers/MetafileCorpus.h), into the same 32-bit DIB on white.
//
// The tolerance: the same rasteriser fills and strokes both, so what differs is our players'
// logic, except where they hand the driver other shapes than the system's player does for the
// same record: curves flattened by us (the system flattens its own Béziers and arcs, a pixel
// apart at most), text laid out by our advances. A pixel differs when a channel of it is more
// than kTolerance outside what that channel is within kReach pixel of it in the other drawing,
// both ways (tests/helpers/PictureDifference.h); a file passes when at most kShare of its pixels
// differ.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <optional>
#include <string>

#include "tests/helpers/MetafileCorpus.h"
#include "tests/windows/corpus/SystemMetafileDrawing.h"
#include "vcl/formats/EmfPlayer.h"
#include "vcl/formats/WmfPlayer.h"
#include "vcl/platform/win32/GdiMetafileCanvas.h"

namespace {

constexpr int kReach = 1;
constexpr int kTolerance = 16;
constexpr double kShare = 0.005;

const std::map<std::string, picture_test::Excuse> kExcused = {};

// What our players draw of the file with the GDI drawing driver, on white at its natural size.
std::optional<backend::Pixels> OurDrawing(const std::string& bytes, bool enhanced) {
  const auto* data = reinterpret_cast<const unsigned char*>(bytes.data());
  const auto emf = enhanced ? formats::EmfFile::Check(data, bytes.size()) : std::nullopt;
  const auto wmf = enhanced ? std::nullopt : formats::WmfFile::Check(data, bytes.size());
  if (!emf && !wmf) return std::nullopt;
  bool played = false;
  auto pixels = wintest::DrawnOnWhite(emf ? emf->Size() : wmf->Size(), [&](HDC dc) {
    backend::win32::GdiMetafileCanvas canvas(dc);
    played = emf ? formats::PlayEmf(*emf, canvas) : formats::PlayWmf(*wmf, canvas);
  });
  if (!played) return std::nullopt;
  return pixels;
}

TEST(MetafileCorpus, OurPlayersOnGdiDrawWhatTheSystemsPlayerDraws) {
  const auto corpus = picture_test::MetafileCorpus();
  ASSERT_GE(corpus.size(), 100u) << "the corpus is missing from " TEST_DATA_DIR "/metafiles/real";
  picture_test::CorpusComparison comparison(TEST_BINARY_DIR "/metafile-corpus-gdi", kReach,
                                            kTolerance, kShare, kExcused);
  for (const auto& file : corpus) {
    std::ifstream in(file.path, std::ios::binary);
    const std::string bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    const auto system = wintest::SystemMetafileDrawing(bytes, file.enhanced);
    ASSERT_TRUE(system) << file.name << ": the system did not draw it";
    const auto ours = OurDrawing(bytes, file.enhanced);
    if (ours) {
      comparison.Compare(file, *ours, *system);
    } else {
      comparison.NotDrawn(file, "our player refused it");
    }
  }
  const std::string failures = comparison.Failures();
  EXPECT_TRUE(failures.empty()) << failures;
}

}  // namespace
