#pragma once
// The three commands of the medium author's tool, from the command line's words to the exit
// status: 0 fine, 1 errors found or refused, 2 cannot run (usage, no such folder).
#include <iosfwd>
#include <string>
#include <vector>

int RunSupport(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);
