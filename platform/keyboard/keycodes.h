// The key texts as the programs compare them.
#pragma once

#include <string>

namespace hal::keys {

// The zero is made with the count constructor because a "\0" literal would convert to an empty
// string. Codes above 127, such as 133, may turn negative as a char, but texts built here still
// compare equal.
inline std::string Ext(int scan) { return std::string(1, '\0') + static_cast<char>(scan); }

inline const std::string kEnter = "\r";
inline const std::string kEsc = "\x1B";
inline const std::string kTab = "\t";
inline const std::string kBackspace = "\b";
inline const std::string kSpace = " ";

inline const std::string kUp = Ext(72), kDown = Ext(80), kLeft = Ext(75), kRight = Ext(77);
inline const std::string kHome = Ext(71), kEnd = Ext(79), kPgUp = Ext(73), kPgDn = Ext(81);
inline const std::string kIns = Ext(82), kDel = Ext(83);
inline const std::string kShiftTab = Ext(15);
inline const std::string kCtrlHome = Ext(119), kCtrlEnd = Ext(117);
inline const std::string kCtrlLeft = Ext(115), kCtrlRight = Ext(116);
inline const std::string kCtrlPgUp = Ext(132), kCtrlPgDn = Ext(118);
// F1 to F10 run from 59 to 68, but F11 and F12 are 133 and 134, so counting on from kF1 does not
// reach them.
inline const std::string kF1 = Ext(59), kF2 = Ext(60), kF3 = Ext(61), kF4 = Ext(62),
                         kF5 = Ext(63), kF6 = Ext(64), kF7 = Ext(65), kF8 = Ext(66),
                         kF9 = Ext(67), kF10 = Ext(68), kF11 = Ext(133), kF12 = Ext(134);

}  // namespace hal::keys
