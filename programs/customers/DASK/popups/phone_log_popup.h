// The phone log that DASK registers as its phone-log pop-up
// (lib/windows/popups.h): the calls of the customer on DASK's screen, a new
// call, and changing an earlier call.
#pragma once

#include <string>

namespace hal::popups {

// The phone key: the log of the customer the pop-up context names; nothing
// without such a context. Pressed in one of the log's own fields it only
// notes the key for the log.
void PhoneLogPopup();

// Most lines of the list: the customer's calls and the new line.
inline constexpr int kMostListLines = 1600;

inline const std::string kTooManyCalls = "No of calls exceed limit, run purge.";
inline const std::string kEditExisting = "Press <f12> to edit this existing message.";
inline const std::string kActionPrompt = "Enter Action Code:     -";
inline const std::string kSaveNew = "Do you wish to save the new message";
inline const std::string kSaveModified = "Do you wish to save the modified message";

}  // namespace hal::popups
