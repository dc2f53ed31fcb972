// Draws a WMF or EMF file as the system does (tests/windows/corpus/SystemMetafileDrawing.h) and
// saves the picture as PNG: the references of the corpus of real metafiles, made under wine by
// scripts/make-metafile-corpus.py.
//   metafile_reference FILE.wmf|FILE.emf OUT.png
#include <cstdio>
#include <fstream>
#include <iterator>
#include <string>

#include "tests/windows/corpus/SystemMetafileDrawing.h"
#include "vcl/platform/Drawing.h"

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fputs("usage: metafile_reference FILE.wmf|FILE.emf OUT.png\n", stderr);
    return 2;
  }
  const std::string path = argv[1];
  std::ifstream in(path, std::ios::binary);
  const std::string bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  const bool enhanced = path.size() > 4 && path.compare(path.size() - 4, 4, ".emf") == 0;
  const auto pixels = wintest::SystemMetafileDrawing(bytes, enhanced);
  if (!pixels || !backend::SavePng(*pixels, argv[2])) {
    std::fprintf(stderr, "%s: not drawn\n", path.c_str());
    return 1;
  }
  return 0;
}
