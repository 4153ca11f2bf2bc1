// generate_data DIRECTORY [SEED]
// Writes the generator's general-ledger set (GLSPACCT, GLINDEX, GLACCTS,
// GLBUDGET) into DIRECTORY, a host directory, replacing those four files.
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <string>

#include "lib/common/shared_common.h"
#include "platform/files/dos_names.h"
#include "tools/datagen/datagen.h"

int main(int argc, char** argv) {
  if (argc < 2 || argc > 3 || argv[1][0] == '\0' || argv[1][0] == '-') {
    std::fprintf(stderr, "usage: generate_data DIRECTORY [SEED]\n");
    return 2;
  }
  char* end = nullptr;
  const unsigned long seed = argc == 3 ? std::strtoul(argv[2], &end, 10) : 1;
  if (argc == 3 && (end == argv[2] || *end != '\0')) {
    std::fprintf(stderr, "generate_data: the seed must be a number\n");
    return 2;
  }
  try {
    hal::datagen::UseDataDirectory(argv[1]);
    hal::datagen::WriteGeneralLedger(hal::datagen::SmallGeneralLedger(static_cast<uint32_t>(seed)));
    std::printf("%s: GLSPACCT.RND GLINDEX.RND GLACCTS.RND GLBUDGET.RND written (seed %lu)\n", argv[1], seed);
    return 0;
  } catch (const std::exception& e) {
    std::fprintf(stderr, "generate_data: %s\n", e.what());
    return 1;
  }
}
