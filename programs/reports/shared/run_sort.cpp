/*
 * Sorts more entries than are held in memory by writing sorted batches to a store and merging them
 * afterwards. Adding spills the batch as a run whenever it is full; taking sorts what is left in
 * the batch and merges it with the runs through a heap of source indexes. Every run has exactly
 * batchSize entries, and the record of an entry is worked out from that. All adding must come
 * before taking.
 */
#include "programs/reports/shared/run_sort.h"

#include <stdexcept>

#include "lib/input/array_heap_sort.h"

namespace hal::reports {

namespace {

// One source of the merge: a run read a record at a time, or the batch.
struct Source {
  std::string head;
  int64_t next = 1;  // position of the entry after the head
  int64_t last = 0;  // entries in the source
};

}  // namespace

RunSort::RunSort(RunSortShape shape, RunStore& store) : shape_(shape), store_(store) {
  if (shape_.batchSize < 1 || shape_.keyLength < 1 || shape_.recordLength < shape_.keyLength)
    throw std::invalid_argument("run sort: bad shape");
  // One element more than the batch, because the sort and the loops count from 1.
  batch_.resize(static_cast<size_t>(shape_.batchSize) + 1);
}

void RunSort::Add(std::string_view entry) {
  if (entry.size() > static_cast<size_t>(shape_.recordLength))
    throw std::invalid_argument("run sort: entry longer than a run record");
  std::string& slot = batch_[static_cast<size_t>(++batchCount_)];
  slot.assign(entry);
  slot.resize(static_cast<size_t>(shape_.recordLength), ' ');
  // A full batch is written at once, so the next entry always finds a free slot.
  if (batchCount_ == shape_.batchSize) WriteRun();
}

void RunSort::SortBatch() { ArrayHeapSort(1, shape_.keyLength, batchCount_, batch_); }

void RunSort::WriteRun() {
  SortBatch();
  // With batches of 300 the first run fills records 1 to 300 and the second starts at 301.
  const int64_t base = static_cast<int64_t>(runCount_) * shape_.batchSize;
  for (int i = 1; i <= batchCount_; ++i) store_.Write(base + i, batch_[static_cast<size_t>(i)]);
  ++runCount_;
  batchCount_ = 0;
}

void RunSort::TakeInOrder(const std::function<bool(std::string_view entry)>& take) {
  SortBatch();
  if (runCount_ == 0) {
    for (int i = 1; i <= batchCount_; ++i)
      if (!take(batch_[static_cast<size_t>(i)])) return;
    return;
  }

  // Sources 0 to runCount_ - 1 are the runs, runCount_ the batch.
  const size_t batchSource = static_cast<size_t>(runCount_);
  std::vector<Source> sources(batchSource + 1);
  // Loads the source's next entry into its head. When none is left it returns false and leaves the
  // head alone.
  auto advance = [&](size_t s) {
    Source& src = sources[s];
    if (src.next > src.last) return false;
    if (s == batchSource)
      src.head = batch_[static_cast<size_t>(src.next)];
    else
      store_.Read(static_cast<int64_t>(s) * shape_.batchSize + src.next, src.head);
    ++src.next;
    return true;
  };
  const size_t keyLength = static_cast<size_t>(shape_.keyLength);
  auto key = [&](size_t s) { return std::string_view(sources[s].head).substr(0, keyLength); };
  // Whether source a's head comes before source b's.
  auto before = [&](size_t a, size_t b) {
    const int c = key(a).compare(key(b));
    // Of equal keys the lower source goes first, which puts earlier runs before later ones and the
    // batch last.
    return c < 0 || (c == 0 && a < b);
  };

  // A binary min-heap of the sources that still hold a head.
  std::vector<size_t> heap;
  heap.reserve(sources.size());
  auto siftDown = [&](size_t i) {
    for (;;) {
      size_t least = i;
      const size_t l = 2 * i + 1, r = l + 1;
      if (l < heap.size() && before(heap[l], heap[least])) least = l;
      if (r < heap.size() && before(heap[r], heap[least])) least = r;
      if (least == i) return;
      std::swap(heap[i], heap[least]);
      i = least;
    }
  };
  for (size_t s = 0; s < sources.size(); ++s) {
    sources[s].last = s == batchSource ? batchCount_ : shape_.batchSize;
    // A run is always full. Only the batch may be empty, and then it never joins the heap.
    if (advance(s)) heap.push_back(s);
  }
  // Leaves have no children, so sifting starts at the last parent.
  for (size_t i = heap.size() / 2; i-- > 0;) siftDown(i);

  std::string taken;
  while (!heap.empty()) {
    const size_t s = heap.front();
    // The entry is swapped out first, because advancing overwrites the head.
    taken.swap(sources[s].head);
    // A source that has run out gives its place to the last one in the heap. Either way the root
    // may now be out of order, so it is sifted down before the next round.
    if (!advance(s)) {
      heap.front() = heap.back();
      heap.pop_back();
    }
    if (!heap.empty()) siftDown(0);
    if (!take(taken)) return;
  }
}

}  // namespace hal::reports
