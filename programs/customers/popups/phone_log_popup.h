// The phone log behind PhoneLogPopup (lib/windows/popups.h): the calls of
// the customer on DASK's screen, a new call, and changing an earlier call.
#pragma once

#include <string>

namespace hal::popups {

// Most lines of the list: the customer's calls and the new line.
inline constexpr int kMostListLines = 1600;

inline const std::string kTooManyCalls = "No of calls exceed limit, run purge.";
inline const std::string kEditExisting = "Press <f12> to edit this existing message.";
inline const std::string kActionPrompt = "Enter Action Code:     -";
inline const std::string kSaveNew = "Do you wish to save the new message";
inline const std::string kSaveModified = "Do you wish to save the modified message";

}  // namespace hal::popups
