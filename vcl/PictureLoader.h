#pragma once
// Reading picture files of the kinds the library knows: bmp, ico, wmf, emf, jpg and jpeg,
// chosen by the extension (in any case). A picture keeps its natural size; an icon gives its
// 32 × 32 image where it has one.
#include <cstddef>
#include <string>
#include <vector>

#include "vcl/base/Pixels.h"
#include "vcl/platform/PictureDecoder.h"

// Throws EInvalidGraphic "Extension de fichier graphique inconnue (.ext)" for another extension
// (checked first, before the file is opened, as the VCL picture class does), EFOpenError
// "Impossible d'ouvrir le fichier path" when the file cannot be opened, and EInvalidGraphic with
// the message of the picture's kind when its content is not a valid picture of that kind.
backend::Pixels LoadPictureFile(const std::string& path);

// The same, as a picture to draw: its pixels, and for a metafile, where the platform plays one
// again at each scale, the picture that does (a painter at scale 1 draws the same pixels).
backend::PictureToDraw LoadPictureFileToDraw(const std::string& path);

// The same for a picture held in memory (one compiled into the program); ext is the kind's
// extension, with or without its dot.
backend::Pixels LoadPictureBytes(const unsigned char* data, std::size_t size,
                                 const std::string& ext);

// The records of the metafile at path that the Linux players leave out and the system's would
// draw with (none for another kind of picture, or a file that cannot be read or checked).
std::vector<std::string> SkippedMetafileRecords(const std::string& path);
