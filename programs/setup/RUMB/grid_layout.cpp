/*
 * Turns a grid's two catalogue sections into a GridLayout. The counts are read and limited first,
 * because they decide how many lines to fetch and where the column lines start behind the title
 * items.
 */
#include "programs/setup/RUMB/grid_layout.h"

#include <algorithm>

#include "lib/common/catalogue_items.h"
#include "lib/common/shared_common.h"

namespace hal::rumb {

GridLayout LoadGridLayout(const catalogue::Catalogue& cat, int grid) {
  const std::string gridSection = "DBG" + std::to_string(grid);
  const std::string fieldSection = "DBP" + std::to_string(grid);
  GridLayout layout;
  std::vector<int> counts = cat.Counts(gridSection);
  // Counts that are missing from the section become 0.
  counts.resize(3, 0);
  const int items = std::clamp(counts[0], 0, kMaxTitleItems);
  const int columns = std::clamp(counts[1], 0, kMaxGridColumns);
  layout.separatorRow = counts[2];
  const std::vector<std::string> lines = cat.Lines(gridSection, items + columns);
  for (int i = 0; i < items; ++i) layout.titleItems.push_back(GetField(lines[static_cast<size_t>(i)], 1));
  for (int c = 0; c < columns; ++c) {
    const std::string& line = lines[static_cast<size_t>(items + c)];
    layout.columnTitles.push_back(GetField(line, 1));
    // A negative width would turn into a huge length in the cast below.
    const int width = std::max(0, catalogue::WholeNumber(GetField(line, 2)));
    layout.columnWidths.push_back(width);
    // Widths 3 and 4 give three blanks, the vertical and four blanks.
    if (c > 0) layout.blankBodyRow += Common().SingleVertical;
    layout.blankBodyRow += std::string(static_cast<size_t>(width), ' ');
  }
  std::vector<catalogue::FieldLine> fields = cat.FieldLinesWithHelp(fieldSection);
  if (fields.size() > static_cast<size_t>(kMaxGridFields)) fields.resize(kMaxGridFields);
  // Appended behind the unused element 0, so the first field has index 1.
  layout.fields.insert(layout.fields.end(), fields.begin(), fields.end());
  return layout;
}

}  // namespace hal::rumb
