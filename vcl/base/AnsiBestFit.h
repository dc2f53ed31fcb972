#pragma once
// What Windows' conversion to its ANSI code page (Windows-1252) writes for a character the code
// page lacks: a look-alike of the code page where it has one (Ω -> O, ā -> a, ł -> l, ≤ -> =),
// as the system's "best fit" does.
#include <optional>

// The byte of the look-alike; nullopt where there is none (CJK, most symbols), which the
// conversion writes as '?'.
std::optional<unsigned char> AnsiBestFit(char32_t cp);
