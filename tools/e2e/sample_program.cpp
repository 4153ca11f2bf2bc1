// A small program on the frame for the end-to-end tests: shows one screen,
// waits for a key and leaves for the menu.
#include <string>

#include "lib/common/shared_common.h"
#include "lib/frame/frame.h"
#include "platform/keyboard/keyboard.h"
#include "platform/screen/screen.h"

int main(int, char** argv) {
  using namespace hal;
  std::string name = argv[0];
  std::string code = name.substr(name.find_last_of('/') + 1, 4);
  frame::StartUp(code);
  screen::Color(Common().NormalColour, Common().BackColour);
  screen::Cls();
  screen::PrintAt(10, 20, "Sample program " + frame::ProgramName(code) + " for " + Common().UserCode);
  screen::PrintAt(12, 20, "Press a key to return.");
  keyboard::WaitKey();
  frame::Leave("MENU", "Returning to accounts receivable menu. Please wait ...");
}
