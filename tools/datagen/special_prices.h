// The data generator's special customer prices: ARSPCUST written through
// its record layout, from given rows or from a seeded set.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "lib/records/code_tables/code_table_records.h"

namespace hal::datagen {

// Replaces ARSPCUST of the data directory by a header counting `rows` and
// the rows from record 2.
void WriteSpecialPrices(const std::vector<records::SpecialPriceRecord>& rows);

// `count` rows of division `division`: bill-to and ship-to rows of 500
// customers and customer-type rows, product lines with and without "?",
// product ranges, prices from 0 to about 1,000 and the bytes this module
// does not use, all from the seed.
std::vector<records::SpecialPriceRecord> SeededSpecialPrices(int count, const std::string& division,
                                                             uint32_t seed = 1);

}  // namespace hal::datagen
