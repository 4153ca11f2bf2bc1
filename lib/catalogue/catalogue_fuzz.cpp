// libFuzzer target for the catalogue reader: any program file either gives
// a catalogue whose sections load, or stops with CatalogueError; nothing
// else may happen. The first byte chooses 75 or 76 columns.
#include <cstdint>
#include <string>

#include "lib/catalogue/catalogue.h"

namespace {

void LoadEverything(const hal::catalogue::Catalogue& cat, const std::string& section) {
  using hal::catalogue::CatalogueError;
  auto attempt = [](auto load) {
    try {
      load();
    } catch (const CatalogueError&) {
    }
  };
  attempt([&] { cat.Counts(section); });
  attempt([&] { cat.Texts(section); });
  attempt([&] { cat.Prompts(section); });
  attempt([&] { cat.Numbers(section); });
  attempt([&] { cat.TextTable(section); });
  attempt([&] { cat.FieldLines(section); });
  attempt([&] { cat.FieldLinesWithHelp(section); });
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size == 0) return 0;
  const int columns = (data[0] & 1) ? 76 : 75;
  std::string file(reinterpret_cast<const char*>(data + 1), size - 1);
  try {
    hal::catalogue::Catalogue cat(std::make_unique<hal::catalogue::BytesSource>(file), "FUZZ0702", columns);
    for (const char* section : {"MESS", "DSPC", "DLOC", "DMTH", "DFPM", "DBPM", "HEAD"})
      LoadEverything(cat, section);
  } catch (const hal::catalogue::CatalogueError&) {
  }
  return 0;
}
