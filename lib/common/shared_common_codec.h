// The one serialized layout of SharedCommon, the same in every program and
// stand-in, and the table of its members by name (for settings files and
// the hand-over records that tests read).
//
// Layout (little-endian):
//   "HSCB"                      4 bytes, block marker
//   layout version              2-byte integer (1)
//   member count                2-byte integer (120)
//   the 120 members in order:   text  = 2-byte length + bytes
//                               int   = 2-byte signed integer
//                               single = 4-byte IEEE 754
//                               DivisionTable = 35 texts
//   Extension                   4-byte length + bytes (members that partner
//                               programs append; carried through unchanged)
// Reserved positions are empty texts that keep their place.
#pragma once

#include <array>
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "lib/common/shared_common.h"

namespace hal {

inline constexpr int kSharedCommonLayoutVersion = 1;
inline constexpr int kSharedCommonMemberCount = 120;
// Upper bound of an encoded block; a longer one is refused by the decoder.
inline constexpr size_t kMaxSharedBlockBytes = 1u << 20;

// A block that cannot be decoded: truncated, not a block, another layout.
class BadSharedBlock : public std::runtime_error {
 public:
  explicit BadSharedBlock(const std::string& why)
      : std::runtime_error("shared block: " + why) {}
};

std::string EncodeSharedCommon(const SharedCommon& block);
// Throws BadSharedBlock; never reads past `bytes`.
SharedCommon DecodeSharedCommon(std::string_view bytes);

using TextMember = std::string SharedCommon::*;
using IntMember = int SharedCommon::*;
using SingleMember = float SharedCommon::*;
using TableMember = std::array<std::string, 35> SharedCommon::*;

struct SharedMember {
  int number;        // position in the block, 1-120 (7-17 etc. one each)
  const char* name;  // "MarketCode", "Reserved2", ...
  std::variant<TextMember, IntMember, SingleMember, TableMember> field;
  bool reserved() const { return std::string_view(name).starts_with("Reserved"); }
};

// The members in block order.
const std::vector<SharedMember>& SharedCommonMembers();
// The member of that name, or nullptr.
const SharedMember* FindSharedMember(std::string_view name);

// Text of a value for a `Name=value` line: bytes below 32, above 126 and the
// backslash are written as \xHH, so that a line never holds a control byte.
std::string EscapeValue(std::string_view raw);
// The reverse: \xHH (two hex digits) becomes that byte; any other backslash
// is kept as it is (DOS paths such as \DATA stay readable).
std::string UnescapeValue(std::string_view text);

// The block as `Name=value` lines, one per member in order (DivisionTable as
// DivisionTable(0) ... DivisionTable(34)), then Extension; each line ends in "\n".
std::string SharedCommonRecordLines(const SharedCommon& block);

// Sets one member from its text form (as in a settings file: escapes
// allowed). `name` may be "DivisionTable(n)". Returns an error text, or ""
// when it was set.
std::string SetSharedMember(SharedCommon& block, std::string_view name, std::string_view value);

}  // namespace hal
