#pragma once
// The ANSI code page of a French Windows (Windows-1252) and its case rules, for text read from
// files written on Windows. Strings inside the program are UTF-8.
#include <string>
#include <string_view>

// Every byte has a character: the five bytes Windows-1252 leaves undefined (0x81, 0x8D, 0x8F,
// 0x90, 0x9D) become the control characters U+0081 etc., as Windows converts them.
std::string AnsiToUtf8(std::string_view ansi);

// Characters outside the code page, and malformed UTF-8, become '?'.
std::string Utf8ToAnsi(std::string_view utf8);

// As Windows converts text to the code page: a character outside it becomes its look-alike
// where the code page has one (AnsiBestFit.h), '?' otherwise.
std::string Utf8ToAnsiBestFit(std::string_view utf8);

// Upper case by the code page's rules (é -> É, ÿ -> Ÿ, œ -> Œ; µ and ß have no capital there);
// characters outside the code page are left as they are.
std::string AnsiUpperCase(std::string_view utf8);

// Equal without regard to case, by the rules above.
bool AnsiSameText(std::string_view a, std::string_view b);

// The same rules on a byte of the code page itself.
char AnsiUpperChar(char ansi);
