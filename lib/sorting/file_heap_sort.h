// FileHeapSort: sorts the records of an open random-access file in place,
// on disk, by a byte range of each record, with constant memory; so a work
// file of key records (a sort key and the number of the record it stands
// for) of any length can be sorted.
#pragma once

namespace hal::sorting {

// Sorts records 1 to `count` of the record file open as `fileNo` ascending
// by the `keyLen` bytes from byte `keyStart` (1-based), compared byte by
// byte. A negative `fileNo` means the file has a header in record 1: records
// 2 to `count` + 1 are sorted, record 1 is left alone, and `fileNo` is
// written back positive. `fileNo` 0 does nothing. Whole records of the
// file's own length move; `recLen` is that length as the caller knows it.
// Equal keys end in no defined order. Errors of the file layer go to the
// caller as DosError.
void FileHeapSort(int keyStart, int keyLen, int count, int& fileNo, int recLen);

}  // namespace hal::sorting
