// The invoice number table ARINVNUM (8-byte records): record 1 counts the
// rows in bytes 1-2 (bytes 3-8 kept when it is rewritten), and each row from
// record 2 gives the next invoice number of a division and profit centre
// ("??" for every one).
#pragma once

#include <string>
#include <string_view>

#include "lib/records/data_file.h"
#include "lib/records/field_layout.h"

namespace hal::records {

inline constexpr int kInvoiceNumberRecordLength = 8;
inline constexpr FileSpec kInvoiceNumberFile{"ARINVNUM", kInvoiceNumberRecordLength,
                                             LockRank::kInvoiceNumbers};
// A row that is ignored.
inline constexpr std::string_view kIgnoredDivision = "*@";
inline constexpr std::string_view kEveryCode = "??";

struct InvoiceNumberRecord;
const Layout<InvoiceNumberRecord>& InvoiceNumberLayout();

struct InvoiceNumberRecord {
  std::string DivisionCode;
  std::string ProfitCentreCode;
  float NextInvoiceNumber = 0;
  static InvoiceNumberRecord Decode(std::string_view bytes);
  std::string Encode() const;
};

}  // namespace hal::records
