// Entries of modes "P", "C" and "N" typed through HIXE's prompts and the
// distribution grid and posted: the ledger entries, the general-ledger
// lines in their order, the profit record and the sales-history slots; and
// two stations distributing and posting at once.
#include "lib/common/shared_common_codec.h"
#include "lib/records/ledger/ledger_entry.h"
#include "lib/records/profit/profit_record.h"
#include "lib/records/sales_history/sales_history.h"
#include "lib/work_files/work_files.h"
#include "platform/files/files_test_support.h"
#include "programs/posting/HIXE/grid/grid_test_fixture.h"
#include "programs/posting/HIXE/grid/posted_files_test_support.h"

namespace hal::hixe::grid::testing {
namespace {

// The transaction lines of period 14.
std::vector<std::string> GlLines(const std::map<std::string, std::string>& files) {
  return files.count("GLBKET14.RND") ? GlLinesOf(files.at("GLBKET14.RND")) : std::vector<std::string>{};
}

// The ledger entries of `customer` and reference `reference` as "type amount".
std::vector<std::string> EntriesOf(const std::map<std::string, std::string>& files, const std::string& customer,
                                   const std::string& reference) {
  std::vector<std::string> out;
  for (const std::string& r : RecordsOf(files.at("ARBKET.RND"), records::kLedgerRecordLength)) {
    const records::LedgerEntry e = records::LedgerEntry::Decode(r);
    if (e.ShipToCode == customer && e.Reference == reference)
      out.push_back(std::to_string(e.PostingTypeCode) + " " + Money(e.Amount));
  }
  return out;
}

// The profit records as "invoice division+centre total stateTax cityTax cost other".
std::vector<std::string> ProfitOf(const std::map<std::string, std::string>& files) {
  std::vector<std::string> out;
  if (!files.count("ARPROF14.RND")) return out;
  for (const std::string& r : RecordsOf(files.at("ARPROF14.RND"), records::kProfitRecordLength)) {
    const records::ProfitRecord p = records::ProfitRecord::Decode(r);
    out.push_back("[" + p.InvoiceNumber + "] " + p.DivisionCode + p.ProfitCentreCode + " " + Money(p.InvoiceTotal) +
                  " " + Money(p.StateTax) + " " + Money(p.CityTax) + " " + Money(p.Cost) + " " + Money(p.OtherAmount));
  }
  return out;
}

// Each sales-history record of a year's file as "code slot:sales/cost ..." (slots not zero).
std::vector<std::string> SalesOf(const std::map<std::string, std::string>& files, const std::string& year) {
  std::vector<std::string> out;
  const std::string name = "ARSALE" + year + ".RND";
  if (!files.count(name)) return out;
  for (const std::string& r : RecordsOf(files.at(name), records::kSalesHistoryLength)) {
    const records::SalesHistoryRecord s = records::SalesHistoryRecord::Decode(r);
    std::string text = runtime::RTrim(s.ShipToCode);
    for (size_t i = 0; i < s.SlotSales.size(); ++i) {
      if (s.SlotSales[i] != 0 || s.SlotCost[i] != 0)
        text += " " + std::to_string(i + 1) + ":" + Money(s.SlotSales[i]) + "/" + Money(s.SlotCost[i]);
    }
    out.push_back(text);
  }
  return out;
}

class GridPostingTest : public GridTest {
 protected:
  // HIXE from its arrival, as main runs it; the block it chains back with.
  SharedCommon Run(const PostingHandOff& h) {
    Common().CallerCode = "KUVO0702";
    Common().Extension = EncodePostingHandOff(h);
    try {
      const PostingHandOff handOff = ArriveOrLeave();
      RunHixe(Catalogue(), handOff);
    } catch (const transfer::TransferRequested& t) {
      return DecodeSharedCommon(t.block);
    } catch (const keyboard::ScriptExhausted&) {
      ADD_FAILURE() << "HIXE asked for more keys; row 24: " << screen::RowText(24) << "\nrow 25: "
                    << screen::RowText(25);
    }
    return {};
  }
};

// The invoice number, a comment of its own, the preset city-tax line for
// 50.00 and a sales line for 200.00, then Escape to post.
std::vector<std::string> Entry(const std::string& invoice) {
  return Join({Typed(invoice), {"\r"}, Retyped("Paid by cheque"), {"\r"}, {"\r", "\r"}, Typed("50"), {"\r"},
               NewLine("400100", "200"), {keys::kEsc}, ConfirmedPosting()});
}

TEST_F(GridPostingTest, EveryModePostsItsDistribution) {
  const struct Case {
    const char* mode;
    const char* customer;
    int record;
    const char* invoice;
    std::vector<std::string> entries;
    std::vector<std::string> gl;
    std::vector<std::string> profit;
    std::vector<std::string> sales97, sales98;
  } cases[] = {
      {"P", "ACME  ", kAcme, "2005", {"1 250.00", "2 -250.00"},
       {"1001000101 250.00 ACME   inv   2005", "2302000201 -50.00 Paid by cheque",
        "4001000201 -200.00 ACME   inv 2005"},
       {"[  2005] 0102 250.00 0.00 50.00 0.00 0.00"}, {"ACME 3:200.00/0.00"}, {"ACME 1:200.00/0.00"}},
      {"C", "ACME  ", kAcme, "2005", {"1 0.00", "5 250.00"},
       {"1001000101 -250.00 ACME   inv   2005", "1100000101 250.00 Paid by cheque"},
       {"[  2005] 0102 -250.00 0.00 -50.00 0.00 0.00"}, {}, {}},
      {"N", "ACME  ", kAcme, "2005", {"1 0.00", "8 250.00"},
       {"1001000101 -250.00 ACME   inv   2005", "1100000101 250.00 Paid by cheque"},
       {"[  2005] 0102 -250.00 0.00 -50.00 0.00 0.00"}, {}, {}},
      {"P", "CASH  ", kCash, "", {},
       {"1001000101 250.00 Customer CASH", "2302000201 -50.00 Paid by cheque", "4001000201 -200.00 CASH   inv"},
       {"[      ] 0102 250.00 0.00 50.00 0.00 0.00"}, {}, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.mode) + " " + c.customer);
    WriteData(true);
    for (const auto& [name, bytes] : Files()) {
      if (name.starts_with("GLBKET") || name.starts_with("ARPROF") || name.starts_with("ARSALE"))
        std::filesystem::remove(dir.Host(name));
    }
    screen::Reset();
    keys.keys.clear();
    keys.polls.clear();
    keys.Add(Entry(c.invoice));
    const SharedCommon back = Run(GridHandOff(c.mode, runtime::RTrim(c.customer), c.record));
    EXPECT_TRUE(keys.keys.empty()) << keys.keys.size() << " keys left";
    EXPECT_EQ(DecodePostingHandOff(back.Extension).PostCustomerCode, "      ");
    const auto after = Files();
    EXPECT_EQ(EntriesOf(after, c.customer, records::RightAlignedText(c.invoice, 6)), c.entries);
    EXPECT_EQ(GlLines(after), c.gl);
    EXPECT_EQ(ProfitOf(after), c.profit);
    EXPECT_EQ(SalesOf(after, "97"), c.sales97);
    EXPECT_EQ(SalesOf(after, "98"), c.sales98);
    for (const auto& [name, bytes] : after) EXPECT_FALSE(name.starts_with("KUVO")) << name;
  }
}

// Two stations in the grid at once, each with its own work files, each
// posting for its own customer into the same period: both postings are
// whole, each from its own lines.
TEST_F(GridPostingTest, TwoStationsDistributeAndPostAtOnce) {
  WriteData(true);
  const struct Station {
    const char* customer;
    int record;
    const char* suffix;
    const char* invoice;
  } stations[] = {{"ACME", kAcme, "21", "3001"}, {"BETA", kBeta, "22", "4001"}};
  std::vector<std::unique_ptr<files::testing::Child>> children;
  for (const Station& st : stations) {
    children.push_back(std::make_unique<files::testing::Child>([&](files::testing::Child& self) {
      Common().WorkFileSuffix = st.suffix;
      keys.keys.clear();
      keys.Add(Entry(st.invoice));
      // Before its Escape the station reports its work files and waits
      // until both stations have their lines in the grid.
      const size_t escapeAt = Entry(st.invoice).size() - ConfirmedPosting().size() - 1;
      keys.onPoll = [&](size_t n) {
        if (n != escapeAt) return;
        const std::vector<std::string> held = work_files::HeldWorkFiles();
        if (held.size() != 2) throw std::runtime_error("the work files are not held");
        for (char ch : held[1]) self.Send(ch);
        self.Send('\n');
        if (self.Receive() != 'g') throw std::runtime_error("no go");
      };
      const SharedCommon back = Run(GridHandOff("P", st.customer, st.record));
      if (!keys.keys.empty() || DecodePostingHandOff(back.Extension).PostCustomerCode != "      ")
        throw std::runtime_error(std::string(st.customer) + " did not post as scripted");
    }));
  }
  std::vector<std::string> workFiles;
  for (auto& child : children) {
    std::string name;
    for (char ch = child->Receive(); ch != '\n'; ch = child->Receive()) name += ch;
    workFiles.push_back(name);
  }
  EXPECT_NE(workFiles[0], workFiles[1]);
  for (auto& child : children) child->Send('g');
  for (auto& child : children) EXPECT_EQ(child->Wait(), 0);

  const auto after = Files();
  EXPECT_EQ(EntriesOf(after, "ACME  ", "  3001"), (std::vector<std::string>{"1 250.00", "2 -250.00"}));
  EXPECT_EQ(EntriesOf(after, "BETA  ", "  4001"), (std::vector<std::string>{"1 250.00", "2 -250.00"}));
  std::vector<std::string> gl = GlLines(after);
  ASSERT_EQ(gl.size(), 6u);
  // Each posting's three lines together, in its own order, with its own texts.
  if (gl[0].find("BETA") != std::string::npos) std::rotate(gl.begin(), gl.begin() + 3, gl.end());
  EXPECT_EQ(gl, (std::vector<std::string>{
                    "1001000101 250.00 ACME   inv   3001", "2302000201 -50.00 Paid by cheque",
                    "4001000201 -200.00 ACME   inv 3001", "1001000101 250.00 BETA   inv   4001",
                    "2302000201 -50.00 Paid by cheque", "4001000201 -200.00 BETA   inv 4001"}));
  EXPECT_EQ(ProfitOf(after).size(), 2u);
  std::vector<std::string> sales = SalesOf(after, "97");
  std::sort(sales.begin(), sales.end());
  EXPECT_EQ(sales, (std::vector<std::string>{"ACME 3:200.00/0.00", "BETA 3:200.00/0.00"}));
  for (const auto& [name, bytes] : after) EXPECT_FALSE(name.starts_with("KUVO")) << name;
}

}  // namespace
}  // namespace hal::hixe::grid::testing
