#include "lib/index/index_walk.h"

#include <cmath>

#include "lib/index/index_entry.h"
#include "lib/index/index_file_numbers.h"

namespace hal {

namespace index {

namespace {

enum class Direction { kForward, kBackward };

// A cursor as the walk takes it: never set (outside 1E-9 .. 1E9) counts as
// 0; beyond the end the walk starts from is brought to just outside it;
// then rounded to a whole number, forward with + 0.49, backward with + 0.51.
double NormalCursor(double cursor, int first, int last, Direction direction) {
  if (!(cursor >= 1e-9) || cursor > 1e9) cursor = 0;
  if (direction == Direction::kForward) {
    if (cursor < first) cursor = first - 1;
  } else {
    if (cursor > last) cursor = last + 1;
  }
  const double magnitude = std::fabs(cursor);
  if (magnitude < 0.000001) return 0;
  const double whole = std::trunc(magnitude + (direction == Direction::kForward ? 0.49 : 0.51));
  return cursor < 0 ? -whole : whole;
}

// One list of the walk: where it lies, its bounds, its cursor and the entry
// the step read last.
struct ListCursor {
  ListCursor(int sign, int firstPosition, int lastPosition, double cursor)
      : fileNumber(sign), first(firstPosition), last(lastPosition), position(cursor) {}

  int fileNumber;  // the sign places the list
  int first;
  int last;
  double position;
  bool readAny = false;
  std::string key;
  int recordNumber = 0;

  bool HasLiveCandidate() const { return readAny && recordNumber >= 1; }
};

struct Walk {
  RecordSource& file;
  int keyWidth;
  int key2Width;
  std::string record;

  void ReadAt(ListCursor& list, double position) {
    detail::CountedRead(file, ListRecord(list.fileNumber, static_cast<int64_t>(position)), record);
    list.readAny = true;
    list.key = EntryKey(record, keyWidth);
    list.recordNumber = EntryRecordNumber(record, keyWidth, key2Width);
  }

  // Steps the list's cursor until it stands on a live entry or reaches the
  // end of the list in the walk's direction.
  void StepToCandidate(ListCursor& list, Direction direction) {
    if (direction == Direction::kForward) {
      while (list.position < list.last && !list.HasLiveCandidate()) {
        list.position = list.position + 1 < 1 ? 1 : list.position + 1;
        ReadAt(list, list.position);
      }
    } else {
      while (list.position > list.first && !list.HasLiveCandidate()) {
        list.position -= 1;
        if (list.position >= 1) ReadAt(list, list.position);
      }
    }
  }
};

void Step(RecordSource& file, int keyWidth, int key2Width, int fileNumber, int mainFirst,
          int overflowFirst, int mainLast, int overflowLast, bool& fromMain, bool& fromOverflow,
          float& mainPosition, float& overflowPosition, int& recordNumber,
          std::string& currentKey, Direction direction) {
  fromMain = false;
  fromOverflow = false;
  recordNumber = 0;
  const bool forward = direction == Direction::kForward;

  ListCursor main(fileNumber < 0 ? -1 : 1, mainFirst, mainLast,
                  NormalCursor(mainPosition, mainFirst, mainLast, direction));
  ListCursor overflow(1, overflowFirst, overflowLast,
                      NormalCursor(overflowPosition, overflowFirst, overflowLast, direction));

  if (fileNumber != 0) {
    Walk walk{file, keyWidth, key2Width, {}};
    walk.StepToCandidate(main, direction);
    walk.StepToCandidate(overflow, direction);
    fromMain = main.HasLiveCandidate();
    fromOverflow = overflow.HasLiveCandidate();

    // Whether `key` lies beyond the key last returned in the walk's direction.
    auto beyondCurrent = [&](const std::string& key) {
      return forward ? CompareKeys(currentKey, key) < 0
                     : CompareKeys(currentKey, key) > 0 || IsBlankKey(currentKey);
    };

    if (!main.HasLiveCandidate() && !overflow.HasLiveCandidate()) {
      currentKey.clear();
    } else if (main.HasLiveCandidate() && overflow.HasLiveCandidate()) {
      const int order = CompareKeys(main.key, overflow.key);
      const bool takeOverflow = (forward ? order > 0 : order < 0) && beyondCurrent(overflow.key);
      ListCursor& taken = takeOverflow ? overflow : main;
      ListCursor& other = takeOverflow ? main : overflow;
      // The list not taken gives its entry back for the next call.
      if (!IsBlankKey(other.key)) other.position += forward ? -1 : 1;
      (takeOverflow ? fromMain : fromOverflow) = false;
      // The chosen entry was read just now; callers use only its key and
      // record number, so it is not read a second time.
      currentKey = taken.key;
      recordNumber = taken.recordNumber;
    } else {
      const ListCursor& only = main.HasLiveCandidate() ? main : overflow;
      const ListCursor& other = main.HasLiveCandidate() ? overflow : main;
      if (beyondCurrent(only.key) || other.last == 0) {
        currentKey = only.key;
        recordNumber = only.recordNumber;
      }
    }
  } else {
    currentKey.clear();
  }

  mainPosition = static_cast<float>(NormalCursor(main.position, mainFirst, mainLast, direction));
  overflowPosition =
      static_cast<float>(NormalCursor(overflow.position, overflowFirst, overflowLast, direction));
}

}  // namespace

void NextKey(RecordSource& file, int keyWidth, int key2Width, int fileNumber, int mainFirst,
             int overflowFirst, int mainLast, int overflowLast, bool& fromMain, bool& fromOverflow,
             float& mainPosition, float& overflowPosition, int& recordNumber,
             std::string& currentKey) {
  Step(file, keyWidth, key2Width, fileNumber, mainFirst, overflowFirst, mainLast, overflowLast,
       fromMain, fromOverflow, mainPosition, overflowPosition, recordNumber, currentKey,
       Direction::kForward);
}

void PrevKey(RecordSource& file, int keyWidth, int key2Width, int fileNumber, int mainFirst,
             int overflowFirst, int mainLast, int overflowLast, bool& fromMain, bool& fromOverflow,
             float& mainPosition, float& overflowPosition, int& recordNumber,
             std::string& currentKey) {
  Step(file, keyWidth, key2Width, fileNumber, mainFirst, overflowFirst, mainLast, overflowLast,
       fromMain, fromOverflow, mainPosition, overflowPosition, recordNumber, currentKey,
       Direction::kBackward);
}

}  // namespace index

namespace {
// With no file the walk reads nothing and returns the end.
class NoFile final : public index::RecordSource {
 public:
  void ReadRecord(int64_t, std::string& record) override { record.clear(); }
};
}  // namespace

void IndexNextKey(int keyWidth, int key2Width, int fileNumber, int mainFirst, int overflowFirst,
                  int mainLast, int overflowLast, bool& fromMain, bool& fromOverflow,
                  float& mainPosition, float& overflowPosition, int& recordNumber,
                  std::string& currentKey) {
  if (fileNumber == 0) {
    NoFile none;
    index::NextKey(none, keyWidth, key2Width, 0, mainFirst, overflowFirst, mainLast, overflowLast,
                   fromMain, fromOverflow, mainPosition, overflowPosition, recordNumber,
                   currentKey);
    return;
  }
  index::OpenIndexFile file(index::FileOf(fileNumber));
  index::NextKey(file, keyWidth, key2Width, fileNumber, mainFirst, overflowFirst, mainLast,
                 overflowLast, fromMain, fromOverflow, mainPosition, overflowPosition,
                 recordNumber, currentKey);
}

void IndexPrevKey(int keyWidth, int key2Width, int fileNumber, int mainFirst, int overflowFirst,
                  int mainLast, int overflowLast, bool& fromMain, bool& fromOverflow,
                  float& mainPosition, float& overflowPosition, int& recordNumber,
                  std::string& currentKey) {
  if (fileNumber == 0) {
    NoFile none;
    index::PrevKey(none, keyWidth, key2Width, 0, mainFirst, overflowFirst, mainLast, overflowLast,
                   fromMain, fromOverflow, mainPosition, overflowPosition, recordNumber,
                   currentKey);
    return;
  }
  index::OpenIndexFile file(index::FileOf(fileNumber));
  index::PrevKey(file, keyWidth, key2Width, fileNumber, mainFirst, overflowFirst, mainLast,
                 overflowLast, fromMain, fromOverflow, mainPosition, overflowPosition,
                 recordNumber, currentKey);
}

}  // namespace hal
