/*
 * Produces special price rows from a seed and writes rows, seeded or given, to the price file. The
 * two steps are separate: SeededSpecialPrices touches no file, and WriteSpecialPrices replaces the
 * old file with a counted header and the rows after it.
 */
#include "tools/datagen/special_prices.h"

#include "lib/common/data_file_names.h"
#include "lib/records/counted_table.h"
#include "platform/files/dos_files.h"
#include "platform/files/record_file.h"
#include "tools/datagen/datagen.h"

namespace hal::datagen {

namespace {

std::string Code(const std::string& prefix, int n, size_t width) {
  const std::string digits = std::to_string(n);
  // Prefix and digits together must fit the width, as the unsigned subtraction would wrap
  // otherwise. Code("C", 7, 6) gives "C00007".
  return prefix + std::string(width - prefix.size() - digits.size(), '0') + digits;
}

}  // namespace

void WriteSpecialPrices(const std::vector<records::SpecialPriceRecord>& rows) {
  const std::string dosName = DataFileName(std::string(records::kSpecialPriceFile.name));
  // Deleting first matters when the new set is shorter: old rows would otherwise remain behind the
  // new ones.
  if (files::FileExists(dosName)) files::DeleteFile(dosName);
  auto file = files::RecordFile::Open(dosName, records::kSpecialPriceRecordLength);
  const int length = records::kSpecialPriceRecordLength;
  file->Write(1, records::WithStoredCount(std::string(static_cast<size_t>(length), ' '),
                                          static_cast<int>(rows.size()), length));
  for (size_t i = 0; i < rows.size(); ++i) file->Write(static_cast<int64_t>(i) + 2, rows[i].Encode());
  file->Close();
}

std::vector<records::SpecialPriceRecord> SeededSpecialPrices(int count, const std::string& division,
                                                             uint32_t seed) {
  static const char* const kLines[] = {"1??", "123", "A2?", "   ", "B??", "777"};
  std::vector<records::SpecialPriceRecord> rows;
  for (int i = 0; i < count; ++i) {
    // Each row has 16 seed positions of its own and uses 0 to 10 for its fields, so a new field
    // can take a free one without changing the others.
    const uint64_t at = static_cast<uint64_t>(i) * 16;
    records::SpecialPriceRecord r;
    // About one row in eight is a customer-type row, marked by -1. As 7 and 500 share no factor,
    // the others pass through all 500 customers before one repeats.
    const int customer = SeededByte(seed, at) % 8 == 0 ? -1 : (i * 7) % 500;
    if (customer < 0) {
      r.ShipToCode = std::string(records::kTypeRowShipTo);
      r.BillToCode = records::TypeRowBillTo(1 + SeededByte(seed, at + 1) % 12);
    } else {
      r.BillToCode = Code("C", customer, 6);
      r.ShipToCode = SeededByte(seed, at + 1) % 3 == 0 ? Code("S", customer, 6) : r.BillToCode;
    }
    r.DivisionCode = division;
    r.ProfitCentreCode = Code("", 1 + SeededByte(seed, at + 2) % 3, 2);
    r.ProductLine = kLines[SeededByte(seed, at + 3) % 6];
    const int from = SeededByte(seed, at + 4) * 100 + SeededByte(seed, at + 5) % 100;
    r.ProductFrom = Code("ITEM", from, 12);
    // At most 49 above the start, so a range is never reversed.
    r.ProductTo = Code("ITEM", from + SeededByte(seed, at + 6) % 50, 12);
    r.MinimumQuantity = static_cast<float>(SeededByte(seed, at + 7) % 10);
    // Two bytes over 64 give 0 to 1,023.98 in steps of 1/64, which a double holds exactly.
    r.SpecialPrice = (SeededByte(seed, at + 8) * 256 + SeededByte(seed, at + 9)) / 64.0;
    r.DiscountPercent = static_cast<float>(SeededByte(seed, at + 10) % 20);
    for (size_t b = 0; b < r.OtherBytes.size(); ++b)
      r.OtherBytes[b] = static_cast<char>(SeededByte(seed, (uint64_t{1} << 40) + at + b));
    rows.push_back(r);
  }
  return rows;
}

}  // namespace hal::datagen
