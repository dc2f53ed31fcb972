#pragma once
// The checks of a medium, each adding what it finds. They use the launcher's own reading of the
// catalogue, its picture loader and its window, so that what they say is what it will do.
#include <filesystem>
#include <string>

#include "support/Findings.h"

// The program files at the root.
void CheckLauncherPresent(const std::filesystem::path& root, Findings& out);
// The Linux launcher needs only what every desktop it is made for offers.
void CheckLinuxLauncher(const std::filesystem::path& root, Findings& out);
// Every Windows program of the medium signed, and still what was signed.
void CheckWindowsSignatures(const std::filesystem::path& root, Findings& out);
// The catalogue file, its sections and the files its entries name.
void CheckCatalogue(const std::filesystem::path& root, Findings& out);
// A target relative to the launcher's folder, as the launcher composes it.
void CheckTarget(const std::filesystem::path& root, const std::string& section,
                 const std::string& key, const std::string& target, Findings& out);
// A product's icon, loaded as the launcher loads it.
void CheckIcon(const std::filesystem::path& root, const std::string& section,
               const std::string& icon, Findings& out);
// The rows that fall below the software page's return button on common screens.
void CheckRowsOnScreen(const std::filesystem::path& root, Findings& out);

// Everything above, in that order.
Findings VerifyMedium(const std::filesystem::path& root);
