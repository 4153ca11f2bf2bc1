// The field search's work file: the user's matches of the last search of a
// ledger, kept so that the same user's next identical search shows them
// again without reading the master file.
//
// Records 1 to n hold the patterns of the search whose results the file
// holds (one per search field), record 20 the division filter it ran
// with, and records 21 onward one result each. The patterns and the
// filter are written only once a search has walked the whole index, so a
// search cut short is never taken for a finished one.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace hal::lookup {

inline constexpr int kSearchFileNumber = 1;
inline constexpr int kSearchFilterRecord = 20;
inline constexpr int kFirstResultRecord = 21;
inline constexpr int kMostSearchFields = kSearchFilterRecord - 1;

// "TEXT" + the ledger's two letters + the user's host id in base 36, five
// digits: two end the name, three form the extension (DOS names hold eight
// and three characters). In the data directory. Users of different ids get
// different files (ids beyond 36^5 wrap round).
std::string SearchWorkFileName(const std::string& ledger, uint32_t userId);

class SearchWorkFile {
 public:
  // Opens the file as number 1 (closing what was open there).
  SearchWorkFile(const std::string& dosName, int recordLength);
  ~SearchWorkFile();

  // The number of results held when the file holds a finished search with
  // these patterns and filter, else -1.
  int StoredResults(const std::vector<std::string>& patterns, const std::string& filter);
  // Empties the file for a new search.
  void Clear();
  void WriteResult(int index, const std::string& result);  // index from 1
  std::string ReadResult(int index);
  // Marks the results as those of a finished search.
  void WriteSearch(const std::vector<std::string>& patterns, const std::string& filter);

 private:
  std::string name_;
  int recordLength_;
};

}  // namespace hal::lookup
