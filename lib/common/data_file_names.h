// Names of the data files: [DataDrive ":"] + DataPath [+ "\"] + NAME + ext,
// from the DataDrive and DataPath members of the shared block. NAME is the
// file's base name, with its period or year suffix where it has one.
#pragma once

#include <string>

namespace hal {

// The data file's path with ".RND".
std::string DataFileName(const std::string& name);
// The same path with ".NEW": the name a file is rebuilt under before it
// replaces the ".RND" file.
std::string NewFileName(const std::string& name);

}  // namespace hal
