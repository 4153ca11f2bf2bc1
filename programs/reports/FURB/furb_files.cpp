/*
 * Opens the listing's data files at start-up and afterwards reads one customer's sales history
 * record by fiscal year. The year codes taken from the common block decide which sales files are
 * opened. A year without a code leaves its entry empty, and ReadSalesHistory answers such a year
 * with none.
 */
#include "programs/reports/FURB/furb_files.h"

#include <cctype>

#include "lib/errors/error_handler.h"
#include "lib/records/customers/customer_files.h"
#include "lib/records/customers/customer_index.h"
#include "lib/records/inventory/inventory_files.h"
#include "lib/records/ledger/ledger_entry.h"
#include "platform/files/record_file.h"
#include "programs/reports/FURB/furb_steps.h"

namespace hal::furb {

namespace {

constexpr size_t kYearCodeAt = 67;  // characters 68-69

}  // namespace

std::string YearCode(const std::string& fiscalYearRow) {
  // The size test makes sure both characters exist before substr: a row needs at least 69.
  if (fiscalYearRow.empty() || fiscalYearRow[0] != '@' || fiscalYearRow.size() < kYearCodeAt + 2) return "";
  const std::string code = fiscalYearRow.substr(kYearCodeAt, 2);
  // isdigit is undefined for negative char values, hence the cast.
  for (char ch : code)
    if (!std::isdigit(static_cast<unsigned char>(ch))) return "";
  return code;
}

std::array<std::string, kFiscalYears> YearCodes(const SharedCommon& block) {
  return {YearCode(block.FiscalYear1), YearCode(block.FiscalYear2), YearCode(block.FiscalYear3)};
}

void OpenFurbFiles(const SharedCommon& block, FurbFiles& files) {
  const std::array<std::string, kFiscalYears> codes = YearCodes(block);
  errors::Guard(steps::kOpenFiles, [&] {
    customers::OpenCustomerIndex();
    files.indexCounts = customers::ReadIndexCounts();
    customers::OpenCustomerFile();
    const customers::CustomerFileHeader header = customers::ReadCustomerFileHeader();
    files.recordCount = header.RecordCount;
    files.activeCount = header.ActiveCount;
  });
  files.ledger = records::OpenLedgerFile(steps::kOpenFiles, kLedgerNumber);
  for (int y = 0; y < kFiscalYears; ++y) {
    // Reset first, so that a FurbFiles used before can't keep an earlier file for a year that now
    // has no code.
    files.sales[static_cast<size_t>(y)].reset();
    if (!codes[static_cast<size_t>(y)].empty())
      files.sales[static_cast<size_t>(y)] =
          records::OpenSalesFile(codes[static_cast<size_t>(y)], steps::kOpenFiles, kSalesNumbers[y]);
  }
  files.inventoryLines = records::OpenInventoryBucketFile(kInventoryLinesNumber, steps::kOpenFiles);
}

std::optional<records::SalesHistoryRecord> ReadSalesHistory(const FurbFiles& files, int year, int recordNumber) {
  if (year < 1 || year > kFiscalYears || recordNumber < 1) return std::nullopt;
  const std::optional<records::DataFile>& file = files.sales[static_cast<size_t>(year - 1)];
  if (!file) return std::nullopt;
  // Counting and reading both run under the kSalesHistory step. The count is tested first because
  // a customer's number may lie beyond the end of that year's file.
  return errors::Guard(steps::kSalesHistory, [&]() -> std::optional<records::SalesHistoryRecord> {
    if (recordNumber > file->Records().RecordCount()) return std::nullopt;
    return records::SalesHistoryRecord::Decode(file->Read(recordNumber));
  });
}

}  // namespace hal::furb
