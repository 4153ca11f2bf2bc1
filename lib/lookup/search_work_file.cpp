/*
 * Keeps the matches of a search in a file of fixed-length records, reached through one shared file
 * number. StoredResults comes first; when it gives -1, Clear empties the file, WriteResult fills
 * it and WriteSearch comes last, since its records are what StoredResults compares. Only one
 * SearchWorkFile can be in use at a time, because opening or destroying another closes the same
 * number.
 */
#include "lib/lookup/search_work_file.h"

#include "lib/common/data_file_names.h"
#include "lib/common/texts.h"
#include "lib/errors/error_handler.h"
#include "lib/lookup/lookup_support.h"
#include "platform/files/dos_files.h"
#include "platform/files/dos_names.h"
#include "platform/files/file_numbers.h"

namespace hal::lookup {
namespace {

// Fills the digits from the right and pads with zeros: 37 in five digits gives "00011". Digits
// beyond the width are dropped.
std::string Base36(uint32_t value, int digits) {
  static const char kDigits[] = "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ";
  std::string text(static_cast<size_t>(digits), '0');
  for (int i = digits - 1; i >= 0; --i) {
    text[static_cast<size_t>(i)] = kDigits[value % 36];
    value /= 36;
  }
  return text;
}

files::RecordFile& File() { return files::RecordNumber(kSearchFileNumber); }

}  // namespace

std::string SearchWorkFileName(const std::string& ledger, uint32_t userId) {
  const std::string id = Base36(userId, 5);
  return files::WithExtension(DataFileName("TEXT" + ledger + id.substr(0, 2)), id.substr(2));
}

SearchWorkFile::SearchWorkFile(const std::string& dosName, int recordLength)
    : name_(dosName), recordLength_(recordLength) {
  errors::Guard(errors::CurrentStep(), [&] {
    files::CloseNumber(kSearchFileNumber);
    files::OpenRecordNumber(kSearchFileNumber, name_, recordLength_);
  });
}

SearchWorkFile::~SearchWorkFile() { files::CloseNumber(kSearchFileNumber); }

int SearchWorkFile::StoredResults(const std::vector<std::string>& patterns,
                                  const std::string& filter) {
  const int64_t records =
      errors::Guard(errors::CurrentStep(), [] { return File().LengthBytes(); }) / recordLength_;
  // A finished search without matches still has its filter record, so it gives 0, not -1.
  if (records < kSearchFilterRecord) return -1;
  for (size_t i = 0; i < patterns.size(); ++i) {
    const std::string stored = errors::Guard(
        errors::CurrentStep(), [&] { return File().Read(static_cast<int64_t>(i) + 1); });
    // The stored text is padded to the record length, so both sides are trimmed.
    if (Trim(stored) != Trim(patterns[i])) return -1;
  }
  const std::string storedFilter =
      errors::Guard(errors::CurrentStep(), [] { return File().Read(kSearchFilterRecord); });
  if (Trim(storedFilter) != Trim(filter)) return -1;
  // The count comes from the file length alone: 25 records mean 5 results.
  return static_cast<int>(records - (kFirstResultRecord - 1));
}

void SearchWorkFile::Clear() {
  errors::Guard(errors::CurrentStep(), [&] {
    files::CloseNumber(kSearchFileNumber);
    // Deleting also removes old results beyond the new ones, which the file length would otherwise
    // count.
    if (files::FileExists(name_)) files::DeleteFile(name_);
    files::OpenRecordNumber(kSearchFileNumber, name_, recordLength_);
  });
}

void SearchWorkFile::WriteResult(int index, const std::string& result) {
  errors::Guard(errors::CurrentStep(), [&] {
    // Index 1 goes to record 21; index 0 would overwrite the filter.
    File().Write(kFirstResultRecord - 1 + index, Fit(result, recordLength_));
  });
}

std::string SearchWorkFile::ReadResult(int index) {
  return errors::Guard(errors::CurrentStep(),
                       [&] { return File().Read(kFirstResultRecord - 1 + index); });
}

void SearchWorkFile::WriteSearch(const std::vector<std::string>& patterns,
                                 const std::string& filter) {
  errors::Guard(errors::CurrentStep(), [&] {
    for (size_t i = 0; i < patterns.size(); ++i)
      File().Write(static_cast<int64_t>(i) + 1, Fit(patterns[i], recordLength_));
    File().Write(kSearchFilterRecord, Fit(filter, recordLength_));
    File().Flush();
  });
}

}  // namespace hal::lookup
