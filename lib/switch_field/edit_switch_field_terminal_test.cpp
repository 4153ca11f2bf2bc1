// The switch field on a real terminal: one typed character sends only the
// changed cell and the cursor, and a switch character ends the edit.
#include <gtest/gtest.h>

#include <string>
#include <thread>

#include "lib/input/recording_terminal_test_support.h"
#include "lib/switch_field/edit_switch_field.h"
#include "platform/screen/screen.h"

namespace hal {
namespace {

using hal::testing::RecordingTerminal;

TEST_F(RecordingTerminal, OneTypedCharacterInTheSwitchFieldSendsOnlyAFewBytes) {
  if (!started_) GTEST_SKIP() << "curses cannot drive a pseudo-terminal here";
  screen::Color(7, 1);
  screen::Cls();
  screen::PrintAt(12, 40, "Debit");
  std::string text, exitKey = "unset";
  std::thread field([&] {
    EditSwitchField(12, 52, 13, false, true, false, false, false, 13, "DdCc", exitKey, text);
  });
  Drain();  // the first drawing of the screen and the field
  Type("7");
  const std::string sent = Drain();
  Type("c");
  field.join();

  RecordProperty("switch_field_typed_character_bytes", static_cast<int>(sent.size()));
  EXPECT_NE(sent.find('7'), std::string::npos) << "the typed digit";
  EXPECT_LT(sent.size(), 100u) << "only the changed cell and the cursor are sent";
  EXPECT_EQ(text, "7c");
  EXPECT_EQ(exitKey, "");
}

}  // namespace
}  // namespace hal
