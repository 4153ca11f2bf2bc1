/*
 * Keeps the rows of the call list in a temporary file while its window is in use. Create makes the
 * file on disk, then opens it, and the object returned owns both the name and the open file until
 * CloseAndDelete gives them up. The create, read, write and delete steps run inside Guard, each
 * under its own step number.
 */
#include "programs/customers/DASK/popups/phone_work_file.h"

#include "lib/errors/error_handler.h"
#include "lib/work_files/work_files.h"
#include "platform/core/dos_error.h"
#include "programs/customers/DASK/popups/popup_steps.h"

namespace hal::popups {

using errors::Guard;

std::string ClockSuffix() { return work_files::ClockSuffix(); }

std::unique_ptr<PhoneWorkFile> PhoneWorkFile::Create(const std::string& suffix) {
  return Guard(steps::kCreateWorkFile, [&]() -> std::unique_ptr<PhoneWorkFile> {
    const work_files::WorkFileName made = work_files::CreateWorkFile("SPPH", suffix);
    try {
      auto file = files::RecordFile::Open(made.dosName, kPhoneWorkLength);
      // The constructor is private, so std::make_unique could not reach it.
      return std::unique_ptr<PhoneWorkFile>(new PhoneWorkFile(made.dosName, std::move(file)));
    } catch (const DosError&) {
      // The file is on disk but no object owns it yet, so it is deleted here before the error goes
      // on to Guard.
      work_files::DeleteWorkFile(made.dosName);
      throw;
    }
  });
}

PhoneWorkFile::PhoneWorkFile(std::string name, std::unique_ptr<files::RecordFile> file)
    : name_(std::move(name)), file_(std::move(file)) {}

PhoneWorkFile::~PhoneWorkFile() {
  try {
    CloseAndDelete();
  } catch (...) {
    // Left to the program's way out, which deletes it.
  }
}

void PhoneWorkFile::Write(int line, const PhoneWorkRecord& record) {
  const std::string bytes = record.Encode();
  Guard(steps::kWriteWorkRecord, [&] { file_->Write(line + 1, bytes); });
}

PhoneWorkRecord PhoneWorkFile::Read(int line) {
  return Guard(steps::kReadWorkRecord, [&] {
    std::string bytes = file_->Read(line + 1);
    // Decode gets exactly kPhoneWorkLength bytes; a shorter read is filled up with zero bytes.
    bytes.resize(kPhoneWorkLength, '\0');
    return PhoneWorkRecord::Decode(bytes);
  });
}

void PhoneWorkFile::CloseAndDelete() {
  if (!file_) return;
  // Closed before the delete. The null pointer also makes a later call, such as the destructor's,
  // return at once, even when the delete failed.
  file_.reset();
  Guard(steps::kDeleteWorkFile, [&] { work_files::DeleteWorkFile(name_); });
}

}  // namespace hal::popups
