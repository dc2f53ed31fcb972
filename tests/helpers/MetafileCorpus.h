#pragma once
// The corpus of WMF and EMF files written by real programs (tests/data/metafiles/real/<writer>/,
// remade by scripts/make-metafile-corpus.py), each with the system's drawing of it beside it
// (<file>.png) and its manifest (<file>.txt).
#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

namespace picture_test {

struct CorpusFile {
  std::filesystem::path path;
  std::string name;  // <writer>/<file>
  bool enhanced = false;
};

inline std::vector<CorpusFile> MetafileCorpus(const std::filesystem::path& folder) {
  std::vector<CorpusFile> files;
  for (const auto& writer : std::filesystem::directory_iterator(folder))
    for (const auto& entry : std::filesystem::directory_iterator(writer.path())) {
      const std::string extension = entry.path().extension().string();
      if (extension != ".emf" && extension != ".wmf") continue;
      files.push_back({entry.path(),
                       writer.path().filename().string() + "/" + entry.path().filename().string(),
                       extension == ".emf"});
    }
  std::sort(files.begin(), files.end(),
            [](const CorpusFile& a, const CorpusFile& b) { return a.name < b.name; });
  return files;
}

}  // namespace picture_test
