#include "vcl/SysUtils.h"

#include "vcl/base/Exception.h"
#include "vcl/platform/Files.h"

namespace {

std::optional<TWindowsFamily> chosenFamily;

// The position just after the last folder separator or drive colon; 0 when there is none.
std::size_t NameStart(const std::string& fileName) {
  const std::size_t last = fileName.find_last_of("\\/:");
  return last == std::string::npos ? 0 : last + 1;
}

}  // namespace

bool DeleteFile(const std::string& fileName) {
  const backend::RemoveResult result = backend::RemoveFile(fileName);
  // Only a real failure throws; the other outcomes become the true or false returned below.
  if (result.outcome == backend::RemoveOutcome::Failed)
    throw EFOpenError("Impossible de supprimer le fichier " + backend::NativePath(fileName) +
                      " : " + result.reason);
  return result.outcome == backend::RemoveOutcome::Removed;
}

bool FileExists(const std::string& fileName) {
  return backend::FileExists(fileName);
}

std::string ExtractFilePath(const std::string& fileName) {
  return fileName.substr(0, NameStart(fileName));
}

std::string ExtractFileName(const std::string& fileName) {
  return fileName.substr(NameStart(fileName));
}

std::string ExtractFileExt(const std::string& fileName) {
  const std::size_t dot = fileName.rfind('.');
  // A dot in a folder name is no extension: in "c:\a.b\name" the dot is at 4 and the name starts
  // at 7. For ".profile" the whole name is returned.
  if (dot == std::string::npos || dot < NameStart(fileName)) return {};
  return fileName.substr(dot);
}

TWindowsFamily Win32Platform() {
  return chosenFamily ? *chosenFamily : backend::RunningWindowsFamily();
}

void SetWin32Platform(std::optional<TWindowsFamily> family) {
  chosenFamily = family;
}
