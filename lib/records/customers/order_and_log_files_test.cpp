// The log of deleted customer codes: each deletion counts one code and
// writes it behind the others, also when a write fails and is run again.
#include <gtest/gtest.h>

#include "lib/errors/error_handler.h"
#include "lib/records/counted_table.h"
#include "lib/records/customers/customer_files_fixture.h"
#include "lib/records/customers/order_and_log_files.h"
#include "platform/files/fault_seam.h"
#include "platform/keyboard/observed_keys.h"
#include "platform/screen/screen.h"

namespace hal::customers {
namespace {

using testing::CustomerDataDirectory;

class DeletedLogTest : public ::testing::Test {
 protected:
  void SetUp() override {
    screen::Reset();
    errors::ResetForTests();
    errors::InterceptFatalForTests(true);
  }
  void TearDown() override {
    files::fault::Disarm();
    keyboard::SetKeySource(nullptr);
    errors::InterceptFatalForTests(false);
    errors::ResetForTests();
  }
  std::vector<std::string> Logged() {
    const std::string file = dir.Contents("ARDELETE.RND");
    std::vector<std::string> codes;
    const int count = file.size() < 6 ? 0 : records::StoredCount(file);
    for (int i = 1; i <= count; ++i)
      codes.push_back(file.size() < static_cast<size_t>(i + 1) * 6 ? "" : file.substr(static_cast<size_t>(i) * 6, 6));
    return codes;
  }
  CustomerDataDirectory dir;
};

TEST_F(DeletedLogTest, ADeviceErrorAnsweredWithYLogsTheCodeOnce) {
  // Each changing file call in turn fails once with a device error; the
  // user answers Y and the step runs again.
  for (int n = 1; n <= 4; ++n) {
    SCOPED_TRACE("call " + std::to_string(n) + " failed");
    dir.Put("ARDELETE.RND", "");
    LogDeletedCustomer("FIRST");
    keyboard::ObservedKeys keys;
    keys.Key("Y");
    keyboard::SetKeySource(&keys);
    files::fault::Arm({n, files::fault::Action::kFail, ETIMEDOUT});
    LogDeletedCustomer("GONE");
    files::fault::Disarm();
    keyboard::SetKeySource(nullptr);
    EXPECT_EQ(Logged(), (std::vector<std::string>{"FIRST ", "GONE  "}));
  }
}

}  // namespace
}  // namespace hal::customers
