#pragma once
// What checking a medium found: each finding with its level, a stable code for scripts, where
// it is (section, key, file) and what the launcher will do because of it, in French.
#include <string>
#include <vector>

enum class Level { Error, Warning };

struct Finding {
  Level level;
  std::string code, section, key, file, message;
};

using Findings = std::vector<Finding>;

bool HasErrors(const Findings& findings);
bool HasWarnings(const Findings& findings);

// "erreur: [Section] Clé, fichier : message (code)", one finding per line.
std::string FindingsAsText(const Findings& findings);
// {"findings": [{"level": "error"|"warning", "code", "section", "key", "file", "message"}]}
std::string FindingsAsJson(const Findings& findings);
