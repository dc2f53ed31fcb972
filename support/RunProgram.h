#pragma once
// Starts a program with an argument vector (no shell between) and waits for it.
#include <string>
#include <vector>

// The program's exit status; -1 when it could not be started or did not exit normally. Its
// standard output goes to outputFile when one is given.
int RunProgram(const std::vector<std::string>& argv, const std::string& outputFile = "");

// The same, with input written to the program's standard input (a secret never put in its
// arguments, which every user of the machine can read) and what it writes to its standard
// output and error, together, into *output.
int RunProgramWith(const std::vector<std::string>& argv, const std::string& input,
                   std::string* output);
