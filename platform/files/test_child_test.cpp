/*
 * Runs small bodies through Child and compares what Wait() returns with the expected status, so
 * that a failure inside a child reaches the parent test.
 */
#include <gtest/gtest.h>

#include "platform/files/files_test_support.h"

namespace hal::files {
namespace {

using testing::Child;

TEST(TestChildTest, AnAssertionOrExceptionInTheChildFailsItsExit) {
  struct Case {
    const char* what;
    // A plain function pointer, so the lambdas below must capture nothing.
    void (*body)(Child&);
    int status;
  };
  const Case cases[] = {
      {"passes", [](Child&) { EXPECT_EQ(1, 1); }, 0},
      {"expectation", [](Child&) { EXPECT_EQ(1, 2) << "deliberate failure in a child"; },
       testing::kChildAssertionFailed},
      {"assertion", [](Child&) { ASSERT_TRUE(false) << "deliberate failure in a child"; },
       testing::kChildAssertionFailed},
      {"exception", [](Child&) { throw std::runtime_error("deliberate"); }, 3},
  };
  for (const Case& c : cases) {
    Child child(c.body);
    EXPECT_EQ(child.Wait(), c.status) << c.what;
  }
}

}  // namespace
}  // namespace hal::files
