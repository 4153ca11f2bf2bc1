// Open files by DOS file number (1..255), as the programs address them:
// 1 is the scratch file, 98 the program's own file while its catalogue is
// read, 99 the report channel.
#pragma once

#include <string>

#include "platform/files/binary_file.h"
#include "platform/files/record_file.h"
#include "platform/files/text_file.h"

namespace hal::files {

inline constexpr int kFirstFileNumber = 1;
inline constexpr int kLastFileNumber = 255;

// Each opens `dosName` as number `n`, closing what was open there first.
// A number outside 1..255 is error 52.
RecordFile& OpenRecordNumber(int n, const std::string& dosName, int recordLength);
TextFile& OpenTextNumber(int n, const std::string& dosName, TextMode mode);
BinaryFile& OpenBinaryNumber(int n, const std::string& dosName);
BinaryFile& OpenBinaryHostNumber(int n, const std::string& hostPath);

// The open file of number `n`: error 52 when nothing is open there, 54 when
// it is open as another kind of file.
RecordFile& RecordNumber(int n);
TextFile& TextNumber(int n);
BinaryFile& BinaryNumber(int n);
bool IsNumberOpen(int n);

// Closes number `n`; no error when it is not open.
void CloseNumber(int n);
// Closes every numbered file (the common error handler's close-all).
void CloseEveryFile();

}  // namespace hal::files
