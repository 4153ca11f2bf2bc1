#include "platform/files/file_numbers.h"

#include <array>
#include <cstdlib>
#include <memory>
#include <exception>

#include "platform/core/dos_error.h"

namespace hal::files {
namespace {

// At most one of the three is set.
struct OpenFile {
  std::unique_ptr<RecordFile> record;
  std::unique_ptr<TextFile> text;
  std::unique_ptr<BinaryFile> binary;
  bool Empty() const { return !record && !text && !binary; }
};

void CloseEveryFileAtExit() {
  try {
    CloseEveryFile();
  } catch (...) {
    // The process is ending; a failing last write has nowhere to go.
  }
}

// Never destroyed, so that nothing is closed by the teardown of statics in
// an order of its own: files still open when the program ends (a fatal end
// included) are closed by number, first to last, while everything they
// use is still there.
std::array<OpenFile, kLastFileNumber + 1>& Table() {
  static auto* table = [] {
    auto* t = new std::array<OpenFile, kLastFileNumber + 1>();
    std::atexit(CloseEveryFileAtExit);
    return t;
  }();
  return *table;
}

OpenFile& Slot(int n) {
  if (n < kFirstFileNumber || n > kLastFileNumber)
    throw DosError(err::kBadFileNumber, "file number " + std::to_string(n));
  return Table()[static_cast<size_t>(n)];
}

template <typename T>
T& Checked(int n, const OpenFile& slot, const std::unique_ptr<T>& file) {
  if (slot.Empty()) throw DosError(err::kBadFileNumber, "file number " + std::to_string(n) + " is not open");
  if (!file) throw DosError(err::kBadFileMode, "file number " + std::to_string(n) + " is open in another mode");
  return *file;
}

}  // namespace

RecordFile& OpenRecordNumber(int n, const std::string& dosName, int recordLength) {
  CloseNumber(n);
  OpenFile& slot = Slot(n);
  slot.record = RecordFile::Open(dosName, recordLength);
  return *slot.record;
}

TextFile& OpenTextNumber(int n, const std::string& dosName, TextMode mode) {
  CloseNumber(n);
  OpenFile& slot = Slot(n);
  slot.text = TextFile::Open(dosName, mode);
  return *slot.text;
}

BinaryFile& OpenBinaryNumber(int n, const std::string& dosName) {
  CloseNumber(n);
  OpenFile& slot = Slot(n);
  slot.binary = BinaryFile::Open(dosName);
  return *slot.binary;
}

BinaryFile& OpenBinaryHostNumber(int n, const std::string& hostPath) {
  CloseNumber(n);
  OpenFile& slot = Slot(n);
  slot.binary = BinaryFile::OpenHostPath(hostPath);
  return *slot.binary;
}

RecordFile& RecordNumber(int n) {
  OpenFile& slot = Slot(n);
  return Checked(n, slot, slot.record);
}

TextFile& TextNumber(int n) {
  OpenFile& slot = Slot(n);
  return Checked(n, slot, slot.text);
}

BinaryFile& BinaryNumber(int n) {
  OpenFile& slot = Slot(n);
  return Checked(n, slot, slot.binary);
}

bool IsNumberOpen(int n) {
  if (n < kFirstFileNumber || n > kLastFileNumber) return false;
  return !Table()[static_cast<size_t>(n)].Empty();
}

void CloseNumber(int n) {
  if (n < kFirstFileNumber || n > kLastFileNumber) return;
  OpenFile taken = std::move(Table()[static_cast<size_t>(n)]);
  Table()[static_cast<size_t>(n)] = OpenFile{};
  // Closing explicitly lets a failing final write or sync be reported.
  if (taken.record) taken.record->Close();
  if (taken.text) taken.text->Close();
  if (taken.binary) taken.binary->Close();
}

void CloseEveryFile() {
  // Every file is closed even when one of them fails; the first failure is
  // reported afterwards.
  std::exception_ptr first;
  for (int n = kFirstFileNumber; n <= kLastFileNumber; ++n) {
    try {
      CloseNumber(n);
    } catch (...) {
      if (!first) first = std::current_exception();
    }
  }
  if (first) std::rethrow_exception(first);
}

}  // namespace hal::files
