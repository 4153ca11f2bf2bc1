/*
 * Checks the item walk and the line test against small index, item and line files written for the
 * purpose. The first test runs several selections over one set of files and compares the items
 * handed over, in order. The second writes new files for each case and changes one line or the
 * selection to see whether the item still qualifies.
 */
#include "programs/reports/MOLK/print/item_selection.h"

#include <gtest/gtest.h>

#include "platform/runtime/string_functions.h"
#include "programs/reports/MOLK/print/print_test_files.h"

namespace hal::molk {
namespace {

using testing::Item;

// Works on a copy of the item; a first line of 0 gives it no chain, which the filter turns away.
records::InventoryItemRecord WithLines(records::InventoryItemRecord item, int first, const std::string& alternate = "") {
  item.FirstBucketLine = first;
  item.AlternateCode = alternate;
  return item;
}

TEST(ItemSelectionTest, TheWalkKeepsItemsUnderTheirOwnCodeWithLinesOfTheChoice) {
  testing::PrintFiles files;
  // Stands at record 6, where the live index entry PIN leads, so it is the record and not the
  // entry that keeps it out.
  records::InventoryItemRecord deleted = WithLines(Item("*@*@*@*@*@*@", "HW1"), 2);
  // BOLT is kept under the alternate code BOLTX; NUT has an entry under
  // NUTX too but no alternate code.
  files.WriteItems({{"AXLE", 2}, {"BOLT", 3}, {"BOLTX", 3}, {"GEAR", 5}, {"NUT", 4}, {"NUTX", 4}, {"PIN", 6}},
                   {{"CLIP", 7}, {"ZZZ", -2}},
                   {WithLines(Item("AXLE", "HW1"), 2), WithLines(Item("BOLT", "HW1"), 2, "BOLTX"),
                    WithLines(Item("NUT", "HW2"), 2), WithLines(Item("GEAR", "HW1"), 0), deleted,
                    WithLines(Item("CLIP", "HW1"), 2)});
  files.Open();
  // The item records start at number 2, so AXLE is 2 and CLIP 7. CLIP comes from the overflow list
  // and must appear between BOLT and NUT. NUT is expected twice, once for each entry, and GEAR not
  // at all, having no lines.
  const struct {
    const char* what;
    std::function<void(ReportSelection&)> choose;
    std::vector<std::string> kept;
  } cases[] = {
      {"all", [](ReportSelection&) {}, {"AXLE 2", "BOLT 3", "CLIP 7", "NUT 4", "NUT 4"}},
      {"product line HW2", [](ReportSelection& s) { s.ProductLinePattern = "HW2"; }, {"NUT 4", "NUT 4"}},
      {"items B to M", [](ReportSelection& s) { s.StartItem = "B           "; s.EndItem = "M           "; },
       {"BOLT 3", "CLIP 7"}},
  };
  for (const auto& c : cases) {
    // Starts from the full selection each time, so one case's choice does not reach the next.
    ReportSelection s = testing::AllOf();
    c.choose(s);
    std::vector<std::string> kept;
    // True means the walk reached the end of the index and was not ended by Escape.
    EXPECT_TRUE(WalkItems(*files.index, files.counts, *files.items, s,
                          [&](int record, const records::InventoryItemRecord& item) {
                            kept.push_back(runtime::RTrim(item.ItemCode) + " " + std::to_string(record));
                          }))
        << c.what;
    EXPECT_EQ(kept, c.kept) << c.what;
  }
}

TEST(ItemSelectionTest, AnItemQualifiesThroughALineOfThePeriodDivisionAndCustomers) {
  // The customer cases move the start of the range past the line's customer: invoice and point of
  // sale lines then fail, while an adjustment or a line without a customer still passes.
  const struct {
    const char* what;
    std::function<void(records::InventoryBucketRecord&, ReportSelection&)> change;
    bool qualifies;
  } cases[] = {
      {"a sale", [](auto&, auto&) {}, true},
      {"quantity 0", [](auto& l, auto&) { l.Quantity = 0; }, false},
      {"another division", [](auto& l, auto&) { l.Division = "02"; }, false},
      {"before the period", [](auto& l, auto&) { l.LineDate = "941231"; }, false},
      {"an invoice to a customer outside the range",
       [](auto&, auto& s) { s.StartShipTo = "B     "; }, false},
      {"a point of sale to a customer outside the range",
       [](auto& l, auto& s) { l.SourceCode = "PS"; s.StartShipTo = "B     "; }, false},
      {"an adjustment for a customer outside the range",
       [](auto& l, auto& s) { l.SourceCode = "AD"; s.StartShipTo = "B     "; }, true},
      {"a line without a customer", [](auto& l, auto& s) { l.CustomerCode = ""; s.StartShipTo = "B     "; }, true},
      {"another product line", [](auto&, auto& s) { s.ProductLinePattern = "XX?"; }, false},
  };
  for (const auto& c : cases) {
    testing::PrintFiles files;
    records::InventoryBucketRecord first = testing::Line("BOLT", 0, 1);  // passed over: quantity 0
    first.NextItemLine = 3;
    records::InventoryBucketRecord line = testing::Line("BOLT", -3, 1);
    ReportSelection s = testing::AllOf();
    // Must come before the files are written, as the test reads the line from there.
    c.change(line, s);
    files.WriteItems({{"BOLT", 2}}, {}, {WithLines(Item("BOLT", "HW1"), 2)});
    files.WriteLines({first, line});
    files.Open();
    records::InventoryItemRecord item = *records::ReadInventoryItem(*files.items, 2);
    EXPECT_EQ(QualifyItem(item, s, *files.lines), c.qualifies) << c.what;
  }
}

}  // namespace
}  // namespace hal::molk
