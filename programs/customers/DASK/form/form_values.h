// Conversions between the form's working values (stored bytes) and the
// texts and numbers the form shows and takes.
#pragma once

#include <string>

namespace hal::customers {

// S without blanks at either end.
std::string Trimmed(const std::string& s);
// S in upper case (ASCII letters).
std::string UpperCase(const std::string& s);
// True when S is empty or only blanks.
bool IsBlank(const std::string& s);

// A working value of `type` ("I", "S", "D", or "" for text) from a text the
// user typed or a catalogue default: the 2-byte integer of the rounded
// number, the single, the double, or the text itself.
std::string StoredFromText(const std::string& type, const std::string& text);

// The number a working value of `type` holds (a text is read as a number).
double StoredNumber(const std::string& type, const std::string& stored);

// A rate as the form writes it: the single's shortest text without its
// leading blank.
std::string RateText(float rate);

}  // namespace hal::customers
