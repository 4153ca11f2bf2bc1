// CATTEST: a program built with the test catalogue appended. It reads the
// catalogue from its own file and prints what it loaded, one item a line;
// given section names as arguments, it wants those instead and prints the
// message that stops it when one is missing (exit status 3).
#include <iostream>
#include <string>
#include <vector>

#include "lib/catalogue/program_catalogue.h"
#include "platform/files/file_numbers.h"

namespace {

int Run(int argc, char** argv) {
  using namespace hal::catalogue;
  std::vector<std::string> wanted(argv + 1, argv + argc);
  const bool everything = wanted.empty();
  if (everything) wanted = {"MESS", "DSPC", "DLOC", "DMTH", "DFPM", "DBPM"};
  try {
    const Catalogue& cat = OpenProgramCatalogue(wanted, HAL_CATALOGUE_COLUMNS);
    if (!everything) return 0;
    for (const std::string& text : cat.Texts("MESS")) std::cout << "MESS " << text << "\n";
    for (const std::string& prompt : cat.Prompts("DSPC")) std::cout << "DSPC " << prompt << "\n";
    for (int number : cat.Numbers("DLOC")) std::cout << "DLOC " << number << "\n";
    for (const auto& row : cat.TextTable("DMTH"))
      for (const std::string& month : row) std::cout << "DMTH " << month << "\n";
    for (const FieldLine& f : cat.FieldLinesWithHelp("DFPM"))
      std::cout << "DFPM " << f.row << "," << f.column << " " << f.format << " " << f.helpText << "\n";
    for (const FieldLine& f : cat.FieldLines("DBPM"))
      std::cout << "DBPM " << f.row << "," << f.column << " " << f.valueType << "\n";
  } catch (const CatalogueError& e) {
    std::cout << e.what() << "\n";
    return 3;
  }
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  const int status = Run(argc, argv);
  // Programs close their files before they end.
  hal::files::CloseEveryFile();
  return status;
}
