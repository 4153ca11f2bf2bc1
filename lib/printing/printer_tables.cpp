/*
 * Turns one-based numbers of printer models, forms and ports into names, control strings and
 * yes-or-no answers, and moves control strings and per-form settings in and out of stored data.
 * Lookups subtract the first valid number to index a constant array. The name functions give empty
 * text outside their range, while ControlStrings throws. The list builders call those same name
 * functions, so a list and a single lookup agree on the wording. The table rows, CodesOf and
 * PutCodes share one order of the ten strings, so a change of order has to be made in all of them.
 */
#include "lib/printing/printer_tables.h"

#include "platform/core/bytes.h"

namespace hal::printing {
namespace {

const std::string E = "\x1B";
// The count-and-character constructor keeps a zero byte: B(0) is one character long, where a C
// string literal would end at the zero.
std::string B(int v) { return std::string(1, static_cast<char>(v)); }

// Row `model - 1` holds the ten strings of that model. The table is built once, on the first call,
// and later calls return the same object, so references into it stay valid.
const std::array<PrinterCodes, 16>& Table() {
  // CondensedOn, CondensedOff, ExpandedOn, ExpandedOff, CondExpandedOn,
  // CondExpandedOff, DoubleStrikeOn, DoubleStrikeOff, Pitch12, Pitch10.
  static const std::array<PrinterCodes, 16> table = {{
      {E + "Q", E + "N", B(14), B(15), B(14), B(15), E + "!", E + B(34), E + "E", E + "N"},
      {E + "('$2" + E + "[?1666 K", E + "(%$2" + E + "[0 K", E + "[100;200 B", E + "[100;100 B",
       E + "[100;200 B", E + "[100;100 B", "", "", E + "[1 K" + E + "[2y", E + "(%$2" + E + "[0 K"},
      {B(15), B(14), B(14), B(15), B(14), B(15), "", "", "", ""},
      {"", "", "", "", "", "", "", "", "", ""},
      {B(15), B(18), B(14), B(20), B(14), B(20), E + "G", E + "H", E + "M", E + "P"},
      {E + "!" + B(1), E + "!" + B(0), E + "!" + B(33), E + "!" + B(1), E + "!" + B(33),
       E + "!" + B(1), "", "", E + "!" + B(0), E + "!" + B(0)},
      {E + "&k2S" + B(10), E + "&k0S", E + "(s10h3B", E + "(s16h3B", E + "(s10h3B", E + "(s16h3B", "",
       "", E + "(s12H", E + "(s10H"},
      {E + "&k2S", E + "(s10H", E + "(s5H", E + "(s10H", E + "(s8H", E + "&k2S", E + "(s3B",
       E + "(s-3B", E + "(s12H", E + "(s10H"},
      {B(15), B(18), B(14), B(20), B(14), B(20), E + "G", E + "H", E + ":", B(18)},
      {B(29), B(30), B(31), B(30), B(31), B(29), E + "T", E + "I", B(28), B(30)},
      {B(24) + E + "@", E + "@", B(14), B(20), B(14), B(20), E + "E", E + "F", B(24) + E + "@", E + "@"},
      {B(15), B(18), E + B(14), B(20), E + B(14), B(20), "", "", "", ""},
      {E + "[", E + "]", E + "!", E + B(34), E + "[" + E + "!", E + B(34), E + "K4", E + "M", E + "E10",
       E + "E12"},
      {"", "", "", "", "", "", "", "", "", ""},
      {"", "", "", "", "", "", "", "", "", ""},
      {"", "", "", "", "", "", "", "", "", ""},  // user defined: never copied
  }};
  return table;
}

// Index `model - 1`. The 17th entry is no model but the extra choice at the end of the list, so
// PrinterListName accepts one number more than kModelCount.
const char* const kListNames[] = {"C. Itoh Printer",
                                  "Canon LBP-8III Laser Beam Printer",
                                  "Citizen IDP-35XX Printer",
                                  "Sanyo LX Printer",
                                  "Epson compatible Printer",
                                  "Epson ESC/POS Printer",
                                  "Hewlett Packard Laser Jet II Printer",
                                  "Hewlett Packard Laser Jet 4 Printer",
                                  "IBM Pro Printer",
                                  "Okidata Printer",
                                  "Star SP300 Printer",
                                  "Star SP600 Printer",
                                  "Toshiba Printer",
                                  "Word Processing Printer",
                                  "Print to Screen",
                                  "User Defined Printer",
                                  "No change"};

// Index `form - 1`: 16 forms and then the menu's way out as number 17. FormName replaces entries 8
// and 9 for one market.
const char* const kFormNames[] = {"Reports",          "Point of Sale Receipts", "Point of Sale Invoices",
                                  "Sales Order Invoices", "Picking Slips",      "Packing Slips & Confirmations",
                                  "Customer Statements",  "Vendor Cheques",     "Payroll Cheques",
                                  "Purchase Orders",      "Shipping Labels",    "Pricing Labels",
                                  "Warehouse Labels",     "Address Labels",     "Vendor Labels",
                                  "Envelopes",            "Return to previous menu"};

// Index `port - 1`. PortDeviceName cuts the device names to four characters, so the first eight
// entries must keep the device in front of the colon.
const char* const kPortNames[] = {"LPT1:", "LPT2:", "LPT3:", "LPT4:", "COM1:", "COM2:",
                                  "COM3:", "COM4:", "Local Printer 1", "Local Printer 2",
                                  "Server Printer 1", "Server Printer 2"};

// Index `port - 9`, in the order of ports 9 to 12.
const char* const kBatchNames[] = {"LOCAL1", "LOCAL2", "NETWORK1", "NETWORK2"};

}  // namespace

PrinterCodes CodesOf(const SharedCommon& c) {
  return {c.CondensedOn, c.CondensedOff, c.ExpandedOn,     c.ExpandedOff,     c.CondExpandedOn,
          c.CondExpandedOff, c.DoubleStrikeOn, c.DoubleStrikeOff, c.Pitch12, c.Pitch10};
}

// The inverse of CodesOf: index 0 to 9 must name the same members in the same order, or a saved
// set would come back with its strings exchanged.
void PutCodes(SharedCommon& c, const PrinterCodes& k) {
  c.CondensedOn = k[0];
  c.CondensedOff = k[1];
  c.ExpandedOn = k[2];
  c.ExpandedOff = k[3];
  c.CondExpandedOn = k[4];
  c.CondExpandedOff = k[5];
  c.DoubleStrikeOn = k[6];
  c.DoubleStrikeOff = k[7];
  c.Pitch12 = k[8];
  c.Pitch10 = k[9];
}

const PrinterCodes& ControlStrings(int model) {
  // A model of 0 becomes a huge index after the cast and 17 becomes index 16, so at() throws
  // std::out_of_range for both.
  return Table().at(static_cast<size_t>(model - 1));
}

std::string PrinterListName(int model, bool setUpMode) {
  // Only number 17 depends on the mode; every other number gets the same name in both.
  if (model == 17 && setUpMode) return "Return to previous menu";
  if (model < 1 || model > 17) return "";
  return kListNames[model - 1];
}

std::string PrinterPromptName(int model) {
  switch (model) {
    case 2: return "Canon Laser Printer";
    case 7: return "HP Laser II Printer";
    case 8: return "HP Laser 4 Printer";
    // The default leaves `setUpMode` false, so 17 reads "No change" here.
    default: return PrinterListName(model);
  }
}

int DefaultPageLength(int model) { return model == 2 || model == 7 || model == 8 ? 60 : 66; }

bool IsNarrowPrinter(int model) { return model == 3 || model == 6 || model == 11 || model == 12; }

std::string FormName(int form, const std::string& marketCode) {
  // These two spellings are tested before the table is read, since the table holds the "Cheques"
  // wording for every other market code.
  if (marketCode == "U" && form == 8) return "Vendor Checks";
  if (marketCode == "U" && form == 9) return "Payroll Checks";
  if (form < 1 || form > 17) return "";
  return kFormNames[form - 1];
}

std::string PortListName(int port) {
  if (port < 1 || port > kPortCount) return "";
  return kPortNames[port - 1];
}

// "LPT1:" becomes "LPT1". An invalid port gives empty text, and substr from position 0 is allowed
// on that.
std::string PortDeviceName(int port) { return PortListName(port).substr(0, 4); }

bool IsNetworkPort(int port) { return port >= 9 && port <= 12; }

// The test guards the index: port 9 reads entry 0, port 12 entry 3, and others get empty text.
std::string NetworkBatchName(int port) { return IsNetworkPort(port) ? kBatchNames[port - 9] : ""; }

std::vector<std::string> FormList(const std::string& marketCode) {
  // Starts with one blank element so that the index equals the form number and callers need not
  // subtract 1.
  std::vector<std::string> list(1);
  for (int f = 1; f <= 17; ++f) list.push_back(FormName(f, marketCode));
  return list;
}

std::vector<std::string> PrinterList(bool setUpMode) {
  std::vector<std::string> list(1);
  for (int m = 1; m <= 17; ++m) list.push_back(PrinterListName(m, setUpMode));
  return list;
}

std::vector<std::string> PortList() {
  std::vector<std::string> list(1);
  for (int p = 1; p <= kPortCount; ++p) list.push_back(PortListName(p));
  return list;
}

FormPrinter GetFormPrinter(const std::string& formPrinters, int form) {
  // An entry is four bytes, the printer in the first two and the port in the next two. Form 3
  // starts at 8, with its port at 10. Forms count from 1; form 16 ends at byte 64.
  size_t off = static_cast<size_t>(form - 1) * 4;
  return {bytes::GetI16(formPrinters, off), bytes::GetI16(formPrinters, off + 2)};
}

void SetFormPrinter(std::string& formPrinters, int form, FormPrinter entry) {
  size_t off = static_cast<size_t>(form - 1) * 4;
  // Sixteen entries of four bytes make 64, so the whole record is asked for before the two writes,
  // whichever form is stored.
  bytes::Ensure(formPrinters, 64);
  bytes::PutI16(formPrinters, off, entry.printer);
  bytes::PutI16(formPrinters, off + 2, entry.port);
}

}  // namespace hal::printing
