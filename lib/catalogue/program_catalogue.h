// The running program's own catalogue, read on file number 98.
//
// At start-up a program that has a catalogue calls OpenProgramCatalogue
// with the sections it needs; it opens the program's own file as file 98,
// scans the catalogue and stops at once (CatalogueError) when one of them
// is missing. The file stays open for the rest of the run (CloseAllFiles in
// mode "N" leaves it open), so that sections can also be loaded later
// through ProgramCatalogue(). A program without a catalogue never calls it.
//
// CatalogueError is meant to end the program: the frame shows what() (it
// names the program file and the section) and stops. Reads after file 98
// was closed fail with DosError 52, as any read of a closed file does.
#pragma once

#include <string>
#include <vector>

#include "lib/catalogue/catalogue.h"

namespace hal::catalogue {

inline constexpr int kCatalogueFileNumber = 98;

// Opens the running program's own executable.
const Catalogue& OpenProgramCatalogue(const std::vector<std::string>& wanted,
                                      int columns = kDefaultColumns);
// Opens the program file `path` (a host path).
const Catalogue& OpenProgramCatalogue(const std::string& path, const std::vector<std::string>& wanted,
                                      int columns = kDefaultColumns);

// The catalogue opened last; CatalogueError when none was opened.
const Catalogue& ProgramCatalogue();

}  // namespace hal::catalogue
