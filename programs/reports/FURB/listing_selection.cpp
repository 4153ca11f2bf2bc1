/*
 * Compares the start of the company name, case and all.
 */
#include "programs/reports/FURB/listing_selection.h"

namespace hal::furb {

bool IsPeltonGard(const std::string& companyName) { return companyName.substr(0, 11) == "PELTON GARD"; }

}  // namespace hal::furb
