// The one failure of the catalogue reader that a program can meet: its own
// file does not carry the catalogue it needs. The program frame catches
// CatalogueError, shows what() (it names the program file and the section)
// and stops the program; nothing else is expected to handle it.
#pragma once

#include <stdexcept>
#include <string>

namespace hal::catalogue {

class CatalogueError : public std::runtime_error {
 public:
  enum class Kind {
    kUnknownImage,      // the file is neither an ELF nor an MZ program
    kEndBeforeEndLine,  // the file ends before the "ENDOFILE" line
    kMissingSection,    // a wanted section has no header line
    kSectionPastEnd,    // a section's counts run past the end of the catalogue
    kBadSection,        // a section's counts do not fit its lines
  };

  CatalogueError(Kind kind, std::string programFile, std::string section, const std::string& message)
      : std::runtime_error(message),
        kind_(kind), programFile_(std::move(programFile)), section_(std::move(section)) {}

  Kind kind() const { return kind_; }
  const std::string& programFile() const { return programFile_; }
  // The four-letter section name; "" when no one section is concerned.
  const std::string& section() const { return section_; }

 private:
  Kind kind_;
  std::string programFile_;
  std::string section_;
};

}  // namespace hal::catalogue
