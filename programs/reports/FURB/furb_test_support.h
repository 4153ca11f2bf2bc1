// FURB's tests: scripted keys that note the screen as each key is asked
// for, typed answers, the code-table files and a scratch data directory
// with customers and their index.
#pragma once

#include <algorithm>
#include <initializer_list>
#include <string>
#include <vector>

#include "lib/common/shared_common.h"
#include "lib/records/customers/customer_files_fixture.h"
#include "platform/core/bytes.h"
#include "platform/keyboard/keycodes.h"
#include "platform/keyboard/observed_keys.h"
#include "platform/screen/screen.h"

namespace hal::furb::testing {

inline std::string Padded(std::string text, size_t width) {
  text.resize(width, ' ');
  return text;
}

// A counted table's bytes: the header counting `count`, then the rows.
inline std::string TableBytes(int count, const std::vector<std::string>& rows, size_t length) {
  std::string file;
  bytes::PutI16(file, 0, count);
  file.resize(length, ' ');
  for (const std::string& row : rows) file += Padded(row, length);
  return file;
}
inline std::string Table(const std::vector<std::string>& rows, size_t length) {
  return TableBytes(static_cast<int>(rows.size()), rows, length);
}

// The keys; each notes the whole screen just before the program gets it.
struct Keys {
  void Add(const std::vector<std::string>& keys) {
    for (const std::string& key : keys)
      source.Key(key, [this] {
        std::string rows;
        for (int r = 1; r <= 25; ++r) rows += screen::RowText(r) + "\n";
        shown.push_back(rows);
      });
  }
  bool Saw(const std::string& text) const {
    return std::any_of(shown.begin(), shown.end(),
                       [&](const std::string& rows) { return rows.find(text) != std::string::npos; });
  }
  keyboard::ObservedKeys source;
  std::vector<std::string> shown;
};

// A typed answer ended with Enter; "" is Enter alone.
inline std::vector<std::string> Typed(const std::string& text) {
  std::vector<std::string> k;
  for (char ch : text) k.emplace_back(1, ch);
  k.push_back(keys::kEnter);
  return k;
}
// A field that starts with a value: cleared first.
inline std::vector<std::string> Retyped(const std::string& text) {
  std::vector<std::string> k = {keys::kTab};
  for (const std::string& key : Typed(text)) k.push_back(key);
  return k;
}
inline std::vector<std::string> Enters(int n) {
  return std::vector<std::string>(static_cast<size_t>(n), keys::kEnter);
}
inline std::vector<std::string> Join(std::initializer_list<std::vector<std::string>> parts) {
  std::vector<std::string> all;
  for (const auto& p : parts) all.insert(all.end(), p.begin(), p.end());
  return all;
}

}  // namespace hal::furb::testing
