#pragma once
// The programs a medium carries, told by their first bytes as the systems that run them tell
// them, whatever their names and permissions say.
#include <filesystem>
#include <vector>

enum class ProgramKind { Linux, Windows };

// Paths relative to the medium's root, sorted.
std::vector<std::filesystem::path> ProgramsOnMedium(const std::filesystem::path& root,
                                                    ProgramKind kind);
