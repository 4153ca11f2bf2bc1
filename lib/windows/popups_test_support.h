// For tests of the places that open the pop-ups: a memo and phone-log pair
// that only counts its calls, registered for the life of the object.
#pragma once

#include "lib/windows/popups.h"

namespace hal::windows::testing {

class CountingPopups {
 public:
  CountingPopups() {
    Counts() = {};
    SetPopups({&Memo, &PhoneLog});
  }
  ~CountingPopups() { SetPopups({}); }
  CountingPopups(const CountingPopups&) = delete;
  CountingPopups& operator=(const CountingPopups&) = delete;

  int memoCalls() const { return Counts().memo; }
  int phoneLogCalls() const { return Counts().phoneLog; }

 private:
  struct Calls {
    int memo = 0;
    int phoneLog = 0;
  };
  static Calls& Counts() {
    static Calls calls;
    return calls;
  }
  static void Memo() { ++Counts().memo; }
  static void PhoneLog() { ++Counts().phoneLog; }
};

}  // namespace hal::windows::testing
