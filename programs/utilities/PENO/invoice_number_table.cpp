/*
 * Turns the stored records into fixed-width grid rows and back, and does the row and page
 * arithmetic for the grid. LoadInvoiceNumbers adds names to the live records, the grid takes rows
 * apart with CutRow and rebuilds them with JoinCells, and SaveRecords drops the names again. A row
 * is either empty or 66 characters wide, and SaveRecords relies on that when it reads at fixed
 * offsets. No file is touched here.
 */
#include "programs/utilities/PENO/invoice_number_table.h"

#include <algorithm>

#include "lib/records/counted_table.h"
#include "platform/core/bytes.h"
#include "lib/records/invoice_numbers/invoice_number_record.h"

namespace hal::peno {

namespace {

// Cuts a longer text as well as filling a shorter one, which keeps the offsets of a joined row
// fixed.
std::string Padded(std::string text, size_t width) {
  text.resize(width, ' ');
  return text;
}

std::string Part(const std::string& row, size_t offset, size_t width) {
  return offset < row.size() ? Padded(row.substr(offset, width), width) : std::string(width, ' ');
}

}  // namespace

// The offsets follow from the widths: 2 + 29 = 31, + 2 = 33, + 29 = 62. A row short of 66 gives an
// empty number.
GridCells CutRow(const std::string& row) {
  if (row.empty()) return {};
  return {Part(row, 0, 2), Part(row, 2, kNameWidth), Part(row, 31, 2), Part(row, 33, kNameWidth),
          row.size() >= kGridRowWidth ? row.substr(62, 4) : std::string()};
}

std::string JoinCells(const GridCells& c) {
  std::string number = c.number;
  // A missing number becomes four zero bytes, so the row still has its full width.
  number.resize(4, '\0');
  return Padded(c.division, 2) + Padded(c.divisionName, kNameWidth) + Padded(c.centre, 2) +
         Padded(c.centreName, kNameWidth) + number;
}

std::optional<InvoiceTable> LoadInvoiceNumbers(const std::vector<std::string>& records,
                                               const SharedCommon& block) {
  InvoiceTable table;
  if (records.empty()) return table;
  table.header = Padded(records[0], records::kInvoiceNumberRecordLength);
  table.countRead = records::KeptCount(table.header, static_cast<int64_t>(records.size()));
  for (int n = 2; n <= table.countRead + 1; ++n) {
    const std::string& record = records[static_cast<size_t>(n - 1)];
    const records::InvoiceNumberRecord r = records::InvoiceNumberRecord::Decode(record);
    if (r.DivisionCode == records::kIgnoredDivision) continue;
    // Comes after the "*@" test, so ignored rows do not use up the limit.
    if (table.RowCount() == kMaxRows) return std::nullopt;
    std::string divisionName(kNameWidth, ' '), centreName(kNameWidth, ' ');
    for (int i = 1; i <= block.DivisionCount && static_cast<size_t>(i) < block.DivisionTable.size(); ++i) {
      const std::string& row = block.DivisionTable[static_cast<size_t>(i)];
      if (Part(row, 0, 2) == r.DivisionCode && Part(row, 39, 2) == r.ProfitCentreCode) {
        divisionName = Part(row, 2, kNameWidth);
        centreName = Part(row, 41, kNameWidth);
        break;
      }
    }
    table.rows.push_back(Padded(r.DivisionCode, 2) + divisionName + Padded(r.ProfitCentreCode, 2) + centreName +
                         Padded(record, 8).substr(4, 4));
  }
  return table;
}

bool InsertRow(InvoiceTable& table, int a) {
  // A row past the last one is refused: the grid already offers an empty row there.
  if (table.RowCount() >= kMaxRows || a < 1 || a > table.RowCount()) return false;
  table.rows.insert(table.rows.begin() + (a - 1), std::string());
  return true;
}

bool DeleteRow(InvoiceTable& table, int a) {
  if (a < 1 || a > table.RowCount()) return false;
  table.rows.erase(table.rows.begin() + (a - 1));
  return true;
}

std::vector<std::string> SaveRecords(const InvoiceTable& table) {
  std::vector<std::string> kept;
  for (const std::string& row : table.rows)
    if (!row.empty() && row.compare(0, 2, "  ") != 0) kept.push_back(row);
  const int written = static_cast<int>(kept.size());
  // Rows counted at load but no longer kept are overwritten with blanks: 4 loaded and 3 kept give
  // 5 records, the last one blank. More rows than were loaded make the file longer.
  const int records = std::max(written, table.countRead) + 1;
  std::vector<std::string> out(static_cast<size_t>(records), std::string(8, ' '));
  for (int i = 0; i < written; ++i) {
    const std::string& row = kept[static_cast<size_t>(i)];
    records::InvoiceNumberRecord record;
    record.DivisionCode = row.substr(0, 2);
    record.ProfitCentreCode = row.substr(31, 2);
    record.NextInvoiceNumber = bytes::GetF32(row, 62);
    out[static_cast<size_t>(i) + 1] = record.Encode();
  }
  out[0] = records::WithStoredCount(table.header.empty() ? std::string(8, ' ') : table.header, written,
                                    records::kInvoiceNumberRecordLength);
  return out;
}

int RowsOnPage(int rowCount, int page) {
  if (page < rowCount / kPageRows + 1) return kPageRows;
  const int rest = rowCount % kPageRows;
  // 20 rows give 3 on page 2. With 17 rows, page 2 also gives 17, although the table has no row
  // there.
  return rest == 0 && rowCount > 0 ? kPageRows : rest;
}

int StartPage(int rowCount) { return std::min(rowCount / kPageRows + 1, kMaxPages); }

bool ValidInvoiceNumber(double value) { return value > 0 && value <= 999999; }

}  // namespace hal::peno
