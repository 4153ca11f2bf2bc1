/*
 * Gathers the consecutive matrix lines that print as one invoice line. GroupsMatrixLines decides
 * whether a line is treated this way, GroupBucketLines walks the chain for as long as GroupKey
 * gives the same text, and MatrixLabel turns an entry into its bracketed text. No state is kept
 * between calls.
 */
#include "programs/reports/MOLK/kinds345/matrix_group.h"

#include "lib/common/rounding.h"
#include "lib/records/inventory/inventory_files.h"
#include "platform/runtime/string_functions.h"

namespace hal::molk {
namespace {

std::string GroupKey(const records::InventoryBucketRecord& l) {
  // The sign of the kind does not split a group: 3 and -3 both give "3 ". The fixed width of two
  // keeps a one-digit kind from running into the source code.
  std::string kind = std::to_string(l.LineKind < 0 ? -l.LineKind : l.LineKind);
  kind.resize(2, ' ');
  return kind + l.SourceCode + l.CustomerCode + l.ItemCode + l.Division + l.LineDate + l.InvoiceNumber +
         l.LineReference;
}

}  // namespace

bool GroupsMatrixLines(const std::string& matrixMode, const std::string& matrixDetail,
                       const records::InventoryBucketRecord& line) {
  return matrixMode != "N" && matrixDetail == "Y" && !runtime::IsBlank(line.MatrixAttribute1 + line.MatrixAttribute2);
}

MatrixGroup GroupBucketLines(const records::DataFile& lines, int record, const records::InventoryBucketRecord& line,
                             records::LineChain chain) {
  MatrixGroup g;
  g.entries.push_back({line.MatrixAttribute1, line.MatrixAttribute2, line.Quantity});
  g.lastRecord = record;
  const std::string key = GroupKey(line);
  bool first = true;
  records::WalkLineChain(lines, record, chain, [&](int at, const records::InventoryBucketRecord& next) {
    // The walk hands over the starting record first; its entry is already in the group, so it is
    // passed over.
    if (first) {
      first = false;
      return true;
    }
    if (GroupKey(next) != key) return false;
    g.entries.push_back({next.MatrixAttribute1, next.MatrixAttribute2, next.Quantity});
    g.quantitySum = RoundSingle4(g.quantitySum + next.Quantity);
    g.lastRecord = at;
    return true;
  });
  return g;
}

std::string MatrixLabel(const MatrixEntry& entry) {
  return "[" + runtime::Trim(entry.attribute1) + "/" + runtime::Trim(entry.attribute2) + "]";
}

}  // namespace hal::molk
