// DASK in a real terminal, started from the module menu on a new data
// directory: the first use sets up CASH, the customer is found and shown,
// and Escape returns to the menu.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "lib/frame/frame_links.h"
#include "platform/core/bytes.h"
#include "tools/e2e/tmux_session.h"

namespace hal::dask {
namespace {

namespace fs = std::filesystem;

// A table file with one row: record 1 is blank but for the 2-byte count 1 at its start, record 2
// is the row, padded or cut to the record length.
std::string TableFile(int recordLength, const std::string& row) {
  std::string file(static_cast<size_t>(recordLength), ' ');
  bytes::PutI16(file, 0, 1);
  std::string r = row;
  r.resize(static_cast<size_t>(recordLength), ' ');
  return file + r;
}

// A scratch installation: `bin` holds links to the built programs and `drive` serves as drive C,
// with the data files in DATA. The whole directory goes with the object.
class Installation {
 public:
  Installation() {
    char tmpl[] = "/tmp/hal-dask-e2e-XXXXXX";
    // mkdtemp writes the final name over the X's, so the template has to be a writable array.
    dir_ = mkdtemp(tmpl);
    fs::create_directories(dir_ / "bin");
    fs::create_directories(dir_ / "drive" / "DATA");
    for (const char* program : {"HALDOREN", "MENU0702", "DASK0702"})
      fs::create_symlink(fs::path(HAL_PROGRAM_DIR) / program, dir_ / "bin" / program);
    // The stream is a temporary, closed at the end of this statement, so the settings are on disk
    // before a program reads them.
    std::ofstream(dir_ / "haldoren.ini") << "DriveC = " << (dir_ / "drive").string() << "\n"
                                         << "DataDrive = C\nDataPath = \\DATA\n"
                                         << "UserCode = TESTER\nUserLevel = 9\nToday = 970615\n";
    Put("ARTERM.RND", TableFile(22, "Net 30 days"));
    Put("ARTYPE.RND", TableFile(42, "Retail"));
    Put("ARSALREP.RND", TableFile(64, "HOUHouse account"));
  }
  ~Installation() { fs::remove_all(dir_); }
  std::string path(const char* p) const { return (dir_ / p).string(); }
  void Put(const char* name, const std::string& bytes) const {
    std::ofstream(dir_ / "drive" / "DATA" / name, std::ios::binary) << bytes;
  }
  // A file that is not there reads as an empty string, so a comparison in the test fails instead
  // of throwing.
  std::string Data(const char* name) const {
    std::ifstream in(dir_ / "drive" / "DATA" / name, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
  }

 private:
  fs::path dir_;
};

TEST(DaskEndToEnd, FirstUseThenFindTheCashCustomerAndLeave) {
  if (!frame::links::TerminalAvailable()) GTEST_SKIP() << "no terminal front end in this build";
  // Declared before the session and so destroyed after it: the directory outlasts the session
  // object.
  Installation inst;
  e2e::TmuxSession s(e2e::ShellQuote(inst.path("bin/HALDOREN")) + " --settings " +
                         e2e::ShellQuote(inst.path("haldoren.ini")),
                     inst.path(""), {{"HAL_PROGRAM_DIR", inst.path("bin")}});
  // Keys are sent only after the expected text has appeared; a failed wait ends the test and
  // prints the screen.
  ASSERT_TRUE(s.WaitFor("Customer file maintenance")) << s.ScreenText();
  s.TypeText("1");
  ASSERT_TRUE(s.WaitFor("A customer 'CASH' has been set up.")) << s.ScreenText();
  s.TypeText(" ");
  ASSERT_TRUE(s.WaitFor("Enter bill to code:")) << s.ScreenText();
  // Typed in small letters, while the check of the top screen line below looks for capitals.
  s.TypeText("cash");
  s.SendKeys("Enter");
  ASSERT_TRUE(s.WaitFor("Enter ship to code:")) << s.ScreenText();
  s.SendKeys("Enter");
  ASSERT_TRUE(s.WaitFor("This is a cash customer.")) << s.ScreenText();
  EXPECT_NE(s.Screen()[0].find("CASH"), std::string::npos) << s.ScreenText();
  s.TypeText("3");  // no change
  ASSERT_TRUE(s.WaitFor("Enter bill to code:")) << s.ScreenText();
  s.SendKeys("Escape");
  ASSERT_TRUE(s.WaitFor("Customer file maintenance")) << s.ScreenText();
  s.SendKeys("Escape");
  EXPECT_TRUE(s.WaitForExit());

  // An 8-byte header that starts with the count 2, then two 8-byte entries of a 6-character code
  // and a 2-byte record number: CASH in record 2, HOUSE in record 3. The length 24 is given
  // because the literal contains zero bytes, which would otherwise end it.
  EXPECT_EQ(inst.Data("ARINDEX.RND"), std::string("\x02\0\0\0    CASH  \x02\0HOUSE \x03\0", 24));
  // The header record and the two customers.
  EXPECT_EQ(inst.Data("ARCUSTS.RND").size(), 3u * 350);
}

}  // namespace
}  // namespace hal::dask
