/*
 * Maps fixed-length records to structs and back through one table per record type, which gives
 * each field's name, offset, width, kind and struct member. Decode and Encode of a type go through
 * the same table, so a change to a field reaches both directions at once. The header and
 * index-entry helpers build or read raw byte strings directly instead. Everything here works on
 * bytes in memory and touches no file.
 */
#include "lib/records/sales_manager/sales_manager_records.h"

#include "lib/index/index_entry.h"
#include "platform/core/bytes.h"

namespace hal::sales_manager {

using K = records::FieldKind;

const records::Layout<ContactRecord>& ContactLayout() {
  using R = ContactRecord;
  // Built on the first call and shared by later ones, so the returned reference stays good.
  // Offsets count from 0, so Kept at 36 is byte 37 of the record. The fields adjoin without gaps:
  // 6 + 15 + 15 + 140 + 4 links of 2 make 184, and widening one means moving all that follow.
  static const records::Layout<R> layout(kContactLength, {
      {"ContactCode", 0, 6, K::kText, &R::ContactCode},
      {"LastName", 6, 15, K::kText, &R::LastName},
      {"FirstName", 21, 15, K::kText, &R::FirstName},
      {"Kept", 36, 140, K::kBytes, &R::Kept},
      {"CompanyLink", 176, 2, K::kInt16, &R::CompanyLink},
      {"ProductLink", 178, 2, K::kInt16, &R::ProductLink},
      {"ActionLink", 180, 2, K::kInt16, &R::ActionLink},
      {"ContactLink", 182, 2, K::kInt16, &R::ContactLink},
  });
  return layout;
}

const records::Layout<ActionHistoryRecord>& ActionHistoryLayout() {
  using R = ActionHistoryRecord;
  // Kept1 and Kept2 enclose the due date: offsets 9-38, then the date at 39-44, then 45-54.
  static const records::Layout<R> layout(kActionHistoryLength, {
      {"ContactCode", 0, 6, K::kText, &R::ContactCode},
      {"ActionCode", 6, 3, K::kText, &R::ActionCode},
      {"Kept1", 9, 30, K::kBytes, &R::Kept1},
      {"DueDate", 39, 6, K::kDateText, &R::DueDate},
      {"Kept2", 45, 10, K::kBytes, &R::Kept2},
      {"ActionLink", 55, 2, K::kInt16, &R::ActionLink},
      {"MemoLink", 57, 2, K::kInt16, &R::MemoLink},
  });
  return layout;
}

const records::Layout<ProductInterestRecord>& ProductInterestLayout() {
  using R = ProductInterestRecord;
  static const records::Layout<R> layout(kProductInterestLength, {
      {"ContactCode", 0, 6, K::kText, &R::ContactCode},
      {"ProductLine", 6, 3, K::kText, &R::ProductLine},
      {"Kept", 9, 55, K::kBytes, &R::Kept},
      {"ProductLink", 64, 2, K::kInt16, &R::ProductLink},
  });
  return layout;
}

const records::Layout<MemoLineRecord>& MemoLineLayout() {
  using R = MemoLineRecord;
  static const records::Layout<R> layout(kMemoLineLength, {
      {"MemoLine", 0, 60, K::kText, &R::MemoLine},
      {"MemoLink", 60, 2, K::kInt16, &R::MemoLink},
  });
  return layout;
}

const records::Layout<ActionCodeRecord>& ActionCodeLayout() {
  using R = ActionCodeRecord;
  static const records::Layout<R> layout(kActionCodeLength, {
      {"ActionCode", 0, 3, K::kText, &R::ActionCode},
      {"ActionText", 3, 30, K::kText, &R::ActionText},
  });
  return layout;
}

ContactRecord ContactRecord::Decode(std::string_view b) { return ContactLayout().Decode(b); }
std::string ContactRecord::Encode() const { return ContactLayout().Encode(*this); }
ActionHistoryRecord ActionHistoryRecord::Decode(std::string_view b) { return ActionHistoryLayout().Decode(b); }
std::string ActionHistoryRecord::Encode() const { return ActionHistoryLayout().Encode(*this); }
ProductInterestRecord ProductInterestRecord::Decode(std::string_view b) { return ProductInterestLayout().Decode(b); }
std::string ProductInterestRecord::Encode() const { return ProductInterestLayout().Encode(*this); }
MemoLineRecord MemoLineRecord::Decode(std::string_view b) { return MemoLineLayout().Decode(b); }
std::string MemoLineRecord::Encode() const { return MemoLineLayout().Encode(*this); }
ActionCodeRecord ActionCodeRecord::Decode(std::string_view b) { return ActionCodeLayout().Decode(b); }
std::string ActionCodeRecord::Encode() const { return ActionCodeLayout().Encode(*this); }

std::string ContactIndexEntry(std::string_view code, int recordNumber) {
  // The second key part has width 0 and takes no bytes, so an entry is 6 + 2 = 8 bytes: code "AB"
  // is padded with four blanks before the record number.
  return index::EncodeEntry({std::string(code), "", recordNumber}, kContactCodeWidth, 0);
}

// The size test keeps the read inside the string: a header of 0 or 1 bytes counts as 0 records.
int HeaderCount(std::string_view header) { return header.size() >= 2 ? bytes::GetI16(header, 0) : 0; }
int HeaderActiveCount(std::string_view header) { return header.size() >= 4 ? bytes::GetI16(header, 2) : 0; }

std::string HeaderWithCount(std::string_view old, int count, int length, int keptFrom) {
  std::string h(static_cast<size_t>(length), ' ');
  const size_t from = static_cast<size_t>(keptFrom - 1);
  // Both strings are cut to the new length, so h never grows. With old "xxxxyz", length 8 and
  // keptFrom 5, from is 4 and "yz" replaces two blanks at offset 4. An old header that ends before
  // keptFrom leaves only blanks.
  if (old.size() > from) h.replace(from, std::min(old.size(), h.size()) - from, old.substr(from, h.size() - from));
  // Written last, so the new count wins over old bytes even if keptFrom reaches into bytes 1-2.
  bytes::PutI16(h, 0, count);
  return h;
}

}  // namespace hal::sales_manager
