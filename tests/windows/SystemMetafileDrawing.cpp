#include "tests/windows/SystemMetafileDrawing.h"

#include "vcl/formats/EmfFile.h"
#include "vcl/formats/WmfFile.h"
#include "vcl/formats/WmfRecords.h"
#include "vcl/platform/win32/Dib.h"
#include "vcl/platform/win32/WinApi.h"

namespace wintest {
namespace {

template <class Play>
backend::Pixels OnWhite(backend::Size size, Play play) {
  backend::win32::Dib dib(size.cx, size.cy);
  PatBlt(dib.Dc(), 0, 0, size.cx, size.cy, WHITENESS);
  play(dib.Dc());
  GdiFlush();
  backend::Pixels pixels(size.cx, size.cy);
  for (int y = 0; y < size.cy; ++y)
    for (int x = 0; x < size.cx; ++x) pixels.At(x, y) = dib.Row(y)[x] | 0xFF000000u;
  return pixels;
}

}  // namespace

std::optional<backend::Pixels> SystemMetafileDrawing(const std::string& bytes, bool enhanced) {
  const auto* data = reinterpret_cast<const unsigned char*>(bytes.data());
  if (enhanced) {
    const auto emf = formats::EmfFile::Check(data, bytes.size());
    const HENHMETAFILE metafile =
        emf ? SetEnhMetaFileBits(static_cast<UINT>(bytes.size()), data) : nullptr;
    if (!metafile) return std::nullopt;
    const backend::Size size = emf->Size();
    auto pixels = OnWhite(size, [&](HDC dc) {
      const RECT area{0, 0, size.cx, size.cy};
      PlayEnhMetaFile(dc, metafile, &area);
    });
    DeleteEnhMetaFile(metafile);
    return pixels;
  }
  const auto wmf = formats::WmfFile::Check(data, bytes.size());
  // The records after the placeable header, in the frame that header gives, onto the picture.
  const std::size_t placeable = formats::wmf::Placeable::kBytes;
  const HMETAFILE metafile =
      wmf ? SetMetaFileBitsEx(static_cast<UINT>(bytes.size() - placeable), data + placeable)
          : nullptr;
  if (!metafile) return std::nullopt;
  const formats::WmfHeader& frame = wmf->Header();
  const backend::Size size = wmf->Size();
  auto pixels = OnWhite(size, [&](HDC dc) {
    SetMapMode(dc, MM_ANISOTROPIC);
    SetWindowOrgEx(dc, frame.frameLeft, frame.frameTop, nullptr);
    SetWindowExtEx(dc, frame.frameRight - frame.frameLeft, frame.frameBottom - frame.frameTop,
                   nullptr);
    SetViewportExtEx(dc, size.cx, size.cy, nullptr);
    PlayMetaFile(dc, metafile);
  });
  DeleteMetaFile(metafile);
  return pixels;
}

}  // namespace wintest
