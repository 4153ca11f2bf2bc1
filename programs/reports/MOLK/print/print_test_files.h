// A scratch data directory for MOLK's printing: the item index and item
// file of division 01 and the transaction lines, written record by record
// from the layouts, and opened under MOLK's file numbers.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "lib/common/shared_common.h"
#include "lib/records/inventory/inventory_files.h"
#include "platform/files/files_test_support.h"
#include "programs/reports/MOLK/molk_selection.h"

namespace hal::molk::testing {

// An entry as a test lists it; WriteItems adds the division. The items start at record 2 of the
// item file, so the first item handed to WriteItems is listed with record 2, the second with 3.
struct IndexEntry {
  std::string code;  // item code; the division is "01"
  int record;        // below 1: deleted
};

// An empty description is made from the code, so "BOLT" gets "BOLT DESCRIPTION". The code is
// stored as given, without blanks added.
inline records::InventoryItemRecord Item(const std::string& code, const std::string& productLine,
                                         double unitFactor = 1, const std::string& description = "") {
  records::InventoryItemRecord i;
  i.ItemCode = code;
  i.Division = "01";
  i.ProductLine = productLine;
  i.UnitFactor = unitFactor;
  i.ItemDescription = description.empty() ? code + " DESCRIPTION" : description;
  return i;
}

// A line that LinePasses keeps under AllOf: kind 1, source "IV", division "01", a date inside
// 1996. Goods sold take a negative quantity. Cost, discount and matrix attributes keep the
// record's defaults until a test sets them.
inline records::InventoryBucketRecord Line(const std::string& item, float quantity, double price,
                                           const std::string& date = "960110") {
  records::InventoryBucketRecord l;
  l.ItemCode = item;
  l.Division = "01";
  l.LineKind = 1;
  l.SourceCode = "IV";
  l.CustomerCode = "ACME";
  l.LineDate = date;
  l.Quantity = quantity;
  l.UnitPrice = price;
  l.InvoiceNumber = "100001";
  l.LineDescription = item + " SOLD";
  l.SalesrepCode = "S01";
  return l;
}

// Call order: construct, WriteItems and WriteLines, then Open. Use one object at a time, since it
// replaces the shared Common() and its destructor closes every open file.
class PrintFiles {
 public:
  // A fresh SharedCommon keeps settings of an earlier test, such as PageLength, from reaching this
  // one.
  PrintFiles() {
    Common() = SharedCommon{};
    Common().DataPath = "\\";
  }
  ~PrintFiles() { files::CloseEveryFile(); }

  // Items from record 2; index lists as given (the sorted one in key order).
  void WriteItems(const std::vector<IndexEntry>& sorted, const std::vector<IndexEntry>& overflow,
                  const std::vector<records::InventoryItemRecord>& itemRecords) {
    // Layout of the index file: header in record 1, the overflow list from record 2, the sorted
    // list from record 202. The overflow list therefore has room for 200 entries; a 201st would be
    // overwritten by the first sorted one.
    auto indexFile = files::RecordFile::Open("C:\\INDEX01.RND", records::kInventoryIndexLength);
    records::InventoryIndexHeader h;
    h.SortedCount = static_cast<int>(sorted.size());
    h.OverflowCount = static_cast<int>(overflow.size());
    indexFile->Write(1, h.Encode());
    auto entry = [](const IndexEntry& e) {
      records::InventoryIndexEntry x;
      x.ItemCode = e.code;
      x.Division = "01";
      x.RecordNumber = e.record;
      return x.Encode();
    };
    for (size_t i = 0; i < overflow.size(); ++i) indexFile->Write(static_cast<int64_t>(i) + 2, entry(overflow[i]));
    for (size_t i = 0; i < sorted.size(); ++i) indexFile->Write(static_cast<int64_t>(i) + 202, entry(sorted[i]));
    auto file = files::RecordFile::Open("C:\\INVENT01.RND", records::kInventoryItemLength);
    // Record 1 holds no item, so it is filled with blanks and item i goes to record i + 2.
    file->Write(1, std::string(records::kInventoryItemLength, ' '));
    for (size_t i = 0; i < itemRecords.size(); ++i) file->Write(static_cast<int64_t>(i) + 2, itemRecords[i].Encode());
  }

  // Lines from record 2; each line's NextCustomerLine and NextItemLine as
  // given (0 for none is the caller's to set).
  void WriteLines(const std::vector<records::InventoryBucketRecord>& written) {
    auto file = files::RecordFile::Open("C:\\INBKET.RND", records::kInventoryBucketLength);
    records::InventoryBucketHeader h;
    h.LineCount = static_cast<int>(written.size());
    file->Write(1, h.Encode());
    for (size_t i = 0; i < written.size(); ++i) file->Write(static_cast<int64_t>(i) + 2, written[i].Encode());
  }

  void Open() {
    const auto suffix = records::DivisionSuffix::Of("01");
    // The old handles go first: closing one frees its number.
    index.reset();
    items.reset();
    lines.reset();
    index.emplace(records::OpenInventoryIndex(*suffix, kItemIndexFile, 1));
    items.emplace(records::OpenInventoryFile(*suffix, kItemFile, 1));
    lines.emplace(records::OpenInventoryBucketFile(kLineFile, 1));
    // The counts are a copy taken here, so a later WriteItems needs another Open before a finder
    // sees its lists.
    counts = records::ReadInventoryIndexHeader(*index);
  }

  // Declared first and so destroyed last, after the data files that lie on it.
  files::testing::ScratchDrive drive;
  std::optional<records::DataFile> index, items, lines;
  records::InventoryIndexHeader counts;
};

inline ReportSelection AllOf(const std::string& division = "01") {
  ReportSelection s;
  s.SelectedDivision = division;
  s.ProductLinePattern = "???";
  s.StartItem = std::string(12, ' ');
  s.EndItem = std::string(12, '~');
  s.StartDate = "950101";
  s.EndDate = "961231";
  s.CustomerType = "><";
  s.SalesrepPattern = "???";
  s.TerritoryPattern = "???";
  s.StartShipTo = std::string(6, ' ');
  s.EndShipTo = std::string(6, '~');
  s.SalesOrAll = "A";
  s.MatrixDetail = "Y";
  return s;
}

}  // namespace hal::molk::testing
