// The entry dialogue's two prompts on row 24: the invoice number, refused
// when blank (but for the cash customer) or already in the customer's
// chain, and the comment that describes the entry.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "lib/records/customers/customer_record.h"
#include "lib/records/data_file.h"

namespace hal::hixe {

// Message k of the catalogue's MESS section is element k - 1.
using Messages = std::vector<std::string>;

// Message `number` of the catalogue's MESS section (from 1); empty past the end.
const std::string& Message(const Messages& messages, size_t number);

// Asks until a number is accepted: right-aligned in 6 characters, or ""
// for the cash customer without number. nullopt: left with Escape. The
// number is looked up in the chain of customer record `customerRecord`
// under the locks of ARCUSTS and ARBKET, with the record read afresh, so
// that a posting another station makes meanwhile is seen whole.
std::optional<std::string> AskInvoiceNumber(const records::DataFile& ledger, const records::DataFile& customers,
                                            int customerRecord, const std::string& customerCode,
                                            const Messages& messages);

// Whether `number` (right-aligned) is in the customer's chain, not removed.
bool InvoiceOnFile(const records::DataFile& ledger, const records::DataFile& customers, int customerRecord,
                   const std::string& number);

// The comment, starting from the customer code, " inv " and the trimmed
// number; only Enter ends it.
std::string AskComment(const std::string& customerCode, const std::string& invoiceNumber, const Messages& messages);

}  // namespace hal::hixe
