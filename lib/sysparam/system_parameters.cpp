/*
 * Reads SYSPARAM into a SystemParameters value, copies that into the shared block, and answers
 * questions from the block. Decoding takes a record-reading function and a record count, so it
 * does not depend on a file. Division rows and fiscal years travel as raw record text and are only
 * decoded when a view or a date is asked for, so the Load functions must have filled the block
 * before the query functions are called.
 */
#include "lib/sysparam/system_parameters.h"

#include <algorithm>

#include "lib/common/data_file_names.h"
#include "lib/common/rounding.h"
#include "lib/sysparam/sysparam_records.h"
#include "platform/core/bytes.h"
#include "platform/files/record_file.h"
#include "platform/runtime/string_functions.h"

namespace hal::sysparam {

SystemParameters DecodeSystemParameters(const std::function<std::string(int)>& readRecord,
                                        int64_t recordCount) {
  SystemParameters p;
  // A shorter file is accepted: sections beyond its last record keep their defaults and are not
  // read.
  auto has = [&](int n) { return n <= recordCount; };
  if (has(kHeaderRecord)) {
    HeaderRecord header = DecodeHeader(readRecord(kHeaderRecord));
    p.DataVersionStamp = header.DataVersionStamp;
    // The table holds 34 rows; a count beyond the records on file would show
    // rows that do not exist.
    int64_t onFile = std::max<int64_t>(0, recordCount - (kFirstDivisionRecord - 1));
    // With a header count of 5 and 8 records on file, onFile is 8 - 6 = 2 and the count becomes 2;
    // a negative count becomes 0.
    p.DivisionCount = static_cast<int>(
        std::clamp<int64_t>(header.DivisionCount, 0, std::min<int64_t>(kMaxDivisions, onFile)));
  }
  for (int y = 0; y < 3; ++y) {
    int n = kFirstFiscalYearRecord + y;
    if (!has(n)) continue;
    std::string record = readRecord(n);
    // The whole record is kept, marker included; a year that is not set up stays an empty string,
    // which the date functions below treat as no year.
    if (DecodeFiscalYear(record).SetUp) p.FiscalYears[static_cast<size_t>(y)] = record;
  }
  if (has(kExchangeRateRecord)) {
    std::string record = readRecord(kExchangeRateRecord);
    if (DecodeExchangeRate(record).Set) {
      p.ExchangeRateSet = true;
      // The stored single is first rounded to 4 places and then, as a double, to 5, so the digits
      // that a single adds to a value such as 1.365 do not carry over into the double.
      float four = RoundStoredSingle(bytes::MkS(DecodeExchangeRate(record).ExchangeRate), 4);
      p.ExchangeRate = RoundDouble(static_cast<double>(four), 5);
    }
  }
  // Uses the limited count from above, so each record asked for here exists.
  for (int i = 0; i < p.DivisionCount; ++i) p.DivisionRows.push_back(readRecord(kFirstDivisionRecord + i));
  if (has(kInventoryOptionsRecord)) {
    InventoryOptionsRecord options = DecodeInventoryOptions(readRecord(kInventoryOptionsRecord));
    p.InventoryOptionsSet = options.Set;
    if (options.Set) p.InventoryOptions = options.Options;
  }
  if (has(kDeletedLogRecord)) p.DeletedLog = DecodeDeletedLogSwitch(readRecord(kDeletedLogRecord));
  return p;
}

SystemParameters ReadSystemParameters(const std::string& dosName) {
  auto file = files::RecordFile::Open(dosName, kRecordLength);
  std::string record;
  SystemParameters p = DecodeSystemParameters(
      [&](int n) {
        file->ReadInto(n, record);
        // Zero bytes fill a short read up to 73, so the decoders and the raw rows kept from this
        // record have the full length.
        record.resize(static_cast<size_t>(kRecordLength), '\0');
        return record;
      },
      file->RecordCount());
  // The reading function refers to the open file, so it is closed only after decoding has
  // finished.
  file->Close();
  return p;
}

SystemParameters ReadSystemParameters() { return ReadSystemParameters(DataFileName("SYSPARAM")); }

void LoadDivisionTable(const SystemParameters& p, SharedCommon& block) {
  block.DivisionCount = p.DivisionCount;
  // Goes through the whole table, so row 0 and the rows behind the last division are emptied and
  // nothing of an earlier load remains.
  for (size_t row = 0; row < block.DivisionTable.size(); ++row)
    block.DivisionTable[row] = row >= 1 && row <= p.DivisionRows.size() ? p.DivisionRows[row - 1] : "";
}

void LoadFiscalYears(const SystemParameters& p, SharedCommon& block) {
  block.FiscalYear1 = p.FiscalYears[0];
  block.FiscalYear2 = p.FiscalYears[1];
  block.FiscalYear3 = p.FiscalYears[2];
}

void FillSharedCommon(const SystemParameters& p, SharedCommon& block) {
  LoadDivisionTable(p, block);
  LoadFiscalYears(p, block);
  block.InventoryOptions = p.InventoryOptions;
  // When no rate is set, the block keeps the default it already has; the other fields are
  // overwritten even if empty.
  if (p.ExchangeRateSet) block.DefaultExchangeRate = static_cast<float>(p.ExchangeRate);
}

std::string PeriodEndDate(const SharedCommon& block, int fiscalPeriod) {
  if (fiscalPeriod < 1 || fiscalPeriod > 36) return "";
  const std::string* years[3] = {&block.FiscalYear1, &block.FiscalYear2, &block.FiscalYear3};
  // Periods run through three years of twelve: period 14 gives (14 - 1) / 12 = 1, the second year,
  // and 13 % 12 = 1, its second period. The range check above keeps the index within 0 to 2.
  const std::string& year = *years[(fiscalPeriod - 1) / 12];
  if (year.empty() || year[0] != '@') return "";
  return DecodeFiscalYear(year).PeriodEnds[static_cast<size_t>((fiscalPeriod - 1) % 12)];
}

std::string FiscalYearEndYear(const std::string& yearRecord) {
  if (yearRecord.empty() || yearRecord[0] != '@') return "";
  // Offset 67 is where the twelfth period end starts, so "961231" there gives "1996".
  return "19" + bytes::GetText(yearRecord, 67, 2);
}

DivisionView ViewDivisionRow(const std::string& row) {
  DivisionRecord r = DecodeDivision(row);
  DivisionView v;
  v.DivisionCode = r.DivisionCode;
  // The names lose their padding here while the codes keep their two characters.
  v.DivisionName = runtime::RTrim(r.DivisionName);
  // The rates go back to their stored bytes because the rounding function takes a single in that
  // form.
  v.StateTaxRate = RoundStoredSingle(bytes::MkS(r.StateTaxRate), 4);
  v.CityTaxRate = RoundStoredSingle(bytes::MkS(r.CityTaxRate), 4);
  v.ProfitCentreCode = r.ProfitCentreCode;
  v.ProfitCentreName = runtime::RTrim(r.ProfitCentreName);
  return v;
}

std::vector<std::string> DivisionCodes(const SharedCommon& block) {
  std::vector<std::string> codes;
  int count = std::clamp(block.DivisionCount, 0, kMaxDivisions);
  for (int row = 1; row <= count; ++row) {
    std::string code = ViewDivisionRow(block.DivisionTable[static_cast<size_t>(row)]).DivisionCode;
    // Keeps the first appearance, so codes come in table order and not sorted: rows 03, 01, 03
    // give 03, 01.
    if (std::find(codes.begin(), codes.end(), code) == codes.end()) codes.push_back(code);
  }
  return codes;
}

std::vector<DivisionView> ProfitCentresOf(const SharedCommon& block, const std::string& divisionCode) {
  std::vector<DivisionView> rows;
  int count = std::clamp(block.DivisionCount, 0, kMaxDivisions);
  for (int row = 1; row <= count; ++row) {
    DivisionView v = ViewDivisionRow(block.DivisionTable[static_cast<size_t>(row)]);
    // The comparison is exact, so the caller must pass the code as stored, padding included.
    // Repeated profit centres are not removed, and an unknown division gives an empty list.
    if (v.DivisionCode == divisionCode) rows.push_back(v);
  }
  return rows;
}

}  // namespace hal::sysparam
