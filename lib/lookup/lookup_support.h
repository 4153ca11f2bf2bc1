// Pieces shared by the browse window, the lookup fields and the field
// search: the state of an index walk, reads of index entries and data
// records through the common error handler, and small text tests.
#pragma once

#include <string>

#include "lib/index/index_entry.h"

namespace hal::lookup {

// One walk over a two-list index (see lib/index/index_walk.h): the lists'
// bounds, the cursors and the key last returned.
struct IndexWalk {
  int keyWidth = 0;
  int key2Width = 0;
  int fileNumber = 0;
  int mainFirst = 0, overflowFirst = 0;
  int mainLast = 0, overflowLast = 0;

  bool fromMain = false, fromOverflow = false;
  float mainPosition = 0, overflowPosition = 0;
  int recordNumber = 0;
  std::string key;

  void Next();
  void Prev();
  // The last step found no key in its direction.
  bool Ended() const { return recordNumber == 0 && key.empty(); }
  // The last step returned a live entry.
  bool Returned() const { return recordNumber > 0; }
  void FromStart();  // before the first key
  void FromEnd();    // after the last key
};

// Entry `position` of the list addressed by fileNumber (entries past the
// end read as blank with record number 0).
index::IndexEntry ReadListEntry(int fileNumber, int position, int keyWidth, int key2Width);
// The stored bytes of that entry ("" past the end), for an index with a
// record layout of its own.
std::string ReadListRecord(int fileNumber, int position);

// Record `recordNumber` of the open data file `file`.
std::string ReadDataRecord(int file, int recordNumber);

// Bytes [offset, offset + width) of a record, blank-padded where the record
// is shorter.
std::string FieldText(const std::string& record, int offset, int width);

// The two-character filter: "><" accepts everything; otherwise each "?" of
// the pattern takes the field's character there, and the result must equal
// the field.
bool FilterPasses(const std::string& filterPattern, const std::string& field);

bool IsBlank(const std::string& text);
std::string TrimRight(std::string text);
std::string Trim(const std::string& text);
// How many leading characters a and b share.
int CommonLeadingRun(const std::string& a, const std::string& b);

// A cursor stays whole: below 0 or above 999999 it becomes 0.
float NormalPosition(float position);
int NormalFirst(int first);
// A last position below 1 or above `count` becomes `count`.
int NormalLast(int last, int count);

}  // namespace hal::lookup
