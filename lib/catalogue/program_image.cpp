#include "lib/catalogue/program_image.h"

#include <algorithm>
#include <string>

#include "lib/common/catalogue_items.h"
#include "platform/core/bytes.h"

namespace hal::catalogue {
namespace {

constexpr uint32_t kSectionNull = 0;    // SHT_NULL
constexpr uint32_t kSectionNoBits = 8;  // SHT_NOBITS: takes no file space (.bss)
constexpr uint32_t kSegmentNull = 0;    // PT_NULL

uint64_t U16(const std::string& b, size_t off) { return static_cast<uint16_t>(bytes::GetI16(b, off)); }
uint64_t U32(const std::string& b, size_t off) { return static_cast<uint32_t>(bytes::GetI32(b, off)); }
uint64_t U64(const std::string& b, size_t off) { return U32(b, off) | (U32(b, off + 4) << 32); }

// a + b, held at the largest value instead of wrapping.
uint64_t AddHeld(uint64_t a, uint64_t b) { return a > UINT64_MAX - b ? UINT64_MAX : a + b; }

// The fields of the ELF header and table entries that locate file contents,
// for the 32-bit and the 64-bit layout.
struct ElfLayout {
  bool wide;
  size_t headerSize() const { return wide ? 64 : 52; }
  uint64_t Word(const std::string& b, size_t off64, size_t off32) const {
    return wide ? U64(b, off64) : U32(b, off32);
  }
};

}  // namespace

std::optional<uint64_t> ElfImageEnd(ByteSource& file) {
  std::string head = file.ReadAt(0, 64);
  if (head.size() < 6 || head.compare(0, 4, "\x7f" "ELF") != 0) return std::nullopt;
  const int elfClass = static_cast<unsigned char>(head[4]);
  const int elfData = static_cast<unsigned char>(head[5]);
  if ((elfClass != 1 && elfClass != 2) || elfData != 1) return std::nullopt;
  const ElfLayout elf{elfClass == 2};
  const uint64_t size = file.Size();
  uint64_t end = elf.headerSize();
  if (head.size() < elf.headerSize()) return end;  // cut short: past the end

  const uint64_t phoff = elf.Word(head, 32, 28);
  const uint64_t shoff = elf.Word(head, 40, 32);
  const uint64_t phentsize = U16(head, elf.wide ? 54 : 42);
  uint64_t phnum = U16(head, elf.wide ? 56 : 44);
  const uint64_t shentsize = U16(head, elf.wide ? 58 : 46);
  uint64_t shnum = U16(head, elf.wide ? 60 : 48);

  // Section 0 holds the real counts when they do not fit the header; a
  // table that starts anywhere holds section 0 at least.
  const size_t minShent = elf.wide ? 64 : 40;
  if (shoff != 0 && shentsize >= minShent && (shnum == 0 || phnum == 0xFFFF) && shoff < size &&
      size - shoff >= minShent) {
    std::string first = file.ReadAt(shoff, minShent);
    if (first.size() == minShent) {
      if (shnum == 0) shnum = elf.Word(first, 32, 20);
      if (phnum == 0xFFFF) phnum = U32(first, elf.wide ? 44 : 28);
    }
  }
  if (shoff != 0 && shnum == 0) shnum = 1;

  // A table that does not fit in the file puts the end past the file; only
  // tables inside the file are read entry by entry, so their size is
  // bounded by the file's.
  auto tableEnd = [](uint64_t off, uint64_t num, uint64_t entsize) {
    if (num == 0 || entsize == 0) return uint64_t{0};
    if (num > UINT64_MAX / entsize) return UINT64_MAX;
    return AddHeld(off, num * entsize);
  };

  const uint64_t phEnd = tableEnd(phoff, phnum, phentsize);
  end = std::max(end, phEnd);
  const size_t minPhent = elf.wide ? 56 : 32;
  if (phEnd != 0 && phEnd <= size && phentsize >= minPhent) {
    std::string table = file.ReadAt(phoff, static_cast<size_t>(phnum * phentsize));
    for (uint64_t i = 0; i < phnum; ++i) {
      const size_t at = static_cast<size_t>(i * phentsize);
      if (U32(table, at) == kSegmentNull) continue;
      const uint64_t offset = elf.Word(table, at + 8, at + 4);
      const uint64_t filesz = elf.Word(table, at + 32, at + 16);
      end = std::max(end, AddHeld(offset, filesz));
    }
  }

  const uint64_t shEnd = tableEnd(shoff, shnum, shentsize);
  end = std::max(end, shEnd);
  if (shEnd != 0 && shEnd <= size && shentsize >= minShent) {
    std::string table = file.ReadAt(shoff, static_cast<size_t>(shnum * shentsize));
    for (uint64_t i = 1; i < shnum; ++i) {
      const size_t at = static_cast<size_t>(i * shentsize);
      const uint64_t type = U32(table, at + 4);
      if (type == kSectionNull || type == kSectionNoBits) continue;
      const uint64_t offset = elf.Word(table, at + 24, at + 16);
      const uint64_t sectionSize = elf.Word(table, at + 32, at + 20);
      end = std::max(end, AddHeld(offset, sectionSize));
    }
  }
  return end;
}

std::optional<uint64_t> ProgramImageEnd(ByteSource& file) {
  std::string head = file.ReadAt(0, 6);
  if (head.compare(0, 2, "MZ") == 0) {
    const int32_t length = ExeImageSize(head);
    if (length < 0) return std::nullopt;  // no page yet bytes in the last one
    return static_cast<uint64_t>(length);
  }
  return ElfImageEnd(file);
}

}  // namespace hal::catalogue
