// Build tool for text catalogues.
//
//   hal_catalogue_tool check CATALOGUE [--columns 75|76]
//   hal_catalogue_tool append PROGRAM CATALOGUE [--columns 75|76]
//
// "check" refuses a catalogue source whose lines are not 79 characters plus
// CR LF or whose text passes the column the program reads. "append" checks
// the same, then appends the catalogue behind the program's image (the
// program file must end where its image ends: nothing appended yet) and
// reads it back with the program's own reader. Faults are printed as
// FILE:LINE: error: ... and give exit status 1; a refused program file is
// removed, so that the next build links it again.
#include <exception>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "lib/catalogue/catalogue.h"
#include "lib/catalogue/catalogue_line.h"
#include "lib/catalogue/program_image.h"

namespace {

namespace fs = std::filesystem;
using hal::catalogue::BytesSource;

bool ReadWholeFile(const std::string& path, std::string& bytes) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return false;
  bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  return !in.bad();
}

int Usage() {
  std::cerr << "usage: hal_catalogue_tool check CATALOGUE [--columns 75|76]\n"
               "       hal_catalogue_tool append PROGRAM CATALOGUE [--columns 75|76]\n";
  return 2;
}

// Prints the catalogue's faults; true when there were none.
bool CheckSource(const std::string& path, const std::string& source, int columns) {
  const auto problems = hal::catalogue::CheckCatalogueSource(source, columns);
  for (const auto& p : problems) std::cerr << path << ":" << p.line << ": error: " << p.what << "\n";
  return problems.empty();
}

int Refuse(const std::string& program, const std::string& message) {
  std::cerr << program << ": error: " << message << "\n";
  std::error_code ignored;
  fs::remove(program, ignored);
  return 1;
}

int Append(const std::string& program, const std::string& cataloguePath, const std::string& source,
           int columns) {
  std::string image;
  if (!ReadWholeFile(program, image)) return Refuse(program, "cannot read the program file");
  BytesSource probe(image);
  const auto end = hal::catalogue::ProgramImageEnd(probe);
  if (!end) return Refuse(program, "neither an ELF nor an MZ program file");
  if (*end != image.size())
    return Refuse(program, "the file does not end where its image ends (" + std::to_string(*end) + " of " +
                               std::to_string(image.size()) + " bytes): it already carries data behind its image");
  std::string withCatalogue = image + source;
  try {
    hal::catalogue::Catalogue readBack(std::make_unique<BytesSource>(withCatalogue), program, columns);
  } catch (const std::exception& e) {
    return Refuse(program, std::string("catalogue ") + cataloguePath + " does not read back: " + e.what());
  }

  const std::string temp = program + ".catalogue-tmp";
  {
    std::ofstream out(temp, std::ios::binary | std::ios::trunc);
    out.write(withCatalogue.data(), static_cast<std::streamsize>(withCatalogue.size()));
    out.close();
    if (!out) {
      std::error_code ignored;
      fs::remove(temp, ignored);
      return Refuse(program, "cannot write " + temp);
    }
  }
  std::error_code ec;
  fs::permissions(temp, fs::status(program).permissions(), ec);
  if (!ec) fs::rename(temp, program, ec);
  if (ec) {
    fs::remove(temp, ec);
    return Refuse(program, "cannot replace the program file");
  }
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  std::vector<std::string> args(argv + 1, argv + argc);
  int columns = hal::catalogue::kDefaultColumns;
  for (size_t i = 0; i < args.size(); ++i) {
    if (args[i] != "--columns") continue;
    if (i + 1 >= args.size() || (args[i + 1] != "75" && args[i + 1] != "76")) return Usage();
    columns = std::stoi(args[i + 1]);
    args.erase(args.begin() + static_cast<std::ptrdiff_t>(i), args.begin() + static_cast<std::ptrdiff_t>(i) + 2);
    break;
  }
  if (args.empty()) return Usage();
  const bool append = args[0] == "append";
  if (!(args[0] == "check" && args.size() == 2) && !(append && args.size() == 3)) return Usage();

  const std::string cataloguePath = args.back();
  std::string source;
  if (!ReadWholeFile(cataloguePath, source)) {
    std::cerr << cataloguePath << ": error: cannot read the catalogue\n";
    if (append) Refuse(args[1], "its catalogue cannot be read");
    return 1;
  }
  if (!CheckSource(cataloguePath, source, columns)) {
    if (append) Refuse(args[1], "refused: its catalogue " + cataloguePath + " is faulty");
    return 1;
  }
  return append ? Append(args[1], cataloguePath, source, columns) : 0;
}
