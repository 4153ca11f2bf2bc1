/*
 * Reads a range of records through one reusable aligned buffer, refilled whenever the walk passes
 * the end of the block it holds. ReportFile opens the data file and starts such walks over it.
 */
#include "lib/records/record_walk.h"

#include <algorithm>
#include <new>

#include "lib/errors/error_handler.h"

namespace hal::records {

namespace {
constexpr std::align_val_t kBlockAlignment{64};
}  // namespace

// Memory from an aligned new must be freed with the same alignment, which the default deleter
// would not pass.
void RecordWalk::AlignedFree::operator()(char* p) const { ::operator delete[](p, kBlockAlignment); }

// The initializers use earlier members, so the declaration order matters. A short range shrinks
// the buffer: records 2 to 5 take 4, not 512. An empty range still gets 1.
RecordWalk::RecordWalk(files::RecordFile& file, int64_t first, int64_t last, int location, int blockRecords)
    : file_(&file),
      length_(static_cast<size_t>(file.RecordLength())),
      next_(std::max<int64_t>(first, 1)),
      last_(last),
      location_(location),
      blockRecords_(static_cast<int>(std::clamp<int64_t>(last - next_ + 1, 1, std::max(blockRecords, 1)))),
      block_(static_cast<char*>(::operator new[](static_cast<size_t>(blockRecords_) * length_, kBlockAlignment))) {}

void RecordWalk::ReadBlockAt(int64_t first) {
  // The last block may be short: records 2 to 10 by 4 are read as 4, 4 and 1.
  const int count = static_cast<int>(std::min<int64_t>(blockRecords_, last_ - first + 1));
  errors::Guard(location_, [&] { file_->ReadBlock(first, count, block_.get()); });
  blockEnd_ = first + count;
  offset_ = 0;
}

ReportFile ReportFile::Open(const FileSpec& spec, int location) {
  return ReportFile(DataFile::Open(spec, kNoFileNumber, location));
}

ReportFile ReportFile::Open(const FileSpec& spec, const std::string& dosName, int location) {
  return ReportFile(DataFile::Open(spec, dosName, kNoFileNumber, location));
}

RecordWalk ReportFile::CountedWalk(int blockRecords) const {
  return Walk(2, int64_t{file_.Count()} + 1, blockRecords);
}

RecordWalk ReportFile::Walk(int64_t first, int64_t last, int blockRecords) const {
  return RecordWalk(file_.Records(), first, last, file_.Location(), blockRecords);
}

}  // namespace hal::records
