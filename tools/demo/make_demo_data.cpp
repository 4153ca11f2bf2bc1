// make_demo_data DIRECTORY
// Writes the demo data files that are missing into DIRECTORY (a host
// directory) and names each file with what was done; files already there
// are kept as they are.
#include <cstdio>
#include <exception>
#include <string>

#include "tools/demo/demo_data.h"

int main(int argc, char** argv) {
  if (argc != 2 || argv[1][0] == '\0' || argv[1][0] == '-') {
    std::fprintf(stderr, "usage: make_demo_data DIRECTORY\n");
    return 2;
  }
  const std::string directory = argv[1];
  try {
    for (const hal::demo::DemoFile& f : hal::demo::MakeDemoData(directory))
      std::printf("%s: %s %s\n", directory.c_str(), f.name.c_str(), f.written ? "written" : "kept (already there)");
    return 0;
  } catch (const std::exception& e) {
    std::fprintf(stderr, "make_demo_data: %s\n", e.what());
    return 1;
  }
}
