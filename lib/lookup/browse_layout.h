// What the browse window shows beside each key: the filter field, up to
// three data columns with their headings, and the prompt line. The lookup
// fields take these from their callers and hand them on unchanged.
#pragma once

#include <string>

namespace hal {

// One of the browse window's linked columns 2 and 3.
struct BrowseColumn {
  int file = 0;          // open file that holds the column; 0 = no column
  int offset = 0;        // bytes before the field in that file's record
  int width = 0;         // width of the field in bytes
  std::string type;      // "" text as stored; "V" its numeric value; "I" 2-byte
                         // integer; "S" 4-byte single; "D" 8-byte double
  int shown = 0;         // width of the column on the screen
  std::string format;    // print picture for the numeric types
};

// The browse window's arguments 21 to 40, in their order.
struct BrowseLayout {
  int filterOffset = 0;  // bytes before the 2-character filter field; 0 or less = no filter
  int column2Link = 0;   // bytes before a 2-byte record number naming column 2's record; 0 = none
  int column3Link = 0;   // the same for column 3
  BrowseColumn column2;
  BrowseColumn column3;
  std::string keyHeading;
  std::string column1Heading, column2Heading, column3Heading;
  std::string promptText;  // in/out: cut to the room on the prompt line
};

}  // namespace hal
