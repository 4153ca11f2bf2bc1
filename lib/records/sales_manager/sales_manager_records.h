// The sales-manager module's files as the receivables programs read and
// write them: the contact index (SMINDEX sorted, SMOVER overflow, 8-byte
// entries of a 6-character code and a record number), the contacts of
// SMPROSP, their action history (SMACTHIS) with its memo lines (SMMEMO),
// their product interests (SMPROD), and the action codes of SMACTCOD, which
// the phone log offers too.
//
// Record 1 of each file is a header counting the data records in bytes 1-2;
// data record i is file record i + 1. Link fields hold a record number of
// the file they point into, 0 ending a chain. The bytes these programs do
// not interpret are carried as stored.
#pragma once

#include <string>
#include <string_view>

#include "lib/records/data_file.h"
#include "lib/records/field_layout.h"

namespace hal::sales_manager {

inline constexpr int kContactIndexLength = 8;
inline constexpr int kContactLength = 184;
inline constexpr int kActionHistoryLength = 59;
inline constexpr int kProductInterestLength = 66;
inline constexpr int kMemoLineLength = 62;
inline constexpr int kActionCodeLength = 33;
inline constexpr int kContactCodeWidth = 6;

inline constexpr records::FileSpec kContactIndexFile{"SMINDEX", kContactIndexLength, records::LockRank::kContactIndex};
inline constexpr records::FileSpec kContactOverflowFile{"SMOVER", kContactIndexLength,
                                                        records::LockRank::kContactOverflow};
inline constexpr records::FileSpec kContactFile{"SMPROSP", kContactLength, records::LockRank::kContacts};
inline constexpr records::FileSpec kActionHistoryFile{"SMACTHIS", kActionHistoryLength,
                                                      records::LockRank::kActionHistory};
inline constexpr records::FileSpec kProductInterestFile{"SMPROD", kProductInterestLength,
                                                        records::LockRank::kProductInterests};
inline constexpr records::FileSpec kMemoLineFile{"SMMEMO", kMemoLineLength, records::LockRank::kMemoLines};
inline constexpr records::FileSpec kActionCodeFile{"SMACTCOD", kActionCodeLength, records::LockRank::kActionCodes};

struct ContactRecord {
  std::string ContactCode;
  std::string LastName;
  std::string FirstName;
  std::string Kept;      // bytes 37-176, the sales-manager module's own
  int CompanyLink = 0;   // never changed by these programs
  int ProductLink = 0;   // first product interest in SMPROD
  int ActionLink = 0;    // first action in SMACTHIS
  int ContactLink = 0;   // another contact record in SMPROSP

  static ContactRecord Decode(std::string_view bytes);
  std::string Encode() const;
};

struct ActionHistoryRecord {
  std::string ContactCode;
  std::string ActionCode;
  std::string Kept1;     // bytes 10-39
  std::string DueDate;   // YYMMDD, "To Do Date"
  std::string Kept2;     // bytes 46-55
  int ActionLink = 0;    // next action of the same contact
  int MemoLink = 0;      // first memo line in SMMEMO

  static ActionHistoryRecord Decode(std::string_view bytes);
  std::string Encode() const;
};

struct ProductInterestRecord {
  std::string ContactCode;
  std::string ProductLine;
  std::string Kept;      // bytes 10-64
  int ProductLink = 0;   // next product interest of the same contact

  static ProductInterestRecord Decode(std::string_view bytes);
  std::string Encode() const;
};

struct MemoLineRecord {
  std::string MemoLine;
  int MemoLink = 0;      // next line of the same memo

  static MemoLineRecord Decode(std::string_view bytes);
  std::string Encode() const;
};

// An action code: a blank code marks an empty row.
struct ActionCodeRecord {
  std::string ActionCode;
  std::string ActionText;

  static ActionCodeRecord Decode(std::string_view bytes);
  std::string Encode() const;
};

const records::Layout<ContactRecord>& ContactLayout();
const records::Layout<ActionHistoryRecord>& ActionHistoryLayout();
const records::Layout<ProductInterestRecord>& ProductInterestLayout();
const records::Layout<MemoLineRecord>& MemoLineLayout();
const records::Layout<ActionCodeRecord>& ActionCodeLayout();

// A contact index entry: the code and the contact's record number (below 1
// a deleted entry).
std::string ContactIndexEntry(std::string_view code, int recordNumber);

// The header's count (bytes 1-2) and its second counter (bytes 3-4, the
// "active" count of SMPROSP, SMACTHIS, SMPROD and ARCUSTS); 0 for an empty
// header.
int HeaderCount(std::string_view header);
int HeaderActiveCount(std::string_view header);
// A header of `length` bytes: `count` in bytes 1-2, the rest of `old` from
// byte `keptFrom` (1-based) on, blanks where `old` has none.
std::string HeaderWithCount(std::string_view old, int count, int length, int keptFrom = 3);

}  // namespace hal::sales_manager
