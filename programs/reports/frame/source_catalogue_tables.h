// For the report benchmarks: a program's catalogue tables read from its
// source catalogue (catalogues/<CODE>0702.cat) behind a stand-in executable
// image, so that a benchmark needs no built program beside it. Needs
// HAL_SOURCE_DIR, the source tree's root.
#pragma once

#include <fstream>
#include <memory>
#include <sstream>
#include <string>

#include "lib/catalogue/catalogue.h"
#include "lib/catalogue/catalogue_test_lines.h"
#include "programs/reports/frame/catalogue_tables.h"
#include "programs/reports/frame/frame_values.h"

namespace hal::reports {

inline CatalogueTables SourceCatalogueTables(const std::string& code) {
  const std::string program = code + "0702";
  std::ifstream in(std::string(HAL_SOURCE_DIR) + "/catalogues/" + program + ".cat", std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  catalogue::Catalogue cat(std::make_unique<catalogue::BytesSource>(catalogue::test_lines::MzImage(512) + text.str()),
                           program);
  return LoadCatalogueTables(cat, FrameValues(code));
}

}  // namespace hal::reports
