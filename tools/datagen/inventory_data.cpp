/*
 * Builds a seeded inventory in memory, then writes it out. WriteInventory gets items and index
 * entries for each division from MakeItems, then makes the lines and links each one to the line
 * before it in its item's and its customer's chain. Once the links are complete it writes INBKET,
 * then the item files with their first lines and the indexes, and last the chain heads in ARCUSTS.
 * Choices come from Pick, which depends on seed, stream and index alone, not on the order of the
 * calls. When the set names no customers they are read from ARCUSTS, which must then be filled
 * beforehand.
 */
#include "tools/datagen/inventory_data.h"

#include <algorithm>
#include <cstdio>
#include <map>
#include <memory>

#include "lib/common/data_file_names.h"
#include "lib/common/texts.h"
#include "lib/records/counted_table.h"
#include "lib/records/customers/customer_record.h"
#include "lib/records/inventory/inventory_records.h"
#include "lib/records/record_limits.h"
#include "platform/files/dos_files.h"
#include "platform/files/record_file.h"
#include "tools/datagen/datagen.h"

namespace hal::datagen {
namespace {

using records::InventoryBucketRecord;
using records::InventoryIndexEntry;
using records::InventoryItemRecord;

using records::kLastTwoByteRecord;  // record numbers and the index's counts are stored in 2 bytes
const char* const kDefaultYear = "@960131960229960331960430960531960630960731960831960930961031961130961231";

// A seeded number 0 .. n - 1 for draw `index` of stream `stream`.
int Pick(uint32_t seed, uint64_t stream, uint64_t index, int n) {
  // Each draw has three bytes of its own, since the factor 3 keeps neighbouring indexes apart. The
  // index must stay below 2^40 or it runs into the stream number, and n must be above 0 because it
  // is the divisor below.
  const uint64_t at = (stream << 40 | index) * 3;
  const uint32_t v = static_cast<uint32_t>(SeededByte(seed, at)) | static_cast<uint32_t>(SeededByte(seed, at + 1)) << 8 |
                     static_cast<uint32_t>(SeededByte(seed, at + 2)) << 16;
  return static_cast<int>(v % static_cast<uint32_t>(n));
}

// The remainder keeps the number to five digits, so 39 with "IT" gives "IT00039". Numbers from
// 100000 on start again at 00000.
std::string Number(const char* prefix, int n) {
  char text[16];
  std::snprintf(text, sizeof text, "%s%05d", prefix, n % 100000);
  return text;
}

// One stream for each kind of choice, so that a further draw in one leaves the others' values
// alone. Inserting a name in the middle renumbers the later streams and changes the data of every
// seed.
enum Stream : uint64_t { kProductLine = 1, kStock, kDivision, kItem, kKind, kSource, kCustomer, kYear, kPeriod, kDay,
                         kQuantity, kPrice, kDiscount, kKept };

// `live` holds positions in `items`, not record numbers, and leaves out the deleted items.
struct DivisionItems {
  std::vector<InventoryItemRecord> items;  // record i + 2
  std::vector<InventoryIndexEntry> sorted, overflow;
  std::vector<int> live;  // items lines may name
};

DivisionItems MakeItems(const InventorySet& set, const std::string& division, int d) {
  static const char* const kLines[] = {"HWD", "ELC", "PLB", "PNT", "TLS"};
  static const double kFactors[] = {0, 0.5, 1, 12};
  DivisionItems out;
  // Items begin at record 2, so the last one has record n + 1, which must still fit the 2-byte
  // record number.
  const int n = std::clamp(set.itemsPerDivision, 0, kLastTwoByteRecord - 1);
  // WriteIndex has exactly 200 places for the overflow list, so more entries than that could not
  // be stored.
  const int overflow = std::clamp(set.overflowEntries, 0, std::min(n, 200));
  const int inSorted = n - overflow;
  // The sorted list holds every item outside the overflow list; alternate
  // codes take only the places its 2-byte count has left beside them.
  const int alternatePlaces = kLastTwoByteRecord - inSorted;
  int alternates = 0;
  for (int i = 0; i < n; ++i) {
    // The division sits above bit 20 and the item below it, so no two items share a draw. Item
    // numbers stay below 2^15, which leaves bit 19 free to set the second stock quantity's draws
    // apart from the first's.
    const uint64_t at = static_cast<uint64_t>(d) << 20 | static_cast<uint64_t>(i);
    InventoryItemRecord item;
    // Sorted items every third code; the overflow list's codes fall between them.
    const int codeNumber = i < inSorted ? 3 * i : 3 * (((i - inSorted) * std::max(inSorted, overflow)) / overflow) + 1;
    // With 40 items and 6 in overflow, the 34 sorted items get numbers 0, 3, 6 up to 99, and the
    // overflow items 1, 16, 34, 52, 67 and 85. Overflow numbers leave remainder 1 when divided by
    // 3, so they never equal a sorted one.
    item.ItemCode = Fit(Number("IT", codeNumber), 12);
    item.Division = division;
    item.ItemDescription = Fit("Item " + Number("IT", codeNumber) + " of division " + division, 35);
    item.ProductLine = kLines[Pick(set.seed, kProductLine, at, 5)];
    item.ListPrice = 1 + Pick(set.seed, kPrice, at, 50000) / 100.0;
    item.StockCostA = item.ListPrice * 0.6;
    item.StockCostB = item.ListPrice * 0.55;
    item.StockQuantityA = static_cast<float>(Pick(set.seed, kStock, at, 500));
    // Runs from -10 to 29, so some items have negative stock.
    item.StockQuantityB = static_cast<float>(Pick(set.seed, kStock, at + (1u << 19), 40) - 10);
    item.UnitFactor = kFactors[i % 4];
    item.BinLocation = Fit("B" + std::to_string(i % 97), 8);
    // The inventory module's own bytes, from the seed.
    std::string bytes = item.Encode();
    // Each item has its own stretch of 256 seeded bytes, and a field takes the bytes at its own
    // offset. Only the fields of kind kBytes are replaced, so the values set above survive the
    // decoding that follows.
    const std::string kept = SeededBytes(set.seed, (kKept << 40) + at * 256, 256);
    for (const records::Field<InventoryItemRecord>& f : records::InventoryItemLayout().Fields())
      if (f.kind == records::FieldKind::kBytes) bytes.replace(f.offset, f.width, kept, f.offset, f.width);
    item = InventoryItemRecord::Decode(bytes);

    const int record = i + 2;
    // The entry takes the item code before a deletion replaces it. Item 22 is stored as deleted in
    // record 24, while its entry keeps the code IT00066 with record number -24.
    InventoryIndexEntry entry{item.ItemCode, division, record};
    if (i % 23 == 22) {
      item.ItemCode = std::string(records::kDeletedItemCode);
      entry.RecordNumber = -record;
    } else {
      out.live.push_back(i);
    }
    (i < inSorted ? out.sorted : out.overflow).push_back(entry);
    // Item 22 meets this remainder test as well as the deletion test above, and the check on
    // IsDeleted keeps it from getting an alternate code.
    if (i % 9 == 4 && i < inSorted && alternates < alternatePlaces && !item.IsDeleted()) {
      ++alternates;
      item.AlternateCode = Fit(Number("AL", codeNumber), 12);
      out.sorted.push_back({item.AlternateCode, division, record});
    }
    out.items.push_back(item);
  }
  const auto byKey = [](const InventoryIndexEntry& a, const InventoryIndexEntry& b) { return a.Key() < b.Key(); };
  // Alternate codes were appended right after their items, so the list is out of order until this
  // sort.
  std::sort(out.sorted.begin(), out.sorted.end(), byKey);
  std::sort(out.overflow.begin(), out.overflow.end(), byKey);
  return out;
}

// Lays the index out as header in record 1, overflow list in records 2 to 201 and sorted list from
// record 202.
void WriteIndex(const std::string& division, const DivisionItems& d) {
  auto index = Fresh("INDEX" + division, records::kInventoryIndexLength);
  records::InventoryIndexHeader h;
  h.OverflowCount = static_cast<int>(d.overflow.size());
  h.SortedCount = static_cast<int>(d.sorted.size());
  h.Kept = std::string(12, ' ');
  index->Write(1, h.Encode());
  // All 200 overflow places are written, the unused ones as empty entries, so the sorted list
  // starts at record 202 whatever the overflow count is.
  for (int p = 0; p < 200; ++p)
    index->Write(p + 2, p < h.OverflowCount ? d.overflow[static_cast<size_t>(p)].Encode()
                                            : InventoryIndexEntry{"", "", 0}.Encode());
  for (size_t p = 0; p < d.sorted.size(); ++p) index->Write(static_cast<int64_t>(p) + 202, d.sorted[p].Encode());
  index->Close();
}

// Returns the codes in file order without the deleted customers, or an empty list when there is no
// ARCUSTS, in which case the lines name no customer.
std::vector<std::string> CustomersOnFile() {
  std::vector<std::string> codes;
  const std::string name = DataFileName("ARCUSTS");
  if (!files::FileExists(name)) return codes;
  auto file = files::RecordFile::Open(name, customers::kCustomerRecordLength);
  for (const std::string& r : records::CountedRows(*file)) {
    const customers::CustomerRecord c = customers::CustomerRecord::Decode(r);
    if (!c.IsDeleted()) codes.push_back(c.ShipToCode);
  }
  file->Close();
  return codes;
}

void SetCustomerHeads(const WrittenInventory& written) {
  const std::string name = DataFileName("ARCUSTS");
  if (!files::FileExists(name)) return;
  std::map<std::string, int> heads;
  for (size_t c = 0; c < written.customers.size(); ++c)
    if (!written.customerChains[c].empty()) heads[written.customers[c]] = written.customerChains[c].front();
  auto file = files::RecordFile::Open(name, customers::kCustomerRecordLength);
  const int count = records::CountedRecords(*file);
  for (int r = 2; r <= count + 1; ++r) {
    customers::CustomerRecord c = customers::CustomerRecord::Decode(file->Read(r));
    const auto it = heads.find(c.ShipToCode);
    // Customers without lines get 0, which also clears a head left from an earlier INBKET that has
    // since been replaced.
    c.ItemLineChainHead = it == heads.end() ? 0 : it->second;
    file->Write(r, c.Encode());
  }
  file->Close();
}

}  // namespace

WrittenInventory WriteInventory(const InventorySet& set) {
  // Repeated values weight the choice: kind 1 comes up in about 3 of 11 lines. The literal counts
  // passed to Pick (11, 7 and 5) must follow the lengths of these tables.
  static const int kKinds[] = {1, 1, 1, 2, 5, 6, 11, 3, 4, 0, -1};
  static const char* const kSources[] = {"IV", "IV", "PS", "BM", "JC", "  ", "AD"};
  static const char* const kSizes[] = {"SMALL", "MEDIUM", "LARGE"};
  static const char* const kColours[] = {"RED", "BLUE", "GREEN"};
  static const char* const kReps[] = {"ALB", "BOB", "CAT"};
  static const float kDiscounts[] = {0, 0, 5, 10, 12.5f};

  WrittenInventory w;
  std::vector<DivisionItems> divisions;
  for (size_t d = 0; d < set.divisions.size(); ++d) {
    divisions.push_back(MakeItems(set, set.divisions[d], static_cast<int>(d)));
    WrittenInventory::Division wd;
    wd.code = set.divisions[d];
    for (const InventoryItemRecord& item : divisions.back().items) wd.items.push_back(item.ItemCode);
    wd.itemChains.resize(wd.items.size());
    w.divisions.push_back(wd);
  }
  w.customers = set.customerCodes.empty() ? CustomersOnFile() : set.customerCodes;
  // Lines, chains and the lookup in SetCustomerHeads all use the code in this one form.
  for (std::string& c : w.customers) c = customers::CustomerCode(c);
  w.customerChains.resize(w.customers.size());
  const std::vector<std::string> years = set.fiscalYears.empty() ? std::vector<std::string>{kDefaultYear} : set.fiscalYears;

  const int lines = std::max(set.lines, 0);
  // The lines stay in memory until the end because a later line still changes the link of an
  // earlier one. Record r starts at (r - 2) times the record length.
  std::string all(static_cast<size_t>(lines) * records::kInventoryBucketLength, '\0');
  const auto& layout = records::InventoryBucketLayout();
  // Sets one number field in the line already stored as record `from`, leaving its other bytes
  // alone.
  auto link = [&](int from, const char* field, int to) {
    std::string r = all.substr(static_cast<size_t>(from - 2) * records::kInventoryBucketLength, records::kInventoryBucketLength);
    layout.SetNumber(r, field, to);
    all.replace(static_cast<size_t>(from - 2) * records::kInventoryBucketLength, r.size(), r);
  };
  for (int l = 0; l < lines && !divisions.empty(); ++l) {
    const uint64_t at = static_cast<uint64_t>(l);
    const int record = l + 2;
    const int d = Pick(set.seed, kDivision, at, static_cast<int>(divisions.size()));
    const DivisionItems& items = divisions[static_cast<size_t>(d)];
    InventoryBucketRecord line;
    // Every 17th line is non-stock, and so is each line of a division with no live items, where
    // Pick would have nothing to choose from. itemIndex then stays -1 and the line joins no item
    // chain, though it may still join a customer's.
    const bool nonStock = l % 17 == 16 || items.live.empty();
    int itemIndex = -1;
    if (nonStock) {
      line.ItemCode = std::string(records::kNonStockCode);
      line.LineDescription = "Non-stock service";
    } else {
      itemIndex = items.live[static_cast<size_t>(Pick(set.seed, kItem, at, static_cast<int>(items.live.size())))];
      const InventoryItemRecord& item = items.items[static_cast<size_t>(itemIndex)];
      line.ItemCode = item.ItemCode;
      line.LineDescription = item.ItemDescription;
      line.UnitCost = item.StockCostA;
    }
    line.Division = set.divisions[static_cast<size_t>(d)];
    line.LineKind = kKinds[Pick(set.seed, kKind, at, 11)];
    line.SourceCode = kSources[Pick(set.seed, kSource, at, 7)];
    int customer = -1;
    if (!w.customers.empty() && line.SourceCode != "  ") {
      customer = Pick(set.seed, kCustomer, at, static_cast<int>(w.customers.size()));
      line.CustomerCode = w.customers[static_cast<size_t>(customer)];
      line.LineCustomerName = "Customer " + line.CustomerCode;
    }
    const std::string& year = years[static_cast<size_t>(Pick(set.seed, kYear, at, static_cast<int>(years.size())))];
    const size_t period = static_cast<size_t>(Pick(set.seed, kPeriod, at, 12));
    // Skips the "@" and takes the period's six digits. Period 1 of the default year gives
    // "960229", so the day is drawn from 1 to 29, and a draw of 4 gives "960205".
    const std::string end = year.substr(1 + period * 6, 6);
    const int lastDay = std::stoi(end.substr(4, 2));
    const int day = 1 + Pick(set.seed, kDay, at, std::clamp(lastDay, 1, 31));
    line.LineDate = end.substr(0, 4) + static_cast<char>('0' + day / 10) + static_cast<char>('0' + day % 10);
    const int quantity = 1 + Pick(set.seed, kQuantity, at, 50);
    // These kinds take goods out of stock and get a negative quantity; the other kinds get a
    // positive one.
    const bool leaving = line.LineKind == 1 || line.LineKind == 2 || line.LineKind == 5 || line.LineKind == 6 ||
                         line.LineKind == 11;
    line.Quantity = static_cast<float>(leaving ? -quantity : quantity);
    line.UnitPrice = 1 + Pick(set.seed, kPrice, at, 50000) / 100.0;
    if (nonStock) line.UnitCost = line.UnitPrice * 0.5;
    line.DiscountPercent = kDiscounts[Pick(set.seed, kDiscount, at, 5)];
    if (l % 5 == 3) {
      line.MatrixAttribute1 = kSizes[l % 3];
      line.MatrixAttribute2 = kColours[(l / 3) % 3];
    }
    line.InvoiceNumber = FitRight(std::to_string(1000 + l / 3), 6);
    line.LineReference = Number("R", l / 2).substr(0, 7);
    line.SalesrepCode = kReps[l % 3];
    std::string bytes = line.Encode();
    // The offset of 2^39 keeps the lines' seeded bytes apart from those of the items, which use
    // the same stream.
    const std::string kept = SeededBytes(set.seed, (kKept << 40) + (1ull << 39) + at * 256, 256);
    for (const records::Field<InventoryBucketRecord>& f : layout.Fields())
      if (f.kind == records::FieldKind::kBytes) bytes.replace(f.offset, f.width, kept, f.offset, f.width);
    all.replace(static_cast<size_t>(l) * records::kInventoryBucketLength, bytes.size(), bytes);

    if (itemIndex >= 0) {
      // The chain holds record numbers in stored order. If an item's lines are records 5 and 9,
      // storing 9 sets NextItemLine of record 5 to 9.
      std::vector<int>& chain = w.divisions[static_cast<size_t>(d)].itemChains[static_cast<size_t>(itemIndex)];
      if (!chain.empty()) link(chain.back(), "NextItemLine", record);
      chain.push_back(record);
    }
    if (customer >= 0) {
      std::vector<int>& chain = w.customerChains[static_cast<size_t>(customer)];
      if (!chain.empty()) link(chain.back(), "NextCustomerLine", record);
      chain.push_back(record);
    }
    w.lines = l + 1;
  }

  auto bucket = Fresh("INBKET", records::kInventoryBucketLength);
  records::InventoryBucketHeader header;
  header.LineCount = w.lines;
  header.Kept = std::string(216, ' ');
  bucket->Write(1, header.Encode());
  for (int l = 0; l < w.lines; ++l)
    bucket->Write(l + 2, std::string_view(all).substr(static_cast<size_t>(l) * records::kInventoryBucketLength,
                                                      records::kInventoryBucketLength));
  bucket->Close();

  for (size_t d = 0; d < divisions.size(); ++d) {
    const std::string& division = set.divisions[d];
    auto items = Fresh("INVENT" + division, records::kInventoryItemLength);
    items->Write(1, std::string(records::kInventoryItemLength, ' '));
    for (size_t i = 0; i < divisions[d].items.size(); ++i) {
      InventoryItemRecord item = divisions[d].items[i];
      const std::vector<int>& chain = w.divisions[d].itemChains[i];
      // The first line is known only now that all lines exist. Deleted items are never drawn for a
      // line, so theirs is 0.
      item.FirstBucketLine = chain.empty() ? 0 : chain.front();
      items->Write(static_cast<int64_t>(i) + 2, item.Encode());
    }
    items->Close();
    WriteIndex(division, divisions[d]);
  }
  SetCustomerHeads(w);
  return w;
}

}  // namespace hal::datagen
