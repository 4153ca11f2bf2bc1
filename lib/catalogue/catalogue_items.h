// Items of catalogue lines and their numeric values, through the common
// functions every program carries.
#pragma once

#include <cstdint>
#include <string>

namespace hal::catalogue {

// Item n (1 or more) of a catalogue line.
std::string Item(const std::string& line, int n);
// The numeric value of an item's text.
double NumericValue(const std::string& text);
// The load image length of an MZ program from its first 6 bytes.
int32_t MzImageSize(const std::string& header);

}  // namespace hal::catalogue
