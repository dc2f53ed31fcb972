#include "tests/windows/corpus/SystemMetafileDrawing.h"

#include <algorithm>
#include <cstddef>
#include <cstring>
#include <vector>

#include "vcl/formats/EmfFile.h"
#include "vcl/formats/WmfFile.h"
#include "vcl/formats/WmfRecords.h"
#include "vcl/platform/win32/Dib.h"

namespace wintest {
namespace {

// 64-bit wine (8.0) reads an EMR_EXTCREATEPEN record as its own EXTLOGPEN, whose 8-byte hatch
// moves the pen's fields 4 bytes on: it makes no pen of the record, where Windows makes the pen
// the file's EXTLOGPEN32 describes, and every outline of the vector editors' files goes missing.
// The reference makes that pen as Windows does, with the system's own function, and plays every
// other record with the system's player.
struct ExtCreatePenFields {
  static constexpr std::size_t kIndex = 8, kBitmapBytes = 16, kStyle = 28, kWidth = 32,
                               kBrushStyle = 36, kColor = 40, kHatch = 44, kEntries = 48,
                               kEntry = 52;
};

DWORD Word(const ENHMETARECORD* record, std::size_t at) {
  DWORD value;
  std::memcpy(&value, reinterpret_cast<const BYTE*>(record) + at, sizeof value);
  return value;
}

int CALLBACK PlayEmfRecord(HDC dc, HANDLETABLE* handles, const ENHMETARECORD* record, int count,
                           LPARAM) {
  using F = ExtCreatePenFields;
  // Some writers leave out the one style entry the record's structure holds.
  if (record->iType == EMR_EXTCREATEPEN && record->nSize >= F::kEntry &&
      Word(record, F::kBitmapBytes) == 0) {
    const DWORD index = Word(record, F::kIndex), entries = Word(record, F::kEntries);
    if (index > 0 && index < static_cast<DWORD>(count) &&
        entries <= (record->nSize - F::kEntry) / sizeof(DWORD)) {
      std::vector<DWORD> style(entries);
      for (DWORD i = 0; i < entries; ++i) style[i] = Word(record, F::kEntry + 4 * i);
      const LOGBRUSH brush{Word(record, F::kBrushStyle), Word(record, F::kColor),
                           Word(record, F::kHatch)};
      if (handles->objectHandle[index]) DeleteObject(handles->objectHandle[index]);
      handles->objectHandle[index] =
          ExtCreatePen(Word(record, F::kStyle), Word(record, F::kWidth), &brush, entries,
                       entries ? style.data() : nullptr);
      return TRUE;
    }
  }
  PlayEnhMetaFileRecord(dc, handles, record, static_cast<UINT>(count));
  return TRUE;
}

// Wine's player deletes an object at a WMF's DeleteObject record even while a state that SaveDC
// kept still has it selected, so that RestoreDC selects nothing: an office suite's files, which
// delete the objects they replace and then go back to a saved state, lose their shapes' fills.
// Windows keeps such an object until no state selects it (the state saved holds it as a device
// context does, and a selected object is not deleted). The reference keeps it so, and plays every
// record with the system's player.
struct WmfPlayback {
  std::vector<std::vector<HGDIOBJ>> saved;  // what each saved state has selected
  std::vector<HGDIOBJ> kept;
};

int CALLBACK PlayWmfRecord(HDC dc, HANDLETABLE* handles, METARECORD* record, int count,
                           LPARAM playback) {
  auto& p = *reinterpret_cast<WmfPlayback*>(playback);
  const bool hasParameter = record->rdSize > 3;
  if (record->rdFunction == META_DELETEOBJECT && hasParameter && record->rdParm[0] < count) {
    HGDIOBJ& object = handles->objectHandle[record->rdParm[0]];
    for (const auto& state : p.saved)
      if (std::find(state.begin(), state.end(), object) != state.end()) {
        p.kept.push_back(object);
        object = nullptr;  // the slot is free for the next object, as the record wants
        return TRUE;
      }
  }
  PlayMetaFileRecord(dc, handles, record, static_cast<UINT>(count));
  if (record->rdFunction == META_SAVEDC) {
    p.saved.push_back({GetCurrentObject(dc, OBJ_PEN), GetCurrentObject(dc, OBJ_BRUSH),
                       GetCurrentObject(dc, OBJ_FONT), GetCurrentObject(dc, OBJ_PAL)});
  } else if (record->rdFunction == META_RESTOREDC && hasParameter) {
    const auto which = static_cast<SHORT>(record->rdParm[0]);
    const std::size_t keep = which < 0
                                 ? p.saved.size() - std::min<std::size_t>(-which, p.saved.size())
                                 : std::min<std::size_t>(which - 1, p.saved.size());
    p.saved.resize(keep);
  }
  return TRUE;
}

}  // namespace

backend::Pixels DrawnOnWhite(backend::Size size, const std::function<void(HDC)>& draw) {
  backend::win32::Dib dib(size.cx, size.cy);
  PatBlt(dib.Dc(), 0, 0, size.cx, size.cy, WHITENESS);
  draw(dib.Dc());
  GdiFlush();
  backend::Pixels pixels(size.cx, size.cy);
  for (int y = 0; y < size.cy; ++y)
    for (int x = 0; x < size.cx; ++x) pixels.At(x, y) = dib.Row(y)[x] | 0xFF000000u;
  return pixels;
}

std::optional<backend::Pixels> SystemMetafileDrawing(const std::string& bytes, bool enhanced) {
  const auto* data = reinterpret_cast<const unsigned char*>(bytes.data());
  if (enhanced) {
    const auto emf = formats::EmfFile::Check(data, bytes.size());
    const HENHMETAFILE metafile =
        emf ? SetEnhMetaFileBits(static_cast<UINT>(bytes.size()), data) : nullptr;
    if (!metafile) return std::nullopt;
    const backend::Size size = emf->Size();
    auto pixels = DrawnOnWhite(size, [&](HDC dc) {
      const RECT area{0, 0, size.cx, size.cy};
      EnumEnhMetaFile(dc, metafile, PlayEmfRecord, nullptr, &area);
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
  auto pixels = DrawnOnWhite(size, [&](HDC dc) {
    SetMapMode(dc, MM_ANISOTROPIC);
    SetWindowOrgEx(dc, frame.frameLeft, frame.frameTop, nullptr);
    SetWindowExtEx(dc, frame.frameRight - frame.frameLeft, frame.frameBottom - frame.frameTop,
                   nullptr);
    SetViewportExtEx(dc, size.cx, size.cy, nullptr);
    WmfPlayback playback;
    EnumMetaFile(dc, metafile, PlayWmfRecord, reinterpret_cast<LPARAM>(&playback));
    SelectObject(dc, GetStockObject(BLACK_PEN));
    SelectObject(dc, GetStockObject(WHITE_BRUSH));
    SelectObject(dc, GetStockObject(SYSTEM_FONT));
    for (HGDIOBJ object : playback.kept) DeleteObject(object);
  });
  DeleteMetaFile(metafile);
  return pixels;
}

}  // namespace wintest
