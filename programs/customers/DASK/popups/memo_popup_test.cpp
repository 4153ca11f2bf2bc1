// The memo editor run headless: the memo file created, read, edited and
// saved without empty lines; names refused; the shell key.
#include "programs/customers/DASK/popups/memo_popup.h"

#include <filesystem>

#include "programs/customers/DASK/popups/memo_file.h"
#include "programs/customers/DASK/popups/popup_context_fields.h"
#include "programs/customers/DASK/popups/popups_test_fixture.h"

namespace hal::popups::testing {
namespace {

namespace fs = std::filesystem;

// Each test starts with the pop-up context on customer ACME, record 2, so MemoPopup works on
// ARACME.MEO until a test sets another context.
class MemoTest : public PopupTest {
 protected:
  void SetUp() override {
    PopupTest::SetUp();
    windows::SetPopupContext(ContextFor("ACME", 2));
  }
};

// The 72 blanks come from opening the memo, not from saving it: a save would drop the blank line,
// and the answer here is "n".
TEST_F(MemoTest, MissingMemoIsCreatedWithOneEmptyLineAndKeptWhenNotSaved) {
  std::string status, title;
  ObservedKeys keys;
  // The screen has to be read while the memo is open, since the old screen is back once Run
  // returns.
  keys.Key(k::kEsc, [&] {
    status = screen::TextAt(23, 4, 40);
    title = screen::RowText(4);
  });
  keys.Key("n");
  Run(keys, [] { MemoPopup(); });
  EXPECT_EQ(dir.Contents("ARACME.MEO"), std::string(72, ' '));
  EXPECT_EQ(status, "  Line   1 of   1 (Maximim 360 lines).  ");
  EXPECT_NE(title.find(" Editing Customer Memo ACME "), std::string::npos);
}

TEST_F(MemoTest, SavedWithoutEmptyOrBlankLinesAndWithoutTrailingBlanks) {
  dir.Put("ARACME.MEO", "one\r\ntwo\r\n\r\nfour  \r\n   \r\nsix\r\n");
  ObservedKeys keys;
  // Ctrl-End and End reach the end of "six". Two Enters leave an empty line before "eight", the
  // last two leave empty lines after it, and none of these may reach the file.
  keys.Key(k::kCtrlEnd).Key(k::kEnd).Key("\r").Key("\r").Type("eight  ").Key("\r").Key("\r");
  keys.Key(k::kEsc).Key("y");
  Run(keys, [] { MemoPopup(); });
  EXPECT_EQ(dir.Contents("ARACME.MEO"), "one\r\ntwo\r\nfour\r\nsix\r\neight\r\n");
}

TEST_F(MemoTest, EditingKeysReachTheFile) {
  dir.Put("ARACME.MEO", "alpha\r\nbeta\r\ngamma\r\n");
  std::string ins, status;
  ObservedKeys keys;
  // With INS on, "[" goes in front of "alpha". Then beta is cut, Up returns to "[alpha", and the
  // insert key puts the cut line back above it: beta, [alpha, gamma.
  keys.Key(Common().KeyIns).Type("[").Key(Common().KeyDown, [&] { ins = screen::TextAt(23, 67, 3); });
  keys.Key(Common().KeyDeleteLine).Key(Common().KeyUp).Key(Common().KeyInsertLine);
  keys.Key(k::kEsc, [&] { status = screen::TextAt(23, 4, 18); }).Key("y");
  Run(keys, [] { MemoPopup(); });
  EXPECT_EQ(ins, "INS");
  EXPECT_EQ(status, "  Line   1 of   3 ");
  EXPECT_EQ(dir.Contents("ARACME.MEO"), "beta\r\n[alpha\r\ngamma\r\n");
}

TEST_F(MemoTest, ScreenAndCursorComeBack) {
  // Row 1 is filled with B and row 25 with Z, so a row restored in the wrong place would show.
  for (int r = 1; r <= 25; ++r) screen::PrintAt(r, 1, std::string(80, static_cast<char>('A' + r)));
  screen::Locate(7, 9);
  std::vector<std::string> before;
  for (int r = 1; r <= 25; ++r) before.push_back(screen::RowText(r));
  ObservedKeys keys;
  keys.Type("typed").Key(k::kEsc).Key("y");
  Run(keys, [] { MemoPopup(); });
  for (int r = 1; r <= 25; ++r) EXPECT_EQ(screen::RowText(r), before[static_cast<size_t>(r - 1)]) << r;
  EXPECT_EQ(screen::CursorRow(), 7);
  EXPECT_EQ(screen::CursorCol(), 9);
}

TEST_F(MemoTest, LongLinesAndMemosPastTheLimitLoseNothing) {
  // The first file line is 80 wide and splits into 72 and 8, so 362 file lines make 363 memo
  // lines. The first 360 end at l359; l360 to l362 go to beyondLimit.
  std::string file = std::string(80, 'a') + "\r\n";
  for (int i = 2; i <= 362; ++i) file += "l" + std::to_string(i) + "\r\n";
  dir.Put("ARACME.MEO", file);
  const MemoText memo = ReadMemo(MemoPath("ARACME  "));
  ASSERT_EQ(memo.lines.size(), 360u);
  EXPECT_EQ(memo.lines[0], std::string(72, 'a'));
  EXPECT_EQ(memo.lines[1], std::string(8, 'a'));
  EXPECT_EQ(memo.beyondLimit, (std::vector<std::string>{"l360", "l361", "l362"}));

  ObservedKeys keys;
  keys.Key(k::kEsc).Key("y");
  Run(keys, [] { MemoPopup(); });
  // Saving keeps the split line as two and writes the lines beyond the limit after the edited
  // ones. Offset 82 skips the 80 letters and their CR LF, so the comparison goes on from l2.
  EXPECT_EQ(dir.Contents("ARACME.MEO"),
            std::string(72, 'a') + "\r\n" + std::string(8, 'a') + "\r\n" + file.substr(82));
}

TEST_F(MemoTest, VendorMemoAndContextsWithoutAMemo) {
  // An account alone, with no file or record number, is enough for the memo, unlike for the phone
  // log.
  ContextFromBlock("@APSUPP1");
  ObservedKeys keys;
  std::string title;
  keys.Key(k::kEsc, [&] { title = screen::RowText(4); }).Key("n");
  Run(keys, [] { MemoPopup(); });
  EXPECT_NE(title.find(" Editing Vendor Memo SUPP1 "), std::string::npos);
  EXPECT_TRUE(fs::exists(dir.Host("APSUPP1.MEO")));

  // No key is scripted for these contexts: MemoPopup has to return before it asks for one.
  for (const std::string context : {"", "@", "@SEARCH", "@F12BACK", "AR@ACME"}) {
    SCOPED_TRACE(context);
    ContextFromBlock(context);
    ObservedKeys none;
    Run(none, [] { MemoPopup(); });
  }
  int files = 0;
  for (const auto& e : fs::directory_iterator(dir.path())) files += e.path().extension() == ".MEO";
  // The one file is APSUPP1.MEO from the first run.
  EXPECT_EQ(files, 1);
}

TEST_F(MemoTest, CodesThatWouldNameAnotherFileAreRefused) {
  fs::create_directories(dir.Host("sub"));
  // The length 3 keeps the zero byte inside the code. The last literal is split because B is a hex
  // digit and would otherwise join the escape before it.
  const std::string codes[] = {"..\\X", "A/B", "A\\B", "C:X", "A.B", std::string("A\0B", 3), "A\tB",
                               "A\x1B" "B"};
  for (const std::string& code : codes) {
    SCOPED_TRACE(code);
    ContextFromBlock("@AR" + code + "@HOU@04@    2");
    std::string message;
    ObservedKeys keys;
    keys.Key(" ", [&] { message = screen::RowText(25); });
    Run(keys, [] { MemoPopup(); });
    EXPECT_NE(message.find(kMemoNameRefused), std::string::npos);
  }
  // Inside the data directory, and beside it (where "..\\X" would land);
  // the parent is shared with other tests, so it is not walked into.
  size_t entries = 0;
  for (const auto& e : fs::recursive_directory_iterator(dir.path()))
    entries += e.path().extension() == ".MEO";
  // With an error code, a directory that cannot be read ends the walk instead of throwing.
  std::error_code ignored;
  for (auto it = fs::directory_iterator(fs::path(dir.path()).parent_path(), ignored);
       it != fs::directory_iterator(); it.increment(ignored))
    entries += it->path().extension() == ".MEO";
  EXPECT_EQ(entries, 0u) << "no memo file anywhere";
  // Hyphen, blank and ampersand must pass, or customers with such codes could have no memo.
  for (const std::string ordinary : {"ACME", "A-1 &B", "123456"}) {
    EXPECT_TRUE(IsSafeMemoName("AR" + Fit(ordinary, 6))) << ordinary;
  }
}

TEST_F(MemoTest, ShellKeyRunsHalshellBatWhenItHasSomethingInIt) {
  // The batch file runs as a shell script and writes beside itself, so RAN.TXT lands in the test
  // directory whatever the current directory is.
  dir.Put("HALSHELL.BAT", "echo ran > \"$(dirname \"$0\")/RAN.TXT\"\n");
  std::string titleAfterShell;
  ObservedKeys keys;
  keys.Key(Common().KeyShell).Key(k::kEsc, [&] { titleAfterShell = screen::RowText(4); }).Key("n");
  Run(keys, [] { MemoPopup(); });
  EXPECT_EQ(dir.Contents("RAN.TXT"), "ran\n");
  EXPECT_EQ(MemoShellHelp().front(),
            "This function automatically executes a batch file 'HALSHELL.BAT' if you have");
  EXPECT_EQ(MemoShellHelp().back(),
            "Enter 'EXIT' when you are ready to return to the HALDOREN accounting system.");
  EXPECT_NE(titleAfterShell.find(" Editing Customer Memo ACME "), std::string::npos)
      << "the memo window is back after the shell";
}

}  // namespace
}  // namespace hal::popups::testing
