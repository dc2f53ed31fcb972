#include "support/DiscImage.h"

#include <sys/stat.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <ostream>
#include <vector>

#include "support/Authenticode.h"
#include "support/MediumChecks.h"
#include "support/MediumPaths.h"
#include "support/MediumPrograms.h"
#include "support/RunProgram.h"
#include "support/StartFiles.h"

namespace fs = std::filesystem;

namespace {

// What Windows reads when the disc is inserted: the launcher, its icon, the volume's name.
std::string AutorunInf(const std::string& label) {
  return "[autorun]\r\nopen=Install.exe\r\nicon=Install.exe\r\nlabel=" + label + "\r\n";
}

// The freedesktop autostart file: the desktop asks the user before running it from the disc.
const char* const kAutorunSh =
    "#!/bin/sh\n"
    "# Started by the desktop, after asking the user, when this disc is inserted.\n"
    "cd \"$(dirname \"$0\")\" && exec ./Install\n";

// The image's path of a file of the medium.
std::string InImage(const fs::path& relative) {
  return "/" + Utf8FromPath(relative);
}

void WriteFile(const fs::path& path, const std::string& text, fs::perms perms) {
  std::ofstream(path, std::ios::binary) << text;
  fs::permissions(path, perms);
}

// A private folder for the files the image adds, removed with them at the end.
class StagingFolder {
 public:
  StagingFolder() {
    std::string pattern = (fs::temp_directory_path() / "support-image-XXXXXX").string();
    if (mkdtemp(pattern.data())) path_ = pattern;
  }
  ~StagingFolder() {
    std::error_code ignored;
    if (!path_.empty()) fs::remove_all(path_, ignored);
  }
  const fs::path& Path() const { return path_; }

 private:
  fs::path path_;
};

// The image's paths of what a start reads, in the order it reads them. Windows reads autorun.inf,
// then its launcher, which reads the catalogue and its icons; a Linux desktop reads autorun.sh,
// then its launcher, which reads them too: laid out in this order, a drive reads Windows' start
// in one sweep, and Linux's with one seek back to the catalogue.
std::vector<std::string> StartOrder(const fs::path& root, const std::vector<std::string>& added) {
  std::vector<std::string> order;
  auto take = [&](const std::string& relative) {
    const Located located = Locate(root, relative);
    if (located.presence != Presence::Missing)
      order.push_back(InImage(PathFromUtf8(located.actual)));
    else if (std::find(added.begin(), added.end(), relative) != added.end())
      order.push_back("/" + relative);
  };
  take("autorun.inf");
  take("Install.exe");
  for (const std::string& file : CatalogueStartFiles(root))
    order.push_back(InImage(PathFromUtf8(file)));
  take("autorun.sh");
  take("Install");
  return order;
}

// Files get a weight of 0 unless given one; the higher, the nearer the disc's start.
constexpr int kFirstStartWeight = 1000000;

}  // namespace

int BuildDiscImage(const ImageRequest& request, std::ostream& out, std::ostream& err) {
  const fs::path root = PathFromUtf8(request.medium);
  Findings findings = VerifyMedium(root);
  // What signing the image's copies replaces.
  if (!request.signing.certificate.empty())
    findings.erase(std::remove_if(findings.begin(), findings.end(),
                                  [](const Finding& f) {
                                    return f.code == "windows-unsigned" ||
                                           f.code == "windows-signature-invalid";
                                  }),
                   findings.end());
  out << FindingsAsText(findings);
  if (HasErrors(findings) && !request.force) {
    err << "support: image refusée, le support a des erreurs (--forcer pour la faire quand "
           "même)\n";
    return 1;
  }
  const std::string label =
      request.label.empty() ? Utf8FromPath(fs::absolute(root).filename()) : request.label;
  StagingFolder staging;
  if (staging.Path().empty()) {
    err << "support: impossible de créer un dossier temporaire\n";
    return 1;
  }
  // The medium's names are taken as they are, never as patterns.
  std::vector<std::string> args = {"xorriso",
                                   "-no_rc",
                                   "-report_about",
                                   "SORRY",
                                   "-iso_rr_pattern",
                                   "off",
                                   "-outdev",
                                   request.iso,
                                   "-volid",
                                   label,
                                   "-joliet",
                                   "on",
                                   "-rockridge",
                                   "on",
                                   "-map",
                                   Utf8FromPath(root),
                                   "/"};
  std::vector<std::string> added;
  auto add = [&](const char* name, const std::string& text, fs::perms perms) {
    if (Locate(root, name).presence != Presence::Missing) return;  // the author's own stays
    WriteFile(staging.Path() / name, text, perms);
    args.insert(args.end(), {"-map", (staging.Path() / name).string(), std::string("/") + name});
    added.push_back(name);
    out << "ajouté : " << name << "\n";
  };
  if (Locate(root, "Install.exe").presence == Presence::Exact)
    add("autorun.inf", AutorunInf(label),
        fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read |
            fs::perms::others_read);
  if (Locate(root, "Install").presence == Presence::Exact)
    add("autorun.sh", kAutorunSh,
        fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec |
            fs::perms::others_read | fs::perms::others_exec);
  // Signed copies in place of the author's programs, whose files stay as they are.
  if (!request.signing.certificate.empty()) {
    int count = 0;
    for (const fs::path& program : ProgramsOnMedium(root, ProgramKind::Windows)) {
      const fs::path copy = staging.Path() / ("signe-" + std::to_string(++count) + ".exe");
      std::string error;
      if (!SignProgram(request.signing, root / program, copy, &error)) {
        err << "support: " << InImage(program) << " : " << error << "\n";
        return 1;
      }
      args.insert(args.end(), {"-map", copy.string(), InImage(program)});
      out << "signé : " << InImage(program) << "\n";
    }
  }
  int weight = kFirstStartWeight;
  for (const std::string& file : StartOrder(root, added))
    args.insert(args.end(),
                {"-find", file, "-exec", "sort_weight", std::to_string(weight--), "--"});
  // A copy from a stick or a Windows share may have lost the Linux programs' executable bits,
  // which the image then gives back.
  const std::vector<fs::path> programs = ProgramsOnMedium(root, ProgramKind::Linux);
  if (!programs.empty()) {
    args.insert(args.end(), {"-chmod", "a+rx"});
    for (const fs::path& program : programs) args.push_back(InImage(program));
    args.push_back("--");
  }
  std::error_code ignored;
  fs::remove(PathFromUtf8(request.iso), ignored);  // a new image, not a session added to one
  const int status = RunProgram(args);
  if (status != 0) {
    err << (status < 0 ? "support: xorriso introuvable (scripts/deps.sh l'installe)\n"
                       : "support: xorriso a échoué (code " + std::to_string(status) + ")\n");
    return 1;
  }
  out << "image écrite : " << request.iso << "\n";
  return 0;
}
