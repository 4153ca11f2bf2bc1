// The memo and phone-log pop-ups that every input field and option window
// opens with KeyMemo and KeyPhone. A program registers its pair at
// start-up; one that registers nothing has the empty pair, whose keys
// change nothing. Only the customer maintenance program registers a real
// memo editor and phone log.
#pragma once

namespace hal::windows {

struct Popups {
  void (*memo)() = nullptr;      // KeyMemo; none: the key changes nothing
  void (*phoneLog)() = nullptr;  // KeyPhone; none: the key changes nothing
};

// Registers the program's pop-ups (a default Popups gives back the empty
// pair).
void SetPopups(const Popups& popups);

// What the memo key and the phone key open.
void OpenMemoPopup();
void OpenPhoneLogPopup();

}  // namespace hal::windows
