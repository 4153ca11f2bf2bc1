// The explanation screen and the confirmation question that the
// destructive utilities share, each utility's way of them given by one row
// of a table.
#pragma once

#include <string>
#include <vector>

namespace hal::peno {

enum class Utility {
  kRemoveDeletedCustomers,
  kRemovePaidInvoices,
  kChangeCustomerCode,
  kZeroKeyCustomerAmounts,
  kZeroCustomerBalance,
};

struct ExplanationLayout {
  int innerRows;               // of the frame from row 1
  const char* section;         // EXP1 to EXP5
  int titleMessage;
  std::vector<int> rows;       // where the explanation lines go, one each
  int firstShadowLine;         // lines counted from 1 shown in ShadowColour;
  int lastShadowLine;          // 0 and 0 for none
  bool beep;
};
const ExplanationLayout& ExplanationOf(Utility utility);

struct ConfirmationLayout {
  int row;
  bool erase;        // the question is blanked after the answer
  bool shadow;       // asked in ShadowColour
  int closingBeeps;
};
const ConfirmationLayout& ConfirmationOf(Utility utility);

// Clears the screen, draws the frame, shows the title centred on row 3
// underlined on row 4 and the section's lines, read from the program file
// now, each at column 8 on its row.
void ShowExplanation(Utility utility);

// "Are you sure you want to continue" on the utility's row; "Y" or "N".
std::string ConfirmUtility(Utility utility);

// The utility's closing beeps.
void BeepFinished(Utility utility);

}  // namespace hal::peno
