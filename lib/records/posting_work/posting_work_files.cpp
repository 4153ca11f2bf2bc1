/*
 * Creates, fills and removes the pair of temporary files that one posting run works through.
 * Creation settles on a suffix free for both names, then opens and locks the files. From there the
 * object keeps high-water marks of the lines written, and reads are checked against them, not
 * against the file's size. The general-ledger side also has a count of lines in use, which may be
 * lower than its mark.
 */
#include "lib/records/posting_work/posting_work_files.h"

#include <stdexcept>

#include "lib/work_files/work_files.h"
#include "platform/core/dos_error.h"

namespace hal::records {

std::unique_ptr<PostingWorkFiles> PostingWorkFiles::Create(const std::string& suffix) {
  std::unique_ptr<PostingWorkFiles> w(new PostingWorkFiles);
  std::string want = suffix;
  // Both names carry one suffix: when the second name is taken, the first
  // is given back and both are made again under the suffix found free.
  for (int attempt = 0;; ++attempt) {
    work_files::WorkFileName payment = work_files::CreateWorkFile(std::string(kPaymentWorkPrefix), want);
    // Asks for the suffix the first file got; a different one coming back means that this name was
    // taken.
    work_files::WorkFileName gl = work_files::CreateWorkFile(std::string(kGlWorkPrefix), payment.suffix);
    if (gl.suffix == payment.suffix) {
      w->suffix_ = payment.suffix;
      w->paymentName_ = payment.dosName;
      w->glName_ = gl.dosName;
      break;
    }
    work_files::DeleteWorkFile(payment.dosName);
    work_files::DeleteWorkFile(gl.dosName);
    // Attempts count from 0, so the 101st clash gives up, after both files of that try are
    // deleted.
    if (attempt == 100) throw DosError(err::kPathFileAccess, "no free work file suffix for the posting");
    want = gl.suffix;
  }
  w->payment_ = files::RecordFile::Open(w->paymentName_, kPaymentWorkLineLength);
  w->payment_->Lock();
  w->gl_ = files::RecordFile::Open(w->glName_, kGlWorkLineLength);
  w->gl_->Lock();
  return w;
}

PostingWorkFiles::~PostingWorkFiles() {
  // An exception leaving a destructor would end the program, so a failed delete is swallowed here;
  // callers who need the error call CloseAndDelete themselves.
  try {
    CloseAndDelete();
  } catch (...) {
  }
}

void PostingWorkFiles::WritePaymentLine(int line, const PaymentWorkLine& l) {
  payment_->Write(line, l.Encode());
  // Rewriting an earlier line leaves the mark where it is.
  if (line > paymentLines_) paymentLines_ = line;
}

PaymentWorkLine PostingWorkFiles::ReadPaymentLine(int line) {
  if (line < 1 || line > paymentLines_) throw std::logic_error("receivables work line not written in this run");
  return PaymentWorkLine::Decode(payment_->Read(line));
}

void PostingWorkFiles::WriteGlLine(int line, const GlWorkLine& l) {
  gl_->Write(line, l.Encode());
  if (line > glWritten_) glWritten_ = line;
}

GlWorkLine PostingWorkFiles::ReadGlLine(int line) {
  if (line < 1 || line > glWritten_) throw std::logic_error("general-ledger work line not written in this run");
  return GlWorkLine::Decode(gl_->Read(line));
}

void PostingWorkFiles::SetGlLineCount(int n) {
  if (n < 0 || n > glWritten_) throw std::logic_error("more general-ledger work lines than written in this run");
  glLines_ = n;
}

void PostingWorkFiles::MoveGlLinesDown() {
  for (int j = glLines_; j >= 1; --j) gl_->Write(j + 1, gl_->Read(j));
  ++glLines_;
  if (glLines_ > glWritten_) glWritten_ = glLines_;
}

void PostingWorkFiles::AppendGlLine(const GlWorkLine& l) {
  // The place follows the count in use, not the highest line written, so a leftover line above the
  // count is overwritten.
  WriteGlLine(glLines_ + 1, l);
  ++glLines_;
}

void PostingWorkFiles::CloseAndDelete() {
  if (payment_) {
    payment_->Close();
    // The empty pointer makes a second call, such as the destructor's after an explicit one, do
    // nothing.
    payment_.reset();
    work_files::DeleteWorkFile(paymentName_);
  }
  if (gl_) {
    gl_->Close();
    gl_.reset();
    work_files::DeleteWorkFile(glName_);
  }
}

}  // namespace hal::records
