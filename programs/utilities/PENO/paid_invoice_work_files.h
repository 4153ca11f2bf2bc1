// PENO's two work files of the paid-invoice purge, both made at start-up
// for this run alone and deleted at its exit: the group file holds the
// invoice groups of the customer being worked (all of them as they form,
// then the kept ones again as records 1 to G), the chain map one record per
// customer walked with the customer's chain head in the new ledger.
#pragma once

#include <string>

#include "lib/records/field_layout.h"

namespace hal::peno {

inline constexpr int kGroupWorkFileNumber = 25;
inline constexpr int kChainMapWorkFileNumber = 26;
inline constexpr int kGroupRecordLength = 18;
inline constexpr int kChainMapRecordLength = 4;

struct PaidInvoiceGroup {
  double GroupBalance = 0;  // to the cent (a group's first amount as stored)
  std::string LatestDate;   // YYMMDD
  int FirstEntry = 0;       // ARBKET record that opened the group
  int LastEntry = 0;        // ARBKET record that joined it last
};
const records::Layout<PaidInvoiceGroup>& PaidInvoiceGroupLayout();

struct CustomerChainMap {
  int CustomerRecord = 0;  // in ARCUSTS
  int ChainHead = 0;       // in the new ledger, 0 while it holds none of the customer's
};
const records::Layout<CustomerChainMap>& CustomerChainMapLayout();

// Makes both work files for this run (the suffix from the clock, into
// WorkFileSuffix, the names into PenoState) and opens them.
void CreatePaidInvoiceWorkFiles();
// Opens both work files of this run again under their numbers.
void OpenPaidInvoiceWorkFiles();

// Record `number` of the open group file, and of the chain map.
void WriteGroup(int number, const PaidInvoiceGroup& group);
PaidInvoiceGroup ReadGroup(int number);
void WriteChainMap(int number, const CustomerChainMap& map);
CustomerChainMap ReadChainMap(int number);

}  // namespace hal::peno
