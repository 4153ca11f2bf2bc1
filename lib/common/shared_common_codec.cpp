/*
 * Turns a SharedCommon into a block of bytes and back, and into editable Name=value text and back.
 * One table of member pointers drives both forms: encoding, decoding and printing walk it in
 * order, with std::visit choosing the step for each member's type, while setting by name looks up
 * a single entry. The bytes carry no names or type tags, so writer and reader agree only because
 * they walk the same table. Undecodable input ends in BadSharedBlock, values too big for the
 * layout in a standard exception, and bad settings text in a returned message.
 */
#include "lib/common/shared_common_codec.h"

#include <charconv>
#include <cmath>
#include <limits>

#include "platform/core/bytes.h"

namespace hal {

namespace {

using S = SharedCommon;

// The array has five bytes, the last its closing NUL, so its users pass the length 4 explicitly.
constexpr char kMarker[] = "HSCB";
constexpr size_t kMaxText = 0xFFFF;

// The order of these rows is the order of the bytes; the codec does not read the number. Moving a
// row or changing the type of its field changes the layout. kSharedCommonMemberCount must match
// the number of rows, because the block's count is written and checked from that constant and not
// from the vector. The names are the keys of the text form, so after a renaming, settings lines
// with the old name are unknown.
std::vector<SharedMember> BuildMembers() {
  return {
      {1, "ProgramSuffix", &S::ProgramSuffix},
      {2, "Reserved2", &S::Reserved2},
      {3, "MarketCode", &S::MarketCode},
      {4, "CloseMode", &S::CloseMode},
      {5, "Reserved5", &S::Reserved5},
      {6, "ColourScreen", &S::ColourScreen},
      {7, "DoubleTopLeft", &S::DoubleTopLeft},
      {8, "DoubleTopRight", &S::DoubleTopRight},
      {9, "DoubleBottomLeft", &S::DoubleBottomLeft},
      {10, "DoubleBottomRight", &S::DoubleBottomRight},
      {11, "DoubleTopTee", &S::DoubleTopTee},
      {12, "DoubleRightTee", &S::DoubleRightTee},
      {13, "DoubleBottomTee", &S::DoubleBottomTee},
      {14, "DoubleLeftTee", &S::DoubleLeftTee},
      {15, "DoubleVertical", &S::DoubleVertical},
      {16, "DoubleHorizontal", &S::DoubleHorizontal},
      {17, "DoubleCross", &S::DoubleCross},
      {18, "SingleTopLeft", &S::SingleTopLeft},
      {19, "SingleTopRight", &S::SingleTopRight},
      {20, "SingleBottomLeft", &S::SingleBottomLeft},
      {21, "SingleBottomRight", &S::SingleBottomRight},
      {22, "SingleTopTee", &S::SingleTopTee},
      {23, "SingleRightTee", &S::SingleRightTee},
      {24, "SingleBottomTee", &S::SingleBottomTee},
      {25, "SingleLeftTee", &S::SingleLeftTee},
      {26, "SingleVertical", &S::SingleVertical},
      {27, "SingleHorizontal", &S::SingleHorizontal},
      {28, "SingleCross", &S::SingleCross},
      {29, "JoinTopTee", &S::JoinTopTee},
      {30, "JoinRightTee", &S::JoinRightTee},
      {31, "JoinBottomTee", &S::JoinBottomTee},
      {32, "JoinLeftTee", &S::JoinLeftTee},
      {33, "JoinCross", &S::JoinCross},
      {34, "KeyUp", &S::KeyUp},
      {35, "KeyDown", &S::KeyDown},
      {36, "KeyRight", &S::KeyRight},
      {37, "KeyLeft", &S::KeyLeft},
      {38, "KeyPgUp", &S::KeyPgUp},
      {39, "KeyPgDn", &S::KeyPgDn},
      {40, "KeyHome", &S::KeyHome},
      {41, "KeyEnd", &S::KeyEnd},
      {42, "KeyIns", &S::KeyIns},
      {43, "KeyDel", &S::KeyDel},
      {44, "KeyInsertLine", &S::KeyInsertLine},
      {45, "KeyDeleteLine", &S::KeyDeleteLine},
      {46, "KeyPrevRecord", &S::KeyPrevRecord},
      {47, "KeyNextRecord", &S::KeyNextRecord},
      {48, "KeyLookup", &S::KeyLookup},
      {49, "KeyShell", &S::KeyShell},
      {50, "KeySearch", &S::KeySearch},
      {51, "KeySpareExit", &S::KeySpareExit},
      {52, "KeyPrinter", &S::KeyPrinter},
      {53, "KeyEsc", &S::KeyEsc},
      {54, "PrinterType", &S::PrinterType},
      {55, "PrinterPort", &S::PrinterPort},
      {56, "CondensedOn", &S::CondensedOn},
      {57, "CondensedOff", &S::CondensedOff},
      {58, "ExpandedOn", &S::ExpandedOn},
      {59, "ExpandedOff", &S::ExpandedOff},
      {60, "CondExpandedOn", &S::CondExpandedOn},
      {61, "CondExpandedOff", &S::CondExpandedOff},
      {62, "DoubleStrikeOn", &S::DoubleStrikeOn},
      {63, "DoubleStrikeOff", &S::DoubleStrikeOff},
      {64, "Pitch12", &S::Pitch12},
      {65, "Pitch10", &S::Pitch10},
      {66, "Reserved66", &S::Reserved66},
      {67, "FormPrinters", &S::FormPrinters},
      {68, "Reserved68", &S::Reserved68},
      {69, "CondensedReports", &S::CondensedReports},
      {70, "SpoolMode", &S::SpoolMode},
      {71, "ReportToScreen", &S::ReportToScreen},
      {72, "PageLength", &S::PageLength},
      {73, "Reserved73", &S::Reserved73},
      {74, "UserCode", &S::UserCode},
      {75, "UserName", &S::UserName},
      {76, "UserLevel", &S::UserLevel},
      {77, "Reserved77", &S::Reserved77},
      {78, "Reserved78", &S::Reserved78},
      {79, "ScanKeepLeft", &S::ScanKeepLeft},
      {80, "InventoryOptions", &S::InventoryOptions},
      {81, "KeyMemo", &S::KeyMemo},
      {82, "KeyPhone", &S::KeyPhone},
      {83, "PopupContext", &S::PopupContext},
      {84, "WorkFileSuffix", &S::WorkFileSuffix},
      {85, "CurrentDivision", &S::CurrentDivision},
      {86, "CurrentProfitCentre", &S::CurrentProfitCentre},
      {87, "CallerCode", &S::CallerCode},
      {88, "Today", &S::Today},
      {89, "CompanyName", &S::CompanyName},
      {90, "DefaultExchangeRate", &S::DefaultExchangeRate},
      {91, "CurrentDivisionName", &S::CurrentDivisionName},
      {92, "DataDrive", &S::DataDrive},
      {93, "DataPath", &S::DataPath},
      {94, "GlAccountLength", &S::GlAccountLength},
      {95, "DateFormat", &S::DateFormat},
      {96, "Reserved96", &S::Reserved96},
      {97, "SaleDivisionInventory", &S::SaleDivisionInventory},
      {98, "Reserved98", &S::Reserved98},
      {99, "KeepSalesHistory", &S::KeepSalesHistory},
      {100, "Reserved100", &S::Reserved100},
      {101, "DefaultStateTaxRate", &S::DefaultStateTaxRate},
      {102, "DefaultCityTaxRate", &S::DefaultCityTaxRate},
      {103, "DivisionCount", &S::DivisionCount},
      {104, "DivisionTable", &S::DivisionTable},
      {105, "WaitSeconds", &S::WaitSeconds},
      {106, "ChainParameter", &S::ChainParameter},
      {107, "FiscalYear1", &S::FiscalYear1},
      {108, "FiscalYear2", &S::FiscalYear2},
      {109, "FiscalYear3", &S::FiscalYear3},
      {110, "TodayPeriod", &S::TodayPeriod},
      {111, "FiscalPeriod", &S::FiscalPeriod},
      {112, "BackColour", &S::BackColour},
      {113, "BorderColour", &S::BorderColour},
      {114, "FrameColour", &S::FrameColour},
      {115, "HighlightFore", &S::HighlightFore},
      {116, "HighlightBack", &S::HighlightBack},
      {117, "NormalColour", &S::NormalColour},
      {118, "StatusColour", &S::StatusColour},
      {119, "InputColour", &S::InputColour},
      {120, "ShadowColour", &S::ShadowColour},
  };
}

// Joins several lambdas into one visitor: it inherits from each and brings their call operators
// into one overload set, from which std::visit picks by the type of the member pointer. None of
// the visitors built from it here has a catch-all, so a new alternative in SharedMember::field
// does not compile until each of them handles it.
template <class... F>
struct Overload : F... {
  using F::operator()...;
};
template <class... F>
Overload(F...) -> Overload<F...>;

// The length must fit the unsigned 16-bit prefix, so 65535 bytes pass and 65536 throw. NUL bytes
// inside the text are kept, as the length and not a terminator marks its end.
void PutText(std::string& out, const std::string& text, const char* name) {
  if (text.size() > kMaxText)
    throw std::length_error(std::string("shared block: ") + name + " is longer than 65535 bytes");
  // The offset given is the current end of the string, so the number is appended.
  bytes::PutI16(out, out.size(), static_cast<int>(text.size()));
  out += text;
}

// Members are plain int in memory but take two bytes in the block. The check makes a value such as
// 40000 throw with the member's name instead of being cut to 16 bits.
void PutInt(std::string& out, int value, const char* name) {
  if (value < std::numeric_limits<int16_t>::min() || value > std::numeric_limits<int16_t>::max())
    throw std::out_of_range(std::string("shared block: ") + name + " does not fit a 16-bit integer");
  bytes::PutI16(out, out.size(), value);
}

// A cursor over the block. Each read checks with Need first and only then moves pos_, so pos_
// never exceeds the size of the view. It holds a view and not a copy: the bytes must outlive the
// Reader.
class Reader {
 public:
  explicit Reader(std::string_view b) : b_(b) {}
  void Need(size_t n, const char* what) const {
    // Compares with what is left instead of computing pos_ + n, which could wrap for a huge n. The
    // subtraction cannot go below zero because pos_ stays within the view.
    if (b_.size() - pos_ < n) throw BadSharedBlock(std::string("truncated in ") + what);
  }
  int I16(const char* what) {
    Need(2, what);
    int v = bytes::GetI16(b_, pos_);
    pos_ += 2;
    return v;
  }
  uint32_t U32(const char* what) {
    Need(4, what);
    // A length with its top bit set becomes a large positive number here, not a negative one, and
    // Need in Raw then refuses it.
    auto v = static_cast<uint32_t>(bytes::GetI32(b_, pos_));
    pos_ += 4;
    return v;
  }
  float F32(const char* what) {
    Need(4, what);
    float v = bytes::GetF32(b_, pos_);
    pos_ += 4;
    return v;
  }
  std::string Text(const char* what) {
    Need(2, what);
    // The cast undoes the sign of the 16-bit read: a length of 40000 arrives as -25536 and becomes
    // 40000 again.
    size_t n = static_cast<uint16_t>(bytes::GetI16(b_, pos_));
    pos_ += 2;
    return Raw(n, what);
  }
  std::string Raw(size_t n, const char* what) {
    // Must come before substr, which would quietly return a shorter piece and let pos_ run past
    // the end.
    Need(n, what);
    std::string s(b_.substr(pos_, n));
    pos_ += n;
    return s;
  }
  bool AtEnd() const { return pos_ == b_.size(); }

 private:
  std::string_view b_;
  size_t pos_ = 0;
};

// Nine significant digits give every single back exactly. The text form
// always has "." for the point, whatever the host's locale says.
std::string FormatSingle(float v) {
  // The longest results, such as -1.17549435e-38, take 15 characters, so the buffer cannot run out
  // and the error code needs no look.
  char buf[32];
  // Widening to double is exact. The general format drops trailing zeros, so 1.5f gives 1.5, while
  // 0.1f gives 0.100000001.
  const auto written = std::to_chars(buf, buf + sizeof buf, static_cast<double>(v), std::chars_format::general, 9);
  return std::string(buf, written.ptr);
}

// The whole of `text` as a number of type T (an optional "+" in front);
// false when it is not one or does not fit.
template <class T>
bool ParseWhole(std::string_view text, T& value) {
  const char* first = text.data();
  const char* last = first + text.size();
  // std::from_chars takes a minus sign but no plus sign, so the plus is stepped over here.
  if (first != last && *first == '+') ++first;
  if (first == last) return false;
  const auto [end, ec] = std::from_chars(first, last, value);
  // Both tests are needed: "6O" parses as 6 without an error but stops before the letter, and
  // 1e400 is consumed whole but reported as out of range.
  return ec == std::errc() && end == last;
}

int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// "DivisionTable(12)" -> 12; -1 when the name is not of that form.
int TableIndex(std::string_view name, std::string_view& base) {
  auto open = name.find('(');
  // A name with an opening parenthesis is not empty, so back() is valid. Without one, base is left
  // as the caller set it.
  if (open == std::string_view::npos || name.back() != ')') return -1;
  base = name.substr(0, open);
  // The last character is the closing parenthesis and lies after open, so the length cannot go
  // below zero; "X()" gives empty digits, which from_chars refuses.
  auto digits = name.substr(open + 1, name.size() - open - 2);
  int index = -1;
  auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), index);
  if (ec != std::errc() || end != digits.data() + digits.size()) return -1;
  return index;
}

}  // namespace

// Built on the first call and never changed afterwards, so the pointers that FindSharedMember
// returns stay valid until the program ends.
const std::vector<SharedMember>& SharedCommonMembers() {
  static const std::vector<SharedMember> members = BuildMembers();
  return members;
}

// A linear search for the exact name, case included. Extension is not in the table, so it is not
// found here.
const SharedMember* FindSharedMember(std::string_view name) {
  for (const auto& m : SharedCommonMembers())
    if (name == m.name) return &m;
  return nullptr;
}

// Appends the marker, version, count, members and extension to a local string. When a value does
// not fit, the exception discards that string, so a caller never gets part of a block.
std::string EncodeSharedCommon(const SharedCommon& block) {
  std::string out(kMarker, 4);
  bytes::PutI16(out, out.size(), kSharedCommonLayoutVersion);
  bytes::PutI16(out, out.size(), kSharedCommonMemberCount);
  for (const auto& m : SharedCommonMembers()) {
    std::visit(Overload{
                   [&](TextMember p) { PutText(out, block.*p, m.name); },
                   [&](IntMember p) { PutInt(out, block.*p, m.name); },
                   [&](SingleMember p) { bytes::PutF32(out, out.size(), block.*p); },
                   [&](TableMember p) {
                     // The rows follow one another without a row count; the decoder relies on the
                     // fixed size of the array.
                     for (const auto& row : block.*p) PutText(out, row, m.name);
                   },
               },
               m.field);
  }
  // Checked before the cast to int32_t, so that the length written is always the true one.
  if (block.Extension.size() > kMaxSharedBlockBytes)
    throw std::length_error("shared block: Extension is too long");
  bytes::PutI32(out, out.size(), static_cast<int32_t>(block.Extension.size()));
  out += block.Extension;
  // The same bound as in the decoder, applied to the whole block: an extension of exactly the
  // maximum passes the check above but fails here, because the other parts add bytes.
  if (out.size() > kMaxSharedBlockBytes) throw std::length_error("shared block is too long");
  return out;
}

// Fills a local block and returns it only when all bytes have been accounted for, so a failure
// leaves the caller without a half-filled one.
SharedCommon DecodeSharedCommon(std::string_view bytesIn) {
  if (bytesIn.size() > kMaxSharedBlockBytes) throw BadSharedBlock("longer than any block");
  Reader r(bytesIn);
  if (r.Raw(4, "the marker") != std::string_view(kMarker, 4)) throw BadSharedBlock("not a shared block");
  int version = r.I16("the layout version");
  int count = r.I16("the member count");
  // Has to come before the members are read: with another layout the loop would take one member's
  // bytes for another's, and nothing in them would show it.
  if (version != kSharedCommonLayoutVersion || count != kSharedCommonMemberCount)
    throw BadSharedBlock("layout " + std::to_string(version) + " with " + std::to_string(count) +
                         " members is not this program's");
  SharedCommon block;
  for (const auto& m : SharedCommonMembers()) {
    std::visit(Overload{
                   [&](TextMember p) { block.*p = r.Text(m.name); },
                   [&](IntMember p) { block.*p = r.I16(m.name); },
                   [&](SingleMember p) { block.*p = r.F32(m.name); },
                   [&](TableMember p) {
                     for (auto& row : block.*p) row = r.Text(m.name);
                   },
               },
               m.field);
  }
  uint32_t extension = r.U32("the extension length");
  block.Extension = r.Raw(extension, "the extension");
  // Leftover bytes are refused so that an accepted block encodes back to the same length.
  if (!r.AtEnd()) throw BadSharedBlock("bytes after the extension");
  return block;
}

std::string EscapeValue(std::string_view raw) {
  static const char hex[] = "0123456789ABCDEF";
  std::string out;
  for (char c : raw) {
    // Where char is signed, a byte such as 0xC9 is negative; as unsigned it is 201, which is above
    // 126 and gives the digits C (201 >> 4 = 12) and 9 (201 & 15).
    auto u = static_cast<unsigned char>(c);
    // The backslash must be escaped too. The raw text \x41 is written as \x5Cx41 and reads back as
    // itself; left alone, it would read back as the letter A.
    if (u < 32 || u > 126 || c == '\\') {
      out += "\\x";
      out += hex[u >> 4];
      out += hex[u & 15];
    } else {
      out += c;
    }
  }
  return out;
}

std::string UnescapeValue(std::string_view text) {
  std::string out;
  for (size_t i = 0; i < text.size(); ++i) {
    // At least four characters must be left, counting the backslash, so the look-ahead stays
    // inside the text. A shorter tail such as \x4 is copied unchanged.
    if (text[i] == '\\' && text.size() - i >= 4 && (text[i + 1] == 'x' || text[i + 1] == 'X')) {
      int hi = HexDigit(text[i + 2]), lo = HexDigit(text[i + 3]);
      if (hi >= 0 && lo >= 0) {
        out += static_cast<char>(hi * 16 + lo);
        // Skips three characters, and the loop's own step takes the fourth. The decoded byte is
        // not scanned again, so a backslash made from \x5C starts no new escape.
        i += 3;
        continue;
      }
    }
    out += text[i];
  }
  return out;
}

// Line ends inside values are escaped and the names hold no equals sign, so a reader can split at
// each line feed and then at the first equals sign.
std::string SharedCommonRecordLines(const SharedCommon& block) {
  std::string out;
  for (const auto& m : SharedCommonMembers()) {
    std::visit(Overload{
                   [&](TextMember p) { out += std::string(m.name) + "=" + EscapeValue(block.*p) + "\n"; },
                   [&](IntMember p) { out += std::string(m.name) + "=" + std::to_string(block.*p) + "\n"; },
                   [&](SingleMember p) { out += std::string(m.name) + "=" + FormatSingle(block.*p) + "\n"; },
                   [&](TableMember p) {
                     const auto& rows = block.*p;
                     for (size_t i = 0; i < rows.size(); ++i)
                       out += std::string(m.name) + "(" + std::to_string(i) + ")=" + EscapeValue(rows[i]) + "\n";
                   },
               },
               m.field);
  }
  out += "Extension=" + EscapeValue(block.Extension) + "\n";
  return out;
}

// Every check comes before the assignment, so the block is unchanged when an error is returned.
// Extension is refused as unknown; whoever reads record lines back has to set it separately.
std::string SetSharedMember(SharedCommon& block, std::string_view name, std::string_view value) {
  // Preset to the whole name, for the plain names in which TableIndex finds no parenthesis.
  std::string_view base = name;
  int index = TableIndex(name, base);
  const SharedMember* m = FindSharedMember(base);
  if (!m) return "unknown member " + std::string(name);
  std::string text = UnescapeValue(value);
  std::string error;
  std::visit(Overload{
                 [&](TextMember p) {
                   if (index >= 0) error = std::string(m->name) + " has no rows";
                   else block.*p = text;
                 },
                 [&](IntMember p) {
                   int v = 0;
                   // The limits are those of PutInt, so an integer accepted here can also be
                   // encoded.
                   if (index >= 0 || !ParseWhole(text, v) || v < -32768 || v > 32767)
                     error = std::string(m->name) + " needs a whole number from -32768 to 32767";
                   else block.*p = v;
                 },
                 [&](SingleMember p) {
                   float v = 0;
                   // std::from_chars also reads "nan" and "inf" as numbers; isfinite keeps them
                   // out of the block.
                   if (index >= 0 || !ParseWhole(text, v) || !std::isfinite(v))
                     error = std::string(m->name) + " needs a number";
                   else block.*p = v;
                 },
                 [&](TableMember p) {
                   auto& rows = block.*p;
                   // The negative test comes first and also covers a bare DivisionTable, for which
                   // the index is -1.
                   if (index < 0 || index >= static_cast<int>(rows.size()))
                     error = std::string(m->name) + " needs a row number from 0 to 34, as " + m->name + "(1)";
                   else rows[static_cast<size_t>(index)] = text;
                 },
             },
             m->field);
  return error;
}

}  // namespace hal
