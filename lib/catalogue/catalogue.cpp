/*
 * Finds the text sections behind a program's image and turns their lines into counts, texts,
 * numbers and field definitions. The constructor scans the lines once and keeps only the position
 * of each section header and of the end line. Later calls read the file again, so the byte source
 * has to stay readable for as long as the object lives. A query goes from the header position to
 * LineAt, which cuts out one fixed-length line, then to GetField for an item and WholeNumber for a
 * numeric one. Counts in a header are checked against what the section can hold before they size a
 * result, and a failed check throws through Fail.
 */
#include "lib/catalogue/catalogue.h"

#include <algorithm>
#include <limits>

#include "lib/catalogue/program_image.h"
#include "lib/common/catalogue_items.h"
#include "lib/common/flags.h"
#include "platform/runtime/conversions.h"

namespace hal::catalogue {

// Values outside the range of int are clamped, since casting them would be undefined. The first
// test is negated so that a NaN also takes the minimum. "2.5" gives 2 and "3.5" gives 4.
int WholeNumber(const std::string& item) {
  const double value = runtime::RoundHalfEven(runtime::Val(item));
  if (!(value >= std::numeric_limits<int>::min())) return std::numeric_limits<int>::min();
  if (value > std::numeric_limits<int>::max()) return std::numeric_limits<int>::max();
  return static_cast<int>(value);
}

// Any column count but 76 falls back to the default.
Catalogue::Catalogue(std::unique_ptr<ByteSource> file, std::string programFile, int columns)
    : file_(std::move(file)), programFile_(std::move(programFile)),
      columns_(columns == 76 ? 76 : kDefaultColumns) {
  const std::optional<uint64_t> start = ProgramImageEnd(*file_);
  if (!start)
    Fail(CatalogueError::Kind::kUnknownImage, "",
         "Program file " + programFile_ + " is neither an ELF nor an MZ program: its catalogue cannot be found.");
  const uint64_t size = file_->Size();
  // Lines are found by stepping a fixed kLineBytes from the end of the image, so one byte too many
  // or too few in the catalogue would shift every later line.
  for (uint64_t pos = *start;; pos += kLineBytes) {
    const std::string raw = pos < size ? file_->ReadAt(pos, kLineBytes) : std::string();
    if (raw.empty())
      Fail(CatalogueError::Kind::kEndBeforeEndLine, "",
           "Program file " + programFile_ + " ends before the catalogue's ENDOFILE line.");
    const std::string line = LineText(raw, columns_);
    const std::string_view text = WithoutTrailingBlanks(line);
    if (IsEndLine(text)) {
      endLine_ = pos;
      break;
    }
    // If a section name occurs twice, the later header replaces the earlier one. Every stored
    // position lies before endLine_, which Lines relies on when it subtracts.
    if (auto name = HeaderName(text)) headers_[*name] = pos;
  }
}

bool Catalogue::Has(std::string_view section) const { return headers_.find(section) != headers_.end(); }

void Catalogue::Require(const std::vector<std::string>& sections) const {
  // The position is dropped; the call is made for the exception it throws on a missing section.
  for (const std::string& section : sections) HeaderPosition(section);
}

// Never returns. Callers depend on that: HeaderPosition would otherwise dereference the end
// iterator.
void Catalogue::Fail(CatalogueError::Kind kind, std::string_view section, const std::string& message) const {
  throw CatalogueError(kind, programFile_, std::string(section), message);
}

uint64_t Catalogue::HeaderPosition(std::string_view section) const {
  auto it = headers_.find(section);
  if (it == headers_.end())
    Fail(CatalogueError::Kind::kMissingSection, section,
         "The catalogue of program file " + programFile_ + " has no section " + std::string(section) + ".");
  return it->second;
}

void Catalogue::PastEnd(std::string_view section) const {
  Fail(CatalogueError::Kind::kSectionPastEnd, section,
       "Section " + std::string(section) + " runs past the end of the catalogue of program file " +
           programFile_ + ".");
}

std::string Catalogue::LineAt(uint64_t pos, std::string_view section) const {
  // The end line and whatever follows it are never handed out as section content.
  if (pos >= endLine_) PastEnd(section);
  return LineText(file_->ReadAt(pos, kLineBytes), columns_);
}

std::string Catalogue::CountsText(std::string_view section) const {
  const std::string header = LineAt(HeaderPosition(section), section);
  // The counts start after the first 7 characters. The min keeps substr from throwing on a shorter
  // header, which then yields an empty text.
  return std::string(WithoutTrailingBlanks(std::string_view(header).substr(std::min<size_t>(7, header.size()))));
}

int Catalogue::Count(std::string_view section, int k) const { return WholeNumber(GetField(CountsText(section), k)); }

std::vector<int> Catalogue::Counts(std::string_view section) const {
  const std::string counts = CountsText(section);
  // One count more than there are semicolons: "12;3" gives two, and a header with no counts still
  // gives one element.
  const auto n = static_cast<int>(std::count(counts.begin(), counts.end(), ';')) + 1;
  std::vector<int> result;
  for (int k = 1; k <= n; ++k) result.push_back(WholeNumber(GetField(counts, k)));
  return result;
}

std::vector<std::string> Catalogue::Lines(std::string_view section, int count) const {
  // Looked up before the count is tested, so a missing section fails even when no lines are asked
  // for.
  const uint64_t header = HeaderPosition(section);
  std::vector<std::string> lines;
  if (count <= 0) return lines;
  const uint64_t available = (endLine_ - header) / kLineBytes - 1;
  if (static_cast<uint64_t>(count) > available) PastEnd(section);
  lines.reserve(static_cast<size_t>(count));
  for (int i = 1; i <= count; ++i) lines.push_back(LineAt(header + kLineBytes * static_cast<uint64_t>(i), section));
  return lines;
}

std::vector<std::string> Catalogue::Lines(std::string_view section) const {
  return Lines(section, Count(section, 1));
}

std::vector<std::string> Catalogue::Texts(std::string_view section) const {
  std::vector<std::string> texts;
  for (const std::string& line : Lines(section)) texts.push_back(GetField(line, 1));
  return texts;
}

std::vector<std::string> Catalogue::Prompts(std::string_view section) const {
  const int n = Count(section, 1);
  const int rows = Count(section, 2);
  const std::vector<std::string> lines = Lines(section, n);
  // Each prompt takes one row, or two with its "+": more rows than that
  // cannot be meant.
  if (rows > 2 * static_cast<int64_t>(lines.size()))
    Fail(CatalogueError::Kind::kBadSection, section,
         "Section " + std::string(section) + " of program file " + programFile_ +
             " counts more rows than its prompts can fill.");
  // Sized from the header, so rows the prompts do not fill stay empty at the end. With 3 rows and
  // two prompts A and B, A flagged "+", the result is A, empty, B.
  std::vector<std::string> prompts(static_cast<size_t>(std::max(rows, 0)));
  int counter = 0;
  auto place = [&](std::string text) {
    // Guards the write below. It also catches a zero or negative row count when there is a prompt
    // to place.
    if (++counter > rows)
      Fail(CatalogueError::Kind::kBadSection, section,
           "Section " + std::string(section) + " of program file " + programFile_ +
               " has more rows than its header counts.");
    prompts[static_cast<size_t>(counter - 1)] = std::move(text);
  };
  for (const std::string& line : lines) {
    place(GetField(line, 1));
    if (GetField(line, 2) == "+") place("");
  }
  return prompts;
}

std::vector<int> Catalogue::Numbers(std::string_view section) const {
  const int n = Count(section, 1);
  std::vector<int> numbers;
  if (n <= 0) return numbers;
  if (n > columns_)  // more numbers than a line can hold
    Fail(CatalogueError::Kind::kBadSection, section,
         "Section " + std::string(section) + " of program file " + programFile_ + " counts more numbers than its line holds.");
  // One line is read however large n is, as all the numbers share it.
  const std::string line = Lines(section, 1).front();
  for (int k = 1; k <= n; ++k) numbers.push_back(WholeNumber(GetField(line, k)));
  return numbers;
}

std::vector<std::vector<std::string>> Catalogue::TextTable(std::string_view section) const {
  const int columnsPerLine = Count(section, 2);
  // Bounds the inner loop before any line is loaded. A count of zero or less passes and gives rows
  // without texts.
  if (columnsPerLine > columns_)
    Fail(CatalogueError::Kind::kBadSection, section,
         "Section " + std::string(section) + " of program file " + programFile_ + " counts more texts than its lines hold.");
  std::vector<std::vector<std::string>> table;
  for (const std::string& line : Lines(section)) {
    std::vector<std::string>& row = table.emplace_back();
    for (int k = 1; k <= columnsPerLine; ++k) row.push_back(GetField(line, k));
  }
  return table;
}

// Reads items 1 to 12 only. helpText stays empty here because it sits on a line of its own, which
// FieldLinesWithHelp fetches.
FieldLine Catalogue::ParseFieldLine(const std::string& line) const {
  FieldLine f;
  const auto number = [&line](int k) { return WholeNumber(GetField(line, k)); };
  f.row = number(1);
  f.column = number(2);
  f.maxLength = number(3);
  f.upperCase = IsSet(number(4));
  f.numeric = IsSet(number(5));
  f.yesNo = IsSet(number(6));
  f.masking = MaskingOf(number(7));
  f.exitKeys = ExitKeysOf(number(8));
  f.displayWidth = number(9);
  f.valueType = GetField(line, 10);
  f.format = GetField(line, 11);
  f.defaultValue = GetField(line, 12);
  return f;
}

std::vector<FieldLine> Catalogue::FieldLines(std::string_view section) const {
  std::vector<FieldLine> fields;
  for (const std::string& line : Lines(section)) fields.push_back(ParseFieldLine(line));
  return fields;
}

std::vector<FieldLine> Catalogue::FieldLinesWithHelp(std::string_view section) const {
  const int n = Count(section, 1);
  // Lines cannot be used here, because help lines stand between the field lines and n leaves them
  // out. With n = 2 and a "+" on the first field, three lines are read: field, help, field. LineAt
  // checks each position, so a count that is too large ends in an exception at the end line.
  uint64_t pos = HeaderPosition(section) + kLineBytes;
  std::vector<FieldLine> fields;
  for (int i = 1; i <= n; ++i) {
    const std::string line = LineAt(pos, section);
    pos += kLineBytes;
    FieldLine& f = fields.emplace_back(ParseFieldLine(line));
    if (GetField(line, 13) == "+") {
      f.helpText = GetField(LineAt(pos, section), 1);
      pos += kLineBytes;
    }
  }
  return fields;
}

}  // namespace hal::catalogue
