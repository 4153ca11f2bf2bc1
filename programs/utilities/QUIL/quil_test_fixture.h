// QUIL driven headless: scripted keys over a scratch data directory; a
// chain is caught and handed back. Builders of the sales-manager records.
#pragma once

#include <gtest/gtest.h>

#include <deque>
#include <optional>
#include <string>
#include <vector>

#include "lib/common/shared_common.h"
#include "lib/errors/error_handler.h"
#include "lib/records/customers/customer_files_fixture.h"
#include "lib/records/sales_manager/sales_manager_records.h"
#include "platform/core/bytes.h"
#include "platform/files/file_numbers.h"
#include "platform/keyboard/keyboard.h"
#include "platform/keyboard/keycodes.h"
#include "platform/screen/screen.h"
#include "platform/transfer/transfer.h"
#include "programs/utilities/QUIL/quil_program.h"

namespace hal::quil::testing {

namespace sm = sales_manager;

// Gives the scripted keys one by one and notes the screen at each. A key
// "" stands for a poll that finds no key waiting; `idle` more such polls
// are answered after the script has run out.
class Keys : public keyboard::KeySource {
 public:
  void Add(const std::vector<std::string>& keys) {
    for (const std::string& k : keys) keys_.push_back(k);
  }
  void Type(const std::string& text) {
    for (char c : text) keys_.push_back(std::string(1, c));
  }
  std::optional<std::string> Poll(int) override {
    if (keys_.empty()) {
      if (idle-- > 0) return std::nullopt;
      throw keyboard::ScriptExhausted();
    }
    std::string key = keys_.front();
    keys_.pop_front();
    if (key.empty()) return std::nullopt;
    std::vector<std::string> rows{""};
    for (int r = 1; r <= 25; ++r) rows.push_back(screen::RowText(r));
    screens.push_back(rows);
    cursors.push_back({screen::CursorRow(), screen::CursorCol()});
    return key;
  }
  // Whether any screen at a key wait showed `text` on `row` (0: any row).
  bool Saw(const std::string& text, int row = 0) const {
    for (const auto& s : screens)
      for (int r = 1; r <= 25; ++r)
        if ((row == 0 || r == row) && s[static_cast<size_t>(r)].find(text) != std::string::npos) return true;
    return false;
  }
  size_t Left() const { return keys_.size(); }
  std::vector<std::vector<std::string>> screens;  // rows 1-25 at elements 1-25
  std::vector<std::pair<int, int>> cursors;       // row and column at each key
  int idle = 0;

 private:
  std::deque<std::string> keys_;
};

class QuilTest : public ::testing::Test {
 protected:
  void SetUp() override {
    errors::ResetForTests();
    screen::Reset();
    keyboard::SetKeySource(&keys);
    transfer::InterceptForTests(true);
    ResetRun();
    Common().CallerCode = "MENU0702";
    Common().UserLevel = "9";
    Common().CompanyName = "Demo Trading Ltd";
    Common().Today = "961215";
    Common().PageLength = 66;
  }
  void TearDown() override {
    keyboard::SetKeySource(nullptr);
    transfer::InterceptForTests(false);
    files::CloseEveryFile();
  }
  template <class F>
  std::optional<transfer::TransferRequested> Transfer(F f) {
    try {
      f();
    } catch (const transfer::TransferRequested& t) {
      return t;
    }
    return std::nullopt;
  }
  // The menu loop and the exit.
  std::optional<transfer::TransferRequested> Run() {
    return Transfer([] { LeaveQuil(RunUtilitiesMenu()); });
  }
  customers::testing::CustomerDataDirectory dir;
  Keys keys;
};

// Record builders: bytes the programs do not interpret are filled with a
// pattern of the record's own, so that a test sees they are carried.
inline std::string Pattern(size_t width, char seed) {
  std::string s;
  for (size_t i = 0; i < width; ++i) s += static_cast<char>('a' + (seed + static_cast<int>(i)) % 26);
  return s;
}

inline std::string Contact(const std::string& code, int productLink, int actionLink, int contactLink,
                           int companyLink = 7) {
  sm::ContactRecord c;
  c.ContactCode = code;
  c.LastName = "Last" + code;
  c.FirstName = "First";
  c.Kept = Pattern(140, code.empty() ? 'x' : code[0]);
  c.CompanyLink = companyLink;
  c.ProductLink = productLink;
  c.ActionLink = actionLink;
  c.ContactLink = contactLink;
  return c.Encode();
}

// `tag` tells the action apart in the kept bytes.
inline std::string Action(const std::string& code, const std::string& tag, int next, int memo) {
  sm::ActionHistoryRecord a;
  a.ContactCode = code;
  a.ActionCode = "CAL";
  a.Kept1 = tag + Pattern(30 - tag.size(), tag[0]);
  a.DueDate = "961231";
  a.Kept2 = Pattern(10, tag[0]);
  a.ActionLink = next;
  a.MemoLink = memo;
  return a.Encode();
}

inline std::string Memo(const std::string& text, int next) {
  sm::MemoLineRecord m;
  m.MemoLine = text;
  m.MemoLink = next;
  return m.Encode();
}

inline std::string Product(const std::string& code, const std::string& line, int next) {
  sm::ProductInterestRecord p;
  p.ContactCode = code;
  p.ProductLine = line;
  p.Kept = Pattern(55, line[0]);
  p.ProductLink = next;
  return p.Encode();
}

// A file: header (count in bytes 1-2, `active` in bytes 3-4 when not
// negative, then `rest`) and the records from record 2.
inline std::string FileBytes(int length, const std::vector<std::string>& records, int active = -1,
                             const std::string& rest = "") {
  std::string header(static_cast<size_t>(length), ' ');
  const size_t from = active >= 0 ? 4 : 2;
  header.replace(from, std::min(rest.size(), header.size() - from), rest.substr(0, header.size() - from));
  bytes::PutI16(header, 0, static_cast<int>(records.size()));
  if (active >= 0) bytes::PutI16(header, 2, active);
  std::string file = header;
  for (const std::string& r : records) file += r;
  return file;
}

inline std::string Entries(const std::vector<std::pair<std::string, int>>& entries, const std::string& rest = "") {
  std::vector<std::string> records;
  for (const auto& [code, record] : entries) records.push_back(sm::ContactIndexEntry(code, record));
  return FileBytes(sm::kContactIndexLength, records, -1, rest);
}

// Record `n` of a file's bytes.
inline std::string RecordOf(const std::string& file, int length, int n) {
  return file.substr(static_cast<size_t>((n - 1) * length), static_cast<size_t>(length));
}

}  // namespace hal::quil::testing
