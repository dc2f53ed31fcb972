#pragma once
// Authenticode signatures of Windows programs, made and checked with osslsigncode (installed by
// scripts/deps.sh), started with an argument vector, never through a shell.
#include <filesystem>
#include <string>

// The author's certificate and where its password comes from: never the command line, which
// every user of the machine can read while the program runs.
struct SigningRequest {
  std::string certificate;       // a PKCS #12 file (.pfx); empty: nothing is signed
  std::string passwordFile;      // its first line is the password
  std::string passwordVariable;  // an environment variable holding it
  std::string timestampUrl;      // an RFC 3161 time-stamp server, when given
};

// Signs `in` into `out` with SHA-256, time-stamped when a server is given; false, with what went
// wrong in *error, otherwise.
bool SignProgram(const SigningRequest& request, const std::filesystem::path& in,
                 const std::filesystem::path& out, std::string* error);

enum class SignatureState {
  Missing,
  Matching,   // the program is the one that was signed
  Invalid,    // changed since, or a signature that cannot be read
  Unchecked,  // osslsigncode could not be started
};

struct SignatureCheck {
  SignatureState state;
  std::string detail;  // what osslsigncode said of an invalid one
};

// Whether the program still is what its signer signed. Whether Windows trusts the signer is for
// the system's own authorities to say, which are not this machine's.
SignatureCheck CheckSignature(const std::filesystem::path& program);
