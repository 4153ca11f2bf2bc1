#include "programs/reports/shared/sort_run_file.h"

#include <cstdio>

#include "lib/errors/error_handler.h"
#include "lib/work_files/work_files.h"
#include "platform/clock/clock.h"

namespace hal::reports {

namespace {
constexpr std::string_view kPrefix = "MS";
}

std::string ClockHoursMinutesSeconds() {
  const clock::TimeOfDay t = clock::CurrentTimeOfDay();
  char text[16];
  std::snprintf(text, sizeof text, "%02d%02d%02d", t.hours % 100, t.minutes % 100, t.seconds % 100);
  return text;
}

SortRunFile::SortRunFile(std::string clockDigits, int fileNumber, int recordLength, int location)
    : clockDigits_(std::move(clockDigits)),
      fileNumber_(fileNumber),
      location_(location),
      spec_{kPrefix, recordLength, records::LockRank::kReceivablesLedger} {
  clockDigits_.resize(6, '0');
}

SortRunFile::~SortRunFile() {
  try {
    Delete();
  } catch (...) {
    // Left to the way out, which deletes every work file of the run.
  }
}

void SortRunFile::Write(int64_t record, std::string_view entry) {
  if (!file_) {
    // The hours stay in the name; the minutes and seconds move on to the
    // next free name when another station holds this one.
    errors::Guard(location_, [&] {
      dosName_ = work_files::CreateWorkFile(std::string(kPrefix) + clockDigits_.substr(0, 2), clockDigits_.substr(2))
                     .dosName;
    });
    file_ = records::DataFile::Open(spec_, dosName_, fileNumber_, location_);
  }
  file_->Write(record, entry);
}

void SortRunFile::Read(int64_t record, std::string& entry) {
  if (!file_) {
    entry.assign(static_cast<size_t>(spec_.recordLength), '\0');
    return;
  }
  errors::Guard(location_, [&] { file_->Records().ReadInto(record, entry); });
}

void SortRunFile::Delete() {
  if (file_) {
    file_->Close();
    file_.reset();
  }
  if (dosName_.empty()) return;
  const std::string name = dosName_;
  dosName_.clear();
  errors::Guard(location_, [&] { work_files::DeleteWorkFile(name); });
}

}  // namespace hal::reports
