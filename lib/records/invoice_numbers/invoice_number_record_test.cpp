/*
 * Encodes one row, checks its exact bytes and decodes it back.
 */
#include "lib/records/invoice_numbers/invoice_number_record.h"

#include <gtest/gtest.h>

#include "platform/core/bytes.h"

namespace hal::records {
namespace {

TEST(InvoiceNumberRecord, RowByteForByte) {
  const InvoiceNumberRecord row{"01", "??", 1234.0f};
  const std::string r = row.Encode();
  // Two codes of two characters and a four-byte single make up the 8-byte record.
  EXPECT_EQ(r, "01??" + bytes::MkS(1234.0f));
  const InvoiceNumberRecord back = InvoiceNumberRecord::Decode(r);
  EXPECT_EQ(back.DivisionCode, "01");
  EXPECT_EQ(back.ProfitCentreCode, "??");
  EXPECT_EQ(back.NextInvoiceNumber, 1234.0f);
}

}  // namespace
}  // namespace hal::records
