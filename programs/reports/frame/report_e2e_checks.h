// What the end-to-end tests of the report programs read in the record the
// stand-ins keep: the return to the module menu with the program's caller
// code, and the suite menu started again without the block.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "tools/e2e/installation.h"

namespace hal::reports::testing {

// The last start of MENU0702 was handed `callerCode` (for example "TIVA0702").
inline void ExpectBackAtMenuFrom(const e2e::Installation& inst, const std::string& callerCode) {
  const std::string record = e2e::Installation::ReadFile(inst.dir() / "record.txt");
  const auto back = record.rfind("Program=MENU0702\n");
  ASSERT_NE(back, std::string::npos) << record;
  EXPECT_NE(record.find("CallerCode=" + callerCode + "\n", back), std::string::npos) << record;
}

// HALDOREN was started a second time, by its plain name and without the block.
inline void ExpectHaldorenStartedWithoutTheBlock(const e2e::Installation& inst) {
  const std::string record = e2e::Installation::ReadFile(inst.dir() / "record.txt");
  const auto second = record.find("Program=HALDOREN\n", 1);
  ASSERT_NE(second, std::string::npos) << record;
  EXPECT_EQ(record.substr(second, 34), "Program=HALDOREN\nBlock=none\n\nProgr") << record;
}

}  // namespace hal::reports::testing
