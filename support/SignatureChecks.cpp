#include "support/Authenticode.h"
#include "support/MediumChecks.h"
#include "support/MediumPrograms.h"
#include "vcl/base/Utf8Path.h"

namespace {

// As a catalogue writes paths: "Logiciels\Oscilia\Setup.exe".
std::string WindowsPath(const std::filesystem::path& relative) {
  std::string path = Utf8FromPath(relative);
  for (char& c : path)
    if (c == '/') c = '\\';
  return path;
}

}  // namespace

void CheckWindowsSignatures(const std::filesystem::path& root, Findings& out) {
  for (const auto& program : ProgramsOnMedium(root, ProgramKind::Windows)) {
    const SignatureCheck check = CheckSignature(root / program);
    if (check.state == SignatureState::Missing)
      out.push_back(
          {Level::Warning, "windows-unsigned", "", "", WindowsPath(program),
           "programme Windows sans signature Authenticode : SmartScreen retient une copie "
           "téléchargée, la demande de droits d'administrateur affiche « Éditeur "
           "inconnu » et Windows 11 peut le bloquer (support image --signer le signe)"});
    if (check.state == SignatureState::Invalid)
      out.push_back({Level::Error, "windows-signature-invalid", "", "", WindowsPath(program),
                     "sa signature Authenticode ne correspond pas au programme (" + check.detail +
                         ") : modifié après avoir été signé, Windows le tient pour non signé "
                         "ou refuse de le lancer ; signez-le de nouveau"});
  }
}
