/*
 * Turns the catalogue's DBGD and DBPM lines into one DistributionLayout. The counts are read
 * first, padded and clamped, and only then the lines they announce. Each vector starts with an
 * unused element 0, so that column and field numbers index it directly.
 */
#include "programs/posting/HIXE/grid/distribution_layout.h"

#include <algorithm>
#include <string_view>

#include "lib/common/catalogue_items.h"

namespace hal::hixe::grid {

namespace {

constexpr int kMaxColumns = 6;

bool Flag(const std::string& item) { return catalogue::WholeNumber(item) != 0; }

}  // namespace

DistributionLayout LoadDistributionLayout(const catalogue::Catalogue& cat) {
  DistributionLayout layout;
  std::vector<int> counts = cat.Counts("DBGD");
  // A count that is not given becomes 0, so a missing top row ends as 0 and not as the struct's 9.
  counts.resize(2, 0);
  const int columns = std::clamp(counts[0], 0, kMaxColumns);
  layout.topRow = counts[1];
  layout.titles.assign(1, "");
  layout.widths.assign(1, 0);
  for (const std::string& line : cat.Lines("DBGD", columns)) {
    layout.titles.push_back(GetField(line, 1));
    layout.widths.push_back(std::max(0, catalogue::WholeNumber(GetField(line, 2))));
  }

  std::vector<int> fieldCount = cat.Counts("DBPM");
  fieldCount.resize(1, 0);
  const std::string_view picture = kAmountPicture;
  layout.fields.assign(1, catalogue::FieldLine{});
  for (const std::string& line : cat.Lines("DBPM", std::clamp(fieldCount[0], 0, kGridFields))) {
    catalogue::FieldLine f;
    f.column = catalogue::WholeNumber(GetField(line, 1));
    f.maxLength = std::max(0, catalogue::WholeNumber(GetField(line, 2)));
    f.upperCase = Flag(GetField(line, 3));
    f.numeric = Flag(GetField(line, 4));
    // With element 0 in place, the size before the push is the number of this field.
    f.exitKeys = layout.fields.size() == kAccountField ? ExitKeys::kEndInput : ExitKeys::kIgnored;
    f.displayWidth = f.maxLength;
    if (f.numeric) {
      f.valueType = "D";
      const size_t n = std::min(static_cast<size_t>(f.maxLength), picture.size());
      // A length of 5 gives "##.##"; from 13 up the whole picture is taken.
      f.format = std::string(picture.substr(picture.size() - n));
    }
    layout.fields.push_back(f);
  }
  // Fields without a line stay at their defaults, so every GridField can be indexed.
  layout.fields.resize(kGridFields + 1);
  return layout;
}

}  // namespace hal::hixe::grid
