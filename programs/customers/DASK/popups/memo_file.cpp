/*
 * Loads a memo file into lines the editor can hold and writes edited lines back. ReadMemo first
 * makes sure that the file has some content, then cuts long lines and sets aside those past the
 * limit; WriteMemo replaces the whole content. The file work runs under Guard, with a separate
 * step for opening, reading and writing.
 */
#include "programs/customers/DASK/popups/memo_file.h"

#include "lib/common/data_file_names.h"
#include "lib/errors/error_handler.h"
#include "platform/files/dos_names.h"
#include "platform/files/record_file.h"
#include "platform/files/text_file.h"
#include "programs/customers/DASK/popups/line_editor.h"
#include "programs/customers/DASK/popups/popup_steps.h"

namespace hal::popups {

using errors::Guard;

MemoText ReadMemo(const std::string& path) {
  Guard(steps::kOpenMemo, [&] {
    auto file = files::RecordFile::Open(path, kMemoLineWidth);
    if (file->LengthBytes() == 0) file->Write(1, std::string(kMemoLineWidth, ' '));
    file->Close();
  });
  std::vector<std::string> all = Guard(steps::kReadMemo, [&] {
    std::vector<std::string> read;
    auto file = files::TextFile::Open(path, files::TextMode::kInput);
    while (!file->AtEnd()) {
      std::string line = TrimmedRight(file->ReadLine());
      // The loop runs once even for an empty line, so that line is kept; 150 characters give
      // pieces of 72, 72 and 6.
      do {
        read.push_back(line.substr(0, kMemoLineWidth));
        line = line.size() > kMemoLineWidth ? line.substr(kMemoLineWidth) : "";
      } while (!line.empty());
    }
    return read;
  });
  MemoText memo;
  for (std::string& line : all) {
    // A file of 400 memo lines gives 360 here and 40 beyond the limit.
    if (static_cast<int>(memo.lines.size()) < kMostMemoLines)
      memo.lines.push_back(std::move(line));
    else
      memo.beyondLimit.push_back(std::move(line));
  }
  if (memo.lines.empty()) memo.lines.emplace_back();
  return memo;
}

void WriteMemo(const std::string& path, const std::vector<std::string>& lines) {
  Guard(steps::kWriteMemo, [&] {
    auto file = files::TextFile::Open(path, files::TextMode::kOutput);
    for (const std::string& raw : lines) {
      std::string line = TrimmedRight(raw);
      while (!line.empty() && line.back() == '\r') line = TrimmedRight(line.substr(0, line.size() - 1));
      // Blank lines between paragraphs are therefore gone at the next read.
      if (line.empty()) continue;
      file->WriteLine(line);
    }
    file->Close();
  });
}

}  // namespace hal::popups
