#include "vcl/PictureLoader.h"

#include "vcl/Exception.h"
#include "vcl/SysUtils.h"
#include "vcl/base/Ansi.h"
#include "vcl/formats/IconDirectory.h"
#include "vcl/formats/SkippedRecords.h"
#include "vcl/platform/Files.h"
#include "vcl/platform/PictureDecoder.h"

using backend::PictureKind;

namespace {

// Read no further: a longer file is no picture of a medium, and decoding what was read fails.
// The largest picture's pixels at 32 bits, and room for its headers.
constexpr std::size_t kMaxPictureBytes = (8u << 20) + (64u << 10);

PictureKind KindOf(const std::string& ext) {
  const std::string upper = AnsiUpperCase(ext);
  if (upper == "BMP") return PictureKind::Bitmap;
  if (upper == "ICO") return PictureKind::Icon;
  if (upper == "JPG" || upper == "JPEG") return PictureKind::Jpeg;
  if (upper == "WMF") return PictureKind::Metafile;
  if (upper == "EMF") return PictureKind::EnhancedMetafile;
  throw EInvalidGraphic("Extension de fichier graphique inconnue (." + ext + ")");
}

const char* InvalidMessage(PictureKind kind) {
  switch (kind) {
    case PictureKind::Bitmap:
      return "Image bitmap incorrecte";
    case PictureKind::Icon:
      return "Image icône incorrecte";
    case PictureKind::Jpeg:
      return "Image JPEG incorrecte";
    case PictureKind::Metafile:
    case PictureKind::EnhancedMetafile:
      return "Métafichier incorrect";
  }
  return "";
}

std::string WithoutDot(const std::string& ext) {
  return !ext.empty() && ext.front() == '.' ? ext.substr(1) : ext;
}

// toDraw: with the picture that plays a metafile again at each scale, where the platform has one.
backend::PictureToDraw Decode(std::string_view bytes, PictureKind kind, bool toDraw) {
  std::optional<std::string> icon;
  if (kind == PictureKind::Icon) {
    icon = formats::SelectIconImage(bytes);
    if (!icon) throw EInvalidGraphic(InvalidMessage(kind));
    bytes = *icon;
  }
  const auto* data = reinterpret_cast<const unsigned char*>(bytes.data());
  if (toDraw) {
    auto picture = backend::DecodePictureToDraw(data, bytes.size(), kind);
    if (!picture) throw EInvalidGraphic(InvalidMessage(kind));
    return std::move(*picture);
  }
  auto pixels = backend::DecodePicture(data, bytes.size(), kind);
  if (!pixels) throw EInvalidGraphic(InvalidMessage(kind));
  return {std::move(*pixels), nullptr};
}

backend::PictureToDraw Load(const std::string& path, bool toDraw) {
  const PictureKind kind = KindOf(WithoutDot(ExtractFileExt(path)));
  const auto bytes = backend::LoadFileBytes(path, kMaxPictureBytes);
  if (!bytes) throw EFOpenError("Impossible d'ouvrir le fichier " + backend::NativePath(path));
  return Decode(*bytes, kind, toDraw);
}

}  // namespace

backend::Pixels LoadPictureFile(const std::string& path) {
  return Load(path, false).pixels;
}

backend::PictureToDraw LoadPictureFileToDraw(const std::string& path) {
  return Load(path, true);
}

backend::Pixels LoadPictureBytes(const unsigned char* data, std::size_t size,
                                 const std::string& ext) {
  return Decode(std::string_view(reinterpret_cast<const char*>(data), size),
                KindOf(WithoutDot(ext)), false)
      .pixels;
}

std::vector<std::string> SkippedMetafileRecords(const std::string& path) {
  const PictureKind kind = KindOf(WithoutDot(ExtractFileExt(path)));
  if (kind != PictureKind::Metafile && kind != PictureKind::EnhancedMetafile) return {};
  const auto bytes = backend::LoadFileBytes(path, kMaxPictureBytes);
  if (!bytes) return {};
  const auto* data = reinterpret_cast<const unsigned char*>(bytes->data());
  if (kind == PictureKind::EnhancedMetafile) {
    const auto emf = formats::EmfFile::Check(data, bytes->size());
    return emf ? formats::SkippedRecords(*emf) : std::vector<std::string>{};
  }
  const auto wmf = formats::WmfFile::Check(data, bytes->size());
  return wmf ? formats::SkippedRecords(*wmf) : std::vector<std::string>{};
}
