/*
 * Tests the settings parser, the choice of the settings file and the fiscal period of a date, all
 * without reading a file. The parser gets its text directly, and its errors are compared by line
 * number and by part of their wording. The choice of file depends on an environment variable that
 * belongs to the whole process, so that test removes it both before and after its checks.
 */
#include "suite/haldoren/settings.h"

#include <gtest/gtest.h>

#include <cstdlib>

#include "suite/haldoren/fiscal_period.h"
#include "suite/haldoren/haldoren.h"

namespace hal::suite {
namespace {

TEST(HaldorenSettings, FileGivesTheInstallationsChoicesOverDefaults) {
  // The text mixes both line endings, comments, a blank line and a last line without a newline, so
  // all of these must pass without an error.
  const std::string text =
      "; installation settings\r\n"
      "DataDrive = C\r\n"
      "DataPath = \\DATA\r\n"
      "CompanyName = \"  Demo Trading Ltd  \"\r\n"
      "UserCode = ADMIN\n"
      "UserLevel = 9\n"
      "Today = 970615\n"
      "MarketCode = C\n"
      "BackColour = 0\n"
      "DefaultExchangeRate = 1.3625\n"
      "KeyPrinter = \\x00D\n"
      "DriveC = /srv/haldoren\n"
      "Drivee = /mnt/e\n"
      "CurrentDrive = e\n"
      "\n"
      "# done";
  Settings s = ParseSettings(text, "haldoren.ini");
  ASSERT_TRUE(s.errors.empty()) << s.errors.front();
  EXPECT_EQ(s.block.DataDrive, "C");
  EXPECT_EQ(s.block.DataPath, "\\DATA");
  EXPECT_EQ(s.block.CompanyName, "  Demo Trading Ltd  ");
  EXPECT_EQ(s.block.UserLevel, "9");
  EXPECT_EQ(s.block.Today, "970615");
  EXPECT_EQ(s.block.MarketCode, "C");
  EXPECT_EQ(s.block.BackColour, 0);
  EXPECT_FLOAT_EQ(s.block.DefaultExchangeRate, 1.3625f);
  // The length has to be given, because a plain literal would end at its leading zero byte.
  EXPECT_EQ(s.block.KeyPrinter, std::string("\0D", 2));
  EXPECT_EQ(s.drives.at('C'), "/srv/haldoren");
  // Written as "Drivee" in the text: the letter is stored in upper case, as is the one of
  // CurrentDrive.
  EXPECT_EQ(s.drives.at('E'), "/mnt/e");
  EXPECT_EQ(s.currentDrive, 'E');
  // Not given: the defaults of a PC keyboard, code page 437 frames, colours.
  EXPECT_EQ(s.block.KeyUp, std::string("\0H", 2));
  EXPECT_EQ(s.block.DoubleTopLeft, "\xC9");
  EXPECT_EQ(s.block.SingleVertical, "\xB3");
  EXPECT_EQ(s.block.NormalColour, 7);
  EXPECT_EQ(s.block.ProgramSuffix, "0702");
}

TEST(HaldorenSettings, GeneralLedgerAccountsHaveSixCharactersUnlessTheSettingsSayOtherwise) {
  // The first two cases give no length, one with another setting present and one with empty text;
  // both must get the default.
  EXPECT_EQ(ParseSettings("UserCode = A\n", "haldoren.ini").block.GlAccountLength, 6);
  EXPECT_EQ(ParseSettings("", "haldoren.ini").block.GlAccountLength, 6);
  EXPECT_EQ(ParseSettings("GlAccountLength = 4\n", "haldoren.ini").block.GlAccountLength, 4);
}

TEST(HaldorenSettings, RefusedLinesAreNamedWithTheirLineNumber) {
  const struct {
    const char* line;
    const char* expected;
  } cases[] = {
      {"Colour = 7", "unknown setting Colour"},
      {"UserLevel 9", "expected Name = value"},
      {"CallerCode = MENU0702", "CallerCode is not a setting"},
      {"ChainParameter = VELMAROS", "ChainParameter is not a setting"},
      {"DivisionTable(1) = 01", "is not a setting"},
      {"FiscalYear1 = @970131", "FiscalYear1 is not a setting"},
      {"Reserved2 = x", "Reserved2 is not a setting"},
      {"PageLength = sixty", "PageLength needs a whole number"},
      // Accounts are stored in six characters.
      {"GlAccountLength = 7", "GlAccountLength needs 1 to 6"},
      {"GlAccountLength = 0", "GlAccountLength needs 1 to 6"},
      {"DriveC = relative/dir", "DriveC needs an absolute directory"},
      {"DriveC = /a;b", "DriveC needs an absolute directory"},
      {"CurrentDrive = UV", "CurrentDrive needs a drive letter"},
  };
  for (const auto& c : cases) {
    Settings s = ParseSettings(std::string("UserCode = A\n") + c.line + "\n", "my.ini");
    // Exactly one error: a refused line must not be reported again by a later check.
    ASSERT_EQ(s.errors.size(), 1u) << c.line;
    // rfind with position 0 can match only at the start, so this tests for a prefix.
    EXPECT_EQ(s.errors[0].rfind("my.ini line 2: ", 0), 0u) << s.errors[0];
    EXPECT_NE(s.errors[0].find(c.expected), std::string::npos) << s.errors[0];
  }
}

TEST(HaldorenSettings, SettingsFileIsChosenByArgumentThenEnvironmentThenDefault) {
  unsetenv("HALDOREN_SETTINGS");
  std::vector<std::string> none;
  EXPECT_EQ(SettingsFileName(none), "haldoren.ini");
  setenv("HALDOREN_SETTINGS", "/etc/haldoren/site.ini", 1);
  // The variable stays set from here on, so the checks with arguments below also prove that an
  // argument wins over it.
  EXPECT_EQ(SettingsFileName(none), "/etc/haldoren/site.ini");
  std::vector<std::string> args{"--settings", "/tmp/a.ini", "RUMB"};
  EXPECT_EQ(SettingsFileName(args), "/tmp/a.ini");
  // Only the program name may remain, since the caller takes what is left as the program to start.
  EXPECT_EQ(args, std::vector<std::string>{"RUMB"});
  std::vector<std::string> eqForm{"DASK", "--settings=/tmp/b.ini"};
  EXPECT_EQ(SettingsFileName(eqForm), "/tmp/b.ini");
  EXPECT_EQ(eqForm, std::vector<std::string>{"DASK"});
  unsetenv("HALDOREN_SETTINGS");
}

TEST(HaldorenSettings, FiscalPeriodOfToday) {
  // Builds a fiscal year of twelve month ends from any first month. year(94, 2) runs from 940228
  // to 950131: the month wraps after December and the year goes up with it.
  auto year = [](int yy, int firstMonth) {
    std::string y = "@";
    static const char* ends[] = {"31", "28", "31", "30", "31", "30", "31", "31", "30", "31", "30", "31"};
    for (int i = 0; i < 12; ++i) {
      int m = (firstMonth - 1 + i) % 12 + 1;
      int yr = yy + (firstMonth - 1 + i) / 12;
      char buf[8];
      std::snprintf(buf, sizeof buf, "%02d%02d%s", yr, m, ends[m - 1]);
      y += buf;
    }
    return y;
  };
  // feb94 begins after January, yet 940115 is expected in period 1: the search looks only at
  // period ends, so a date before the first period falls into it. 960101 lies after the last end
  // of y95 and gives 0.
  const std::string y93 = year(93, 1), y94 = year(94, 1), y95 = year(95, 1), feb94 = year(94, 2);
  const struct {
    const char* date;
    std::string fy1, fy2, fy3;
    int period;
  } cases[] = {
      {"940316", y94, "", "", 3},
      {"940316", y93, y94, "", 15},
      {"940115", feb94, "", "", 1},
      {"951231", y93, y94, y95, 36},
      {"960101", y93, y94, y95, 0},
      {"940331", y94, "", "", 3},   // a period's last day belongs to it
      {"940401", y94, "", "", 4},
      {"940316", "", y94, "", 15},  // a year not set up is skipped
  };
  for (const auto& c : cases)
    EXPECT_EQ(FiscalPeriodOf(c.date, c.fy1, c.fy2, c.fy3), c.period) << c.date;
}

}  // namespace
}  // namespace hal::suite
