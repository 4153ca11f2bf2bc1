// Builds catalogue lines for tests: 79 characters (text, blanks, line
// number in columns 77-78, marker in column 79) plus CR LF.
#pragma once

#include <cstdio>
#include <string>

namespace hal::catalogue::test_lines {

inline std::string Data(const std::string& text, int number = 0) {
  std::string line = text;
  line.resize(76, ' ');
  char num[3] = "  ";
  if (number > 0) std::snprintf(num, sizeof num, "%2d", number % 100);
  return line + num + "|\r\n";
}

inline std::string Header(const std::string& text) {
  std::string line = text;
  line.resize(78, ' ');
  return line + "*\r\n";
}

inline std::string End() { return Header("ENDOFILE"); }

// A file whose MZ header says its image is `length` bytes (length > 0),
// filled up to that length.
inline std::string MzImage(int length) {
  const int pages = (length + 511) / 512;
  const int last = length % 512;
  std::string image(static_cast<size_t>(length), '\0');
  image[0] = 'M';
  image[1] = 'Z';
  image[2] = static_cast<char>(last & 0xFF);
  image[3] = static_cast<char>(last >> 8);
  image[4] = static_cast<char>(pages & 0xFF);
  image[5] = static_cast<char>(pages >> 8);
  return image;
}

}  // namespace hal::catalogue::test_lines
