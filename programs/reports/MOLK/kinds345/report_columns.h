// Text from a 1-based column of the report line on channel 99.
#pragma once

#include <string_view>

#include "lib/printing/report_channel.h"

namespace hal::molk {

inline void PrintAt(int column, std::string_view text) {
  printing::ReportTab(column);
  printing::ReportPrint(text);
}

}  // namespace hal::molk
