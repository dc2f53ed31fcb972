#pragma once
// A small medium without a fault, laid out in a folder of its own, for a test to break.
#include <filesystem>
#include <string>
#include <vector>

#include "tests/helpers/TempFolder.h"

class SampleMedium : public TempFolder {
 public:
  SampleMedium();
  // The catalogue, given in UTF-8, written as the Windows-1252 file of the medium.
  void WriteCatalogue(const std::string& utf8) const;
  void Remove(const std::string& relative) const;
  // "support <args...> <folder>" with its exit status and what it printed.
  struct Run {
    int status;
    std::string out, err;
  };
  Run Support(std::vector<std::string> args) const;
};

// The demo medium of the tree.
std::filesystem::path DemoMedium();

// A catalogue section for a product, with all five keys.
std::string Product(const std::string& section, const std::string& name,
                    const std::string& icon = "oscilia.bmp",
                    const std::string& setup = "Logiciels\\Oscilia\\Setup.exe");
// The two sections naming the Catalogue and DLL targets of the sample.
std::string Targets();
