// The phone log run headless with scripted keys: paging, a new call with
// note lines, changing a call, the limits, and the bytes it leaves in
// ARPHONE, ARPHMEMO and the customer file.
#include "programs/customers/DASK/popups/phone_log_popup.h"

#include <filesystem>
#include <thread>

#include "platform/files/files_test_support.h"
#include "platform/screen/terminal.h"

#include "programs/customers/DASK/popups/popup_context_fields.h"
#include "programs/customers/DASK/popups/popups_test_fixture.h"

namespace hal::popups::testing {
namespace {

namespace fs = std::filesystem;

std::vector<std::string> WholeScreen() {
  std::vector<std::string> rows;
  for (int r = 1; r <= screen::kRows; ++r) rows.push_back(screen::RowText(r));
  return rows;
}

// Counts the log's work files by their name prefix; rfind from position 0 matches at the start of
// the name and nowhere else.
int WorkFilesIn(const std::string& dir) {
  int n = 0;
  for (const auto& e : fs::directory_iterator(dir))
    if (e.path().filename().string().rfind("SPPH", 0) == 0) ++n;
  return n;
}

// Three customers: ACME in record 2, its ship-to ACME01 in 3 and OTHER in 4; record 1 is the
// header. The context points at ACME, and the action table offers CAL first.
class PhoneLogTest : public PopupTest {
 protected:
  void SetUp() override {
    PopupTest::SetUp();
    dir.Put("SMACTCOD.RND", ActionCodesFile({{"CAL", "Called"}, {"VIS", "Visited"}}));
    CustomerRecord acme = Customer("ACME");
    // Values other than zero, so that a save which overwrote more than the phone chain head would
    // be noticed.
    acme.LedgerChainHead = 12;
    acme.Balance = 250.5;
    CustomerRecord ship = Customer("ACME01", "ACME");
    PutCustomers({acme, ship, Customer("OTHER")});  // records 2, 3, 4
    windows::SetPopupContext(ContextFor("ACME", 2));
  }

  // The keys of a new call, from its date to the save answer.
  static void NewCall(ObservedKeys& keys, const std::string& minutes, const std::string& talkTo,
                      const std::string& note, const std::vector<std::string>& notes,
                      const std::string& answer = "y") {
    keys.Key("\r").Key("\r");          // date, time as offered
    keys.Type(minutes).Key("\r");
    keys.Key("\r");                    // the action code offered
    keys.Type(talkTo).Key("\r");
    keys.Type(note).Key("\r");
    // Enter goes between the note lines but not after the last one. With an empty list, Esc leaves
    // the note box at once.
    for (size_t i = 0; i < notes.size(); ++i) {
      keys.Type(notes[i]);
      if (i + 1 < notes.size()) keys.Key("\r");
    }
    keys.Key(k::kEsc).Key(answer);
  }
};

// Follows one new call into all three files: the call, its three note lines linked one to the
// next, and the chain head in the customer record.
TEST_F(PhoneLogTest, NewCallWithNoteLinesIsWrittenAndChainedFromTheCustomer) {
  const std::vector<std::string> before = WholeScreen();
  ObservedKeys keys;
  NewCall(keys, "5", "Bob", "Order query", {"first line", "second line", "third line"});
  Run(keys, [] { PhoneLogPopup(); });

  ASSERT_EQ(StoredCallCount(), 1);
  // Record 1 is the header, so the first call is record 2, and a file of n calls ends at record n
  // + 1.
  const PhoneCallRecord call = StoredCall(2);
  EXPECT_EQ(call.Encode(), "ACME  960315HOU10:155  CALBob     Order query" + std::string(26, ' ') +
                               bytes::MkI(0) + bytes::MkL(2));
  ASSERT_EQ(StoredNoteCount(), 3);
  const std::string texts[] = {"first line", "second line", "third line"};
  for (int i = 0; i < 3; ++i) {
    // The note lines are records 2, 3 and 4; each names the one after it, and the last holds 0.
    const PhoneNoteLine n = StoredNote(2 + i);
    EXPECT_EQ(n.Encode(), "ACME  HOU10:15" + Fit(texts[i], 72) + bytes::MkL(i < 2 ? 3 + i : 0));
  }
  const CustomerRecord stored = StoredCustomer(2);
  EXPECT_EQ(stored.PhoneChainHead, 2);
  EXPECT_EQ(stored.LedgerChainHead, 12);
  EXPECT_EQ(stored.Balance, 250.5);
  EXPECT_EQ(WholeScreen(), before) << "the screen comes back";
  EXPECT_EQ(WorkFilesIn(dir.path()), 0) << "the work file is deleted";
}

TEST_F(PhoneLogTest, NewCallsGoAtTheEndOfTheChainAndKeepTheHeaderBytes) {
  const std::string kept = "  phone header kept";
  // Calls are records 2 to 4, so the new one becomes 5. ACME's chain is 2, 3, and its last call
  // must then point at 5, past OTHER's call in 4.
  dir.Put("ARPHONE.RND", CallsFile({Call("ACME", "960101", "first", 3), Call("ACME", "960102", "second"),
                                    Call("OTHER", "960103", "not ours")},
                                   kept));
  CustomerRecord acme = StoredCustomer(2);
  acme.PhoneChainHead = 2;
  files::RecordNumber(customers::kCustomerFile).Write(2, acme.Encode());

  ObservedKeys keys;
  // The short note alone is enough for the line to count as a call and for the question to come.
  NewCall(keys, "", "", "No notes", {});
  Run(keys, [] { PhoneLogPopup(); });

  ASSERT_EQ(StoredCallCount(), 4);
  // The first two bytes are left out of the comparison; the rest of the header has to survive the
  // save.
  EXPECT_EQ(RecordOf(dir.Contents("ARPHONE.RND"), 1, kPhoneCallLength).substr(2), Fit(kept, 77).substr(2));
  EXPECT_EQ(StoredCall(3).NextCall, 5) << "linked from the last call";
  EXPECT_EQ(StoredCall(5).ShortNote, Fit("No notes", 37));
  EXPECT_EQ(StoredCall(5).FirstNoteLine, 0);
  EXPECT_EQ(StoredCall(4).NextCall, 0) << "another customer's call untouched";
  // The customer already had a chain, so its head stays at the oldest call.
  EXPECT_EQ(StoredCustomer(2).PhoneChainHead, 2);
}

// VIS stands before CAL in the table, which shows that the first entry is taken and not the first
// in the alphabet.
TEST_F(PhoneLogTest, ActionCodeLeftBlankIsTheFirstOfTheTableOrBlankWithoutATable) {
  for (const bool withTable : {true, false}) {
    SCOPED_TRACE(withTable);
    // Emptied for each pass, so that the call is stored in record 2 both times.
    dir.Put("ARPHONE.RND", "");
    dir.Put("SMACTCOD.RND", withTable ? ActionCodesFile({{"VIS", "Visited"}, {"CAL", "Called"}}) : "");
    ObservedKeys keys;
    keys.Key("\r").Key("\r").Key("\r");  // date, time, minutes
    keys.Key("\t").Key("\r");            // the offered code cleared
    keys.Type("Bob").Key("\r").Key("\r").Key(k::kEsc).Key("y");
    Run(keys, [] { PhoneLogPopup(); });
    EXPECT_EQ(StoredCall(2).ActionCode, withTable ? "VIS" : "   ");
  }
}

// Two ways out without a save: Esc on the date, and Enter through date, time, minutes, action,
// talk-to and short note, then Esc in the notes. No answer to a question is scripted.
TEST_F(PhoneLogTest, UntouchedNewLineAndEscapeSaveNothing) {
  for (const bool escape : {true, false}) {
    SCOPED_TRACE(escape);
    ObservedKeys keys;
    if (escape) {
      keys.Key(k::kEsc);
    } else {
      // Through every column without typing: no question is asked.
      keys.Key("\r").Key("\r").Key("\r").Key("\r").Key("\r").Key("\r").Key(k::kEsc);
    }
    Run(keys, [] { PhoneLogPopup(); });
    EXPECT_EQ(StoredCallCount(), 0);
    EXPECT_EQ(StoredCustomer(2).PhoneChainHead, 0);
  }
}

// The notes count as well: on "n" no note line may be left behind without its call.
TEST_F(PhoneLogTest, AnswerNoSavesNothing) {
  ObservedKeys keys;
  NewCall(keys, "5", "Bob", "x", {"note"}, "n");
  Run(keys, [] { PhoneLogPopup(); });
  EXPECT_EQ(StoredCallCount(), 0);
  EXPECT_EQ(StoredNoteCount(), 0);
}

// Call i is stored in record i + 1, so it links to i + 2; the last one holds 0. Call 8 gets the
// date 960108.
std::vector<PhoneCallRecord> ChainOf(int calls) {
  std::vector<PhoneCallRecord> list;
  for (int i = 1; i <= calls; ++i)
    list.push_back(Call("ACME", "9601" + std::string(i < 10 ? "0" : "") + std::to_string(i),
                        "call " + std::to_string(i), i < calls ? i + 2 : 0));
  return list;
}

TEST_F(PhoneLogTest, PagesOfEightWithTheNewLineAloneAfterEightCalls) {
  dir.Put("ARPHONE.RND", CallsFile(ChainOf(8)));
  CustomerRecord acme = StoredCustomer(2);
  acme.PhoneChainHead = 2;
  files::RecordNumber(customers::kCustomerFile).Write(2, acme.Encode());

  std::vector<std::string> page2Rows, page1Rows;
  ObservedKeys keys;
  // Each lambda sees the screen left by the keys before it: page 2 at PgUp, page 1 at Up.
  keys.Key(k::kPgUp, [&] { page2Rows = {screen::RowText(6), screen::RowText(7)}; });
  keys.Key(k::kUp, [&] { page1Rows = {screen::RowText(6), screen::RowText(13)}; });
  keys.Key(k::kPgDn).Key(k::kEsc);
  Run(keys, [] { PhoneLogPopup(); });

  EXPECT_NE(page2Rows[0].find("96.03.15"), std::string::npos) << "the new line opens page 2";
  EXPECT_EQ(page2Rows[1].substr(3, 8), std::string(8, ' ')) << "alone on its page";
  EXPECT_NE(page1Rows[0].find("call 1 "), std::string::npos);
  EXPECT_NE(page1Rows[1].find("call 8"), std::string::npos);
  EXPECT_NE(page1Rows[1].find("96.01.08"), std::string::npos);
}

// Up reaches the one existing call. The "1" is typed into its date, and Enter without the phone
// key moves on to the new line, so the calls file must stay byte for byte the same.
TEST_F(PhoneLogTest, PassingOverAnExistingCallShowsItsNotesAndChangesNothing) {
  dir.Put("ARPHONE.RND", CallsFile({Call("ACME", "960101", "first", 0, 2)}));
  dir.Put("ARPHMEMO.RND", NotesFile({Note("ACME", "kept note", 3), Note("*@*@*@", "dropped")}));
  CustomerRecord acme = StoredCustomer(2);
  acme.PhoneChainHead = 2;
  files::RecordNumber(customers::kCustomerFile).Write(2, acme.Encode());
  const std::string callsBefore = dir.Contents("ARPHONE.RND");

  std::string noteRow1, noteRow2, message;
  ObservedKeys keys;
  keys.Key(k::kUp);
  keys.Key("1", [&] {
    noteRow1 = screen::RowText(16);
    noteRow2 = screen::RowText(17);
    message = screen::RowText(25);
  });
  keys.Key("\r");  // the date typed over is not kept
  keys.Key(k::kEsc);
  Run(keys, [] { PhoneLogPopup(); });

  EXPECT_EQ(noteRow1.substr(3, 9), "kept note");
  EXPECT_EQ(noteRow2.substr(3, 7), "       ") << "a dropped line is not shown";
  // Text positions count from 0 and screen columns from 1: position 18 is column 19, where
  // EditDate shows the message.
  EXPECT_EQ(message.substr(18, kEditExisting.size()), kEditExisting);
  EXPECT_EQ(dir.Contents("ARPHONE.RND"), callsBefore);
}

// Two lines replace a chain of four. They fill records 2 and 3, and records 4 and 5 end up marked;
// "four" had been hidden behind the dropped line.
TEST_F(PhoneLogTest, ChangingACallReusesItsNoteLinesAndMarksTheRest) {
  // Call 2 has four note lines; the third was dropped before and is reused.
  dir.Put("ARPHONE.RND", CallsFile({Call("ACME", "960101", "first", 3, 2), Call("ACME", "960102", "second")}));
  dir.Put("ARPHMEMO.RND", NotesFile({Note("ACME", "one", 3), Note("ACME", "two", 4),
                                     Note("*@*@*@", "three", 5), Note("ACME", "four")}));
  CustomerRecord acme = StoredCustomer(2);
  acme.PhoneChainHead = 2;
  files::RecordNumber(customers::kCustomerFile).Write(2, acme.Encode());

  ObservedKeys keys;
  keys.Key(k::kUp).Key(k::kPgUp);  // PgUp on page 1 changes nothing
  keys.Key(k::kUp);                // still on the first call
  keys.Key(k::kF12);               // modify
  // EditDate ignores Esc once the call is being changed, so the following Enter still finds the
  // date field.
  keys.Key(k::kEsc);               // no leaving while modifying
  keys.Key("\r");                  // date kept
  keys.Key("\r").Key("\t").Type("20").Key("\r");  // time kept, minutes 20
  keys.Key("\r").Key("\r");                        // action, talk-to
  keys.Key("\t").Type("changed").Key("\r");        // short note
  // Notes: line 1 becomes "uno", line 2 deleted, line 3 "tres" added.
  keys.Key(k::kEnd).Keys({"\b", "\b", "\b"}).Type("uno");
  keys.Key(k::kDown).Key(k::kF8);                  // "two" cut
  keys.Key(k::kCtrlEnd).Key(k::kEnd).Key("\r").Type("tres");
  keys.Key(k::kEsc).Key("y");
  Run(keys, [] { PhoneLogPopup(); });

  const PhoneCallRecord call = StoredCall(2);
  EXPECT_EQ(call.ShortNote, Fit("changed", 37));
  EXPECT_EQ(call.CallMinutes, "20 ");
  // The link to the second call has to survive the change.
  EXPECT_EQ(call.NextCall, 3);
  EXPECT_EQ(call.FirstNoteLine, 2);
  EXPECT_EQ(StoredCallCount(), 2) << "a change appends no call";
  // Shown were "one" and "two"; the lines now are "uno", "tres".
  EXPECT_EQ(StoredNote(2).NoteText, Fit("uno", 72));
  EXPECT_EQ(StoredNote(3).NoteText, Fit("tres", 72));
  // The record is reused whole: the customer code stands beside the new text.
  EXPECT_EQ(StoredNote(3).CustomerCode, "ACME  ");
  EXPECT_EQ(StoredNote(4).CustomerCode, "*@*@*@");
  EXPECT_EQ(StoredNote(5).CustomerCode, "*@*@*@");
  EXPECT_EQ(StoredNote(5).NoteText, Fit("four", 72)) << "marked lines stay in the chain";
  // Marking removes no record, and nothing was appended, so the count stays at 4.
  EXPECT_EQ(StoredNoteCount(), 4);
}

// The chain is 2, 3 with 3 dropped. "one" stays in 2, "two" takes 3 and brings it back, and
// "three" is appended as 4.
TEST_F(PhoneLogTest, ChangedCallRevivesADroppedLineAndAppendsBeyondItsChain) {
  // Visible: "one"; then a dropped line. Three new lines: the dropped line
  // is reused (and shown again), one line is appended.
  dir.Put("ARPHONE.RND", CallsFile({Call("ACME", "960101", "first", 0, 2)}));
  dir.Put("ARPHMEMO.RND", NotesFile({Note("ACME", "one", 3), Note("*@*@*@", "old")}));
  CustomerRecord acme = StoredCustomer(2);
  acme.PhoneChainHead = 2;
  files::RecordNumber(customers::kCustomerFile).Write(2, acme.Encode());

  ObservedKeys keys;
  keys.Key(k::kUp).Key(k::kF12).Key("\r");
  keys.Keys({"\r", "\r", "\r", "\r", "\r"});       // time to short note
  keys.Key(k::kEnd).Key("\r").Type("two").Key("\r").Type("three").Key(k::kEsc).Key("y");
  Run(keys, [] { PhoneLogPopup(); });

  EXPECT_EQ(StoredNote(3).CustomerCode, "ACME  ");
  // The line carries 09:30 and not the 10:15 that the clock gives a new call.
  EXPECT_EQ(StoredNote(3).CallTime, "09:30");
  EXPECT_EQ(StoredNote(3).NoteText, Fit("two", 72));
  EXPECT_EQ(StoredNote(3).NextLine, 4);
  EXPECT_EQ(StoredNote(4).NoteText, Fit("three", 72));
  EXPECT_EQ(StoredNoteCount(), 3);

  // Opened again, all three lines show.
  std::vector<std::string> shown;
  // The second opening reads the chain from disk again, so it proves the links and not just the
  // texts.
  ObservedKeys again;
  again.Key(k::kUp).Key(k::kEsc, [&] {
    for (int r = 16; r <= 18; ++r) shown.push_back(screen::RowText(r).substr(3, 5));
  });
  Run(again, [] { PhoneLogPopup(); });
  EXPECT_EQ(shown, (std::vector<std::string>{"one  ", "two  ", "three"}));
}

// Both files change on disk while the user types. The log still holds the copies from its opening,
// with no next call and ledger head 12; writing those back would undo the other station's work.
TEST_F(PhoneLogTest, ChangedCallKeepsTheLinkOnDiskAndTheCustomerIsOnlyReadUnderTheLocks) {
  dir.Put("ARPHONE.RND", CallsFile({Call("ACME", "960101", "first")}));
  CustomerRecord acme = StoredCustomer(2);
  acme.PhoneChainHead = 2;
  files::RecordNumber(customers::kCustomerFile).Write(2, acme.Encode());

  ObservedKeys keys;
  // These Enters pass the date, time, minutes, action and talk-to. The next one, in the short
  // note, first runs the other station's changes.
  keys.Key(k::kUp).Key(k::kF12).Key("\r").Keys({"\r", "\r", "\r", "\r"});
  // While the call is being changed another station links a new call after
  // it and posts to the customer.
  keys.Key("\r", [&] {
    files::RecordFile& cf = files::RecordNumber(customers::kCustomerFile);
    CustomerRecord posted = CustomerRecord::Decode(cf.Read(2));
    posted.LedgerChainHead = 99;
    cf.Write(2, posted.Encode());
    // The calls file can be replaced here because Load closed it after copying the list.
    std::string calls = CallsFile({Call("ACME", "960101", "first", 3), Call("ACME", "960104", "theirs")});
    dir.Put("ARPHONE.RND", calls);
  });
  keys.Key(k::kEsc).Key("y");
  Run(keys, [] { PhoneLogPopup(); });

  EXPECT_EQ(StoredCall(2).NextCall, 3) << "their call stays in the chain";
  EXPECT_EQ(StoredCustomer(2).LedgerChainHead, 99) << "their posting survives";
}

TEST_F(PhoneLogTest, PhoneKeyInsideTheLogNeverOpensItAgain) {
  int opened = 0;
  ObservedKeys keys;
  keys.Key("\r").Key(k::kF12, [&] { opened = WorkFilesIn(dir.path()); });  // in the time field
  // The phone key moves no column: after it the Enters still run through time, minutes and action,
  // and "Bob" lands in talk-to.
  keys.Key(k::kF12).Key("\r").Key("\r").Key("\r").Type("Bob").Key("\r").Key("\r");
  keys.Key(k::kEsc).Key("y");
  Run(keys, [] { PhoneLogPopup(); });
  EXPECT_EQ(opened, 1);
  EXPECT_EQ(StoredCallCount(), 1);
  EXPECT_EQ(StoredCall(2).TalkTo, Fit("Bob", 8));
  // FlagScope has lowered the flag, so the log can be opened again.
  EXPECT_FALSE(Popups().phoneLogOpen);
}

// The memo hands the date field back with an empty key, as Enter would. EditDate sees that the
// memo was called and stays on the date, so the last Esc closes the log with no call begun.
TEST_F(PhoneLogTest, MemoKeyOnTheDateOpensTheMemoAndComesBackToTheSameLine) {
  std::string memoTitle, rowAfter;
  ObservedKeys keys;
  keys.Key(k::kF11);
  keys.Type("memo text").Key(k::kEsc, [&] { memoTitle = screen::RowText(4); }).Key("y");
  keys.Key(k::kEsc, [&] { rowAfter = screen::RowText(6); });  // still on the new line's date
  Run(keys, [] { PhoneLogPopup(); });
  EXPECT_NE(memoTitle.find(" Editing Customer Memo ACME "), std::string::npos);
  EXPECT_EQ(dir.Contents("ARACME.MEO"), "memo text\r\n");
  EXPECT_NE(rowAfter.find("96.03.15"), std::string::npos);
  EXPECT_EQ(StoredCallCount(), 0);
}

TEST_F(PhoneLogTest, ShipToCallsAreSavedUnderTheShipTosOwnCode) {
  // The code and the record number differ on purpose: the call must take its code from record 3,
  // and record 3 must get the chain head, not the bill-to's record 2.
  windows::SetPopupContext(ContextFor("ACME", 3));  // DASK: the bill-to code, the ship-to's record
  ObservedKeys keys;
  NewCall(keys, "1", "Sue", "ship-to call", {});
  Run(keys, [] { PhoneLogPopup(); });
  EXPECT_EQ(StoredCall(2).CustomerCode, "ACME01");
  EXPECT_EQ(StoredCustomer(3).PhoneChainHead, 2);
  EXPECT_EQ(StoredCustomer(2).PhoneChainHead, 0);
}

// The customer is there when the log opens and is marked deleted just before the notes are left,
// so the refusal can come only from the check made while saving.
TEST_F(PhoneLogTest, CustomerChangedMeanwhileSavesNothing) {
  ObservedKeys keys;
  keys.Key("\r").Key("\r").Type("1").Key("\r").Key("\r").Type("Bob").Key("\r").Key("\r");
  keys.Key(k::kEsc, [&] {
    // Another station deletes the customer while the call is typed.
    files::RecordFile& cf = files::RecordNumber(customers::kCustomerFile);
    CustomerRecord gone = CustomerRecord::Decode(cf.Read(2));
    gone.BillToCode = "*@*@*@";
    cf.Write(2, gone.Encode());
  });
  std::string message;
  // The message is longer than 50 characters and begins on row 24, so both rows are read and
  // joined.
  keys.Key("y").Key(" ", [&] { message = screen::RowText(24) + screen::RowText(25); });
  Run(keys, [] { PhoneLogPopup(); });
  EXPECT_NE(message.find("Customer record has been changed, message not saved."), std::string::npos);
  EXPECT_EQ(StoredCallCount(), 0);
  EXPECT_EQ(StoredCustomer(2).PhoneChainHead, 0);
}

// Covers each reason for not opening: no context or one naming no record, a wrong file or record
// number, a vendor, a blank code, and a record that holds another customer.
TEST_F(PhoneLogTest, ContextsTheLogDoesNotOpenFor) {
  const std::vector<std::string> contexts = {
      "",
      "@SEARCH",
      windows::PopupContextText(ContextFor("OTHER", 2)),  // record 2 is ACME
      windows::PopupContextText(ContextFor("ACME", 1)),   // the header
      windows::PopupContextText(ContextFor("ACME", 40)),  // past the file
      "@ARACME  @HOU@xx@    2",  // no file number
      "@ARACME  #HOU@04@    2",
      "@ARACME  @HOU@00@    2",  // file number 0
      "@APACME  @HOU@04@    2",  // a vendor's context
      "@ARACME",                 // an account alone
      windows::PopupContextText(ContextFor("      ", 2)),
  };
  for (const std::string& context : contexts) {
    SCOPED_TRACE(context);
    ContextFromBlock(context);
    ObservedKeys none;
    Run(none, [] { PhoneLogPopup(); });
    // Opening the log would leave a calls file behind; its absence shows that PhoneLogPopup
    // returned before that.
    EXPECT_FALSE(fs::exists(dir.Host("ARPHONE.RND")));
  }
  // Without the program's customer file open nothing opens either.
  windows::SetPopupContext(ContextFor("ACME", 2));
  // The context is good here, so the closed customer file is the one reason left to refuse.
  files::CloseNumber(customers::kCustomerFile);
  ObservedKeys none;
  Run(none, [] { PhoneLogPopup(); });
  EXPECT_FALSE(fs::exists(dir.Host("ARPHONE.RND")));
}

// Tests the limits from both sides: file numbers 1 to 99 pass and 0 and 100 do not; records 2 to
// 32767 pass and 1 and 32768 do not. An empty salesrep does no harm.
TEST(PhoneContext, TheLogWorksOnlyOnACustomerRecordOfTheContext) {
  const struct {
    windows::PopupContext context;
    bool names;
  } cases[] = {
      {{"AR", "ACME  ", "HOU", 4, 2}, true},
      {{"AR", "ACME  ", "HOU", 1, 32767}, true},
      {{"AR", "ACME  ", "", 99, 2}, true},
      {{"AP", "ACME  ", "HOU", 4, 2}, false},  // a vendor
      {{"AR", "      ", "HOU", 4, 2}, false},
      {{"AR", "ACME  ", "HOU", 0, 2}, false},   // an account alone
      {{"AR", "ACME  ", "HOU", 100, 2}, false},
      {{"AR", "ACME  ", "HOU", 4, 1}, false},   // the header
      {{"AR", "ACME  ", "HOU", 4, 0}, false},
      {{"AR", "ACME  ", "HOU", 4, 32768}, false},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(NamesCustomerRecord(c.context), c.names) << windows::PopupContextText(c.context);
  }
}

TEST_F(PhoneLogTest, SixteenHundredCallsAreTheLimit) {
  for (const int calls : {1599, 1600}) {
    SCOPED_TRACE(calls);
    dir.Put("ARPHONE.RND", CallsFile(ChainOf(calls)));
    CustomerRecord acme = StoredCustomer(2);
    acme.PhoneChainHead = 2;
    files::RecordNumber(customers::kCustomerFile).Write(2, acme.Encode());
    const std::string before = dir.Contents("ARPHONE.RND");
    std::string message, row13;
    ObservedKeys keys;
    if (calls == 1600) {
      keys.Key(" ", [&] { message = screen::RowText(25); });
    } else {
      keys.Key(k::kEsc, [&] { row13 = screen::RowText(13); });
    }
    Run(keys, [] { PhoneLogPopup(); });
    if (calls == 1600) {
      EXPECT_NE(message.find(kTooManyCalls), std::string::npos);
    } else {
      EXPECT_NE(row13.find("96.03.15"), std::string::npos) << "the new line ends page 200";
    }
    // Neither looking at the list nor the refusal may change the calls, and the work file goes in
    // both cases.
    EXPECT_EQ(dir.Contents("ARPHONE.RND"), before);
    EXPECT_EQ(WorkFilesIn(dir.path()), 0);
  }
}

// A file of n records after its header puts the next one in record n + 2, and 32767 is the highest
// number two signed bytes hold.
TEST_F(PhoneLogTest, RecordNumbersPastTwoBytesAreRefusedNamingThePurge) {
  struct Case {
    int callCount;
    int32_t noteCount;
    int notes;
    bool saved;
    std::string message;
  };
  // 32765 calls leave record 32767 for one more; 32766 would need 32768. Of two note lines after
  // 32765, the second would not fit, so neither the lines nor their call may be written.
  const Case cases[] = {
      {32765, 0, 0, true, ""},                 // the call goes to record 32767
      {32766, 0, 0, false, "Call file is full, run purge"},
      {0, 32764, 2, true, ""},                 // lines 32766 and 32767
      {0, 32765, 2, false, "Note file is full, run purge"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.callCount + c.noteCount);
    // The files are built from a header that states the count and an empty list of records, which
    // spares writing thousands of them.
    dir.Put("ARPHONE.RND", RecordsFile(WithPhoneCallCount("", c.callCount), {}, kPhoneCallLength));
    dir.Put("ARPHMEMO.RND", RecordsFile(WithPhoneNoteCount("", c.noteCount), {}, kPhoneNoteLength));
    CustomerRecord acme = StoredCustomer(2);
    acme.PhoneChainHead = 0;
    files::RecordNumber(customers::kCustomerFile).Write(2, acme.Encode());
    std::vector<std::string> notes;
    for (int i = 0; i < c.notes; ++i) notes.push_back("note " + std::to_string(i));
    ObservedKeys keys;
    NewCall(keys, "1", "Bob", "x", notes);
    std::string message;
    if (!c.saved) keys.Key(" ", [&] { message = screen::RowText(25); });
    Run(keys, [] { PhoneLogPopup(); });
    EXPECT_EQ(StoredCallCount(), c.saved ? c.callCount + 1 : c.callCount);
    EXPECT_EQ(StoredNoteCount(), c.saved ? c.noteCount + c.notes : c.noteCount);
    // On a refusal the chain head stays 0, so the customer never points at a call that was not
    // stored.
    EXPECT_EQ(StoredCustomer(2).PhoneChainHead, c.saved ? c.callCount + 2 : 0);
    if (!c.saved) {
      EXPECT_NE(message.find(c.message), std::string::npos) << message;
    }
  }
}

// The line goes dead while the window is open: DASK ends as on a fatal
// error, and the window's work file goes with it.
TEST_F(PhoneLogTest, HangUpWithTheWindowOpenLeavesNoWorkFile) {
  // Closed in the parent first; the child opens the customer file for itself.
  files::CloseEveryFile();
  files::testing::Child dask([&](files::testing::Child& self) {
    // In the child a fatal error must really end the process, as its exit status is what the
    // parent checks.
    errors::InterceptFatalForTests(false);
    errors::InstallErrorHandler();
    customers::OpenCustomerFile();
    ObservedKeys keys;
    keys.Key("\r", [&] {
      // Reports that the work file existed while the window was open; without this the count of 0
      // at the end would prove nothing.
      self.Send(WorkFilesIn(dir.path()) == 1 ? 'y' : 'n');
      throw terminal::TerminalGone();
    });
    keyboard::SetKeySource(&keys);
    // On a thread of its own, as in a program's main: nothing above catches
    // the hang-up, so nothing is unwound before the process ends.
    std::thread program([] { PhoneLogPopup(); });
    program.join();
  });
  EXPECT_EQ(dask.Receive(), 'y');
  EXPECT_EQ(dask.Wait(), errors::kFatalExitStatus);
  // Run never reaches its own CloseAndDelete here, so the file has to be removed on the way out
  // through the fatal error.
  EXPECT_EQ(WorkFilesIn(dir.path()), 0);
}

}  // namespace
}  // namespace hal::popups::testing
