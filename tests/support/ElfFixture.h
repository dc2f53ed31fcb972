#pragma once
// A small x86-64 ELF program's headers, as a linker writes them: the libraries it needs and the
// symbol versions it needs of each. Nothing in it runs; it is read, never started.
#include <string>
#include <vector>

#include "support/ElfNeeds.h"

std::string ElfNeeding(const std::vector<std::string>& libraries,
                       const std::vector<VersionNeed>& versions);
