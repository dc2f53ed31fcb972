#pragma once
// What a launcher reads from the medium before its first page, after its program: the catalogue,
// then each product row's icon in the catalogue's order, each file once. The disc image lays these
// out one after another, so that a drive reads them in one sweep instead of a seek each.
#include <filesystem>
#include <string>
#include <vector>

// Relative to the medium's root, "/" separated and spelt as the medium spells them; files the
// catalogue names but the medium lacks are left out.
std::vector<std::string> CatalogueStartFiles(const std::filesystem::path& root);
