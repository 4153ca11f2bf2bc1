#include "lib/screen_io/screen_area.h"

#include <cstring>

#include "platform/screen/screen.h"

namespace hal {

namespace {

constexpr int kRowBytes = screen::kCols * 2;

bool RectangleOnScreen(int top, int left, int bottom, int right) {
  return top >= 1 && bottom <= screen::kRows && left >= 1 && right <= screen::kCols &&
         top <= bottom && left <= right;
}

int BufferWidth(const std::string& buffer) { return static_cast<uint8_t>(buffer[0]) + 1; }
int BufferHeight(const std::string& buffer) { return static_cast<uint8_t>(buffer[1]) + 1; }

}  // namespace

uint8_t* SelectVideoSegment() { return screen::VideoMemory(); }

std::size_t ScreenCellOffset(int row, int column) {
  return static_cast<std::size_t>(row * kRowBytes + column * 2);
}

std::size_t ScreenBufferCellBytes(const std::string& buffer) {
  if (buffer.size() < 2) return 0;
  return 2 + 2 * static_cast<std::size_t>(BufferWidth(buffer)) *
                 static_cast<std::size_t>(BufferHeight(buffer));
}

void CopyScreenToBuffer(int top, int left, int bottom, int right, std::string& buffer) {
  const int width = right - left + 1;
  const int height = bottom - top + 1;
  const uint8_t* video = SelectVideoSegment();
  buffer[0] = static_cast<char>(width - 1);
  buffer[1] = static_cast<char>(height - 1);
  const std::size_t rowLength = static_cast<std::size_t>(width) * 2;
  for (int r = 0; r < height; ++r)
    std::memcpy(buffer.data() + 2 + static_cast<std::size_t>(r) * rowLength,
                video + ScreenCellOffset(top - 1 + r, left - 1), rowLength);
}

void CopyBufferToScreen(int top, int left, const std::string& buffer) {
  const int width = BufferWidth(buffer);
  const int height = BufferHeight(buffer);
  uint8_t* video = SelectVideoSegment();
  const std::size_t rowLength = static_cast<std::size_t>(width) * 2;
  for (int r = 0; r < height; ++r)
    std::memcpy(video + ScreenCellOffset(top - 1 + r, left - 1),
                buffer.data() + 2 + static_cast<std::size_t>(r) * rowLength, rowLength);
}

void SaveScreenArea(int top, int left, int bottom, int right, std::string& buffer) {
  if (!RectangleOnScreen(top, left, bottom, right)) return;
  const std::size_t cells =
      static_cast<std::size_t>(right - left + 1) * static_cast<std::size_t>(bottom - top + 1);
  buffer.assign(2 * cells + 4, ' ');
  CopyScreenToBuffer(top, left, bottom, right, buffer);
}

void RestoreScreenArea(int top, int left, const std::string& buffer) {
  if (top < 1 || top > screen::kRows || left < 1 || left > screen::kCols) return;
  const std::size_t needed = ScreenBufferCellBytes(buffer);
  if (needed == 0 || buffer.size() < needed) return;
  if (top + BufferHeight(buffer) - 1 > screen::kRows) return;
  if (left + BufferWidth(buffer) - 1 > screen::kCols) return;
  CopyBufferToScreen(top, left, buffer);
}

void FillScreenAttribute(int top, int left, int bottom, int right, int attribute) {
  if (!RectangleOnScreen(top, left, bottom, right)) return;
  uint8_t* video = SelectVideoSegment();
  for (int r = top - 1; r < bottom; ++r)
    for (int c = left - 1; c < right; ++c)
      video[ScreenCellOffset(r, c) + 1] = static_cast<uint8_t>(attribute & 0xFF);
}

}  // namespace hal
