// MOLK driven headless over a scratch data directory: SYSPARAM with the
// fiscal years 1995 and 1996, two customer types, customers ACME, BAKER and
// CASH, the items of divisions 01 and 02, and the program's own catalogue.
// Every key read notes the screen as it stood.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "lib/catalogue/program_catalogue.h"
#include "lib/common/shared_common.h"
#include "lib/common/texts.h"
#include "lib/errors/error_handler.h"
#include "lib/records/code_tables/code_table_records.h"
#include "lib/records/customers/customer_files_fixture.h"
#include "lib/records/inventory/inventory_records.h"
#include "lib/sysparam/sysparam_writer.h"
#include "lib/common/data_file_names.h"
#include "platform/files/file_numbers.h"
#include "platform/keyboard/keyboard.h"
#include "platform/keyboard/keycodes.h"
#include "platform/keyboard/observed_keys.h"
#include "platform/screen/screen.h"
#include "platform/transfer/transfer.h"
#include "programs/reports/MOLK/molk_program.h"

namespace hal::molk::testing {

namespace k = hal::keys;
namespace fixture = customers::testing;

struct Item {
  std::string code;
  int record;  // in the index; below 1 a deleted entry
};

class MolkFixture : public ::testing::Test {
 public:
  void SetUp() override {
    errors::ResetForTests();
    screen::Reset();
    keyboard::SetKeySource(&keys_);
    transfer::InterceptForTests(true);
    SharedCommon& c = Common();
    c.ProgramSuffix = "0702";
    c.CallerCode = "MEN20702";
    c.Today = "960315";
    c.CurrentDivision = "01";
    Divisions({"01", "02"});
    sysparam::SysparamSetup setup;
    setup.FiscalYears[0] = sysparam::CalendarFiscalYear(1995);
    setup.FiscalYears[1] = sysparam::CalendarFiscalYear(1996);
    sysparam_ = setup;
    WriteSysparam();
    // The block holds the years as the suite menu read them.
    c.FiscalYear1 = sysparam::Encode(setup.FiscalYears[0]);
    c.FiscalYear2 = sysparam::Encode(setup.FiscalYears[1]);
    Types({"Retail", "Wholesale"});
    dir_.Put("ARCUSTS.RND", fixture::CustomerFileBytes({fixture::Customer("ACME"), fixture::Customer("BAKER"),
                                                        fixture::Customer("CASH")},
                                                       3));
    dir_.Put("ARINDEX.RND", fixture::IndexBytes({{"AAA", -2}}, {{"ACME", 2}, {"BAKER", 3}, {"CASH", 4}, {"ZED", 0}}));
    Items("01", {{"AXLE", 5}}, {{"AAA", -2}, {"BOLT", 2}, {"NUT", 3}, {"WASHER", 4}, {"ZZZ", -3}});
    Items("02", {}, {{"GEAR", 2}});
  }
  void TearDown() override {
    keyboard::SetKeySource(nullptr);
    transfer::InterceptForTests(false);
    files::CloseEveryFile();
  }

  // The next case of a table: a data directory set up afresh.
  void Fresh() {
    TearDown();
    for (const auto& f : std::filesystem::directory_iterator(dir_.path())) std::filesystem::remove(f.path());
    session_ = {};
    screens_.clear();
    keys_ = keyboard::ObservedKeys{};
    SetUp();
  }

  void Divisions(const std::vector<std::string>& codes) {
    Common().DivisionCount = static_cast<int>(codes.size());
    for (size_t i = 0; i < codes.size(); ++i)
      Common().DivisionTable[i + 1] = codes[i] + Fit("Division " + codes[i], 29) + std::string(42, ' ');
  }
  void WriteSysparam() { sysparam::WriteSysparam(DataFileName("SYSPARAM"), sysparam_); }
  void Types(const std::vector<std::string>& descriptions) {
    std::string file = records::WithStoredCount("", static_cast<int>(descriptions.size()), records::kTypeRecordLength);
    for (const std::string& d : descriptions) {
      records::CustomerTypeRecord t;
      t.Description = d;
      t.PricingBase = "1";
      t.PriceLevel = "0";
      file += t.Encode();
    }
    dir_.Put("ARTYPE.RND", descriptions.empty() ? "" : file);
  }
  // INDEXdd with its two lists and INVENTdd with a record per live entry.
  void Items(const std::string& division, const std::vector<Item>& overflow, const std::vector<Item>& sorted) {
    records::InventoryIndexHeader h;
    h.OverflowCount = static_cast<int>(overflow.size());
    h.SortedCount = static_cast<int>(sorted.size());
    std::string index = h.Encode();
    auto entry = [&](const Item& i) {
      records::InventoryIndexEntry e;
      e.ItemCode = i.code;
      e.Division = division;
      e.RecordNumber = i.record;
      return e.Encode();
    };
    for (size_t p = 0; p < 200; ++p) index += p < overflow.size() ? entry(overflow[p]) : entry({"", 0});
    for (const Item& i : sorted) index += entry(i);
    dir_.Put("INDEX" + division + ".RND", index);
    std::vector<std::string> records(8, std::string(records::kInventoryItemLength, ' '));
    for (const std::vector<Item>* list : {&overflow, &sorted})
      for (const Item& i : *list) {
        if (i.record < 1) continue;
        if (static_cast<size_t>(i.record) > records.size())
          records.resize(static_cast<size_t>(i.record), std::string(records::kInventoryItemLength, ' '));
        records::InventoryItemRecord item;
        item.ItemCode = i.code;
        item.Division = division;
        item.ItemDescription = "Item " + i.code;
        item.UnitFactor = 1;
        records[static_cast<size_t>(i.record) - 1] = item.Encode();
      }
    std::string file;
    for (const std::string& r : records) file += r;
    dir_.Put("INVENT" + division + ".RND", file);
  }

  // The keys of a run; each notes the whole screen as it stood when read.
  void Keys(const std::vector<std::string>& keys) {
    for (const std::string& key : keys)
      keys_.Key(key, [this] {
        std::vector<std::string> rows;
        for (int r = 1; r <= 25; ++r) rows.push_back(screen::RowText(r));
        screens_.push_back(rows);
      });
  }
  // Text typed and ended with Enter.
  static std::vector<std::string> Typed(const std::string& text) {
    std::vector<std::string> keys;
    for (char ch : text) keys.emplace_back(1, ch);
    keys.push_back(k::kEnter);
    return keys;
  }
  static std::vector<std::string> Join(std::initializer_list<std::vector<std::string>> parts) {
    std::vector<std::string> all;
    for (const auto& p : parts) all.insert(all.end(), p.begin(), p.end());
    return all;
  }
  static std::vector<std::string> Enters(int n) { return std::vector<std::string>(static_cast<size_t>(n), k::kEnter); }

  // The run to the end of the selection, then the exit.
  std::optional<transfer::TransferRequested> Run() {
    try {
      RunMolk(catalogue::OpenProgramCatalogue(std::string(HAL_PROGRAM_DIR) + "/MOLK0702", CatalogueSections(), 76),
              session_);
      EXPECT_EQ(keys_.Left(), 0u) << "the selection ended before every key was read";
      LeaveMolk(session_);
    } catch (const transfer::TransferRequested& t) {
      return t;
    } catch (const keyboard::ScriptExhausted& e) {
      ADD_FAILURE() << e.what();
    }
    return std::nullopt;
  }
  const ReportSelection& Answers() const { return session_.selection.answers; }
  // Screen row `row` when key `key` (from 0) was read.
  std::string RowAt(size_t key, int row) const {
    return key < screens_.size() ? screens_[key][static_cast<size_t>(row - 1)] : "";
  }
  // The whole screen when key `key` was read, for failure messages.
  std::string Screen(size_t key) const {
    std::string all;
    if (key < screens_.size())
      for (const std::string& r : screens_[key]) all += r + "\n";
    return all;
  }
  bool ScreenShowed(const std::string& text) const {
    for (const auto& s : screens_)
      for (const std::string& r : s)
        if (r.find(text) != std::string::npos) return true;
    return false;
  }

  fixture::CustomerDataDirectory dir_;
  sysparam::SysparamSetup sysparam_;
  keyboard::ObservedKeys keys_;
  std::vector<std::vector<std::string>> screens_;
  MolkSession session_;
};

}  // namespace hal::molk::testing
