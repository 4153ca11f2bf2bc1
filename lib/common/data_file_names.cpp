#include "lib/common/data_file_names.h"

#include "lib/common/shared_common.h"

namespace hal {

namespace {

// A path that is empty or all blanks is used as it is (no "\" added).
std::string DataFileStem(const std::string& name) {
  const SharedCommon& c = Common();
  std::string path = c.DataPath;
  if (path.find_first_not_of(' ') != std::string::npos && path.back() != '\\') path += '\\';
  std::string drive = c.DataDrive.empty() ? std::string() : c.DataDrive + ":";
  return drive + path + name;
}

}  // namespace

std::string DataFileName(const std::string& name) { return DataFileStem(name) + ".RND"; }
std::string NewFileName(const std::string& name) { return DataFileStem(name) + ".NEW"; }

}  // namespace hal
