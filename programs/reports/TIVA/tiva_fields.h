// TIVA's fifteen parameter fields on the report frame: each shows its
// prompt, takes its answer (or none), fills AgingSelection and replaces the
// prompt by its explanatory text.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "lib/index/index_entry.h"
#include "programs/reports/TIVA/aging_selection.h"
#include "programs/reports/frame/bill_to_field.h"
#include "programs/reports/frame/catalogue_tables.h"
#include "programs/reports/frame/code_table_lists.h"
#include "programs/reports/frame/parameter_fields.h"

namespace hal::tiva {

inline constexpr int kFieldCount = 15;

struct TivaFields {
  const reports::CatalogueTables* tables;
  const reports::ParameterScreen* form;
  std::vector<std::string> divisions;  // DivisionList, element 0 unused
  reports::CodeTableLists lists;
  index::TwoListCounts indexCounts;  // of the customer index, read at start-up
  AgingSelection selection;
  reports::BillToRange billTo;       // fields 5 and 6
};

// Field `field` (1-15): the key that ended it, or nullopt when it took no
// input. Esc comes back as KeyEsc.
std::optional<std::string> AskTivaField(TivaFields& f, int field);

// The last field after field 1: 15 when aging by days, else 12.
int LastFieldFor(const AgingSelection& selection);

}  // namespace hal::tiva
