/*
 * Turns the lines of RUMB's catalogue into text tables counted from 1 and keeps them, with the
 * rest of the run's state, in one object behind Rumb(). Message and Heading read from there, so
 * they give empty texts until LoadRumbTexts has filled it.
 */
#include "programs/setup/RUMB/rumb_state.h"

#include "lib/common/catalogue_items.h"

namespace hal::rumb {

namespace {

// Item 1 of each of `lines`, behind an empty element 0.
std::vector<std::string> FirstItems(const std::vector<std::string>& lines, size_t from = 0) {
  std::vector<std::string> out(1);
  for (size_t i = from; i < lines.size(); ++i) out.push_back(GetField(lines[i], 1));
  return out;
}

const std::string& Element(const std::vector<std::string>& table, int n) {
  // Being static, the empty text can be returned by reference for any n that is zero, negative or
  // too large.
  static const std::string kNone;
  if (n < 1 || static_cast<size_t>(n) >= table.size()) return kNone;
  return table[static_cast<size_t>(n)];
}

}  // namespace

const std::vector<std::string>& RumbSections() {
  static const std::vector<std::string> sections = {
      "MESS", "HEAD", "DBG1", "DBP1", "DBG2", "DBP2", "DBG3",
      "DBP3", "DMNU", "DTGD", "DTPM", "DSRP", "DTYP"};
  return sections;
}

RumbTexts LoadRumbTexts(const catalogue::Catalogue& cat) {
  RumbTexts t;
  t.messages = FirstItems(cat.Lines("MESS"));
  t.headings = FirstItems(cat.Lines("HEAD"));
  const std::vector<int> menuCounts = cat.Counts("DMNU");
  const int items = menuCounts.empty() ? 0 : menuCounts[0];
  const std::vector<std::string> menu = cat.Lines("DMNU", items + 1);
  if (!menu.empty()) t.menuTitle = GetField(menu[0], 1);
  t.menuItems = FirstItems(menu, 1);
  t.commissionTypes = FirstItems(cat.Lines("DSRP", 8));
  t.pricingBases = FirstItems(cat.Lines("DTYP", 7));
  return t;
}

RumbState& Rumb() {
  static RumbState state;
  return state;
}

const std::string& Message(int n) { return Element(Rumb().texts.messages, n); }
const std::string& Heading(int n) { return Element(Rumb().texts.headings, n); }

}  // namespace hal::rumb
