// Test fixture of the phone log and the memo editor: a scratch data
// directory as drive C with the customer file open as DASK has it, the
// phone files written from their byte layouts, a blank headless screen, a
// fixed time of day and scripted keys.
#pragma once

#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "lib/work_files/work_files.h"
#include "lib/common/shared_common.h"
#include "lib/common/texts.h"
#include "lib/errors/error_handler.h"
#include "platform/clock/clock.h"
#include "platform/core/bytes.h"
#include "platform/files/file_numbers.h"
#include "platform/keyboard/keyboard.h"
#include "platform/keyboard/observed_keys.h"
#include "platform/keyboard/keycodes.h"
#include "platform/screen/screen.h"
#include "lib/records/customers/customer_files.h"
#include "lib/records/customers/customer_files_fixture.h"
#include "lib/records/phone/phone_records.h"
#include "lib/windows/popups.h"
#include "lib/windows/popups_context.h"
#include "programs/customers/DASK/popups/memo_popup.h"
#include "programs/customers/DASK/popups/open_popups.h"
#include "programs/customers/DASK/popups/phone_log_popup.h"

namespace hal::popups::testing {

namespace k = hal::keys;
using customers::CustomerRecord;
using customers::testing::Customer;

// The context DASK sets for `code` (the account) and record `record`.
inline windows::PopupContext ContextFor(const std::string& code, int record,
                                        const std::string& rep = "HOU") {
  return {"AR", Fit(code, 6), Fit(rep, 3), customers::kCustomerFile, record};
}

// The context a block with `text` in its PopupContext starts a program
// with.
inline void ContextFromBlock(const std::string& text) {
  Common().PopupContext = text;
  windows::TakePopupContextFromBlock();
}

inline PhoneCallRecord Call(const std::string& code, const std::string& date, const std::string& note,
                            int next = 0, int32_t firstNote = 0) {
  PhoneCallRecord c;
  c.CustomerCode = Fit(code, 6);
  c.CallDate = date;
  c.SalesrepCode = "ABC";
  c.CallTime = "09:30";
  c.CallMinutes = "10 ";
  c.ActionCode = "CAL";
  c.TalkTo = Fit("Ann", 8);
  c.ShortNote = Fit(note, 37);
  c.NextCall = next;
  c.FirstNoteLine = firstNote;
  return c;
}

inline PhoneNoteLine Note(const std::string& code, const std::string& text, int32_t next = 0) {
  PhoneNoteLine n;
  n.CustomerCode = Fit(code, 6);
  n.SalesrepCode = "ABC";
  n.CallTime = "09:30";
  n.NoteText = Fit(text, 72);
  n.NextLine = next;
  return n;
}

// A file of `length`-byte records: `header` as record 1, then `records`.
inline std::string RecordsFile(std::string header, const std::vector<std::string>& records,
                               size_t length) {
  header.resize(length, ' ');
  std::string file = header;
  for (std::string r : records) {
    r.resize(length, '\0');
    file += r;
  }
  return file;
}

inline std::string CallsFile(const std::vector<PhoneCallRecord>& calls, const std::string& kept = "") {
  std::vector<std::string> records;
  for (const auto& c : calls) records.push_back(c.Encode());
  return RecordsFile(WithPhoneCallCount(kept, static_cast<int>(calls.size())), records, kPhoneCallLength);
}

inline std::string NotesFile(const std::vector<PhoneNoteLine>& notes, const std::string& kept = "") {
  std::vector<std::string> records;
  for (const auto& n : notes) records.push_back(n.Encode());
  return RecordsFile(WithPhoneNoteCount(kept, static_cast<int32_t>(notes.size())), records,
                     kPhoneNoteLength);
}

// Rows of SMACTCOD: {"CAL", "Called"}.
inline std::string ActionCodesFile(const std::vector<std::pair<std::string, std::string>>& rows) {
  std::vector<std::string> records;
  for (const auto& [code, text] : rows) records.push_back(Fit(code, 3) + Fit(text, 30));
  return RecordsFile(bytes::MkI(static_cast<int>(rows.size())), records, kActionCodeLength);
}

// Record `n` (1-based) of a file's bytes.
inline std::string RecordOf(const std::string& file, int n, size_t length) {
  const size_t at = static_cast<size_t>(n - 1) * length;
  return at < file.size() ? file.substr(at, length) : "";
}

using keyboard::ObservedKeys;

class PopupTest : public ::testing::Test {
 protected:
  void SetUp() override {
    errors::ResetForTests();
    errors::InterceptFatalForTests(true);
    screen::Reset();
    keyboard::ScriptKeys({});
    Popups() = OpenPopups{};
    // As DASK registers them: the keys in the pop-ups' own fields reach them.
    windows::SetPopups({&MemoPopup, &PhoneLogPopup});
    windows::ClearPopupContext();
    Common().Today = "960315";
    fake_.secondsSinceMidnight = 10 * 3600 + 15 * 60 + 30;  // 10:15:30
  }
  void TearDown() override {
    windows::SetPopups({});
    windows::ClearPopupContext();
    work_files::DeleteAllWorkFiles();
    keyboard::SetKeySource(nullptr);
    files::CloseEveryFile();
    errors::InterceptFatalForTests(false);
  }

  // ARCUSTS with `customers` in records 2 onward, open as file 4.
  void PutCustomers(const std::vector<CustomerRecord>& list) {
    dir.Put("ARCUSTS.RND", customers::testing::CustomerFileBytes(list, static_cast<int>(list.size())));
    customers::OpenCustomerFile();
  }
  CustomerRecord StoredCustomer(int record) {
    return CustomerRecord::Decode(RecordOf(dir.Contents("ARCUSTS.RND"), record, 350));
  }
  PhoneCallRecord StoredCall(int record) {
    return PhoneCallRecord::Decode(RecordOf(dir.Contents("ARPHONE.RND"), record, kPhoneCallLength));
  }
  PhoneNoteLine StoredNote(int record) {
    return PhoneNoteLine::Decode(RecordOf(dir.Contents("ARPHMEMO.RND"), record, kPhoneNoteLength));
  }
  int StoredCallCount() { return PhoneCallCount(dir.Contents("ARPHONE.RND")); }
  int32_t StoredNoteCount() { return PhoneNoteCount(dir.Contents("ARPHMEMO.RND")); }

  // Runs `popup` with `keys`; every key must be used.
  template <typename F>
  void Run(ObservedKeys& keys, F&& popup) {
    keyboard::SetKeySource(&keys);
    popup();
    keyboard::SetKeySource(nullptr);
    EXPECT_EQ(keys.Left(), 0u) << "keys left over";
  }

  customers::testing::CustomerDataDirectory dir;
  clock::FakeClock fake_;
  clock::ScopedFakeClock clockScope_{fake_};
};

}  // namespace hal::popups::testing
