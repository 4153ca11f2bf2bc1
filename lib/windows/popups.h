// The memo and phone-log pop-ups that every input field and option window
// opens with KeyMemo and KeyPhone. A program links exactly one pair: the
// customer maintenance program links its real memo editor and phone log,
// every other program links hal_popups_empty, whose pair returns at once.
#pragma once

namespace hal {

void MemoPopup();
void PhoneLogPopup();

}  // namespace hal
