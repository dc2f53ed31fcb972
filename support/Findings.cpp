/*
 * Turns a list of findings into text lines or a JSON document, both in list order, and tells
 * whether a level occurs in it.
 */
#include "support/Findings.h"

#include <algorithm>
#include <cstdio>

namespace {

bool Has(const Findings& findings, Level level) {
  return std::any_of(findings.begin(), findings.end(),
                     [&](const Finding& f) { return f.level == level; });
}

// Quotes s as a JSON string. Bytes from 0x80 up pass through unchanged, so UTF-8 text stays as it
// is.
std::string Json(const std::string& s) {
  std::string out = "\"";
  for (const char c : s) {
    if (c == '"' || c == '\\') {
      out += '\\';
      out += c;
    } else if (static_cast<unsigned char>(c) < 0x20) {
      char escaped[8];
      std::snprintf(escaped, sizeof escaped, "\\u%04x", static_cast<unsigned char>(c));
      out += escaped;
    } else {
      out += c;
    }
  }
  return out + "\"";
}

}  // namespace

bool HasErrors(const Findings& findings) {
  return Has(findings, Level::Error);
}

bool HasWarnings(const Findings& findings) {
  return Has(findings, Level::Warning);
}

std::string FindingsAsText(const Findings& findings) {
  std::string text;
  for (const Finding& f : findings) {
    // Empty parts bring no separator: section A, key B and file c.bmp give "[A] B, c.bmp", while
    // the file alone gives "c.bmp".
    std::string where;
    if (!f.section.empty()) where += "[" + f.section + "]";
    if (!f.key.empty()) where += (where.empty() ? "" : " ") + f.key;
    if (!f.file.empty()) where += (where.empty() ? "" : ", ") + f.file;
    text += std::string(f.level == Level::Error ? "erreur: " : "avertissement: ") + where +
            (where.empty() ? "" : " : ") + f.message + " (" + f.code + ")\n";
  }
  return text;
}

std::string FindingsAsJson(const Findings& findings) {
  std::string json = "{\"findings\": [";
  for (std::size_t i = 0; i < findings.size(); ++i) {
    const Finding& f = findings[i];
    // The comma goes before each item but the first, so none trails after the last.
    json += std::string(i ? ",\n  " : "\n  ") +
            "{\"level\": " + Json(f.level == Level::Error ? "error" : "warning") +
            ", \"code\": " + Json(f.code) + ", \"section\": " + Json(f.section) +
            ", \"key\": " + Json(f.key) + ", \"file\": " + Json(f.file) +
            ", \"message\": " + Json(f.message) + "}";
  }
  return json + (findings.empty() ? "]}\n" : "\n]}\n");
}
