// FURB's tests: scripted keys that note the screen as each key is asked
// for, typed answers, the code-table files and a scratch data directory
// with customers and their index.
#pragma once

#include <initializer_list>
#include <string>
#include <vector>

#include "lib/common/shared_common.h"
#include "lib/records/customers/customer_files_fixture.h"
#include "platform/keyboard/keyboard.h"
#include "platform/keyboard/keycodes.h"
#include "programs/reports/frame/code_table_test_files.h"
#include "programs/reports/frame/noting_keys_test_support.h"

namespace hal::furb::testing {

using reports::testing::Padded;
using reports::testing::Table;
using reports::testing::TableBytes;

// The keys; each notes the whole screen just before the program gets it.
using Keys = reports::testing::NotingKeys<>;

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
