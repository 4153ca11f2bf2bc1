// The generator's files of the other modules that hold customer codes:
// serial numbers INSERIAL, order headers IVTOP and lines IVBODY, duties
// IVDUTY, contract headers RBTOP and lines RBBODY, jobs JCMASTER and job
// invoices JCINVOIC (no header). Every byte the receivables programs do not
// name is filled from the seed; the customer fields hold codes of the
// customers given, a few other codes, and in the headers' ship-to fields
// now and then "SAME  ". Deterministic from the seed.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace hal::datagen {

struct OtherModuleSet {
  uint32_t seed = 1;
  int recordsPerFile = 40;  // data records of each file, up to 32,766
  // The ship-to codes the records are written for; empty takes the
  // customers of ARCUSTS (none when it is empty: codes of no customer).
  std::vector<std::string> customerCodes;
};

// Writes the eight files into the data directory, replacing them.
void WriteOtherModuleFiles(const OtherModuleSet& set);

}  // namespace hal::datagen
