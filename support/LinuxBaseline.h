#pragma once
// What every x86-64 Linux desktop the medium's launcher is made for offers a program: a C library
// of version 2.31 or later, and the libraries of a GTK 3 desktop. Anything else a launcher needs
// may be missing on the customer's machine, and then it does not even show an error.
#include <string>
#include <string_view>
#include <vector>

#include "support/ElfNeeds.h"

// "libc.so.6", "libX11.so.6", ... as the README lists them.
const std::vector<std::string_view>& DesktopLibraries();
// What of needs lies outside, each named as the loader would complain of it: "libSDL2-2.0.so.0",
// "GLIBC_2.34 (libc.so.6)". Empty when the program starts on every such desktop.
std::vector<std::string> OutsideBaseline(const ElfNeeds& needs);
