/*
 * Holds one catalogue for the whole process in a function-local static, reading its bytes through
 * file number 98. Both ways of opening meet in OpenCatalogue, which replaces what was there, and
 * ProgramCatalogue hands out the result. Opening again destroys the old object, so references
 * given out before must not be used afterwards.
 */
#include "lib/catalogue/program_catalogue.h"

#include <memory>
#include <optional>

#include "platform/files/file_numbers.h"
#include "platform/files/own_program.h"

namespace hal::catalogue {
namespace {

// Reads file 98 through the file-number table at each use, so that a
// program that closed it meets the closed file's error, as it would have.
class CatalogueFileSource : public ByteSource {
 public:
  uint64_t Size() override {
    return static_cast<uint64_t>(files::BinaryNumber(kCatalogueFileNumber).LengthBytes());
  }
  std::string ReadAt(uint64_t pos, size_t count) override {
    return files::BinaryNumber(kCatalogueFileNumber).ReadAt(static_cast<int64_t>(pos), count);
  }
};

std::optional<Catalogue>& Current() {
  static std::optional<Catalogue> current;
  return current;
}

const Catalogue& OpenCatalogue(const std::string& openPath, const std::string& name,
                               const std::vector<std::string>& wanted, int columns) {
  // The old catalogue goes first: its source reads by file number, not by path, and would
  // otherwise read the new file.
  Current().reset();
  files::CloseNumber(kCatalogueFileNumber);
  files::OpenBinaryHostNumber(kCatalogueFileNumber, openPath);
  Current().emplace(std::make_unique<CatalogueFileSource>(), name, columns);
  // Runs once the catalogue is stored, so a missing section throws but leaves it reachable through
  // ProgramCatalogue.
  Current()->Require(wanted);
  return *Current();
}

}  // namespace

const Catalogue& OpenProgramCatalogue(const std::string& path, const std::vector<std::string>& wanted,
                                      int columns) {
  return OpenCatalogue(path, path, wanted, columns);
}

const Catalogue& OpenProgramCatalogue(const std::vector<std::string>& wanted, int columns) {
  return OpenCatalogue(files::RunningProgramFile(), files::RunningProgramPath(), wanted, columns);
}

const Catalogue& ProgramCatalogue() {
  if (!Current())
    throw CatalogueError(CatalogueError::Kind::kMissingSection, "", "",
                         "No catalogue has been opened for this program.");
  return *Current();
}

}  // namespace hal::catalogue
