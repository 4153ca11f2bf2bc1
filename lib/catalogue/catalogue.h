// The text catalogue reader. A catalogue is appended behind a program's
// image; opening it locates it from the file's header, scans it once up to
// "ENDOFILE" and remembers where every section starts, so that a program
// can load a section at start-up or later. All failures are CatalogueError.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "lib/catalogue/byte_source.h"
#include "lib/catalogue/catalogue_error.h"
#include "lib/catalogue/catalogue_line.h"
#include "lib/common/field_modes.h"

namespace hal::catalogue {

// One line of the field-parameter sections (DBPM, DTPM: 12 items; DFPM,
// DBP1-DBP3: 13 items): the first nine items are the field editor's
// numeric arguments in its order, the flags and modes read from their numbers.
struct FieldLine {
  int row = 0;
  int column = 0;
  int maxLength = 0;
  bool upperCase = false;
  bool numeric = false;
  bool yesNo = false;
  Masking masking = Masking::kShown;
  ExitKeys exitKeys = ExitKeys::kIgnored;
  int displayWidth = 0;
  std::string valueType;     // "I" 2-byte integer, "S" single, "D" double, "" text
  std::string format;        // a print picture or ""
  std::string defaultValue;
  std::string helpText;      // item 1 of the help line behind it; "" when none
};

class Catalogue {
 public:
  // Locates the catalogue in `file` and scans it. `programFile` names the
  // file in messages; `columns` is 75, or 76 for the programs that read 76.
  Catalogue(std::unique_ptr<ByteSource> file, std::string programFile,
            int columns = kDefaultColumns);

  const std::string& ProgramFile() const { return programFile_; }
  int Columns() const { return columns_; }
  bool Has(std::string_view section) const;
  // Stops (kMissingSection) at the first of `sections` that is not there.
  void Require(const std::vector<std::string>& sections) const;

  // The header's counts, each rounded to a whole number (halves to even).
  std::vector<int> Counts(std::string_view section) const;
  // The `count` lines behind the header as the program sees them (the
  // first 75 or 76 characters); Lines(section) takes the first count.
  std::vector<std::string> Lines(std::string_view section, int count) const;
  std::vector<std::string> Lines(std::string_view section) const;

  // Item 1 of each of the n lines (MESS: message i is element i - 1; also
  // HEAD, DMNU, EXP1-EXP5, DISP, DSRP, DTYP when written one text a line).
  std::vector<std::string> Texts(std::string_view section) const;
  // The parameter-screen prompts of a DSPC section: rows elements, an
  // empty element for each "+" flag behind its prompt.
  std::vector<std::string> Prompts(std::string_view section) const;
  // Items 1 to n of the one line behind the header, as whole numbers
  // (DLOC, DTAB, DTB1-DTB3).
  std::vector<int> Numbers(std::string_view section) const;
  // r lines of c items each (DMTH: month names).
  std::vector<std::vector<std::string>> TextTable(std::string_view section) const;
  // n field lines of 12 items (DBPM, DTPM).
  std::vector<FieldLine> FieldLines(std::string_view section) const;
  // n field lines of 13 items (DFPM, DBP1-DBP3); a line whose item 13 is
  // "+" is followed by its help line, which n does not count.
  std::vector<FieldLine> FieldLinesWithHelp(std::string_view section) const;

 private:
  uint64_t HeaderPosition(std::string_view section) const;
  std::string LineAt(uint64_t pos, std::string_view section) const;
  std::string CountsText(std::string_view section) const;
  int Count(std::string_view section, int k) const;
  [[noreturn]] void Fail(CatalogueError::Kind kind, std::string_view section,
                         const std::string& message) const;
  [[noreturn]] void PastEnd(std::string_view section) const;
  FieldLine ParseFieldLine(const std::string& line) const;

  std::unique_ptr<ByteSource> file_;
  std::string programFile_;
  int columns_;
  uint64_t endLine_ = 0;                      // position of the "ENDOFILE" line
  std::map<std::string, uint64_t, std::less<>> headers_;  // section -> header position
};

// A whole number from a catalogue item: its numeric value rounded to a
// whole number with halves to the even neighbour.
int WholeNumber(const std::string& item);

}  // namespace hal::catalogue
