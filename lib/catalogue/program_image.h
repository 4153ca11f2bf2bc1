// Where a program file's image ends, and so where its catalogue begins.
#pragma once

#include <cstdint>
#include <optional>

#include "lib/catalogue/byte_source.h"

namespace hal::catalogue {

// The end of an ELF file's image: the furthest end of the ELF header, the
// program headers, the section headers and the sections that occupy file
// space. Nothing when the file is not a little-endian ELF file. A header
// table that reaches past the end of the file gives an end past the file,
// which the caller sees as a catalogue that is not there.
std::optional<uint64_t> ElfImageEnd(ByteSource& file);

// The 0-based position of the first catalogue byte: the ELF image end for
// ELF files, the MZ load image length (ExeImageSize) for files that begin
// with "MZ". Nothing for any other file.
std::optional<uint64_t> ProgramImageEnd(ByteSource& file);

}  // namespace hal::catalogue
