/*
 * Maps an errno to a short French reason, with codes that mean the same to the user sharing one
 * text.
 */
#include "vcl/platform/posix/PosixErrors.h"

#include <cerrno>
#include <cstring>

namespace backend::posix {

std::string ErrorText(int errnum) {
  switch (errnum) {
    case EACCES:
    case EPERM:
      return "accès refusé";
    case ENOENT:
    case ENOTDIR:
      return "fichier introuvable";
    case EISDIR:
      return "c'est un dossier";
    case EBUSY:
    case ETXTBSY:
      return "le fichier est en cours d'utilisation";
    case EROFS:
      return "le support est en lecture seule";
    case ENOEXEC:
      return "ce n'est pas un programme";
    case ELOOP:
      return "trop de liens symboliques";
    case EAGAIN:
    case ENOMEM:
      return "le système manque de ressources";
    default:
      // Codes without a text of their own get the C library's wording, in the language of the
      // process's locale.
      return std::strerror(errnum);
  }
}

}  // namespace backend::posix
