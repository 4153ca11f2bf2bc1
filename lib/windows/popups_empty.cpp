// The pair of pop-ups for programs without a customer context: both keys
// change nothing.
#include "lib/windows/popups.h"

namespace hal {

void MemoPopup() {}
void PhoneLogPopup() {}

}  // namespace hal
