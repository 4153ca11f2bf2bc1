// The customer record as the posting's routines read and write it: the
// chain head of the receivables ledger, the sales-history record numbers and
// the codes. The one place these routines reach the customer record's code.
#pragma once

#include <string_view>

#include "lib/records/data_file.h"
#include "lib/records/customers/customer_record.h"

namespace hal::records {

using customers::CustomerRecord;

// The cash customer: no ledger chain is walked or written for it.
inline constexpr std::string_view kCashCustomerCode = "CASH  ";

// ARCUSTS as the posting opens it (file 4 in the programs).
inline constexpr FileSpec kPostingCustomerFile{"ARCUSTS", customers::kCustomerRecordLength, LockRank::kCustomers};
inline constexpr int kPostingCustomerFileNumber = 4;

// ARCUSTS as file 4 (created empty when missing).
DataFile OpenPostingCustomerFile(int location, int number = kPostingCustomerFileNumber);

CustomerRecord ReadPostingCustomer(const DataFile& customers, int recordNumber);
void WritePostingCustomer(const DataFile& customers, int recordNumber, const CustomerRecord& customer);

}  // namespace hal::records
