#pragma once
// Starts a program with an argument vector (no shell between) and waits for it.
#include <string>
#include <vector>

// The program's exit status; -1 when it could not be started or did not exit normally. Its
// standard output goes to outputFile when one is given.
int RunProgram(const std::vector<std::string>& argv, const std::string& outputFile = "");
