// How a lookup field opens the browse window: the arguments it hands on
// and the results it takes back, alike for every field whose arguments
// carry these members.
#pragma once

#include <algorithm>
#include <string>

#include "lib/common/shared_common.h"
#include "lib/lookup/browse_window.h"

namespace hal::lookup {

template <class FieldArgs>
BrowseWindowArgs BrowseArgsFor(const FieldArgs& a, const std::string& startKey) {
  BrowseWindowArgs b;
  b.windowTop = a.windowTop;
  b.windowLeft = a.windowLeft;
  b.windowRows = a.windowRows;
  b.contextCode = a.contextCode;
  if constexpr (requires { a.browseContext; }) {
    if (!a.browseContext.empty()) b.contextCode = a.browseContext;
  }
  b.filterPattern = a.filterPattern;
  b.spareText = a.spareText;
  b.mainEntries = a.mainEntries;
  b.fileNumber = a.fileNumber;
  b.keyWidth = a.keyWidth;
  b.key2Width = a.key2Width;
  b.overflowEntries = a.overflowEntries;
  b.spareArray = a.spareArray;
  b.spareValue = a.spareValue;
  b.mainFirst = a.mainFirst;
  b.overflowFirst = a.overflowFirst;
  b.mainLast = a.mainLast;
  b.overflowLast = a.overflowLast;
  b.dataFile = a.dataFile;
  b.column1Offset = a.descriptionOffset;
  b.column1Width = a.descriptionWidth;
  b.layout = a.layout;
  b.upperCaseInput = a.upperCaseInput;
  b.numericInput = a.numericInput;
  b.blankAllowed = a.blankAllowed;
  b.fromMain = a.fromMain;
  b.fromOverflow = a.fromOverflow;
  b.mainPosition = a.mainPosition;
  b.overflowPosition = a.overflowPosition;
  b.recordNumber = a.recordNumber;
  b.exitKey = a.exitKey;
  b.currentKey = startKey;
  return b;
}

// Takes the window's results into the field's arguments; ExitKey stays
// only when it is KeyEsc. True when the window returned a selection. A
// window that refused to open hands back the flags it was given: with a
// blank code they are a former lookup's, never a selection, and are
// cleared so that the field goes on at its prompt.
template <class FieldArgs>
bool TakeBrowseResults(const BrowseWindowArgs& b, FieldArgs& a) {
  a.windowTop = b.windowTop;
  a.windowLeft = b.windowLeft;
  a.windowRows = b.windowRows;
  a.layout.promptText = b.layout.promptText;
  // The code part only: an item field's key carries its division behind.
  const std::string code = b.currentKey.substr(0, static_cast<size_t>(std::max(b.keyWidth, 0)));
  const bool blank = code.find_first_not_of(' ') == std::string::npos;
  a.fromMain = !blank && b.fromMain;
  a.fromOverflow = !blank && b.fromOverflow;
  a.mainPosition = b.mainPosition;
  a.overflowPosition = b.overflowPosition;
  a.recordNumber = b.recordNumber;
  a.exitKey = b.exitKey == Common().KeyEsc ? Common().KeyEsc : "";
  return a.fromMain || a.fromOverflow;
}

}  // namespace hal::lookup
