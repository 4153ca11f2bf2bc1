/*
 * Turns a setup into the complete list of 200 records and writes them to the file in order.
 * EncodeSysparam does all the layout in memory, and the two writing functions share WriteRecords;
 * they differ only in whether the file's length is checked first. Both hold the lock from before
 * that check or the first write until the last record is written.
 */
#include "lib/sysparam/sysparam_writer.h"

#include <stdexcept>

#include "lib/common/dates_times.h"
#include "platform/files/record_file.h"

namespace hal::sysparam {

namespace {

void WriteRecords(files::RecordFile& file, const SysparamSetup& setup) {
  const std::vector<std::string> records = EncodeSysparam(setup);
  // Record numbers start at 1, vector indexes at 0.
  for (size_t i = 0; i < records.size(); ++i) file.Write(static_cast<int64_t>(i) + 1, records[i]);
}

// Valid for 0 to 99 only; 7 gives "07".
std::string TwoDigits(int n) { return std::string(1, static_cast<char>('0' + n / 10)) + static_cast<char>('0' + n % 10); }

}  // namespace

std::vector<std::string> EncodeSysparam(const SysparamSetup& setup) {
  // Checked before anything is encoded; with the first division at record 7, the 34th lands in
  // record 40.
  if (setup.Divisions.size() > static_cast<size_t>(kMaxDivisions))
    throw std::invalid_argument("SYSPARAM holds at most 34 division records");
  std::vector<std::string> records(static_cast<size_t>(kRecordCount), BlankRecord());
  auto at = [&](int n) -> std::string& { return records[static_cast<size_t>(n - 1)]; };
  // The count is taken from the vector, so header and division records cannot disagree.
  at(kHeaderRecord) = Encode(HeaderRecord{static_cast<int>(setup.Divisions.size()), setup.DataVersionStamp});
  // A year left at its default is encoded without the marker and so reads back as not set up.
  for (int y = 0; y < 3; ++y) at(kFirstFiscalYearRecord + y) = Encode(setup.FiscalYears[static_cast<size_t>(y)]);
  at(kExchangeRateRecord) = Encode(setup.ExchangeRate);
  for (size_t i = 0; i < setup.Divisions.size(); ++i)
    at(kFirstDivisionRecord + static_cast<int>(i)) = Encode(setup.Divisions[i]);
  at(kInventoryOptionsRecord) = Encode(setup.InventoryOptions);
  at(kDeletedLogRecord) = EncodeDeletedLogSwitch(setup.DeletedLog);
  return records;
}

FiscalYearRecord CalendarFiscalYear(int year) {
  static constexpr int kDays[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  // Years are counted from 1900, so 1996 becomes 96.
  const int yy = year - 1900;
  FiscalYearRecord r;
  r.SetUp = true;
  for (int m = 0; m < 12; ++m) {
    // Index 1 is February: for 1996 it gets 29 days and the period end "960229", for 1997 it stays
    // "970228".
    int days = kDays[m] + (m == 1 && IsLeapYear(yy) ? 1 : 0);
    r.PeriodEnds[static_cast<size_t>(m)] = TwoDigits(yy % 100) + TwoDigits(m + 1) + TwoDigits(days);
  }
  return r;
}

SysparamSetup StandaloneSetup() {
  SysparamSetup s;
  s.ExchangeRate = {true, 1.0f};
  s.Divisions.push_back({"01", "DIVISION 01", 0.0f, 0.0f, "01", "PROFIT CENTRE 01"});
  s.InventoryOptions = {true, ""};
  return s;
}

void WriteSysparam(const std::string& dosName, const SysparamSetup& setup) {
  auto file = files::RecordFile::Open(dosName, kRecordLength);
  file->Lock();
  WriteRecords(*file, setup);
  file->Unlock();
  file->Close();
}

bool CreateSysparamIfMissing(const std::string& dosName, const SysparamSetup& setup) {
  auto file = files::RecordFile::Open(dosName, kRecordLength);
  file->Lock();
  // The length is read after the lock is taken; checked earlier, another workstation could fill
  // the file between the check and the write.
  const bool empty = file->LengthBytes() == 0;
  if (empty) WriteRecords(*file, setup);
  file->Unlock();
  file->Close();
  return empty;
}

}  // namespace hal::sysparam
