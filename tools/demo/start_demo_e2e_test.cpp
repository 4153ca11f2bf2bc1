// The README's start command on a fresh demo directory, in a real terminal:
// HALDOREN reaches the module menu, and the demo data directory then holds
// the data generator's general ledger.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "lib/common/shared_common.h"
#include "platform/files/dos_names.h"
#include "platform/files/file_numbers.h"
#include "tools/datagen/datagen.h"
#include "tools/e2e/tmux_session.h"

namespace hal::demo {
namespace {

namespace fs = std::filesystem;

std::string Contents(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

TEST(StartDemoEndToEnd, AFreshDemoReachesTheMenuWithTheGeneralLedger) {
  char tmpl[] = "/tmp/hal-start-demo-XXXXXX";
  const fs::path demo = mkdtemp(tmpl);
  fs::remove(demo);  // fresh: the script makes it
  {
    e2e::TmuxSession s("bash scripts/start-demo.sh", HAL_SOURCE_DIR,
                       {{"HAL_BUILD_DIR", HAL_BINARY_DIR}, {"HAL_DEMO_BUILT", "1"}, {"HAL_DEMO_DIR", demo.string()}});
    ASSERT_TRUE(s.WaitFor("Customer file maintenance", std::chrono::seconds(60))) << s.ScreenText();
    s.SendKeys("Escape");
    s.WaitForExit(std::chrono::seconds(20));
  }
  // The generator's small set, byte for byte.
  char scratch[] = "/tmp/hal-start-demo-gl-XXXXXX";
  const fs::path generated = mkdtemp(scratch);
  datagen::UseDataDirectory(generated.string());
  datagen::WriteGeneralLedger(datagen::SmallGeneralLedger());
  files::CloseEveryFile();
  files::ClearDriveMap();
  for (const char* name : {"GLSPACCT.RND", "GLINDEX.RND", "GLACCTS.RND", "GLBUDGET.RND"}) {
    ASSERT_TRUE(fs::exists(demo / "data" / name)) << name;
    EXPECT_EQ(Contents(demo / "data" / name), Contents(generated / name)) << name;
  }
  fs::remove_all(generated);
  fs::remove_all(demo);
}

}  // namespace
}  // namespace hal::demo
