/*
 * Keeps the registered pair of pop-ups in one function-local static and calls through it, passing
 * over a null pointer.
 */
#include "lib/windows/popups.h"

namespace hal::windows {

namespace {

Popups& Registered() {
  static Popups popups;
  return popups;
}

}  // namespace

void SetPopups(const Popups& popups) { Registered() = popups; }

void OpenMemoPopup() {
  if (Registered().memo) Registered().memo();
}

void OpenPhoneLogPopup() {
  if (Registered().phoneLog) Registered().phoneLog();
}

}  // namespace hal::windows
