// Whole-file operations on DOS names: existence, length, delete, rename and
// directory listing with a DOS wildcard.
//
// A file that another process has open cannot be deleted or renamed: the
// call fails with 75 until the others have closed it, as DOS file sharing
// refused it. A file this process still has open is 55.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace hal::files {

bool FileExists(const std::string& dosName);
// Length in bytes; a missing file is error 53.
int64_t FileLength(const std::string& dosName);
void DeleteFile(const std::string& dosName);
// The new name must not exist (58); across drives is 74.
void RenameFile(const std::string& oldDosName, const std::string& newDosName);
// The names (upper case, without their directory) of the files matching
// `dosPattern` ("HALSHEL?.BAT", "C:\DATA\*.RND"), in name order.
std::vector<std::string> ListFiles(const std::string& dosPattern);

}  // namespace hal::files
