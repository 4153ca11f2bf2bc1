#include "lib/input/array_heap_sort.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>

namespace hal {
namespace {

TEST(ArrayHeapSort, SortsOnThePartNamed) {
  struct Case {
    const char* name;
    int start, length, count;
    std::vector<std::string> items, sorted;
  };
  const std::vector<Case> cases = {
      {"second character", 2, 1, 3, {"", "B2", "A9", "C1"}, {"", "C1", "B2", "A9"}},
      {"whole code", 1, 2, 4, {"", "05X", "01Y", "04Z", "03W"}, {"", "01Y", "03W", "04Z", "05X"}},
      {"nothing to sort", 1, 2, 0, {"keep", "B", "A"}, {"keep", "B", "A"}},
      {"one element", 1, 2, 1, {"", "B"}, {"", "B"}},
      {"only the counted elements", 1, 1, 2, {"z", "C", "B", "A"}, {"z", "B", "C", "A"}},
      {"short elements sort first", 2, 2, 3, {"", "AZZ", "B", "CAA"}, {"", "B", "CAA", "AZZ"}},
      {"count beyond the array", 1, 1, 9, {"", "b", "a"}, {"", "a", "b"}},
  };
  for (Case c : cases) {
    SCOPED_TRACE(c.name);
    ArrayHeapSort(c.start, c.length, c.count, c.items);
    EXPECT_EQ(c.items, c.sorted);
  }
}

TEST(ArrayHeapSort, AgreesWithAStableSortOnManyKeys) {
  std::mt19937 random(7);
  for (int size : {2, 3, 7, 64, 257}) {
    std::vector<std::string> items{"unused"};
    for (int i = 0; i < size; ++i) {
      const auto value = static_cast<unsigned>(random() % 50);
      items.push_back((value < 10 ? "0" : "") + std::to_string(value) + "|" + std::to_string(i));
    }
    auto key = [](const std::string& s) { return s.substr(0, s.find('|')); };
    std::vector<std::string> expected(items.begin() + 1, items.end());
    std::stable_sort(expected.begin(), expected.end(), [&](auto& a, auto& b) { return key(a) < key(b); });
    ArrayHeapSort(1, 2, size, items);
    ASSERT_EQ(items[0], "unused");
    for (int i = 0; i < size; ++i) {
      EXPECT_EQ(key(items[static_cast<size_t>(i) + 1]), key(expected[static_cast<size_t>(i)])) << "size " << size;
    }
    std::vector<std::string> all(items.begin() + 1, items.end()), want = expected;
    std::sort(all.begin(), all.end());
    std::sort(want.begin(), want.end());
    EXPECT_EQ(all, want) << "elements lost or duplicated";
  }
}

}  // namespace
}  // namespace hal
