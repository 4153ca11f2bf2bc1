// Which pop-up is open. A pop-up that is open never opens again inside
// itself: the phone key pressed in one of the phone log's own fields opens
// PhoneLogPopup, which then only notes the key for the log (that is how the
// log learns of it from its date field), and the memo key inside the memo
// does nothing.
#pragma once

namespace hal::popups {

struct OpenPopups {
  bool phoneLogOpen = false;
  bool memoOpen = false;
  bool phoneKeyInsideLog = false;  // the phone key was pressed in one of the log's fields
  int memoCalls = 0;               // MemoPopup calls so far
};

OpenPopups& Popups();

// Sets a flag for the life of a scope.
class FlagScope {
 public:
  explicit FlagScope(bool& flag) : flag_(flag) { flag_ = true; }
  ~FlagScope() { flag_ = false; }
  FlagScope(const FlagScope&) = delete;
  FlagScope& operator=(const FlagScope&) = delete;

 private:
  bool& flag_;
};

}  // namespace hal::popups
