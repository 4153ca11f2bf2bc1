// The field editor on a real terminal: the program's side of a
// pseudo-terminal is its terminal, the test types on the other side and
// records what the program sends.
#include <gtest/gtest.h>

#include <string>
#include <thread>

#include "lib/input/edit_field.h"
#include "lib/input/recording_terminal_test_support.h"
#include "platform/screen/screen.h"

namespace hal {
namespace {

using hal::testing::RecordingTerminal;

TEST_F(RecordingTerminal, OneTypedCharacterSendsOnlyAFewBytes) {
  if (!started_) GTEST_SKIP() << "curses cannot drive a pseudo-terminal here";
  screen::Color(7, 1);
  screen::Cls();
  screen::PrintAt(3, 1, "Customer code:");
  std::string text = "AB", exitKey;
  std::thread field([&] {
    ExitKeys exitKeys = ExitKeys::kEndInput;
    EditField(3, 16, 8, true, false, false, Masking::kShown, exitKeys, 8, exitKey, text);
  });
  Drain();  // the first drawing of the screen and the field
  Type("c");
  const std::string sent = Drain();
  Type("\r");
  field.join();

  EXPECT_NE(sent.find('C'), std::string::npos) << "the typed letter in upper case";
  EXPECT_LT(sent.size(), 100u) << "only the changed cell and the cursor are sent";
  EXPECT_EQ(text, "ABC");
  EXPECT_EQ(exitKey, "");
}

}  // namespace
}  // namespace hal
