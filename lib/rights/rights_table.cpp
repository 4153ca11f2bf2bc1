/*
 * Keeps the receivables rights rows as constant data and lends them out as a view, so callers
 * neither copy nor free them.
 */
#include "lib/rights/rights_table.h"

#include <array>

namespace hal::rights {
namespace {

// The size must match the rows: a larger number still compiles and adds empty rows behind the
// sentinel.
constexpr std::array<RightsRow, 26> kRows{{
    {"BIMU", "98765"},
    {"BLEV", "9876543"},
    {"DASK", "98765"},
    {"DEVU", "987654321"},
    {"DULVETOKE", "9876"},
    {"FURB", "98765432"},
    {"GORV", "98765"},
    {"GOZI", "98765432"},
    {"HUBO", "9876543"},
    {"JEKU", "98765"},
    {"JUNT", "98765"},
    {"KEBO", "987654321"},
    {"KEMT", "98765"},
    {"KUVO", "9876"},
    {"LORP", "987654321"},
    {"MIRT", "98765432"},
    {"NAZE", "987654321"},
    {"NIXO", "98765"},
    {"PENO", "98"},
    {"RUMB", "98"},
    {"TIVA", "98765"},
    {"VOMA", "98"},
    {"VOTU", "9876"},
    {"WUNE", "98765"},
    {"YOLT", "98"},
    {kRefused, kRefused},
}};

}  // namespace

std::span<const RightsRow> RightsTable() { return kRows; }

}  // namespace hal::rights
