// The field search's walk over the master file as a person sees it: the
// "Reading record" line at a readable pace, and Escape typed on the
// terminal stopping the walk with the matches found so far.
#include <gtest/gtest.h>
#include <pty.h>
#include <unistd.h>

#include <poll.h>

#include <atomic>
#include <filesystem>
#include <functional>
#include <thread>
#include <set>
#include <string>
#include <vector>

#include "lib/common/texts.h"
#include "lib/lookup/field_search_window.h"
#include "lib/lookup/lookup_test_fixture.h"
#include "lib/lookup/search_work_file.h"
#include "platform/clock/clock.h"
#include "platform/files/user_identity.h"
#include "platform/screen/terminal.h"

namespace hal {
namespace {

using lookup::testing::FixtureEntry;
using lookup::testing::WatchedKeys;

constexpr int kCustomers = 100;
constexpr int kReadingRow = 19;  // row 5 + n of the customer layout's 14 fields
constexpr int kResultLength = 6 + 30;  // the key and the name

// Notes each new text of the "Reading record" line as it is shown, and
// passes the screen on to the front end that was there (if any).
class ReadingLineWatch : public screen::FrontEnd {
 public:
  ReadingLineWatch() : next_(screen::CurrentFrontEnd()) { screen::SetFrontEnd(this); }
  ~ReadingLineWatch() override { screen::SetFrontEnd(next_); }
  void Present(const uint8_t* video, int row, int col, bool visible) override {
    const std::string line = screen::TextAt(kReadingRow, 7, 38);
    if (line.rfind("Reading record", 0) == 0 && (shown.empty() || shown.back() != line)) {
      shown.push_back(line);
      if (onShown) onShown(line);
    }
    if (next_) next_->Present(video, row, col, visible);
  }
  void Bell() override {
    if (next_) next_->Bell();
  }
  std::vector<std::string> shown;
  std::function<void(const std::string&)> onShown;

 private:
  screen::FrontEnd* next_;
};

class FieldSearchWalkTest : public lookup::testing::LookupFixture {
 protected:
  void SetUp() override {
    LookupFixture::SetUp();
    ForgetSearchPatterns();
    std::vector<FixtureEntry> entries;
    for (int i = 1; i <= kCustomers; ++i) entries.push_back({Fit("K" + std::to_string(100 + i), 6), i % 2 == 1});
    Build(entries, 6, 0, 350, [](const FixtureEntry& e, int) {
      std::string r = lookup::testing::NamedRecord("SMITH " + e.key, "");
      r.replace(0, 6, e.key);
      return r;
    });
  }
  std::string Search() {
    int fileNumber = -kIndexFile;
    std::string result;
    FieldSearchWindow("AR", "", "", mainCount_, fileNumber, 6, 0, overflowCount_, kDataFile, result);
    return result;
  }
  // How many results the work file holds.
  int Results() const {
    const auto size = std::filesystem::file_size(drive_.Host(lookup::SearchWorkFileName("AR", files::HostUserId())));
    return static_cast<int>(size / kResultLength) - 20;
  }
  // The keys that enter SMITH for the name, leave the other 13 fields
  // blank and confirm.
  static std::string TypedSearch() {
    std::string typed = "\tSMITH\r";
    for (int field = 2; field <= 14; ++field) typed += "\t\r";
    return typed + "Y";
  }
};

// The line shows the key read at a pace a person can read, by the clock,
// not at every record; when the walk ends it shows the last key and every
// match.
TEST_F(FieldSearchWalkTest, TheReadingLineIsDrawnAtAReadablePace) {
  clock::FakeClock fake;
  clock::ScopedFakeClock still(fake);  // no time passes during the walk
  std::vector<std::string> keys;
  for (char ch : TypedSearch()) keys.emplace_back(1, ch == '\r' ? '\r' : ch);
  keys.push_back("\r");  // leaves the list
  WatchedKeys watch(keys);
  ReadingLineWatch reading;
  Search();
  ASSERT_FALSE(reading.shown.empty());
  EXPECT_LE(reading.shown.size(), 3u) << "the line was drawn per record";
  EXPECT_EQ(reading.shown.back(), "Reading record [K200        ] [   100]");
  EXPECT_EQ(Results(), kCustomers);
}

// Escape typed on the terminal while the walk goes on stops it; what was
// found so far is listed.
TEST_F(FieldSearchWalkTest, EscapeTypedOnTheTerminalStopsTheWalk) {
  int master = -1, slave = -1;
  struct winsize ws {};
  ws.ws_row = 25;
  ws.ws_col = 80;
  ASSERT_EQ(openpty(&master, &slave, nullptr, nullptr, &ws), 0);
  terminal::Options options;
  options.inputFd = options.outputFd = slave;
  options.termType = "xterm-256color";
  ASSERT_TRUE(terminal::Start(options));
  auto type = [&](const std::string& bytes) {
    ASSERT_EQ(write(master, bytes.data(), bytes.size()), static_cast<ssize_t>(bytes.size()));
  };
  // Whatever the terminal is sent is read away, so that it never blocks;
  // should Escape never be typed, an Enter after a while ends the list
  // instead of leaving the test hanging.
  std::atomic<bool> done{false}, typed{false};
  std::thread reader([&] {
    char buffer[4096];
    for (int turn = 0; !done; ++turn) {
      struct pollfd pfd {master, POLLIN, 0};
      if (poll(&pfd, 1, 20) > 0 && read(master, buffer, sizeof buffer) <= 0) break;
      if (turn == 500 && !typed) type("\r");
    }
  });
  {
    clock::FakeClock fake;
    clock::ScopedFakeClock ticking(fake);
    ReadingLineWatch reading;
    reading.onShown = [&](const std::string& line) {
      fake.Advance(1);  // every record is shown
      if (line.find("[K110") == std::string::npos) return;
      typed = true;
      type("\x1B\r");  // Escape, then Enter for the list
      // The walk goes on once the terminal's side has the keys.
      struct pollfd pfd {slave, POLLIN, 0};
      poll(&pfd, 1, 5000);
    };
    type(TypedSearch());
    EXPECT_EQ(Search(), "K101  ");
  }
  const int found = Results();
  EXPECT_GE(found, 10);
  EXPECT_LT(found, kCustomers);
  terminal::Stop();
  done = true;
  reader.join();
  close(slave);
  close(master);
}

}  // namespace
}  // namespace hal
