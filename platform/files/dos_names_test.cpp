/*
 * Checks name mapping, wildcard matching and extension replacement, mostly through tables of cases
 * with the DOS name printed when a row fails. The mapping tests use real directories, because the
 * result depends on which entries exist and in what case. Drive settings are shared by the whole
 * process, so each mapping test sets up the state it needs first.
 */
#include "platform/files/dos_names.h"

#include <sys/stat.h>

#include <gtest/gtest.h>

#include "platform/core/dos_error.h"
#include "platform/files/files_test_support.h"

namespace hal::files {
namespace {

using testing::ErrorCodeOf;
using testing::ScratchDrive;

TEST(HostPathTest, MapsDrivesPathsAndNamesAsDosDid) {
  ScratchDrive c;
  // mkdtemp writes the final name into its argument, so this must be a writable array and not a
  // pointer to a literal.
  char dTemplate[] = "/tmp/hal_files_d_XXXXXX";
  std::string d = mkdtemp(dTemplate);
  // The lower-case letter and trailing slash are deliberate input: the D rows below expect an
  // upper-case match and a single separator.
  SetDriveMap('d', d + "/");
  std::filesystem::create_directories(c.Host("DATA/AR"));
  // Rows without a leading "\" or a drive now resolve below DATA, while D keeps its root as
  // current directory.
  SetCurrentDirectory("\\DATA");

  struct Case {
    const char* dos;
    std::string host;
  } cases[] = {
      {"ARCUSTS.RND", c.Host("DATA/ARCUSTS.RND")},              // current directory
      {"arcusts.rnd", c.Host("DATA/ARCUSTS.RND")},              // created in upper case
      {"ARCASH  .MEO", c.Host("DATA/ARCASH.MEO")},              // blanks of the name dropped
      {"ARCASH.ME ", c.Host("DATA/ARCASH.ME")},                 // and of the extension
      {"  X.RND  ", c.Host("DATA/X.RND")},
      {"\\SYSPARAM.RND", c.Host("SYSPARAM.RND")},               // from the drive's root
      {"AR\\ARBKET.RND", c.Host("DATA/AR/ARBKET.RND")},         // relative path
      {"..\\HALSHEL1.BAT", c.Host("HALSHEL1.BAT")},
      {"C:\\DATA\\.\\AR\\X", c.Host("DATA/AR/X")},
      {"D:\\ARINDEX.NEW", d + "/ARINDEX.NEW"},                   // other drive
      {"D:X.RND", d + "/X.RND"},                                 // its current directory: root
      {"LONGFILENAME.RNDX", c.Host("DATA/LONGFILE.RND")},       // cut to 8.3
  };
  // EXPECT_EQ records a mismatch and carries on, so the remaining rows and the cleanup still run.
  for (const Case& t : cases) EXPECT_EQ(HostPath(t.dos), t.host) << t.dos;
  std::filesystem::remove_all(d);
}

TEST(HostPathTest, FindsExistingFilesWhateverTheirCase) {
  ScratchDrive c;
  // Directory and file both have mixed case, so the lookup has to find the real spelling at each
  // level.
  std::filesystem::create_directories(c.Host("Data"));
  c.Put("Data/arCusts.rnd", "x");
  EXPECT_EQ(HostPath("\\DATA\\ARCUSTS.RND"), c.Host("Data/arCusts.rnd"));
  EXPECT_EQ(HostPath("\\data\\arcusts.RND"), c.Host("Data/arCusts.rnd"));
  // The upper-case name wins when both exist.
  c.Put("Data/ARCUSTS.RND", "y");
  // FindEntry tries the exact upper-case name before it scans the directory, so arCusts.rnd no
  // longer comes into play.
  EXPECT_EQ(HostPath("\\data\\arcusts.rnd"), c.Host("Data/ARCUSTS.RND"));
}

TEST(HostPathTest, RefusesWhatDosRefused) {
  ScratchDrive c;
  struct Case {
    const char* dos;
    int code;
  } cases[] = {
      {"", err::kBadFileName},
      {"   ", err::kBadFileName},
      {"DATA\\", err::kBadFileName},
      {"A?.RND", err::kBadFileName},
      {"A*.RND", err::kBadFileName},
      {"A/B.RND", err::kBadFileName},      // no host separators smuggled in
      {"A\x01.RND", err::kBadFileName},
      {"LPT1:X", err::kBadFileName},
      {".RND", err::kBadFileName},
      {"1:X.RND", err::kBadFileName},
      {"..\\X.RND", err::kPathNotFound},   // never above the drive's root
      {"\\A\\..\\..\\X.RND", err::kPathNotFound},
      {"Q:X.RND", err::kDeviceUnavailable},
  };
  // The codes tell three stages apart: 64 for the spelling of the name, 76 for climbing above the
  // root, 68 for a well-formed name on a drive without a mapping.
  for (const Case& t : cases) EXPECT_EQ(ErrorCodeOf([&] { HostPath(t.dos); }), t.code) << t.dos;
}

TEST(HostPathTest, WithoutAnyMappingDriveCIsTheWorkingDirectory) {
  // The fallback needs an empty map, so mappings left by earlier tests must go first.
  ClearDriveMap();
  char cwd[4096];
  // ASSERT ends the test here on failure, as the buffer would hold no usable path for the next
  // check.
  ASSERT_NE(getcwd(cwd, sizeof cwd), nullptr);
  EXPECT_EQ(HostPath("X.RND"), std::string(cwd) + "/X.RND");
  // The fallback covers C alone; D stays unavailable even with an empty map.
  EXPECT_EQ(ErrorCodeOf([] { HostPath("D:X.RND"); }), err::kDeviceUnavailable);
}

TEST(WildcardTest, MatchesNameAndExtensionSeparately) {
  struct Case {
    const char* pattern;
    const char* name;
    bool match;
  } cases[] = {
      {"HALSHEL?.BAT", "HALSHEL1.BAT", true},
      {"HALSHEL?.BAT", "halshel9.bat", true},
      {"HALSHEL?.BAT", "HALSHEL.BAT", true},   // "?" also matches nothing at the end
      {"HALSHEL?.BAT", "HALSHELL1.BAT", false},
      {"HALSHEL?.BAT", "HALSHEL1.BAK", false},
      {"*.RND", "ARCUSTS.RND", true},
      {"*.RND", "ARCUSTS.NEW", false},
      {"AR*", "ARCUSTS", true},
      {"AR*", "ARCUSTS.RND", false},          // no extension in the pattern: none in the name
      {"AR*.*", "ARCUSTS.RND", true},
      {"*.*", "X", true},
      {"A*B.RND", "AXXB.RND", true},          // "*" takes the rest of the name part
      {"*.*", "longfilename.txt", false},     // not a DOS name
      {"*.*", "a.b.c", false},
      {"*.*", ".", false},
  };
  // Both sides are compared as 11 characters: "HALSHEL?.BAT" has "?" in the eighth place, where
  // HALSHEL.BAT has a blank, and "?" accepts it.
  for (const Case& t : cases)
    EXPECT_EQ(MatchesWildcard(t.pattern, t.name), t.match) << t.pattern << " / " << t.name;
}

TEST(NameTest, NewNameKeepsDriveAndPath) {
  EXPECT_EQ(WithExtension("C:\\DATA\\ARINDEX.RND", "NEW"), "C:\\DATA\\ARINDEX.NEW");
  EXPECT_EQ(WithExtension("ARINDEX", "NEW"), "ARINDEX.NEW");
  // The dot in the directory name must survive, and the blank at the end must go before the new
  // extension is added.
  EXPECT_EQ(WithExtension("D.IR\\ARINDEX.RND ", "NEW"), "D.IR\\ARINDEX.NEW");
  EXPECT_EQ(NormalComponent("arcash  .meo "), "ARCASH.MEO");
}

}  // namespace
}  // namespace hal::files
