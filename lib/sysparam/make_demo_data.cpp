// make_demo_data DIRECTORY [--replace]
// Writes the demo SYSPARAM.RND into DIRECTORY (a host directory), keeping an
// existing one unless --replace is given.
#include <cstdio>
#include <exception>
#include <string>

#include "lib/sysparam/demo_sysparam.h"
#include "platform/files/dos_names.h"

// Exit status 0 covers both a written and a kept file, 1 an exception while mapping or writing,
// and 2 wrong arguments.
int main(int argc, char** argv) {
  std::string directory;
  bool replace = false;
  bool usage = false;
  for (int i = 1; i < argc; ++i) {
    std::string arg = argv[i];
    if (arg == "--replace") {
      replace = true;
    } else if (directory.empty() && !arg.empty() && arg[0] != '-') {
      // Only the first plain argument is the directory; a second one, an empty one or an unknown
      // option leads to the usage text.
      directory = arg;
    } else {
      usage = true;
    }
  }
  if (usage || directory.empty()) {
    std::fprintf(stderr, "usage: make_demo_data DIRECTORY [--replace]\n");
    return 2;
  }
  try {
    // The mapping must come before the write, because the DOS name below is resolved through drive
    // C.
    hal::files::SetDriveMap('C', directory);
    bool written = hal::sysparam::WriteDemoSysparam("C:\\SYSPARAM.RND", replace);
    std::printf("%s: SYSPARAM.RND %s\n", directory.c_str(), written ? "written" : "kept (already there)");
    return 0;
  } catch (const std::exception& e) {
    std::fprintf(stderr, "make_demo_data: %s\n", e.what());
    return 1;
  }
}
