// PENO's messages: the numbers of the lines of its catalogue section MESS.
#pragma once

namespace hal::peno {

// The values must follow the catalogue: a line inserted in MESS shifts all later numbers. Gaps
// such as 4 or 12 have no name here.
enum Message : int {
  kToReceivablesMenu = 1,
  kToPointOfSaleMenu = 2,
  kToMasterMenu = 3,
  kToTaxRates = 5,
  kToStatementSetUp = 6,
  // Used when the menu is left by its return item or Escape, and when Escape ends the paid-invoice
  // removal.
  kToReceivablesMenuWait = 7,
  kRemoveDeletedTitle = 8,
  kAreYouSure = 9,
  kWorkingOnCustomer = 10,
  kBeepWhenFinished = 11,
  kRemovePaidTitle = 14,
  kChangeCodeTitle = 18,
  kHeadingName = 21,
  kHeadingBill = 22,
  kEnterCustomerCode = 23,
  kZeroKeyTitle = 26,
  kResetSales = 27,
  kRemoveOrders = 28,
  kRemoveContracts = 29,
  kDeleteProfit = 30,
  kDeleteLedger = 31,
  kZeroBalanceTitle = 32,
  kEnterBillToCode = 33,
  kNotABillTo = 34,
  kEnterGstNumber = 35,
  kEntriesCorrect = 36,
  kEnterDivision = 37,
  kEnterProfitCentre = 38,
  kEnterNextNumber = 39,
  kSaving = 42,
  kHeadingShip = 43,
  kToProfitMargins = 44,
  kDeletePhone = 45,
};

}  // namespace hal::peno
