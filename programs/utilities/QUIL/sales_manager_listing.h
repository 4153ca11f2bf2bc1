// The listing of the raw sales-manager files and of the two customer files
// that link to them: one line per data record with its codes and its links
// as stored, for tracing broken chains by hand. Nothing is written to any
// data file and no link is followed.
#pragma once

#include <string>
#include <vector>

namespace hal::quil {

// Menu item 2: the choice of files, then their listing.
void PrintSalesManagerFiles();

// The listing of the files chosen (1 to 8 in the order of the choice
// list) on the report channel, which the caller has opened.
void WriteFileListings(const std::vector<int>& files);

// The choice texts, elements 1 to 9.
const std::vector<std::string>& ListingChoices();

}  // namespace hal::quil
