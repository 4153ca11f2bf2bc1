#include "programs/customers/popups/phone_work_file.h"

#include <cstdio>

#include "lib/common/data_file_names.h"
#include "lib/errors/error_handler.h"
#include "platform/clock/clock.h"
#include "platform/core/dos_error.h"
#include "platform/files/dos_files.h"
#include "programs/customers/popups/popup_steps.h"

namespace hal::popups {

using errors::Guard;

namespace {

constexpr int kSuffixes = 10000;

std::string FourDigits(int n) {
  char text[8];
  std::snprintf(text, sizeof text, "%04d", ((n % kSuffixes) + kSuffixes) % kSuffixes);
  return text;
}

// Removes what the name holds; false when another process has it open.
bool ClearName(const std::string& dosName) {
  try {
    files::DeleteFile(dosName);
  } catch (const DosError& e) {
    if (e.code() == err::kPathFileAccess) return false;
    if (e.code() != err::kFileNotFound && e.code() != err::kPathNotFound) throw;
  }
  return true;
}

// The work file under `dosName`, held locked, or nothing when another
// station holds the name.
std::unique_ptr<files::RecordFile> TakeName(const std::string& dosName) {
  if (!ClearName(dosName)) return nullptr;
  auto file = files::RecordFile::Open(dosName, kPhoneWorkLength);
  try {
    file->Lock();
  } catch (const DosError& e) {
    // Another station opened the same name between our delete and our
    // open: it is theirs.
    if (e.code() == err::kPermissionDenied || e.code() == err::kPathFileAccess) return nullptr;
    throw;
  }
  return file;
}

}  // namespace

std::string ClockSuffix() {
  const clock::TimeOfDay t = clock::CurrentTimeOfDay();
  return FourDigits(t.minutes * 100 + t.seconds);
}

std::unique_ptr<PhoneWorkFile> PhoneWorkFile::Create(const std::string& suffix) {
  return Guard(steps::kCreateWorkFile, [&]() -> std::unique_ptr<PhoneWorkFile> {
    int n = 0;
    for (char c : suffix) n = n * 10 + (c >= '0' && c <= '9' ? c - '0' : 0);
    for (int tries = 0; tries < kSuffixes; ++tries, ++n) {
      const std::string name = NewFileName("SPPH" + (tries == 0 ? suffix : FourDigits(n)));
      if (auto file = TakeName(name))
        return std::unique_ptr<PhoneWorkFile>(new PhoneWorkFile(name, std::move(file)));
    }
    throw DosError(err::kPathFileAccess, "no free work file name for the phone log");
  });
}

PhoneWorkFile::PhoneWorkFile(std::string name, std::unique_ptr<files::RecordFile> file)
    : name_(std::move(name)), file_(std::move(file)) {}

PhoneWorkFile::~PhoneWorkFile() {
  try {
    CloseAndDelete();
  } catch (...) {
    // Left behind, it is deleted by the next window that takes its name.
  }
}

void PhoneWorkFile::Write(int line, const PhoneWorkRecord& record) {
  const std::string bytes = record.Encode();
  Guard(steps::kWriteWorkRecord, [&] { file_->Write(line + 1, bytes); });
}

PhoneWorkRecord PhoneWorkFile::Read(int line) {
  return Guard(steps::kReadWorkRecord, [&] {
    std::string bytes = file_->Read(line + 1);
    bytes.resize(kPhoneWorkLength, '\0');
    return PhoneWorkRecord::Decode(bytes);
  });
}

void PhoneWorkFile::CloseAndDelete() {
  if (!file_) return;
  file_.reset();
  Guard(steps::kDeleteWorkFile, [&] { ClearName(name_); });
}

}  // namespace hal::popups
