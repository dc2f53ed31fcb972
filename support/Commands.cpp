#include "support/Commands.h"

#include <algorithm>
#include <filesystem>
#include <optional>
#include <ostream>

#include "support/DiscImage.h"
#include "support/MediumChecks.h"
#include "support/MediumPaths.h"
#include "support/Preview.h"

namespace {

const char* const kUsage =
    "Usage : support COMMANDE ...\n"
    "Outil de l'auteur d'un support d'installation.\n"
    "\n"
    "  support verifier [--json] [--strict] DOSSIER\n"
    "      Vérifie le support : une ligne par erreur ou avertissement.\n"
    "      Code de sortie 0 sans erreur (1 avec --strict s'il y a des avertissements),\n"
    "      1 s'il y a des erreurs, 2 si la vérification est impossible.\n"
    "  support apercu DOSSIER [--ecran LxH]... [--echelle E] [--sortie DOSSIER]\n"
    "      Enregistre en PNG les pages Accueil, Logiciels et carte telles que le lanceur\n"
    "      les affiche, pour chaque taille d'écran (par défaut 800x600, 1024x768, 1920x1080).\n"
    "      Avec --echelle E (1, 1.25, 1.5 ou 2, avec un point ou une virgule), l'écran a E\n"
    "      pixels par point : les pages, disposées comme à l'échelle 1, sont enregistrées en\n"
    "      pixels dans LxH@E-accueil.png, -logiciels.png et -carte.png.\n"
    "  support image DOSSIER FICHIER.iso [--nom LIBELLE] [--forcer]\n"
    "                [--signer FICHIER.pfx [--mot-de-passe-fichier FICHIER |\n"
    "                 --mot-de-passe-variable VARIABLE] [--horodatage URL]]\n"
    "      Vérifie le support puis construit son image ISO 9660 (Joliet, Rock Ridge), avec\n"
    "      autorun.inf pour Install.exe et autorun.sh pour Install. Avec --signer, les\n"
    "      programmes Windows de l'image sont signés (Authenticode, SHA-256, horodatés par\n"
    "      le serveur RFC 3161 donné) ; ceux du dossier ne changent pas. Le mot de passe du\n"
    "      certificat vient d'un fichier ou d'une variable d'environnement, jamais de la\n"
    "      ligne de commande.\n"
    "  support --help\n";

struct Usage {
  std::string problem;
};

// Splits the words after the command into options and their values, and plain words.
struct Words {
  std::vector<std::string> plain;
  std::vector<std::pair<std::string, std::string>> options;
  bool Flag(const std::string& name) const {
    for (const auto& o : options)
      if (o.first == name) return true;
    return false;
  }
};

Words Split(const std::vector<std::string>& args, const std::vector<std::string>& flags,
            const std::vector<std::string>& valued) {
  Words words;
  for (std::size_t i = 1; i < args.size(); ++i) {
    const std::string& a = args[i];
    if (a.rfind("--", 0) != 0) {
      words.plain.push_back(a);
    } else if (std::find(flags.begin(), flags.end(), a) != flags.end()) {
      words.options.push_back({a, ""});
    } else if (std::find(valued.begin(), valued.end(), a) != valued.end()) {
      if (i + 1 >= args.size()) throw Usage{a + " attend une valeur"};
      words.options.push_back({a, args[++i]});
    } else {
      throw Usage{"option inconnue : " + a};
    }
  }
  return words;
}

std::string Folder(const Words& words, std::size_t count) {
  if (words.plain.size() != count) throw Usage{"nombre d'arguments incorrect"};
  std::error_code error;
  if (!std::filesystem::is_directory(PathFromUtf8(words.plain[0]), error))
    throw Usage{"« " + words.plain[0] + " » n'est pas un dossier"};
  return words.plain[0];
}

ScreenSize ParseScreen(const std::string& text) {
  ScreenSize size;
  char x = 0;
  std::size_t used = 0;
  try {
    size.width = std::stoi(text, &used);
    x = used < text.size() ? text[used] : 0;
    size.height = std::stoi(text.substr(used + 1), &used);
  } catch (const std::exception&) {
    x = 0;
  }
  if ((x != 'x' && x != 'X') || size.width < 320 || size.height < 240 || size.width > 8192 ||
      size.height > 8192)
    throw Usage{"taille d'écran incorrecte : " + text + " (par exemple 1024x768)"};
  return size;
}

// One of the scales a preview is painted at, written with a decimal point or a French decimal
// comma: "1,5" is 1.5, and so are "1.5" and "1.50".
double ParseScale(const std::string& text) {
  std::string number;  // digits, then at most one point and digits
  bool valid = !text.empty() && text.size() <= 8, separator = false;
  for (const char c : text) {
    if (c >= '0' && c <= '9') {
      number += c;
    } else if ((c == '.' || c == ',') && !separator && !number.empty()) {
      separator = true;
      number += '.';
    } else {
      valid = false;
    }
  }
  if (valid && number.back() != '.') {
    if (separator) {
      while (number.back() == '0') number.pop_back();
      if (number.back() == '.') number.pop_back();
    }
    for (const double scale : kPreviewScales)
      if (number == ScaleName(scale)) return scale;
  }
  throw Usage{"échelle incorrecte : " + text + " (1, 1.25, 1.5 ou 2 ; par exemple 1,5)"};
}

int Verifier(const std::vector<std::string>& args, std::ostream& out) {
  const Words words = Split(args, {"--json", "--strict"}, {});
  const Findings findings = VerifyMedium(PathFromUtf8(Folder(words, 1)));
  out << (words.Flag("--json") ? FindingsAsJson(findings) : FindingsAsText(findings));
  if (HasErrors(findings)) return 1;
  return words.Flag("--strict") && HasWarnings(findings) ? 1 : 0;
}

int Apercu(const std::vector<std::string>& args, std::ostream& out) {
  const Words words = Split(args, {}, {"--ecran", "--echelle", "--sortie"});
  const std::string medium = Folder(words, 1);
  std::vector<ScreenSize> screens;
  std::string folder = "apercu";
  std::optional<double> scale;
  for (const auto& [name, value] : words.options) {
    if (name == "--ecran") screens.push_back(ParseScreen(value));
    if (name == "--sortie") folder = value;
    if (name == "--echelle") {
      if (scale) throw Usage{"--echelle donnée deux fois"};
      scale = ParseScale(value);
    }
  }
  if (screens.empty()) screens = {{800, 600}, {1024, 768}, {1920, 1080}};
  const PreviewResult result = WritePreview(medium, screens, folder, scale.value_or(1));
  out << "Aperçus écrits :\n";
  for (const std::string& file : result.files) out << "  " << file << "\n";
  for (const std::string& box : result.errorBoxes)
    out << "Au démarrage, le lanceur affiche la boîte d'erreur : " << box << "\n";
  return 0;
}

int Image(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
  const Words words = Split(
      args, {"--forcer"},
      {"--nom", "--signer", "--mot-de-passe-fichier", "--mot-de-passe-variable", "--horodatage"});
  ImageRequest request;
  request.medium = Folder(words, 2);
  request.iso = words.plain[1];
  request.force = words.Flag("--forcer");
  SigningRequest& signing = request.signing;
  for (const auto& [name, value] : words.options) {
    if (name == "--nom") request.label = value;
    if (name == "--signer") signing.certificate = value;
    if (name == "--mot-de-passe-fichier") signing.passwordFile = value;
    if (name == "--mot-de-passe-variable") signing.passwordVariable = value;
    if (name == "--horodatage") signing.timestampUrl = value;
  }
  std::error_code error;
  if (!signing.certificate.empty() &&
      !std::filesystem::is_regular_file(PathFromUtf8(signing.certificate), error))
    throw Usage{"« " + signing.certificate + " » n'est pas un fichier de certificat"};
  if (signing.certificate.empty() &&
      (!signing.passwordFile.empty() || !signing.passwordVariable.empty() ||
       !signing.timestampUrl.empty()))
    throw Usage{"le mot de passe et l'horodatage vont avec --signer"};
  if (!signing.passwordFile.empty() && !signing.passwordVariable.empty())
    throw Usage{"un seul mot de passe : --mot-de-passe-fichier ou --mot-de-passe-variable"};
  return BuildDiscImage(request, out, err);
}

}  // namespace

int RunSupport(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
  if (!args.empty() && (args[0] == "--help" || args[0] == "-h" || args[0] == "aide")) {
    out << kUsage;
    return 0;
  }
  try {
    if (args.empty()) throw Usage{"commande manquante"};
    if (args[0] == "verifier") return Verifier(args, out);
    if (args[0] == "apercu") return Apercu(args, out);
    if (args[0] == "image") return Image(args, out, err);
    throw Usage{"commande inconnue : " + args[0]};
  } catch (const Usage& usage) {
    err << "support: " << usage.problem << "\n" << kUsage;
    return 2;
  } catch (const std::exception& e) {
    err << "support: " << e.what() << "\n";
    return 2;
  }
}
