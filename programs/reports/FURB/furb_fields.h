// FURB's eleven parameter fields on the report frame: each shows its
// prompt, takes its answer (or none), fills ListingSelection and replaces
// the prompt by its explanatory text.
#pragma once

#include <optional>
#include <string>

#include "lib/index/index_entry.h"
#include "programs/reports/FURB/listing_selection.h"
#include "programs/reports/frame/bill_to_field.h"
#include "programs/reports/frame/catalogue_tables.h"
#include "programs/reports/frame/code_table_lists.h"
#include "programs/reports/frame/parameter_fields.h"

namespace hal::furb {

inline constexpr int kFieldCount = 11;

struct FurbFields {
  const reports::CatalogueTables* tables;
  const reports::ParameterScreen* form;
  reports::CodeTableLists lists;
  index::TwoListCounts indexCounts;  // of the customer index, read at start-up
  ListingSelection selection;
  reports::BillToRange billTo;       // fields 1 and 2
};

// Field `field` (1-11): the key that ended it, or nullopt when it took no
// input. Esc comes back as KeyEsc.
std::optional<std::string> AskFurbField(FurbFields& f, int field);

}  // namespace hal::furb
