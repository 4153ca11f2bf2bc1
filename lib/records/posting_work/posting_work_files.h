// The posting's two work files, NewFileName("KUVOIV" + suffix) and
// NewFileName("KUVOGL" + suffix) under one clock suffix, made for this run
// alone through the work-file routine and each locked whole while the run
// holds it. Lines are written and read from record 1; only the lines
// written in this run are read (records beyond them, left by an earlier
// run, are never looked at). Both files are deleted when the run ends,
// whether it posted or not (and on every other way out by the routine).
#pragma once

#include <memory>
#include <string>

#include "lib/records/posting_work/posting_work_lines.h"
#include "platform/files/record_file.h"

namespace hal::records {

inline constexpr std::string_view kPaymentWorkPrefix = "KUVOIV";
inline constexpr std::string_view kGlWorkPrefix = "KUVOGL";

class PostingWorkFiles {
 public:
  // Makes both files empty under `suffix` or the next suffix free for both,
  // opens and locks them. Errors are DosErrors, for the caller's Guard.
  static std::unique_ptr<PostingWorkFiles> Create(const std::string& suffix);
  ~PostingWorkFiles();
  PostingWorkFiles(const PostingWorkFiles&) = delete;
  PostingWorkFiles& operator=(const PostingWorkFiles&) = delete;

  // The suffix both names carry (to be kept as WorkFileSuffix).
  const std::string& Suffix() const { return suffix_; }
  const std::string& PaymentFileName() const { return paymentName_; }
  const std::string& GlFileName() const { return glName_; }

  void WritePaymentLine(int line, const PaymentWorkLine& l);
  // A line not written in this run is refused (std::logic_error).
  PaymentWorkLine ReadPaymentLine(int line);
  int PaymentLines() const { return paymentLines_; }

  void WriteGlLine(int line, const GlWorkLine& l);
  GlWorkLine ReadGlLine(int line);
  // The lines posted from here on are lines 1 to n (the grid's count).
  void SetGlLineCount(int n);
  int GlLines() const { return glLines_; }
  // Moves lines 1 to n down by one (from the last backwards), making room
  // for a new line 1, and counts n + 1.
  void MoveGlLinesDown();
  // Appends a line behind the n lines in use.
  void AppendGlLine(const GlWorkLine& l);

  // Unlocks, closes and deletes both files; also done when the object goes.
  void CloseAndDelete();

 private:
  PostingWorkFiles() = default;
  std::string suffix_, paymentName_, glName_;
  std::unique_ptr<files::RecordFile> payment_, gl_;
  int paymentLines_ = 0;
  int glLines_ = 0;
  int glWritten_ = 0;  // the highest line written in this run
};

}  // namespace hal::records
