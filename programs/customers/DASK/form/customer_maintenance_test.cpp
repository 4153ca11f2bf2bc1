// Adding, changing and deleting customers on files written from their byte
// layouts: the bytes of ARCUSTS, ARINDEX and ARDELETE afterwards, the
// ship-to chains, the refusals, and other stations working meanwhile.
#include "programs/customers/DASK/form/customer_maintenance.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <csignal>
#include <functional>
#include <map>
#include <set>

#include <unistd.h>

#include "lib/common/shared_common.h"
#include "lib/common/texts.h"
#include "lib/errors/error_handler.h"
#include "platform/core/bytes.h"
#include "platform/files/fault_seam.h"
#include "platform/files/files_test_support.h"
#include "programs/customers/DASK/form/customer_fields.h"
#include "programs/customers/DASK/form/form_values.h"
#include "programs/customers/DASK/form/form_test_fixture.h"
#include "lib/records/customers/order_and_log_files.h"
#include "lib/records/customers/customer_index.h"
#include "lib/records/customers/index_merge.h"

namespace hal::customers {
namespace {

using testing::Customer;
using testing::Entry;
using testing::FormTest;
using testing::IndexBytes;
using testing::IndexRecord;
using testing::Join;
using testing::ObservedKeys;
using testing::Typed;
namespace k = hal::keys;
namespace fault = hal::files::fault;

// Bill-to ACME (record 2) with ship-tos ACME10 (3) and ACME30 (4); bill-to
// BETA (5) without ship-tos; the deleted GONE (6).
std::vector<CustomerRecord> Customers() {
  // Position i in this list becomes record i + 2, because record 1 of ARCUSTS is the file header.
  // The tests rely on these numbers, so a customer inserted in the middle would shift the expected
  // record numbers in nearly every case.
  std::vector<CustomerRecord> c = {Customer("ACME"), Customer("ACME10", "ACME"),
                                   Customer("ACME30", "ACME"), Customer("BETA"),
                                   Customer("GONE", "*@*@*@")};
  // The chain runs 2 -> 3 -> 4: the bill-to holds the record number of its first ship-to, and each
  // ship-to holds that of the next one in code order.
  c[0].ShipToLink = 3;
  c[1].ShipToLink = 4;
  // ACME's representative, type and term differ from BETA's, so a test can tell whether a new
  // ship-to really took its values from its own bill-to.
  c[0].SalesrepCode = "ZED";
  c[0].TypeCode = 2;
  c[0].TermCode = 3;
  c[3].TypeCode = 1;
  c[3].TermCode = 1;
  c[3].SalesrepCode = "ABC";
  c[3].ChangeMark = " ";  // written by another program
  return c;
}
// Entries of the sorted list, in code order. A negative record number marks an entry as deleted,
// so GONE with -6 still names record 6 but is not found as a customer.
const std::vector<Entry> kMain = {
    {"ACME", 2}, {"ACME10", 3}, {"ACME30", 4}, {"BETA", 5}, {"GONE", -6}};

// Gives each test the same small set of files. Expected results are read from the bytes on disk
// rather than through the customer file functions, so a mistake shared by reading and writing
// would still show.
class MaintenanceTest : public FormTest {
 protected:
  void SetUp() override {
    FormTest::SetUp();
    Put(Customers(), kMain, {});
  }

  void Put(const std::vector<CustomerRecord>& customers, const std::vector<Entry>& main,
           const std::vector<Entry>& overflow) {
    // The files are replaced as a whole below, so handles still open on the old contents are
    // closed first and new ones opened at the end.
    files::CloseEveryFile();
    int live = 0;
    // ActiveCount is derived from the records and not passed in. The standard set gives 4: five
    // customers less the deleted GONE. The entries in `main` do not influence it, so a caller has
    // to keep records and entries in step.
    for (const CustomerRecord& c : customers) live += c.IsDeleted() ? 0 : 1;
    dir.Put("ARCUSTS.RND", testing::CustomerFileBytes(customers, live));
    // The text KEPT fills bytes 4 to 7 of the index header, behind the two counts, so that a test
    // can check that an add leaves those bytes alone.
    dir.Put("ARINDEX.RND", IndexBytes(overflow, main, "KEPT"));
    OpenCustomerIndex();
    OpenCustomerFile();
  }

  // Starts an add of `shipTo` under `billTo` as the selection loop does.
  void Choose(const std::string& shipTo, const std::string& billTo) {
    form.addAnswer = "Y";
    form.billToCode = CustomerCode(billTo);
    form.shipToCode = CustomerCode(shipTo);
    // For a bill-to that is itself new, such as NEWCO, nothing is found and the form keeps no
    // bill-to values. For a ship-to of ACME the values of record 2 are kept, and the new customer
    // starts from them.
    const BillToFind bill = FindBillTo(billTo);
    if (bill.customer) KeepBillToValues(form, *bill.customer, bill.place.recordNumber);
  }

  // Adds with the name typed and saved.
  AddOutcome Add(const std::string& shipTo, const std::string& billTo, const std::string& name) {
    // Choose has to come before the keys are played, since AddCustomer takes both codes from the
    // form. Tab moves on to the name, Escape ends the typing, and the two Y answers lead to the
    // save; the tests that cancel answer N twice instead.
    Choose(shipTo, billTo);
    return WithKeys(Join({{k::kTab}, Typed(name, k::kEsc), {"Y", "Y"}}),
                    [&] { return AddCustomer(form); });
  }

  CustomerRecord Record(int n) {
    const std::string file = dir.Contents("ARCUSTS.RND");
    // Records are numbered from 1 and are 350 bytes long, so record 7 starts at byte 6 * 350 =
    // 2100.
    return CustomerRecord::Decode(file.substr(static_cast<size_t>(n - 1) * 350, 350));
  }
  CustomerFileHeader Header() { return CustomerFileHeader::Decode(dir.Contents("ARCUSTS.RND").substr(0, 350)); }
  std::string Index() { return dir.Contents("ARINDEX.RND"); }

  // The ship-to codes of the chain starting in bill-to record `billTo`.
  std::vector<std::string> Chain(int billTo) {
    std::vector<std::string> codes;
    // The limit of 50 ends the walk if a faulty link makes the chain circular; the comparison then
    // fails instead of the test hanging. Deleted ship-tos are listed too, as they keep their place
    // in the chain.
    for (int next = Record(billTo).ShipToLink; next > 0 && codes.size() < 50;
         next = Record(next).ShipToLink)
      codes.push_back(Trimmed(Record(next).ShipToCode));
    return codes;
  }

  // Loads customer `code` into the form as the selection loop does.
  void Load(const std::string& code) {
    const IndexFind f = FindShipTo(code);
    // A failed ASSERT leaves only this helper, not the test that called it, so the calling test
    // runs on with the form as it was before.
    ASSERT_TRUE(f.Found()) << code;
    const CustomerRecord c = ReadCustomer(f.recordNumber);
    LoadCustomerFields(c, form.w);
    // UpdateCustomer compares this number with the one the index gives under the lock. That is how
    // it notices that the code has since been given to another record.
    form.recordNumber = f.recordNumber;
    form.billToCode = c.BillToCode;
    form.shipToCode = c.ShipToCode;
    form.addAnswer = "";
  }
};

TEST_F(MaintenanceTest, AddedBillToIsAppendedIndexedAndCounted) {
  Common().MarketCode = "B";
  // The new bill-to is expected to carry this rate, which shows that it is taken from the shared
  // settings when the starting values are made.
  Common().DefaultStateTaxRate = 7.0f;
  EXPECT_EQ(Add("NEWCO", "NEWCO", "New Company"), AddOutcome::kSaved);

  // The file held RecordCount = 5 customers, and a new one goes to RecordCount + 2 = 7: one step
  // past the header record and one past the last customer.
  const CustomerRecord c = Record(7);
  EXPECT_EQ(c.ShipToCode, "NEWCO ");
  EXPECT_EQ(c.BillToCode, "NEWCO ");
  EXPECT_EQ(c.CustomerName, Fit("New Company", 30));
  EXPECT_EQ(c.SalesrepCode, "ABC");
  EXPECT_EQ(c.TypeCode, 1);
  EXPECT_EQ(c.TermCode, 1);
  EXPECT_EQ(c.StateTaxStatus, "E       ");
  EXPECT_FLOAT_EQ(c.StateTaxRate, 7.0f);
  EXPECT_EQ(c.CityTaxStatus, "N/A     ");
  EXPECT_EQ(c.StatementOption, "2");
  EXPECT_EQ(c.CurrencyCode, "P");  // kept until the currency passes through the form
  EXPECT_EQ(c.DeliveryCode, "PPC");
  EXPECT_EQ(c.TelephoneNumber, std::string(14, ' '));
  EXPECT_EQ(c.FaxNumber, std::string(14, ' '));
  EXPECT_EQ(c.ShipToLink, 0);
  // The add writes this mark, while a changed customer gets "@" instead; the update test checks
  // that one.
  EXPECT_EQ(c.ChangeMark, "^");

  const CustomerFileHeader h = Header();
  // RecordCount leaves out the header record, so it goes from 5 to 6. ActiveCount goes from 4 to
  // 5, as GONE is counted in the first but not in the second.
  EXPECT_EQ(h.RecordCount, 6);
  EXPECT_EQ(h.ActiveCount, 5);
  const std::string index = Index();
  // The header starts with two 16-bit counts, low byte first: 1 overflow entry and 5 sorted
  // entries. The sorted count is unchanged because a new code goes to the overflow list until a
  // merge.
  EXPECT_EQ(index.substr(0, 8), std::string("\x01\x00\x05\x00KEPT", 8));
  // Overflow entries start at index record 2 and sorted ones at record 202. The new code therefore
  // lands at 2, and ACME is still the first of the sorted list.
  EXPECT_EQ(IndexRecord(index, 2), testing::EntryBytes({"NEWCO", 7}));
  EXPECT_EQ(IndexRecord(index, 202), testing::EntryBytes({"ACME", 2}));
  // AddCustomer clears both codes on its way out whatever the outcome, so the next customer does
  // not start with those of the last one.
  EXPECT_TRUE(form.w["ShipToCode"].empty());
  EXPECT_TRUE(form.w["BillToCode"].empty());
}

// The rows build on each other: each add works on the chain the one before it left, so their order
// matters. They cover a place between two ship-tos, before the first, after the last, in an empty
// chain, and before the only one. Without a predecessor the link to the new record is put into the
// bill-to's record; otherwise it goes into the predecessor's.
TEST_F(MaintenanceTest, NewShipTosAreLinkedInCodeOrderWhereverTheyFall) {
  const struct {
    const char* code;
    const char* billTo;
    int billToRecord;
    std::vector<std::string> chain;
  } cases[] = {
      {"ACME20", "ACME", 2, {"ACME10", "ACME20", "ACME30"}},
      {"ACME05", "ACME", 2, {"ACME05", "ACME10", "ACME20", "ACME30"}},
      {"ACME40", "ACME", 2, {"ACME05", "ACME10", "ACME20", "ACME30", "ACME40"}},
      {"BETA01", "BETA", 5, {"BETA01"}},
      {"BETA00", "BETA", 5, {"BETA00", "BETA01"}},
  };
  for (const auto& c : cases) {
    ASSERT_EQ(Add(c.code, c.billTo, "Ship to " + std::string(c.code)), AddOutcome::kSaved);
    EXPECT_EQ(Chain(c.billToRecord), c.chain) << c.code;
  }
  // A ship-to starts from its bill-to's values.
  const CustomerRecord first = Record(8);
  EXPECT_EQ(first.ShipToCode, "ACME05");
  EXPECT_EQ(first.BillToCode, "ACME  ");
  EXPECT_EQ(first.SalesrepCode, "ZED");
  EXPECT_EQ(first.TypeCode, 2);
  EXPECT_EQ(first.TermCode, 3);
  // Four live customers at the start and five ship-tos added make 9.
  EXPECT_EQ(Header().ActiveCount, 9);
  // A new bill-to writes no chain.
  ASSERT_EQ(Add("CEDAR", "CEDAR", "Cedar"), AddOutcome::kSaved);
  // The chain of ACME is still the one after the third row, since neither the BETA ship-tos nor
  // the new bill-to may touch it.
  EXPECT_EQ(Chain(2), cases[2].chain);
  EXPECT_EQ(Record(12).ShipToLink, 0);
}

TEST_F(MaintenanceTest, DeletedShipToStaysInTheChainAndNewOnesLinkAroundIt) {
  Load("ACME10");
  // Y answers the confirmation and the space bar dismisses the message that the code has been
  // deleted.
  WithKeys({"Y", " "}, [&] { return DeleteCustomer(form); });
  ASSERT_EQ(Add("ACME20", "ACME", "Twenty"), AddOutcome::kSaved);
  // The deletion overwrites only the bill-to code of record 3, so its ship-to code and link stay
  // usable. ACME20 can take its place behind the deleted ACME10, and ACME30 is still reached
  // through it.
  EXPECT_EQ(Chain(2), (std::vector<std::string>{"ACME10", "ACME20", "ACME30"}));
  EXPECT_TRUE(Record(3).IsDeleted());
}

TEST_F(MaintenanceTest, NewShipToOfABillToDeletedWhileItWasEditedIsNotSaved) {
  // Another station deletes the bill-to (record 5) or re-uses its code for
  // a ship-to of another bill-to (record 8) while the new ship-to is edited.
  const struct {
    const char* name;
    bool reAddAsShipTo;
  } cases[] = {{"deleted", false}, {"code now a ship-to", true}};
  for (const auto& c : cases) {
    Put(Customers(), kMain, {});
    Choose("BETA01", "BETA");
    std::string shown;
    ObservedKeys keys;
    keys.Keys(Join({{k::kTab}, Typed("Orphan", k::kEsc)}));
    // The bill-to disappears when the first Y is asked for. By then record 7 has been appended and
    // its entry reserved, but the save has not yet taken its locks, so only the check made under
    // those locks can notice the change.
    keys.Key("Y", [&] {
      // The index is locked before the customer file, in the same order the program uses; two
      // stations taking them in opposite orders could wait for each other.
      LockCustomerIndex();
      LockCustomerFile();
      DeleteIndexEntry("BETA");
      CustomerRecord beta = ReadCustomer(5);
      beta.BillToCode = "*@*@*@";
      WriteCustomer(5, beta);
      CustomerFileHeader h = ReadCustomerFileHeader();
      h.ActiveCount -= 1;
      WriteCustomerFileHeader(h);
      UnlockCustomerFile();
      UnlockCustomerIndex();
      // Here BETA is found in the index again, but under record 8, which is billed to ACME and so
      // is no bill-to. Finding the code is therefore not enough: the save also has to read the
      // record. Record 8 is used because 7 already belongs to the customer being edited.
      if (c.reAddAsShipTo) {
        WriteCustomer(8, Customer("BETA", "ACME"));
        AddIndexEntry("BETA", 8);
      }
    });
    keys.Key("Y");
    keys.Key(" ", [&] { shown = screen::RowText(24); });
    keyboard::SetKeySource(&keys);
    EXPECT_EQ(AddCustomer(form), AddOutcome::kBillToGone) << c.name;
    keyboard::SetKeySource(nullptr);
    // No key may be left over: the last one, the space bar, is used up only if the refusal was
    // really shown and waited for.
    EXPECT_EQ(keys.Left(), 0u) << c.name;
    EXPECT_NE(shown.find("Bill to code has been deleted: the ship to code is not saved."),
              std::string::npos)
        << c.name << ": " << shown;
    EXPECT_TRUE(Record(7).IsDeleted()) << c.name;
    EXPECT_FALSE(FindShipTo("BETA01").Found()) << c.name;
    EXPECT_EQ(Record(5).ShipToLink, 0) << c.name;
    EXPECT_EQ(Chain(2), (std::vector<std::string>{"ACME10", "ACME30"})) << c.name;
    // The count is 4 less the deleted BETA. The customer that was refused must not have raised it.
    EXPECT_EQ(Header().ActiveCount, 3) << c.name;
    EXPECT_TRUE(form.w["ShipToCode"].empty()) << c.name;
  }
}

TEST_F(MaintenanceTest, CancelledAddLeavesOnlyItsOwnRecordDeleted) {
  const std::string before = dir.Contents("ARCUSTS.RND");
  Choose("ACME20", "ACME");
  EXPECT_EQ(WithKeys({k::kEsc, "N", "N"}, [&] { return AddCustomer(form); }),
            AddOutcome::kCancelled);
  const std::string after = dir.Contents("ARCUSTS.RND");
  // The header is left out of the comparison because RecordCount does change. Bytes 350 to 2099
  // are records 2 to 6; their being equal shows that no link to the cancelled ship-to was written.
  EXPECT_EQ(after.substr(350, 5 * 350), before.substr(350, 5 * 350));  // records 2-6 unchanged
  EXPECT_EQ(Record(7).ShipToCode, "ACME20");
  EXPECT_TRUE(Record(7).IsDeleted());
  EXPECT_EQ(Header().RecordCount, 6);
  EXPECT_EQ(Header().ActiveCount, 4);
  // The code was reserved with its record number negated, so the entry holds a place in the index
  // but a search for the code does not find it.
  EXPECT_EQ(IndexRecord(Index(), 2), testing::EntryBytes({"ACME20", -7}));
  EXPECT_FALSE(FindShipTo("ACME20").Found());
}

// The line hangs up (the process ends) while a new customer's form waits
// for a key: no blank customer is left live, indexed or counted, and the
// code can be added again as one customer.
TEST_F(MaintenanceTest, HangUpDuringANewCustomersFormLeavesNoCustomer) {
  // The two rows take the two paths of the save, a new bill-to and a new ship-to. Only the second
  // could leave a link behind in a chain.
  for (const char* billTo : {"NEWCO", "ACME"}) {
    SCOPED_TRACE(billTo);
    Put(Customers(), kMain, {});
    // Comparing with a std::string compares the characters; comparing two char pointers would
    // compare addresses.
    const std::string code = billTo == std::string("ACME") ? "ACME20" : "NEWCO";
    files::CloseEveryFile();
    files::testing::Child station([&](files::testing::Child&) {
      OpenCustomerIndex();
      OpenCustomerFile();
      Choose(code, billTo);
      ObservedKeys keys;
      // The signal is raised when the form asks for its first key, that is after the record was
      // appended and the entry reserved but before anything was made live.
      keys.Key(k::kTab, [] { raise(SIGHUP); });
      keyboard::SetKeySource(&keys);
      AddCustomer(form);
      _exit(0);
    });
    // The exit status 128 + signal number shows that the hang-up ended the process. Had the add
    // returned, the child would have ended with 0.
    EXPECT_EQ(station.Wait(), 128 + SIGHUP);
    OpenCustomerIndex();
    OpenCustomerFile();
    EXPECT_FALSE(FindShipTo(code).Found());
    EXPECT_TRUE(Record(7).IsDeleted());
    EXPECT_EQ(Header().ActiveCount, 4);
    EXPECT_EQ(Chain(2), (std::vector<std::string>{"ACME10", "ACME30"}));
    ASSERT_EQ(Add(code, billTo, "Added again"), AddOutcome::kSaved);
    // The abandoned record 7 is not used again. The second add appends record 8, and the index
    // entry of the code now names that one.
    EXPECT_EQ(FindShipTo(code).recordNumber, 8);
    EXPECT_EQ(Header().ActiveCount, 5);
    int live = 0;
    for (int r = 2; r <= 8; ++r) live += Record(r).ShipToCode == CustomerCode(code) && !Record(r).IsDeleted();
    EXPECT_EQ(live, 1);
  }
}

TEST_F(MaintenanceTest, ReAddedDeletedCodeGetsItsOldEntryBack) {
  ASSERT_EQ(Add("GONE", "GONE", "Back again"), AddOutcome::kSaved);
  const std::string index = Index();
  // The overflow count is still 0 and the sorted count 5: the code was already in the sorted list,
  // so its entry was revived in place and no second one was added.
  EXPECT_EQ(index.substr(0, 4), std::string("\x00\x00\x05\x00", 4));
  // GONE is the fifth sorted entry, at index record 201 + 5 = 206. Its -6 has become 7, the newly
  // appended record, while the old record 6 stays deleted.
  EXPECT_EQ(IndexRecord(index, 206), testing::EntryBytes({"GONE", 7}));
  EXPECT_EQ(Header().ActiveCount, 5);
  EXPECT_EQ(Record(6).BillToCode, "*@*@*@");
}

TEST_F(MaintenanceTest, AddRefusals) {
  // The code is live in the index by the time the add looks under the
  // lock (another station added it after this one's find); the customer
  // file has no record number left.
  struct Case {
    const char* name;
    std::vector<CustomerRecord> customers;
    std::vector<Entry> overflow;
    const char* code;
    AddOutcome outcome;
    std::string message;
  };
  const Case cases[] = {
      {"already on file", Customers(), {}, "ACME10", AddOutcome::kAlreadyOnFile,
       "'ACME10' is already on file."},
  };
  for (const Case& c : cases) {
    Put(c.customers, kMain, c.overflow);
    const std::string indexBefore = Index();
    std::string shown;
    Choose(c.code, c.code);
    ObservedKeys keys;
    // Only one key is supplied, for the refusal message. The reservation finds the code live
    // before the form is opened, so nothing may ask for more.
    keys.Key(" ", [&] { shown = screen::RowText(24); });
    keyboard::SetKeySource(&keys);
    EXPECT_EQ(AddCustomer(form), c.outcome) << c.name;
    keyboard::SetKeySource(nullptr);
    EXPECT_NE(shown.find(c.message), std::string::npos) << c.name << ": " << shown;
    // The refusal comes after the record was appended, so the customer file has grown by one
    // deleted record, but the index must be the same byte for byte.
    EXPECT_EQ(Index(), indexBefore) << c.name;
    // The record appended for it is marked deleted and not counted.
    EXPECT_EQ(Header().RecordCount, 6) << c.name;
    EXPECT_EQ(Header().ActiveCount, 4) << c.name;
    EXPECT_TRUE(Record(7).IsDeleted()) << c.name;
    EXPECT_TRUE(form.w["ShipToCode"].empty());
  }

  // No record number left: nothing written at all.
  std::string file = testing::CustomerFileBytes(Customers(), 4);
  CustomerFileHeader h = CustomerFileHeader::Decode(file.substr(0, 350));
  // The next record number would be RecordCount + 2, one past the last allowed. Only the header
  // claims that many records, so the limit is reached without writing a huge file.
  h.RecordCount = kLastCustomerRecord - 1;
  file.replace(0, 350, h.Encode());
  files::CloseEveryFile();
  dir.Put("ARCUSTS.RND", file);
  OpenCustomerIndex();
  OpenCustomerFile();
  const std::string indexBefore = Index();
  std::string shown;
  Choose("ZZZ", "ZZZ");
  ObservedKeys keys;
  keys.Key(" ", [&] { shown = screen::RowText(24); });
  keyboard::SetKeySource(&keys);
  EXPECT_EQ(AddCustomer(form), AddOutcome::kFileFull);
  keyboard::SetKeySource(nullptr);
  EXPECT_NE(shown.find("Customer file is full: no more can be added."), std::string::npos) << shown;
  // The whole file is compared, header included: RecordCount may rise only when a record was
  // really appended.
  EXPECT_EQ(dir.Contents("ARCUSTS.RND"), file);
  EXPECT_EQ(Index(), indexBefore);
}

// Counts that do not fit the index file (written meanwhile by something
// else): the add refuses before it writes anything, and no merge runs.
TEST_F(MaintenanceTest, AddOnDamagedIndexCountsWritesNothing) {
  // Each row breaks one of the two counts while the entries themselves stay intact. The file holds
  // five sorted entries, so a sorted count of 6 is already one too many.
  const struct {
    const char* what;
    int overflow, sorted;
  } cases[] = {
      {"overflow count 32767", 32767, 5},
      {"negative overflow count", -3, 5},
      {"negative sorted count", 0, -1},
      {"sorted count beyond the file", 0, 6},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    Put(Customers(), kMain, {});
    files::CloseEveryFile();
    std::string index = Index();
    bytes::PutI16(index, 0, c.overflow);
    bytes::PutI16(index, 2, c.sorted);
    dir.Put("ARINDEX.RND", index);
    OpenCustomerIndex();
    OpenCustomerFile();
    const std::string customersBefore = dir.Contents("ARCUSTS.RND");
    std::string shown;
    Choose("NEWCO", "NEWCO");
    ObservedKeys keys;
    // A single key covers the one message expected. AddCustomer skips its closing merge for this
    // outcome, as a merge would read and rewrite the lists by counts that do not fit.
    keys.Key(" ", [&] { shown = screen::RowText(24); });
    keyboard::SetKeySource(&keys);
    EXPECT_EQ(AddCustomer(form), AddOutcome::kIndexDamaged);
    keyboard::SetKeySource(nullptr);
    EXPECT_NE(shown.find("Customer index is missing or damaged."), std::string::npos) << shown;
    EXPECT_EQ(dir.Contents("ARCUSTS.RND"), customersBefore);
    EXPECT_EQ(Index(), index);
  }
}

TEST_F(MaintenanceTest, FullOverflowListIsMergedBeforeTheAdd) {
  std::vector<Entry> overflow;
  // 200 entries occupy index records 2 to 201, right up to the first sorted entry at 202, so there
  // is no room for one more. All of them are marked deleted and so add no live customers.
  for (int i = 0; i < 200; ++i) {
    char code[8];
    std::snprintf(code, sizeof code, "O%03d", i);
    overflow.push_back({code, -6});
  }
  Put(Customers(), kMain, overflow);
  ASSERT_EQ(Add("ZZZ", "ZZZ", "Last"), AddOutcome::kSaved);
  const std::string index = Index();
  EXPECT_EQ(bytes::GetI16(index, 0), 1);
  // The merge drops deleted entries: the 200 in the overflow list and GONE go, and ACME, ACME10,
  // ACME30 and BETA remain. ZZZ is entered after the merge and is therefore the only overflow
  // entry.
  EXPECT_EQ(bytes::GetI16(index, 2), 4);
  EXPECT_EQ(IndexRecord(index, 2), testing::EntryBytes({"ZZZ", 7}));
  EXPECT_EQ(Header().ActiveCount, 5);
}

// The merge drops the entry reserved for NEWCO, because it is still marked deleted. The save
// therefore cannot rely on finding the entry it reserved and must be able to add the code afresh,
// and it still has to count the customer exactly once.
TEST_F(MaintenanceTest, MergeAtAnotherStationWhileANewCustomerIsEditedCountsItOnce) {
  for (const bool save : {true, false}) {
    Put(Customers(), kMain, {});
    Choose("NEWCO", "NEWCO");
    ObservedKeys keys;
    // Another station merges the index while the form is open.
    keys.Key(k::kEsc, [] { ShuffleIndices(""); });
    keys.Keys(save ? std::vector<std::string>{"Y", "Y"} : std::vector<std::string>{"N", "N"});
    keyboard::SetKeySource(&keys);
    EXPECT_EQ(AddCustomer(form), save ? AddOutcome::kSaved : AddOutcome::kCancelled);
    keyboard::SetKeySource(nullptr);
    // Only a save raises the count, from 4 to 5. After a cancel it is still 4, whether or not a
    // merge ran in between.
    EXPECT_EQ(Header().ActiveCount, save ? 5 : 4) << save;
    EXPECT_EQ(FindShipTo("NEWCO").Found(), save);
  }
}

TEST_F(MaintenanceTest, SaveOfANewCustomerKeepsWhatOthersWroteWhileItWasEdited) {
  Choose("ACME20", "ACME");
  ObservedKeys keys;
  // When the form asks for its first key, record 7 already exists on disk, so another program can
  // write to it before the save.
  keys.Key(k::kTab, [&] {
    // Another program writes into the new record while its form is open.
    auto other = files::RecordFile::Open("C:\\ARCUSTS.RND", 350);
    other->Lock();
    CustomerRecord posted = CustomerRecord::Decode(other->Read(7));
    posted.LedgerChainHead = 9;
    posted.SalesHistoryRec2 = 3;
    posted.PhoneChainHead = 4;
    // 70000 does not fit into 16 bits, so this value also shows that the link is kept at its full
    // width.
    posted.ItemLineChainHead = 70000;
    other->Write(7, posted.Encode());
    other->Unlock();
  });
  keys.Keys(Join({Typed("Twenty", k::kEsc), {"Y", "Y"}}));
  keyboard::SetKeySource(&keys);
  EXPECT_EQ(AddCustomer(form), AddOutcome::kSaved);
  keyboard::SetKeySource(nullptr);
  const CustomerRecord c = Record(7);
  // The typed name comes from the form and the chain fields from the disk. Writing back only the
  // form's values would have reset those fields to what they were when the record was appended.
  EXPECT_EQ(c.CustomerName, Fit("Twenty", 30));
  EXPECT_EQ(c.LedgerChainHead, 9);
  EXPECT_EQ(c.SalesHistoryRec2, 3);
  EXPECT_EQ(c.PhoneChainHead, 4);
  EXPECT_EQ(c.ItemLineChainHead, 70000);
  EXPECT_EQ(c.ChangeMark, "^");
  EXPECT_EQ(Chain(2), (std::vector<std::string>{"ACME10", "ACME20", "ACME30"}));
}

TEST_F(MaintenanceTest, UpdateTakesTheFieldsOfOtherProgramsFromTheRecordUnderTheLock) {
  Load("BETA");
  // Another process posts to BETA while the form is open here.
  files::testing::Child poster([](files::testing::Child& self) {
    OpenCustomerIndex();
    OpenCustomerFile();
    if (self.Receive() != 'P') return;
    // The customer file lock alone is enough here, as the posting changes a record but no index
    // entry.
    LockCustomerFile();
    CustomerRecord c = ReadCustomer(5);
    c.Balance = 123.45;
    c.LedgerChainHead = 17;
    c.SalesHistoryRec1 = 2;
    c.OrderChainHead = 8;
    c.PhoneChainHead = 11;
    c.ContactLink = 6;
    WriteCustomer(5, c);
    UnlockCustomerFile();
    self.Send('D');
  });
  ObservedKeys keys;
  // The child is told to post and its answer is awaited before the key is handed over, so the
  // posting is sure to fall between the loading of BETA and its save.
  keys.Key(k::kTab, [&] {
    poster.Send('P');
    ASSERT_EQ(poster.Receive(), 'D');
  });
  keys.Keys(Join({Typed("Beta Renamed", k::kEsc), {"Y", "Y"}}));
  keyboard::SetKeySource(&keys);
  EXPECT_EQ(UpdateCustomer(form), UpdateOutcome::kSaved);
  keyboard::SetKeySource(nullptr);
  EXPECT_EQ(poster.Wait(), 0);

  const CustomerRecord c = Record(5);
  EXPECT_EQ(c.CustomerName, Fit("Beta Renamed", 30));
  EXPECT_DOUBLE_EQ(c.Balance, 123.45);
  EXPECT_EQ(c.LedgerChainHead, 17);
  EXPECT_EQ(c.SalesHistoryRec1, 2);
  EXPECT_EQ(c.OrderChainHead, 8);
  EXPECT_EQ(c.PhoneChainHead, 11);
  EXPECT_EQ(c.ContactLink, 6);
  EXPECT_EQ(c.ChangeMark, "@");
}

TEST_F(MaintenanceTest, UpdateWritesNothingWhenTheCustomerIsGone) {
  const struct {
    const char* name;
    bool reAdd;
  } cases[] = {{"deleted", false}, {"deleted and added again", true}};
  for (const auto& c : cases) {
    Put(Customers(), kMain, {});
    Load("ACME30");
    ObservedKeys keys;
    keys.Key(k::kTab, [&] {
      // Another station deletes ACME30 (and adds the code again as record 7).
      LockCustomerIndex();
      // Removing the entry is enough to make the customer gone: the update looks the code up in
      // the index before it reads a record.
      DeleteIndexEntry("ACME30");
      UnlockCustomerIndex();
      // With the code added again the search succeeds, but it gives record 7 while the form was
      // loaded from record 4. The differing number is what stops the save from overwriting another
      // customer.
      if (c.reAdd) {
        WriteCustomer(7, Customer("ACME30", "BETA"));
        AddIndexEntry("ACME30", 7);
      }
    });
    keys.Keys(Join({Typed("Lost", k::kEsc), {"Y", "Y"}}));
    std::string told;
    keys.Key(" ", [&] { told = screen::RowText(24); });  // the user is told
    const std::string before = Index();
    keyboard::SetKeySource(&keys);
    EXPECT_EQ(UpdateCustomer(form), UpdateOutcome::kGone) << c.name;
    EXPECT_NE(told.find("'ACME30' was deleted at another station: the changes are not saved."),
              std::string::npos)
        << told;
    EXPECT_EQ(keys.Left(), 0u) << c.name;
    keyboard::SetKeySource(nullptr);
    EXPECT_EQ(Record(4).CustomerName, Fit("Customer ACME30", 30)) << c.name;
    if (c.reAdd) {
      // The new holder of the code keeps its own bill-to; the form would have written ACME here.
      EXPECT_EQ(Record(7).BillToCode, "BETA  ");
    }
  }
}

class DeleteTest : public MaintenanceTest {
 protected:
  // Order headers: `kinds` chained in this order from record 1.
  void PutOrders(const std::vector<int>& kinds) {
    std::string file;
    for (size_t i = 0; i < kinds.size(); ++i) {
      std::string header(780, ' ');
      bytes::PutI16(header, 0, kinds[i]);
      bytes::PutI16(header, 764, i + 1 < kinds.size() ? static_cast<int>(i) + 2 : 0);
      file += header;
    }
    dir.Put("IVTOP.RND", file);
  }
  // Deletes `code` answering every question with "Y"; returns the outcome
  // and the texts shown on row 24 before each key.
  DeleteOutcome Delete(const std::string& code, std::vector<std::string>& shown,
                       const std::vector<std::string>& answers) {
    Load(code);
    ObservedKeys keys;
    // The row is copied just before each key is handed over, so shown[i] is the text that
    // answers[i] replies to.
    for (const std::string& a : answers) keys.Key(a, [&] { shown.push_back(Trimmed(screen::RowText(24))); });
    keyboard::SetKeySource(&keys);
    const DeleteOutcome outcome = DeleteCustomer(form);
    keyboard::SetKeySource(nullptr);
    EXPECT_EQ(keys.Left(), 0u) << code;
    return outcome;
  }
};

TEST_F(DeleteTest, RefusalsAndWhatDoesNotBlock) {
  // Kinds 1, 2 and 5 block a deletion, while 3, 4 and 6 do not. The row {4, 3, 5} has its open
  // order last, so looking at the head of the chain is not enough. Where several reasons apply,
  // only the strongest is shown.
  const struct {
    const char* name;
    const char* code;
    int ledger;        // LedgerChainHead of the customer
    std::vector<int> orders;  // kinds of its order chain from record 1
    bool shipTosDeleted;
    std::string refusal;  // "" when the deletion goes ahead
  } cases[] = {
      {"bill-to with live ship-tos", "ACME", 0, {}, false, "There are ship to codes."},
      {"bill-to whose ship-tos are deleted", "ACME", 0, {}, true, ""},
      {"ledger entries", "BETA", 4, {}, false, "There are entries in ledger."},
      {"ledger and an open order of kind 2", "BETA", 4, {3, 2}, false,
       "There are un-processed order entries."},
      {"open order of kind 5 at the end", "BETA", 0, {4, 3, 5}, false,
       "There are un-processed order entries."},
      {"order of kind 1", "BETA", 0, {1}, false, "There are un-processed order entries."},
      {"only processed orders", "BETA", 0, {3, 4, 6}, false, ""},
      {"ship-tos, ledger and orders: orders win", "ACME", 4, {2}, false,
       "There are un-processed order entries."},
  };
  for (const auto& c : cases) {
    std::vector<CustomerRecord> customers = Customers();
    CustomerRecord& target = customers[c.code == std::string("ACME") ? 0 : 3];
    target.LedgerChainHead = c.ledger;
    target.OrderChainHead = c.orders.empty() ? 0 : 1;
    // The links of the chain stay in place and only the records are marked deleted, so the check
    // has to walk past each deleted ship-to before it may allow the deletion.
    if (c.shipTosDeleted) {
      customers[1].BillToCode = "*@*@*@";
      customers[2].BillToCode = "*@*@*@";
    }
    Put(customers, kMain, {});
    PutOrders(c.orders);
    const std::string customersBefore = dir.Contents("ARCUSTS.RND");
    const std::string indexBefore = Index();
    std::vector<std::string> shown;
    if (c.refusal.empty()) {
      EXPECT_EQ(Delete(c.code, shown, {"Y", " "}), DeleteOutcome::kDeleted) << c.name;
      EXPECT_TRUE(Record(target.ShipToCode == "ACME  " ? 2 : 5).IsDeleted()) << c.name;
    } else {
      const int beeps = screen::BeepCount();
      EXPECT_EQ(Delete(c.code, shown, {" "}), DeleteOutcome::kRefused) << c.name;
      ASSERT_EQ(shown.size(), 1u);
      // Only the start of the row is compared, because the prompt for the space bar may follow the
      // message.
      EXPECT_EQ(shown[0].substr(0, c.refusal.size()), c.refusal) << c.name;
      EXPECT_EQ(screen::BeepCount() - beeps, 1) << c.name;
      EXPECT_EQ(dir.Contents("ARCUSTS.RND"), customersBefore) << c.name;
      EXPECT_EQ(Index(), indexBefore) << c.name;
    }
  }
}

TEST_F(DeleteTest, DeletionMarksRecordAndEntryAndCountsDown) {
  std::vector<CustomerRecord> customers = Customers();
  // A sales history record does not block the deletion but brings up a warning first, which is why
  // this deletion needs three keys instead of two.
  customers[3].SalesHistoryRec3 = 5;
  Put(customers, kMain, {});
  std::vector<std::string> shown;
  EXPECT_EQ(Delete("BETA", shown, {" ", "Y", " "}), DeleteOutcome::kDeleted);
  ASSERT_EQ(shown.size(), 3u);
  EXPECT_EQ(shown[0].substr(0, 29), "Historical data will be lost.");
  EXPECT_NE(shown[1].find("Are you certain you want to delete this ship to code"),
            std::string::npos);
  EXPECT_EQ(shown[2].substr(0, 26), "'BETA  ' has been deleted.");
  EXPECT_EQ(Trimmed(screen::RowText(24)), "");

  const CustomerRecord c = Record(5);
  EXPECT_EQ(c.BillToCode, "*@*@*@");
  EXPECT_EQ(c.ShipToCode, "BETA  ");
  EXPECT_EQ(c.SalesHistoryRec3, 5);
  // The deleted record stays in the file, so RecordCount is still 5; only ActiveCount goes down,
  // from 4 to 3.
  EXPECT_EQ(Header().RecordCount, 5);
  EXPECT_EQ(Header().ActiveCount, 3);
  // BETA is the fourth sorted entry, at index record 201 + 4 = 205. The entry keeps its place and
  // its record number, with the sign turned to mark it deleted.
  EXPECT_EQ(IndexRecord(Index(), 205), testing::EntryBytes({"BETA", -5}));
  EXPECT_FALSE(dir.Has("ARDELETE.RND"));
}

// No lock is held while the deletion waits for a key: another station
// adds a customer while the first one's confirmation question, and then its
// "has been deleted." message, wait.
TEST_F(DeleteTest, AnotherStationSavesWhileTheDeletionWaitsForAKey) {
  files::CloseEveryFile();
  files::testing::Child deleting([&](files::testing::Child& self) {
    OpenCustomerIndex();
    OpenCustomerFile();
    Load("BETA");
    ObservedKeys keys;
    // Builds an action that reports which prompt has been reached and then holds the child there
    // until the parent sends G. Exit status 4 tells a broken exchange from status 5, a deletion
    // that went wrong.
    auto waitHere = [&self](char where) {
      return [&self, where] {
        self.Send(where);
        if (self.Receive() != 'G') _exit(4);
      };
    };
    keys.Key("Y", waitHere('Q')).Key(" ", waitHere('M'));
    keyboard::SetKeySource(&keys);
    const DeleteOutcome outcome = DeleteCustomer(form);
    _exit(outcome == DeleteOutcome::kDeleted && keys.Left() == 0 ? 0 : 5);
  });
  Common().WaitSeconds = 1;
  OpenCustomerIndex();
  OpenCustomerFile();
  const struct {
    char waiting;
    const char* code;
  } saves[] = {{'Q', "NEW1"}, {'M', "NEW2"}};
  for (const auto& save : saves) {
    SCOPED_TRACE(save.code);
    // The letter shows that the child is waiting at that prompt, so the add below runs while the
    // key is outstanding. If the deletion held a lock at that point, the add could not save.
    ASSERT_EQ(deleting.Receive(), save.waiting);
    EXPECT_EQ(Add(save.code, save.code, "Added meanwhile"), AddOutcome::kSaved);
    deleting.Send('G');
  }
  EXPECT_EQ(deleting.Wait(), 0);
  EXPECT_TRUE(FindShipTo("NEW1").Found());
  EXPECT_TRUE(FindShipTo("NEW2").Found());
  EXPECT_FALSE(FindShipTo("BETA").Found());
  // Four customers plus the two added less BETA make 5, although the adds fell before and after
  // the locked part of the deletion.
  EXPECT_EQ(Header().ActiveCount, 5);
}

TEST_F(DeleteTest, DeclinedOrGoneChangesNothing) {
  const std::string before = dir.Contents("ARCUSTS.RND");
  std::vector<std::string> shown;
  EXPECT_EQ(Delete("BETA", shown, {"N"}), DeleteOutcome::kDeclined);
  EXPECT_EQ(dir.Contents("ARCUSTS.RND"), before);
  // Deleted at another station between the choice and the deletion.
  Load("BETA");
  LockCustomerIndex();
  DeleteIndexEntry("BETA");
  UnlockCustomerIndex();
  // No keys are supplied: the first check finds the code gone and returns before any question is
  // asked.
  EXPECT_EQ(WithKeys({}, [&] { return DeleteCustomer(form); }), DeleteOutcome::kGone);
  EXPECT_EQ(dir.Contents("ARCUSTS.RND"), before);
}

TEST_F(DeleteTest, DeletedCodesAreLoggedWhenTheLogIsOn) {
  form.deletionLog = true;
  for (const char* code : {"ACME10", "BETA", "ACME30"}) {
    std::vector<std::string> shown;
    ASSERT_EQ(Delete(code, shown, {"Y", " "}), DeleteOutcome::kDeleted) << code;
  }
  const std::string log = dir.Contents("ARDELETE.RND");
  // The log starts with a 6-byte header, the count 3 as a 16-bit number and four spaces, followed
  // by one 6-character code per deletion in the order they were made.
  EXPECT_EQ(log, std::string("\x03\x00    ", 6) + "ACME10" + "BETA  " + "ACME30");
  EXPECT_EQ(Header().ActiveCount, 1);
}

// Answers whatever the program asks: Escape in the form, Y to questions,
// the space bar to messages.
class AnsweringKeys : public keyboard::KeySource {
 public:
  std::optional<std::string> Poll(int) override {
    // A program that keeps asking has gone wrong: fail instead of spinning.
    if (++polls_ > 5000) throw keyboard::ScriptExhausted();
    const std::string row = screen::RowText(24);
    if ((row + screen::RowText(25)).find("Press <space>") != std::string::npos) return " ";
    if (row.find("(y/n)") != std::string::npos) return "Y";
    // Someone typing for a varying while: the other station's adds and
    // merges run meanwhile.
    usleep(static_cast<useconds_t>(1000 * ((polls_ * 7) % 13)));
    return k::kEsc;
  }

 private:
  int polls_ = 0;
};

TEST_F(MaintenanceTest, TwoStationsAddingAtOnceLoseNothingAndCountTrue) {
  // Each station adds 160 codes, the second half of the first station's codes
  // being the first half of the second's; 240 distinct codes pass the merge
  // threshold twice on the way.
  constexpr int kPerStation = 160;
  auto station = [&](int firstCode) {
    // firstCode is captured by value because this inner function runs after the outer one has
    // returned and its parameter is gone.
    return [&, firstCode](files::testing::Child& self) {
      OpenCustomerIndex();
      OpenCustomerFile();
      AnsweringKeys keys;
      keyboard::SetKeySource(&keys);
      // Both stations report ready and wait for G, so that their adds overlap from the start
      // instead of one finishing while the other is still opening files.
      self.Send('R');
      if (self.Receive() != 'G') return;
      for (int i = 0; i < kPerStation; ++i) {
        char code[8];
        std::snprintf(code, sizeof code, "N%04d", firstCode + i);
        Choose(code, code);
        // The outcome is not checked here: for the 80 shared codes either station may come first,
        // and the other is then refused. The files are judged as a whole at the end.
        AddCustomer(form);
      }
    };
  };
  files::CloseEveryFile();
  files::testing::Child a(station(0));
  files::testing::Child b(station(kPerStation / 2));
  ASSERT_EQ(a.Receive(), 'R');
  ASSERT_EQ(b.Receive(), 'R');
  a.Send('G');
  b.Send('G');
  EXPECT_EQ(a.Wait(), 0);
  EXPECT_EQ(b.Wait(), 0);

  const std::string index = Index();
  const std::string customers = dir.Contents("ARCUSTS.RND");
  const int overflow = bytes::GetI16(index, 0), sorted = bytes::GetI16(index, 2);
  std::map<std::string, int> codes;  // code -> live entries
  std::set<int> records;
  int liveEntries = 0;
  auto entry = [&](int record) {
    const std::string e = IndexRecord(index, record);
    const std::string code = e.substr(0, 6);
    const int rec = bytes::GetI16(e, 6);
    // A code may stand only once in both lists together, deleted entries included, so this is
    // checked before the deleted ones are passed over.
    EXPECT_EQ(codes.count(code), 0u) << "code twice in the index: " << code;
    codes[code] = rec;
    if (rec < 1) return;
    ++liveEntries;
    EXPECT_TRUE(records.insert(rec).second) << "record used twice: " << rec;
    const CustomerRecord c = Record(rec);
    EXPECT_EQ(c.ShipToCode, code);
    EXPECT_FALSE(c.IsDeleted()) << code;
  };
  for (int i = 1; i <= sorted; ++i) entry(201 + i);
  for (int i = 1; i <= overflow; ++i) entry(1 + i);

  // Every code added is live, and so are the customers that were there.
  for (int i = 0; i < kPerStation * 3 / 2; ++i) {
    char code[8];
    std::snprintf(code, sizeof code, "N%04d ", i);
    // A code that is not in the index reads as 0 from the map and a deleted one as a negative
    // number; both fail, since the first customer is record 2.
    EXPECT_GE(codes[code], 2) << code;
  }
  for (const char* code : {"ACME  ", "ACME10", "ACME30", "BETA  "}) EXPECT_GE(codes[code], 2);

  // Each add appended one record; the duplicates' records are deleted and
  // every live record is in the index.
  const CustomerFileHeader h = Header();
  const int fileRecords = static_cast<int>(customers.size() / 350);
  // Each of the 320 adds appends a record, even one refused as a duplicate, because the record is
  // written before the code is reserved: 5 + 320 = 325.
  EXPECT_EQ(h.RecordCount, 5 + 2 * kPerStation);
  EXPECT_EQ(fileRecords, h.RecordCount + 1);
  int liveRecords = 0;
  for (int r = 2; r <= fileRecords; ++r) liveRecords += Record(r).IsDeleted() ? 0 : 1;
  EXPECT_EQ(liveRecords, liveEntries);
  EXPECT_EQ(h.ActiveCount, liveEntries);
  // The 4 customers there at the start and the 240 distinct codes make 244, however the shared
  // codes were divided between the stations.
  EXPECT_EQ(liveEntries, 4 + kPerStation * 3 / 2);
}

// The sweep: each changing file call of an add, a deletion and a merge in
// turn fails (EIO, ENOSPC) or stops the process just before it. After the
// stop, and after the next start's repairs, the customers are those before
// the operation or those after it, whole, and ActiveCount counts each live
// customer once.
class SweepTest : public DeleteTest {
 protected:
  // The customers as the programs see them: each live code's record (its
  // ship-to link left out, as the chain is compared on its own) and the
  // live ship-tos reached through each bill-to's chain, in order.
  struct LiveCustomers {
    std::map<std::string, std::string> records;
    std::map<std::string, std::vector<std::string>> chains;
    bool operator==(const LiveCustomers&) const = default;
  };
  struct Files {
    LiveCustomers live;
    std::vector<std::string> problems;  // what does not hold together
  };

  // Reads the files as bytes and works out both what a program would see and where records,
  // entries, chains and count disagree. The two are kept apart because a stop may leave a
  // disagreement for the repair, but must not leave a customer half changed.
  Files Look() {
    Files f;
    const std::string index = Index();
    const std::string file = dir.Contents("ARCUSTS.RND");
    const int records = static_cast<int>(file.size() / 350);
    const int overflow = bytes::GetI16(index, 0), sorted = bytes::GetI16(index, 2);
    std::set<std::string> codes;
    std::set<int> named;
    int liveEntries = 0;
    auto entry = [&](int at) {
      const std::string e = IndexRecord(index, at);
      const std::string code = e.substr(0, 6);
      const int rec = bytes::GetI16(e, 6);
      if (code != "      " && !codes.insert(code).second) f.problems.push_back("twice: " + code);
      if (rec < 1) return;
      // Reading a record past the end of the file would fail, so such an entry is noted as a
      // problem and not followed.
      if (rec > records) {
        f.problems.push_back("entry past the file: " + code);
        return;
      }
      CustomerRecord c = Record(rec);
      // A live entry naming a record that is not that live customer.
      if (c.IsDeleted() || c.ShipToCode != code) {
        f.problems.push_back("entry of no live customer: " + code);
        return;
      }
      ++liveEntries;
      named.insert(rec);
      // Adding a ship-to changes the link of its neighbour. With the link cleared, that neighbour
      // still counts as the same customer, and the rest of its record is compared byte for byte.
      c.ShipToLink = 0;
      f.live.records[code] = c.Encode();
    };
    for (int i = 1; i <= sorted; ++i) entry(201 + i);
    for (int i = 1; i <= overflow; ++i) entry(1 + i);
    // The reverse check: a live record that no entry names could not be found by its code, though
    // it would still take up a live place in the file.
    for (int r = 2; r <= records; ++r)
      if (!Record(r).IsDeleted() && !named.count(r))
        f.problems.push_back("live record no entry names: " + std::to_string(r));
    if (Header().ActiveCount != liveEntries)
      f.problems.push_back("ActiveCount " + std::to_string(Header().ActiveCount) + " for " +
                           std::to_string(liveEntries) + " live entries");
    for (int r = 2; r <= records; ++r) {
      const CustomerRecord billTo = Record(r);
      if (billTo.IsDeleted() || !billTo.IsBillTo() || !named.count(r)) continue;
      std::vector<std::string>& chain = f.live.chains[billTo.ShipToCode];
      // The bill-to's own record is in the set from the start, so a chain leading back to it ends
      // as well as one that loops among its ship-tos.
      std::set<int> seen{r};
      for (int next = billTo.ShipToLink; next > 0 && next <= records && seen.insert(next).second;
           next = Record(next).ShipToLink)
        if (!Record(next).IsDeleted()) chain.push_back(Record(next).ShipToCode);
    }
    // Every live ship-to lies in its bill-to's chain.
    for (const auto& [code, bytes] : f.live.records) {
      const CustomerRecord c = CustomerRecord::Decode(bytes);
      if (c.IsBillTo()) continue;
      const auto& chain = f.live.chains[c.BillToCode];
      if (std::find(chain.begin(), chain.end(), code) == chain.end())
        f.problems.push_back("ship-to outside its chain: " + code);
    }
    return f;
  }

  struct Operation {
    const char* name;
    std::function<void()> prepare;  // the files before
    std::function<void()> run;
    int stride;  // every how many calls a fault is tried (the first and last 12 always)
  };

  void Sweep(const Operation& op) {
    SCOPED_TRACE(op.name);
    op.prepare();
    const Files before = Look();
    ASSERT_TRUE(before.problems.empty()) << before.problems[0];
    // An empty plan causes no fault but starts the counting, so this undisturbed run tells how
    // many calls there are to be tried one by one.
    fault::Arm({});
    op.run();
    const int calls = fault::ChangingCallsSinceArm();
    fault::Disarm();
    const Files after = Look();
    ASSERT_TRUE(after.problems.empty()) << after.problems[0];
    // If the operation changed nothing, each result below would match both states and the sweep
    // would prove nothing.
    ASSERT_NE(before.live, after.live);
    ASSERT_GT(calls, 0);

    int stopsTried = 0;
    for (int n = 1; n <= calls; ++n) {
      // With 200 calls and a stride of 23, calls 1 to 12 are tried, then 23, 46 and so on up to
      // 184, and then 188 to 200.
      if (n > 12 && n < calls - 12 && n % op.stride != 0) continue;
      for (const fault::Plan plan : {fault::Plan{n, fault::Action::kStop, 0},
                                     fault::Plan{n, fault::Action::kFail, EIO},
                                     fault::Plan{n, fault::Action::kFail, ENOSPC}}) {
        const std::string what = std::string(plan.action == fault::Action::kStop ? "stop"
                                              : plan.error == EIO            ? "EIO"
                                                                             : "ENOSPC") +
                                 " at call " + std::to_string(n) + " of " + std::to_string(calls);
        SCOPED_TRACE(what);
        op.prepare();
        files::CloseEveryFile();
        // Each fault gets its own process and fresh files, since a stop ends the process and must
        // leave only what had reached the files.
        files::testing::Child child([&](files::testing::Child&) {
          errors::InterceptFatalForTests(true);
          try {
            OpenCustomerIndex();
            OpenCustomerFile();
            // Armed only after the files are open, as in the counting run, so that call n here is
            // the same call as in that run.
            fault::Arm(plan);
            op.run();
          } catch (...) {
            _exit(3);
          }
          _exit(0);
        });
        const int status = child.Wait();
        EXPECT_NE(status, 0) << "the fault did not end the operation";
        if (plan.action == fault::Action::kStop) ++stopsTried;
        // As found, and as the next start leaves them.
        const Files stopped = Look();
        // The problems found are not judged at this point: ActiveCount may be off by one until the
        // repairs have run. The customers themselves have to be right already.
        EXPECT_TRUE(stopped.live == before.live || stopped.live == after.live);
        OpenCustomerIndex();
        OpenCustomerFile();
        // The interrupted merge is dealt with first, so that the repair of interrupted saves
        // compares the records with an index that is whole.
        RepairInterruptedMerge();
        RepairRepeatedOverflowEntry();
        RepairInterruptedSaves();
        const Files started = Look();
        for (const std::string& p : started.problems) ADD_FAILURE() << p;
        EXPECT_TRUE(started.live == before.live || started.live == after.live);
        // A merge stopped before its work file was complete leaves it for
        // the next merge to overwrite; a complete one is always finished.
        if (dir.Has("ARINDEX.NEW")) {
          EXPECT_EQ(dir.Contents("ARINDEX.NEW").find(kMergeCompleteMark), std::string::npos);
        }
      }
    }
    EXPECT_GT(stopsTried, 0);
  }
};

TEST_F(SweepTest, AddDeleteAndMergeStoppedOrFailingAtAnyFileCall) {
  std::vector<Entry> overflow;
  // 99 entries are already waiting, so the customer added in that operation brings the hundredth
  // and the add goes on to merge. They are marked deleted and so do not change which customers are
  // live.
  for (int i = 0; i < 99; ++i) overflow.push_back({"O" + std::to_string(100 + i), -6});
  // A stride of 1 tries every call. The add that merges makes many more of them, and each costs
  // three child processes, so there only every 23rd is tried between the two ends.
  const Operation operations[] = {
      {"add a bill-to", [&] { Put(Customers(), kMain, {}); },
       [&] { Add("NEWCO", "NEWCO", "New Company"); }, 1},
      {"add a ship-to between two others", [&] { Put(Customers(), kMain, {}); },
       [&] { Add("ACME20", "ACME", "Twenty"); }, 1},
      {"re-add a deleted code", [&] { Put(Customers(), kMain, {}); },
       [&] { Add("GONE", "GONE", "Back again"); }, 1},
      {"add that merges the index", [&] { Put(Customers(), kMain, overflow); },
       [&] { Add("NEWCO", "NEWCO", "New Company"); }, 23},
      {"delete", [&] { Put(Customers(), kMain, {}); },
       [&] {
         std::vector<std::string> shown;
         Delete("BETA", shown, {"Y", " "});
       },
       1},
  };
  for (const Operation& op : operations) Sweep(op);
}

}  // namespace
}  // namespace hal::customers
