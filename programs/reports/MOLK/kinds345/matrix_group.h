// The lines of a size/colour matrix item that one invoice line was entered
// as: consecutive lines of the chain with the same kind, source, customer,
// item, division, date, invoice and reference print as one line with the
// sum of their quantities, followed by one bracketed line per attribute
// pair.
#pragma once

#include <string>
#include <vector>

#include "lib/records/data_file.h"
#include "lib/records/inventory/inventory_files.h"

namespace hal::molk {

struct MatrixEntry {
  std::string attribute1, attribute2;
  float quantity = 0;  // as stored
};

struct MatrixGroup {
  std::vector<MatrixEntry> entries;  // the first line's, then the others'
  float quantitySum = 0;             // of the lines after the first
  int lastRecord = 0;                // the last line of the group
};

// Whether the line is a matrix line to group: matrix mode on, detail asked
// for and the line has attributes.
bool GroupsMatrixLines(const std::string& matrixMode, const std::string& matrixDetail,
                       const records::InventoryBucketRecord& line);

// The group starting with `line` (record `record`), following `chain`.
MatrixGroup GroupBucketLines(const records::DataFile& lines, int record, const records::InventoryBucketRecord& line,
                             records::LineChain chain);

// "[attribute1/attribute2]", each without outer blanks.
std::string MatrixLabel(const MatrixEntry& entry);

}  // namespace hal::molk
