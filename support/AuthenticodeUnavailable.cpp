// Windows: no osslsigncode here; Explorer's Digital Signatures tab shows a program's signature.
#include "support/Authenticode.h"

SignatureCheck CheckSignature(const std::filesystem::path&) {
  return {SignatureState::Unchecked, ""};
}
