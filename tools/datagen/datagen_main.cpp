// generate_data DIRECTORY [SEED [--receivables CUSTOMERS POSTINGS]]
// Writes the generator's general-ledger set (GLSPACCT, GLINDEX, GLACCTS,
// GLBUDGET) into DIRECTORY, a host directory, replacing those four files;
// with --receivables also the receivables set of that many customers and
// ledger postings (SYSPARAM, ARTERM, ARTYPE, ARSALREP, ARCUSTS, ARINDEX,
// ARBKET, ARSALE96 to ARSALE98) and the inventory files of its divisions
// (INVENT and INDEX of each, INBKET with lines of those customers).
#include <cstdio>
#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <exception>
#include <optional>
#include <string>

#include "lib/common/shared_common.h"
#include "platform/files/dos_names.h"
#include "lib/sysparam/demo_sysparam.h"
#include "tools/datagen/datagen.h"
#include "tools/datagen/installation_inventory.h"
#include "tools/datagen/receivables_data.h"

namespace {

std::optional<unsigned long> Number(const char* text) {
  char* end = nullptr;
  const unsigned long n = std::strtoul(text, &end, 10);
  if (end == text || *end != '\0' || text[0] == '-') return std::nullopt;
  return n;
}

}  // namespace

int main(int argc, char** argv) {
  const bool receivables = argc == 6 && std::strcmp(argv[3], "--receivables") == 0;
  if ((argc < 2 || argc > 3) && !receivables) {
    std::fprintf(stderr, "usage: generate_data DIRECTORY [SEED [--receivables CUSTOMERS POSTINGS]]\n");
    return 2;
  }
  if (argv[1][0] == '\0' || argv[1][0] == '-') {
    std::fprintf(stderr, "usage: generate_data DIRECTORY [SEED [--receivables CUSTOMERS POSTINGS]]\n");
    return 2;
  }
  const std::optional<unsigned long> seed = argc >= 3 ? Number(argv[2]) : 1;
  if (!seed) {
    std::fprintf(stderr, "generate_data: the seed must be a number\n");
    return 2;
  }
  hal::datagen::ReceivablesSpec spec;
  spec.seed = static_cast<uint32_t>(*seed);
  if (receivables) {
    const std::optional<unsigned long> customers = Number(argv[4]), postings = Number(argv[5]);
    if (!customers || !postings || *customers > hal::datagen::kMostDataRecords ||
        *postings > hal::datagen::kMostDataRecords) {
      std::fprintf(stderr, "generate_data: CUSTOMERS and POSTINGS must be numbers up to %d\n",
                   hal::datagen::kMostDataRecords);
      return 2;
    }
    spec.customers = static_cast<int>(*customers);
    spec.postings = static_cast<int>(*postings);
    spec.overflowEntries = std::min(spec.overflowEntries, spec.customers);
  }
  try {
    hal::datagen::UseDataDirectory(argv[1]);
    hal::datagen::WriteGeneralLedger(hal::datagen::SmallGeneralLedger(spec.seed));
    std::printf("%s: GLSPACCT.RND GLINDEX.RND GLACCTS.RND GLBUDGET.RND written (seed %lu)\n", argv[1], *seed);
    if (receivables) {
      hal::datagen::WriteReceivablesSet(spec);
      std::printf("%s: SYSPARAM.RND ARTERM.RND ARTYPE.RND ARSALREP.RND ARCUSTS.RND ARINDEX.RND ARBKET.RND "
                  "ARSALE96.RND ARSALE97.RND ARSALE98.RND written (%d customers, %d postings)\n",
                  argv[1], spec.customers, spec.postings);
      const hal::datagen::InventorySet inventory =
          hal::datagen::InventoryForInstallation(hal::sysparam::DemoSetup(), spec.seed);
      const hal::datagen::WrittenInventory written = hal::datagen::WriteInventory(inventory);
      std::string names;
      for (const std::string& d : inventory.divisions) names += "INVENT" + d + ".RND INDEX" + d + ".RND ";
      std::printf("%s: %sINBKET.RND written (%d lines)\n", argv[1], names.c_str(), written.lines);
    }
    return 0;
  } catch (const std::exception& e) {
    std::fprintf(stderr, "generate_data: %s\n", e.what());
    return 1;
  }
}
