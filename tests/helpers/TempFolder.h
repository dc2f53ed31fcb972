#pragma once
// A folder of its own for one test, removed with everything in it at the end.
#include <filesystem>
#include <fstream>
#include <random>
#include <string>

#include "vcl/base/Utf8Path.h"
#include "vcl/platform/Files.h"

class TempFolder {
 public:
  TempFolder() {
    std::random_device random;
    path_ = std::filesystem::temp_directory_path() /
            ("vcl-test-" + std::to_string(random()) + std::to_string(random()));
    std::filesystem::create_directories(path_);
  }
  ~TempFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
  }
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;

  std::string Path() const { return Utf8FromPath(path_); }
  std::string operator/(const std::string& relative) const {
    return Utf8FromPath(path_ / PathFromUtf8(relative));
  }

  // Writes a file (and the folders above it); returns its full path.
  std::string Write(const std::string& relative, const std::string& bytes) const {
    const std::filesystem::path file = path_ / PathFromUtf8(relative);
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << bytes;
    return Utf8FromPath(file);
  }

 private:
  std::filesystem::path path_;
};

// Maps a drive letter to a folder for the life of the object.
class DriveRoot {
 public:
  DriveRoot(char drive, const std::string& folder) : drive_(drive) {
    backend::SetDriveRoot(drive, folder);
  }
  ~DriveRoot() { backend::SetDriveRoot(drive_, {}); }
  DriveRoot(const DriveRoot&) = delete;
  DriveRoot& operator=(const DriveRoot&) = delete;

 private:
  char drive_;
};
