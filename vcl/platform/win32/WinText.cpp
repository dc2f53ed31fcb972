/*
 * Converts text between UTF-8 and UTF-16, words error codes for the user and starts COM on a
 * thread. Each conversion calls the system function twice, first to measure and then to fill.
 * ErrorText answers common codes with fixed words and leaves the rest to SystemText, whose message
 * from Windows comes back through Utf8.
 */
#include "vcl/platform/win32/WinText.h"

#include "vcl/platform/win32/WinApi.h"

namespace backend::win32 {

std::wstring Wide(std::string_view utf8) {
  // The system function treats a length of zero as an error, so empty text is answered here.
  if (utf8.empty()) return {};
  // The explicit size is needed because a view may have no ending zero; none is counted in the
  // result either.
  const int size = static_cast<int>(utf8.size());
  const int length = MultiByteToWideChar(CP_UTF8, 0, utf8.data(), size, nullptr, 0);
  std::wstring wide(static_cast<std::size_t>(length), L'\0');
  MultiByteToWideChar(CP_UTF8, 0, utf8.data(), size, wide.data(), length);
  return wide;
}

std::string Utf8(std::wstring_view wide) {
  if (wide.empty()) return {};
  const int size = static_cast<int>(wide.size());
  const int length =
      WideCharToMultiByte(CP_UTF8, 0, wide.data(), size, nullptr, 0, nullptr, nullptr);
  std::string utf8(static_cast<std::size_t>(length), '\0');
  WideCharToMultiByte(CP_UTF8, 0, wide.data(), size, utf8.data(), length, nullptr, nullptr);
  return utf8;
}

namespace {

// The system's own text, in French when the system has it.
std::string SystemText(DWORD error) {
  // Language 0 lets the system choose, for when it has no French message.
  for (const DWORD language : {DWORD{MAKELANGID(LANG_FRENCH, SUBLANG_FRENCH)}, DWORD{0}}) {
    wchar_t* text = nullptr;
    // The system allocates the buffer, hence LocalFree below. Inserts are ignored because no
    // arguments are given for placeholders such as %1.
    const DWORD length = FormatMessageW(
        FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS,
        nullptr, error, language, reinterpret_cast<wchar_t*>(&text), 0, nullptr);
    if (length == 0) continue;
    std::wstring message(text, length);
    LocalFree(text);
    // System messages usually end in a full stop and a line break, which would break up a sentence
    // built around them.
    while (!message.empty() && (message.back() == L'\n' || message.back() == L'\r' ||
                                message.back() == L' ' || message.back() == L'.'))
      message.pop_back();
    if (!message.empty()) return Utf8(message);
  }
  return "erreur " + std::to_string(error);
}

}  // namespace

std::string ErrorText(DWORD error) {
  // The same words as on Linux for the reasons a user meets most.
  switch (error) {
    case ERROR_ACCESS_DENIED:
      return "accès refusé";
    case ERROR_FILE_NOT_FOUND:
    case ERROR_PATH_NOT_FOUND:
      return "fichier introuvable";
    case ERROR_SHARING_VIOLATION:
    case ERROR_LOCK_VIOLATION:
      return "le fichier est en cours d'utilisation";
    case ERROR_WRITE_PROTECT:
      return "le support est en lecture seule";
    case ERROR_BAD_EXE_FORMAT:
    case ERROR_BAD_FORMAT:
      return "ce n'est pas un programme";
    case ERROR_NO_ASSOCIATION:
      return "aucun programme n'est associé à ce type de fichier";
    default:
      return SystemText(error);
  }
}

void EnsureCom() {
  // COM is started per thread, so the result is thread_local: a thread's first call does the work
  // and later ones do nothing.
  thread_local const HRESULT started =
      CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED | COINIT_DISABLE_OLE1DDE);
  (void)started;  // S_FALSE or a different apartment already there serve as well
}

}  // namespace backend::win32
