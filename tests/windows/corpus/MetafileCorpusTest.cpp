// Our players driving the GDI drawing driver against the system's own player (with wine's own
// faults set right, tests/windows/corpus/SystemMetafileDrawing.h), on each file of the corpus of
// real metafiles (tests/helpers/MetafileCorpus.h), into the same 32-bit DIB on white.
//
// The tolerance: the same rasteriser fills and strokes both, so what differs is our players'
// logic, but for the shapes they hand the driver: they flatten Béziers and arcs themselves, where
// the system's player has GDI flatten and widen its own, so a curve's edge lands a pixel apart
// along its length, and where two such edges meet a pixel more. A pixel differs when a channel of
// it is more than kTolerance outside what that channel is within kReach pixel of it in the other
// drawing, both ways (tests/helpers/PictureDifference.h); a file passes when at most kShare of its
// pixels differ.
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
constexpr double kShare = 0.01;

// Files held to more, each with why: the first two reasons are this half's own, the others
// faults of our players still open (tests/helpers/MetafileCorpus.h).
constexpr char kWideArcs[] =
    "arcs stroked with a wide geometric pen (ARC, CHORD): ours widens the polygon it flattens "
    "the arc to, the system its own arc, and their sides land up to three pixels apart";
constexpr char kThinLines[] =
    "one-pixel outlines and lines placed a pixel or two otherwise than the system places them, "
    "or drawn as two lighter lines where it draws one (the shredder's strips, the house's "
    "outlines, the cables, the paper's edge, the disc's hole)";
const std::map<std::string, picture_test::Excuse> kExcused = {
    {"fig2dev-emf/planconvcave-strong.emf", {0.05, kWideArcs}},
    {"fig2dev-emf/headset.emf", {0.03, kWideArcs}},
    {"fig2dev-emf/receptacle-250v.emf", {0.025, kWideArcs}},
    {"fig2dev-emf/he-vertical.emf", {0.015, kWideArcs}},
    {"gnuplot-emf/histogram.emf", {0.03, picture_test::kMonoBrushFault}},
    {"gnuplot-emf/filled-patterns.emf", {0.015, picture_test::kMonoBrushFault}},
    {"inkscape-emf/x-office-document-template.emf", {0.03, picture_test::kUserDashFault}},
    {"libreoffice-emf/input-keyboard.emf", {0.02, picture_test::kCosmeticPathLineFault}},
    {"libreoffice-emf/edit-select-all.emf", {0.02, picture_test::kStretchedBitmapRowFault}},
    {"libreoffice-emf/network-server.emf", {0.03, kThinLines}},
    {"libreoffice-emf/casa-verde-architetto-fr-01.emf", {0.025, kThinLines}},
    {"inkscape-emf/edit-delete.emf", {0.025, kThinLines}},
    {"inkscape-emf/system-installer.emf", {0.015, kThinLines}},
    {"inkscape-emf/document-print.emf", {0.015, kThinLines}},
};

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
