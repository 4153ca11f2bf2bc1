// SharedCommon: the block of shared settings and hand-over values that
// every interactive program receives from the program that started it and
// hands on to the program it starts next. Members are in the block's fixed
// order; reserved positions keep their place (see shared_common_codec for
// the one serialized layout).
#pragma once

#include <array>
#include <string>

namespace hal {

struct SharedCommon {
  std::string ProgramSuffix = "0702";           // 1
  std::string Reserved2;                        // 2
  std::string MarketCode = "U";                 // 3
  std::string CloseMode;                        // 4
  std::string Reserved5;                        // 5
  int ColourScreen = 1;                         // 6
  // 7-17 double-line frame characters (code page 437 bytes).
  std::string DoubleTopLeft = "\xC9", DoubleTopRight = "\xBB", DoubleBottomLeft = "\xC8",
              DoubleBottomRight = "\xBC", DoubleTopTee = "\xCB", DoubleRightTee = "\xB9",
              DoubleBottomTee = "\xCA", DoubleLeftTee = "\xCC", DoubleVertical = "\xBA",
              DoubleHorizontal = "\xCD", DoubleCross = "\xCE";
  // 18-28 single-line frame characters.
  std::string SingleTopLeft = "\xDA", SingleTopRight = "\xBF", SingleBottomLeft = "\xC0",
              SingleBottomRight = "\xD9", SingleTopTee = "\xC2", SingleRightTee = "\xB4",
              SingleBottomTee = "\xC1", SingleLeftTee = "\xC3", SingleVertical = "\xB3",
              SingleHorizontal = "\xC4", SingleCross = "\xC5";
  // 29-33 single lines meeting a double frame.
  std::string JoinTopTee = "\xD1", JoinRightTee = "\xB6", JoinBottomTee = "\xCF",
              JoinLeftTee = "\xC7", JoinCross = "\xD8";
  // 34-53 key codes: a printable key is its character, an extended key a
  // zero character followed by its scan code.
  std::string KeyUp = std::string("\0H", 2), KeyDown = std::string("\0P", 2),
              KeyRight = std::string("\0M", 2), KeyLeft = std::string("\0K", 2),
              KeyPgUp = std::string("\0I", 2), KeyPgDn = std::string("\0Q", 2),
              KeyHome = std::string("\0G", 2), KeyEnd = std::string("\0O", 2),
              KeyIns = std::string("\0R", 2), KeyDel = std::string("\0S", 2),
              KeyInsertLine = std::string("\0A", 2),   // F7
              KeyDeleteLine = std::string("\0B", 2),   // F8
              KeyPrevRecord = std::string("\0=", 2),   // F3
              KeyNextRecord = std::string("\0>", 2),   // F4
              KeyLookup = std::string("\0<", 2),       // F2
              KeyShell = std::string("\0@", 2),        // F6
              KeySearch = std::string("\0?", 2),       // F5
              KeySpareExit = std::string("\0D", 2),    // F10
              KeyPrinter = std::string("\0C", 2),      // F9
              KeyEsc = std::string("\x1B", 1);
  int PrinterType = 0;                          // 54
  std::string PrinterPort;                      // 55
  // 56-65 PrinterCodes.
  std::string CondensedOn, CondensedOff, ExpandedOn, ExpandedOff, CondExpandedOn,
      CondExpandedOff, DoubleStrikeOn, DoubleStrikeOff, Pitch12, Pitch10;
  std::string Reserved66;                       // 66
  std::string FormPrinters = std::string(64, '\0');  // 67
  std::string Reserved68;                       // 68
  int CondensedReports = 0;                     // 69
  int SpoolMode = 0;                            // 70
  int ReportToScreen = 0;                       // 71
  int PageLength = 66;                          // 72
  std::string Reserved73;                       // 73
  std::string UserCode;                         // 74
  std::string UserName;                         // 75
  std::string UserLevel;                        // 76
  std::string Reserved77, Reserved78;           // 77-78
  std::string ScanKeepLeft;                     // 79
  std::string InventoryOptions;                 // 80
  std::string KeyMemo = std::string("\0\x85", 2);  // 81 (F11)
  std::string KeyPhone = std::string("\0\x86", 2);  // 82 (F12)
  std::string PopupContext;                     // 83
  std::string WorkFileSuffix;                   // 84
  std::string CurrentDivision;                  // 85
  std::string CurrentProfitCentre;              // 86
  std::string CallerCode;                       // 87
  std::string Today;                            // 88
  std::string CompanyName;                      // 89
  float DefaultExchangeRate = 1.0f;             // 90
  std::string CurrentDivisionName;              // 91
  std::string DataDrive;                        // 92
  std::string DataPath;                         // 93
  int GlAccountLength = 0;                      // 94
  std::string DateFormat = "1";                 // 95
  std::string Reserved96;                       // 96
  std::string SaleDivisionInventory;            // 97
  std::string Reserved98;                       // 98
  std::string KeepSalesHistory;                 // 99
  std::string Reserved100;                      // 100
  float DefaultStateTaxRate = 0.0f;             // 101
  float DefaultCityTaxRate = 0.0f;              // 102
  int DivisionCount = 0;                        // 103
  std::array<std::string, 35> DivisionTable{};  // 104 (row 0 unused)
  int WaitSeconds = 0;                          // 105
  std::string ChainParameter;                   // 106
  std::string FiscalYear1, FiscalYear2, FiscalYear3;  // 107-109
  int TodayPeriod = 0;                          // 110
  int FiscalPeriod = 0;                         // 111
  int BackColour = 1;                           // 112
  int BorderColour = 1;                         // 113
  int FrameColour = 11;                         // 114
  int HighlightFore = 15;                       // 115
  int HighlightBack = 4;                        // 116
  int NormalColour = 7;                         // 117
  int StatusColour = 14;                        // 118
  int InputColour = 15;                         // 119
  int ShadowColour = 8;                         // 120
  // Members that partner programs append after the last member (for
  // example the posting hand-off between the cash-receipts program and the
  // posting program), carried through unchanged as raw bytes.
  std::string Extension;

  bool operator==(const SharedCommon&) const = default;
};

// The block of the running program. Library procedures read the key codes,
// colours, frame characters, MarketCode and WaitSeconds directly from it.
SharedCommon& Common();

}  // namespace hal
