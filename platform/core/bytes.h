// Field encodings of the data files: little-endian integers, IEEE 754
// singles and doubles, space-padded fixed-width text. Records are plain
// structs that encode and decode their bytes through these helpers; no
// record is ever read by casting memory.
#pragma once

#include <bit>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

namespace hal::bytes {

// Offsets are 0-based byte offsets into the record buffer.
inline uint8_t U8(std::string_view b, size_t off) {
  return off < b.size() ? static_cast<uint8_t>(b[off]) : 0;
}

inline int16_t GetI16(std::string_view b, size_t off) {
  return static_cast<int16_t>(static_cast<uint16_t>(U8(b, off) | (U8(b, off + 1) << 8)));
}

inline int32_t GetI32(std::string_view b, size_t off) {
  uint32_t v = 0;
  for (int i = 3; i >= 0; --i) v = (v << 8) | U8(b, off + static_cast<size_t>(i));
  return static_cast<int32_t>(v);
}

inline float GetF32(std::string_view b, size_t off) {
  return std::bit_cast<float>(static_cast<uint32_t>(GetI32(b, off)));
}

inline double GetF64(std::string_view b, size_t off) {
  uint64_t v = 0;
  for (int i = 7; i >= 0; --i) v = (v << 8) | U8(b, off + static_cast<size_t>(i));
  return std::bit_cast<double>(v);
}

// The text of a fixed-width field exactly as stored (padding kept).
inline std::string GetText(std::string_view b, size_t off, size_t width) {
  std::string s(width, ' ');
  for (size_t i = 0; i < width; ++i)
    if (off + i < b.size()) s[i] = b[off + i];
  return s;
}

// Writers grow the buffer with zero bytes when it is too short.
inline void Ensure(std::string& b, size_t end) {
  if (b.size() < end) b.resize(end, '\0');
}

inline void PutI16(std::string& b, size_t off, int v) {
  Ensure(b, off + 2);
  auto u = static_cast<uint16_t>(v);
  b[off] = static_cast<char>(u & 0xFF);
  b[off + 1] = static_cast<char>(u >> 8);
}

inline void PutI32(std::string& b, size_t off, int32_t v) {
  Ensure(b, off + 4);
  auto u = static_cast<uint32_t>(v);
  for (size_t i = 0; i < 4; ++i) b[off + i] = static_cast<char>((u >> (8 * i)) & 0xFF);
}

inline void PutF32(std::string& b, size_t off, float v) {
  PutI32(b, off, static_cast<int32_t>(std::bit_cast<uint32_t>(v)));
}

inline void PutF64(std::string& b, size_t off, double v) {
  Ensure(b, off + 8);
  auto u = std::bit_cast<uint64_t>(v);
  for (size_t i = 0; i < 8; ++i) b[off + i] = static_cast<char>((u >> (8 * i)) & 0xFF);
}

// Space-padded (or cut) to exactly `width` bytes.
inline void PutText(std::string& b, size_t off, size_t width, std::string_view text) {
  Ensure(b, off + width);
  for (size_t i = 0; i < width; ++i) b[off + i] = i < text.size() ? text[i] : ' ';
}

// Raw 2-, 4- and 8-byte forms, as the run time's MKI$/MKS$/MKD$ gave them.
inline std::string MkI(int v) { std::string s; PutI16(s, 0, v); return s; }
inline std::string MkL(int32_t v) { std::string s; PutI32(s, 0, v); return s; }
inline std::string MkS(float v) { std::string s; PutF32(s, 0, v); return s; }
inline std::string MkD(double v) { std::string s; PutF64(s, 0, v); return s; }

}  // namespace hal::bytes
