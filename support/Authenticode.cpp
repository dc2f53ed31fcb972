#include "support/Authenticode.h"

#include <cstdlib>
#include <sstream>
#include <vector>

#include "support/RunProgram.h"
#include "vcl/base/Utf8Path.h"

namespace fs = std::filesystem;

namespace {

// The value after "name :" on each line that starts with name.
std::vector<std::string> Values(const std::string& report, const std::string& name) {
  std::vector<std::string> values;
  std::istringstream lines(report);
  for (std::string line; std::getline(lines, line);) {
    if (line.rfind(name, 0) != 0) continue;
    const std::size_t colon = line.find(':');
    std::istringstream rest(line.substr(colon == std::string::npos ? line.size() : colon + 1));
    std::string value;
    rest >> value;
    values.push_back(value);
  }
  return values;
}

// The last non-empty line: osslsigncode's reason, before its "Failed".
std::string Reason(const std::string& report) {
  std::istringstream lines(report);
  std::string reason;
  for (std::string line; std::getline(lines, line);)
    if (!line.empty() && line != "Failed") reason = line;
  return reason;
}

}  // namespace

bool SignProgram(const SigningRequest& request, const fs::path& in, const fs::path& out,
                 std::string* error) {
  std::vector<std::string> args = {"osslsigncode",      "sign", "-pkcs12",
                                   request.certificate, "-h",   "sha256"};
  std::string password;
  if (!request.passwordFile.empty()) {
    args.insert(args.end(), {"-readpass", request.passwordFile});
  } else if (!request.passwordVariable.empty()) {
    const char* value = std::getenv(request.passwordVariable.c_str());
    if (!value) {
      *error = "la variable d'environnement " + request.passwordVariable + " n'est pas définie";
      return false;
    }
    password = value;
    // By name: osslsigncode reads a password file by opening it.
    args.insert(args.end(), {"-readpass", "/dev/stdin"});
  }
  if (!request.timestampUrl.empty()) args.insert(args.end(), {"-ts", request.timestampUrl});
  args.insert(args.end(), {"-in", Utf8FromPath(in), "-out", Utf8FromPath(out)});
  std::string report;
  const int status = RunProgramWith(args, password, &report);
  if (status == 0) return true;
  *error = status < 0 ? "osslsigncode introuvable (scripts/deps.sh l'installe)"
                      : "osslsigncode n'a pas pu signer : " + Reason(report);
  return false;
}

SignatureCheck CheckSignature(const fs::path& program) {
  std::string report;
  const int status =
      RunProgramWith({"osslsigncode", "verify", "-in", Utf8FromPath(program)}, "", &report);
  if (status < 0) return {SignatureState::Unchecked, ""};
  if (report.find("No signature found") != std::string::npos) return {SignatureState::Missing, ""};
  // One pair per signature, nested ones included: what was signed and what the file is now.
  const std::vector<std::string> whenSigned = Values(report, "Current message digest");
  const std::vector<std::string> now = Values(report, "Calculated message digest");
  if (whenSigned.empty() || whenSigned.size() != now.size())
    return {SignatureState::Invalid, Reason(report)};
  for (std::size_t i = 0; i < now.size(); ++i)
    if (whenSigned[i] != now[i]) return {SignatureState::Invalid, "empreinte différente"};
  return {SignatureState::Matching, ""};
}
