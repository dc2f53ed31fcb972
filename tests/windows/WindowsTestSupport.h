#pragma once
// Helpers of the Windows tests: a folder of their own, files written under UTF-8 names, and
// whether the system is wine (which differs from Windows in a few known ways).
#include <string>

namespace wintest {

bool UnderWine();

// A new folder in the system's temporary folder, removed with everything in it at the end.
class Folder {
 public:
  Folder();
  ~Folder();
  Folder(const Folder&) = delete;
  Folder& operator=(const Folder&) = delete;

  // UTF-8, with "\" separators and no final one.
  const std::string& Path() const { return path_; }
  std::string operator/(const std::string& relative) const { return path_ + "\\" + relative; }
  // Writes a file (and the folders above it); returns its full path.
  std::string Write(const std::string& relative, const std::string& bytes) const;

 private:
  std::string path_;
};

}  // namespace wintest
