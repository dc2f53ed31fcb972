// Pictures through the system's OLE picture loader. The loader guesses the kind from the content
// and reads past a truncated file's end, so each kind's framing (a metafile's every record) is
// checked before, and the kind the loader found must be the one asked for.

#include <algorithm>
#include <cstring>
#include <functional>
#include <memory>

#include "vcl/formats/JpegFrame.h"
#include "vcl/formats/MetafileCheck.h"
#include "vcl/formats/PictureHeaders.h"
#include "vcl/platform/PictureDecoder.h"
#include "vcl/platform/win32/Dib.h"
#include "vcl/platform/win32/GdiMetafileImage.h"
#include "vcl/platform/win32/WinApi.h"
#include "vcl/platform/win32/WinText.h"

namespace backend {
namespace {

// unique_ptr calls this for non-null pointers only, so it needs no check of its own.
struct Releaser {
  void operator()(IUnknown* object) const { object->Release(); }
};
template <class T>
using ComPtr = std::unique_ptr<T, Releaser>;

// Gives null when any step fails or the loader found another kind than wantedType. size must not
// be 0, as an empty movable block cannot be locked for the copy; Decode turns that away first.
ComPtr<IPicture> LoadPicture(const unsigned char* data, std::size_t size, SHORT wantedType) {
  win32::EnsureCom();
  const HGLOBAL memory = GlobalAlloc(GMEM_MOVEABLE, size);
  if (!memory) return nullptr;
  std::memcpy(GlobalLock(memory), data, size);
  GlobalUnlock(memory);
  IStream* rawStream = nullptr;
  // TRUE hands the memory to the stream, which frees it with its last reference. If no stream was
  // made the block is still ours to free.
  if (FAILED(CreateStreamOnHGlobal(memory, TRUE, &rawStream))) {
    GlobalFree(memory);
    return nullptr;
  }
  const ComPtr<IStream> stream(rawStream);
  void* rawPicture = nullptr;
  if (FAILED(
          OleLoadPicture(stream.get(), static_cast<LONG>(size), FALSE, IID_IPicture, &rawPicture)))
    return nullptr;
  // Owned before its type is looked at, so a picture of the wrong kind is released on the way out.
  ComPtr<IPicture> picture(static_cast<IPicture*>(rawPicture));
  SHORT type = PICTYPE_UNINITIALIZED;
  if (FAILED(picture->get_Type(&type)) || type != wantedType) return nullptr;
  return picture;
}

OLE_HANDLE Handle(IPicture& picture) {
  OLE_HANDLE handle = 0;
  return SUCCEEDED(picture.get_Handle(&handle)) ? handle : 0;
}

// The handle still belongs to the picture: use it while the picture lives and do not delete it.
// OLE_HANDLE is an integer of 32 bits, hence the widening before it becomes a pointer. A failed
// query gives 0 and so a null handle, which BitmapPixels and IconPixels refuse.
HGDIOBJ HandleOf(IPicture& picture) {
  return reinterpret_cast<HGDIOBJ>(static_cast<std::uintptr_t>(Handle(picture)));
}

// Copies the bitmap out as opaque pixels, whatever its own depth, since GetDIBits converts to the
// 32-bit layout asked for. Sides are checked against the limit before the pixels are allocated.
std::optional<Pixels> BitmapPixels(HBITMAP bitmap) {
  BITMAP header{};
  if (!bitmap || !GetObjectW(bitmap, sizeof header, &header) || header.bmWidth <= 0 ||
      header.bmHeight <= 0 || header.bmWidth > formats::kMaxPictureSide ||
      header.bmHeight > formats::kMaxPictureSide)
    return std::nullopt;
  Pixels pixels(header.bmWidth, header.bmHeight);
  BITMAPINFO info{};
  info.bmiHeader.biSize = sizeof info.bmiHeader;
  info.bmiHeader.biWidth = pixels.width;
  info.bmiHeader.biHeight = -pixels.height;  // top-down, as Pixels
  info.bmiHeader.biPlanes = 1;
  info.bmiHeader.biBitCount = 32;
  info.bmiHeader.biCompression = BI_RGB;
  const HDC dc = CreateCompatibleDC(nullptr);
  const int rows = GetDIBits(dc, bitmap, 0, static_cast<UINT>(pixels.height), pixels.argb.data(),
                             &info, DIB_RGB_COLORS);
  DeleteDC(dc);
  // GetDIBits returns the number of rows it copied; a partial picture is refused.
  if (rows != pixels.height) return std::nullopt;
  // The top byte of a BI_RGB pixel carries no alpha, so it is set to opaque.
  for (std::uint32_t& p : pixels.argb) p |= 0xFF000000u;
  return pixels;
}

// What draw puts on a transparent surface, worked out from what it paints over black and over
// white: where both agree the picture is opaque, where they differ by the whole range it left the
// surface alone.
Pixels Rendered(Size size, const std::function<void(HDC)>& draw) {
  // A new Dib is already black, so only the other one needs painting.
  win32::Dib black(size.cx, size.cy), white(size.cx, size.cy);
  PatBlt(white.Dc(), 0, 0, size.cx, size.cy, WHITENESS);
  // draw runs twice and must paint the same both times, or the difference would be taken for
  // transparency. Each run has a DC of its own, so a mapping mode set in one does not reach the
  // other.
  draw(black.Dc());
  draw(white.Dc());
  Pixels pixels(size.cx, size.cy);
  for (int y = 0; y < size.cy; ++y) {
    const std::uint32_t* onBlack = black.Row(y);
    const std::uint32_t* onWhite = white.Row(y);
    for (int x = 0; x < size.cx; ++x) {
      // Half-transparent red leaves 128, 0, 0 on black and 255, 127, 127 on white: the spread is
      // 127 in each channel, so alpha is 128. Red then comes back as (128 * 255 + 64) / 128 = 255,
      // green and blue as 0.
      std::uint32_t spread = 0;
      for (int shift : {16, 8, 0}) {
        const std::uint32_t b = (onBlack[x] >> shift) & 0xFF, w = (onWhite[x] >> shift) & 0xFF;
        // Drawing that inverts the surface can come out darker on white than on black; the
        // unsigned difference would wrap, so it counts as 0.
        spread = std::max(spread, w > b ? w - b : 0);
      }
      const std::uint32_t alpha = 255 - spread;
      std::uint32_t p = alpha << 24;
      for (int shift : {16, 8, 0}) {
        const std::uint32_t b = (onBlack[x] >> shift) & 0xFF;
        // Dividing by alpha gives straight alpha, with half of alpha added to round. An untouched
        // pixel has alpha 0 and stays 0 without a division, and the cap keeps a channel from
        // spilling into the next one.
        if (alpha) p |= std::min<std::uint32_t>(255, (b * 255 + alpha / 2) / alpha) << shift;
      }
      pixels.At(x, y) = p;
    }
  }
  return pixels;
}

// The size comes from the mask, which both sorts of icon have: a monochrome one with a 32 x 64
// mask is 32 x 32. If the mask cannot be read its size stays 0 and the icon is refused.
std::optional<Pixels> IconPixels(HICON icon) {
  ICONINFO parts{};
  if (!icon || !GetIconInfo(icon, &parts)) return std::nullopt;
  BITMAP mask{};
  GetObjectW(parts.hbmMask, sizeof mask, &mask);
  // A monochrome icon keeps its image under its mask, in a bitmap twice as high.
  const Size size{mask.bmWidth, parts.hbmColor ? mask.bmHeight : mask.bmHeight / 2};
  // GetIconInfo made these bitmaps for the caller, so they are deleted here, once the size has
  // been read.
  if (parts.hbmColor) DeleteObject(parts.hbmColor);
  DeleteObject(parts.hbmMask);
  if (size.cx <= 0 || size.cy <= 0) return std::nullopt;
  return Rendered(
      size, [&](HDC dc) { DrawIconEx(dc, 0, 0, icon, size.cx, size.cy, 0, nullptr, DI_NORMAL); });
}

// Maps the frame onto the whole surface: with a frame 1000 units wide and 50 pixels to fill, unit
// 500 from its left lands on pixel 25.
Pixels MetafilePixels(HMETAFILE metafile, const RECT& frame, Size size) {
  return Rendered(size, [&](HDC dc) {
    // Set before the extents, which GDI ignores in the fixed mapping modes.
    SetMapMode(dc, MM_ANISOTROPIC);
    SetWindowOrgEx(dc, frame.left, frame.top, nullptr);
    SetWindowExtEx(dc, frame.right - frame.left, frame.bottom - frame.top, nullptr);
    SetViewportExtEx(dc, size.cx, size.cy, nullptr);
    PlayMetaFile(dc, metafile);
  });
}

// An enhanced metafile carries its own frame, so the target rectangle is enough to scale it.
Pixels EnhancedMetafilePixels(HENHMETAFILE metafile, Size size) {
  return Rendered(size, [&](HDC dc) {
    const RECT area{0, 0, size.cx, size.cy};
    PlayEnhMetaFile(dc, metafile, &area);
  });
}

// A metafile's picture, kept for playing it again at other sizes.
std::shared_ptr<IPicture> Kept(ComPtr<IPicture> picture) {
  // Shared because std::function needs a callable it can copy. A shared_ptr calls its deleter even
  // on null, so picture must not be null; Decode checks that first.
  return {picture.release(), Releaser()};
}

// The picture's pixels, and for a metafile what plays it at any size.
struct Decoded {
  // play is empty for bitmaps, JPEGs and icons, which is how DecodePictureToDraw tells them from
  // metafiles.
  Pixels pixels;
  win32::GdiMetafileImage::Player play;
};

// Checks the data, has it loaded, then takes the pixels; the first step that fails ends it with an
// empty result.
std::optional<Decoded> Decode(const unsigned char* data, std::size_t size, PictureKind kind) {
  if (size == 0) return std::nullopt;
  switch (kind) {
    case PictureKind::Bitmap:
    case PictureKind::Jpeg: {
      const bool complete = kind == PictureKind::Bitmap ? formats::BitmapComplete(data, size)
                                                        : formats::JpegComplete(data, size);
      const auto picture = complete ? LoadPicture(data, size, PICTYPE_BITMAP) : nullptr;
      if (!picture) return std::nullopt;
      auto pixels = BitmapPixels(static_cast<HBITMAP>(HandleOf(*picture)));
      if (!pixels) return std::nullopt;
      return Decoded{std::move(*pixels), nullptr};
    }
    case PictureKind::Icon: {
      const auto picture = LoadPicture(data, size, PICTYPE_ICON);
      if (!picture) return std::nullopt;
      auto pixels = IconPixels(static_cast<HICON>(HandleOf(*picture)));
      if (!pixels) return std::nullopt;
      return Decoded{std::move(*pixels), nullptr};
    }
    case PictureKind::Metafile: {
      const auto wmf = formats::WmfFile::Check(data, size);
      // A file that fails either check never reaches the loader.
      const bool whole = wmf && formats::WmfPlaysWhole(*wmf);
      auto loaded = whole ? LoadPicture(data, size, PICTYPE_METAFILE) : nullptr;
      if (!loaded) return std::nullopt;
      // The placeable header's frame, in the metafile's own units.
      const formats::WmfHeader& h = wmf->Header();
      const RECT frame{h.frameLeft, h.frameTop, h.frameRight, h.frameBottom};
      // Holds the picture and a copy of the frame, so it can be called after Decode has returned.
      auto play = [picture = Kept(std::move(loaded)), frame](Size at) {
        return MetafilePixels(static_cast<HMETAFILE>(HandleOf(*picture)), frame, at);
      };
      // Played once now for the natural size; the copy of play kept beside the pixels shares the
      // same loaded picture.
      return Decoded{play(wmf->Size()), play};
    }
    case PictureKind::EnhancedMetafile: {
      const auto emf = formats::EmfFile::Check(data, size);
      const bool whole = emf && formats::EmfPlaysWhole(*emf);
      auto loaded = whole ? LoadPicture(data, size, PICTYPE_ENHMETAFILE) : nullptr;
      if (!loaded) return std::nullopt;
      auto play = [picture = Kept(std::move(loaded))](Size at) {
        return EnhancedMetafilePixels(static_cast<HENHMETAFILE>(HandleOf(*picture)), at);
      };
      return Decoded{play(emf->Size()), play};
    }
  }
  return std::nullopt;
}

}  // namespace

// Only the pixels are handed on; a metafile's player, and the picture it holds, goes when this
// returns.
std::optional<Pixels> DecodePicture(const unsigned char* data, std::size_t size, PictureKind kind) {
  auto decoded = Decode(data, size, kind);
  if (!decoded) return std::nullopt;
  return std::move(decoded->pixels);
}

// A painter at scale 1 draws a metafile's pixels as any picture's; at another it plays it again.
std::optional<PictureToDraw> DecodePictureToDraw(const unsigned char* data, std::size_t size,
                                                 PictureKind kind) {
  auto decoded = Decode(data, size, kind);
  if (!decoded) return std::nullopt;
  if (!decoded->play) return PictureToDraw{std::move(decoded->pixels), nullptr};
  // Copied, as the result and the image each own their pixels and decoded's are moved into the
  // image below.
  Pixels pixels = decoded->pixels;
  return PictureToDraw{std::move(pixels),
                       std::make_shared<win32::GdiMetafileImage>(std::move(decoded->pixels),
                                                                 std::move(decoded->play))};
}

}  // namespace backend
