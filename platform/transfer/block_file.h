// The memory file that carries the shared block from one program to the
// next: written once by the program that chains, then sealed so that
// nobody (neither the started program nor anything else holding the
// descriptor) can change, grow or cut it. The receiving program reads only
// a file that carries every one of these seals.
#pragma once

#include <string>

namespace hal::transfer {

// The name the memory file carries (it shows as "/memfd:haldoren-block").
inline constexpr char kBlockFileName[] = "haldoren-block";

// A new memory file holding `payload`, sealed. Raises DosError when the
// file cannot be made, written or sealed; nothing is left open then.
int MakeSealedBlockFile(const std::string& payload);

// Seals a written memory file against every change. Raises DosError when
// the seals cannot be set or do not hold afterwards.
void SealBlockFile(int fd);

// Whether `fd` carries every seal that SealBlockFile sets.
bool IsSealedBlockFile(int fd);

}  // namespace hal::transfer
