#include "lib/index_list/load_index_list.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "platform/core/bytes.h"
#include "platform/files/dos_names.h"
#include "platform/files/file_numbers.h"

namespace hal::index {
namespace {

struct Entry {
  std::string key;
  int record;
};

// An index entry as stored: key part 1, key part 2, 2-byte record number.
std::string Stored(const Entry& e, int keyWidth, const std::string& key2 = "") {
  std::string r;
  bytes::PutText(r, 0, static_cast<size_t>(keyWidth), e.key);
  r += key2;
  bytes::PutI16(r, r.size(), e.record);
  return r;
}

// A loaded element: key part 1 and the record number.
std::string Element(const Entry& e, int keyWidth) { return Stored(e, keyWidth); }

class LoadIndexListTest : public ::testing::Test {
 protected:
  void SetUp() override {
    char dir[] = "/tmp/hal-indexlist-XXXXXX";
    ASSERT_NE(mkdtemp(dir), nullptr);
    dir_ = dir;
    files::ClearDriveMap();
    files::SetDriveMap('C', dir_);
  }
  void TearDown() override {
    files::CloseEveryFile();
    files::ClearDriveMap();
    std::filesystem::remove_all(dir_);
  }
  // A fresh index file as number 2 with a header and these entries.
  void MakeIndex(const std::vector<Entry>& entries, int keyWidth = 6) {
    files::CloseNumber(2);
    std::filesystem::remove(dir_ + "/ARINDEX.RND");
    files::RecordFile& f =
        files::OpenRecordNumber(2, "C:\\ARINDEX.RND", keyWidth + 2);
    std::string header;
    bytes::PutI16(header, 0, static_cast<int>(entries.size()));
    f.Write(1, header);
    for (size_t i = 0; i < entries.size(); ++i)
      f.Write(static_cast<int64_t>(i) + 2, Stored(entries[i], keyWidth));
  }
  std::string dir_;
};

TEST_F(LoadIndexListTest, DropsDeletedAndRepeatedKeysAndSortsWhenNeeded) {
  const Entry a{"A", 11}, b{"B", 12}, c{"C", 13}, d{"D", 14}, del{"*@*@*@", 99};
  struct Case {
    std::string name;
    std::vector<Entry> stored;
    int count;                  // entries to read
    std::vector<Entry> loaded;  // the list that comes back
  } cases[] = {
      {"unsorted", {c, a, b}, 3, {a, b, c}},
      {"sorted", {a, b, c}, 3, {a, b, c}},
      {"deleted first", {del, del, d}, 3, {d}},
      {"deleted between", {b, del, a, del}, 4, {a, b}},
      {"only deleted", {del, del}, 2, {}},
      {"first read of a repeated key kept", {b, {"A", 21}, {"B", 22}, {"A", 23}}, 4, {{"A", 21}, b}},
      {"repeat of a leading key after deleted ones", {del, c, c, a}, 4, {a, c}},
      {"deleted customer's entry loaded", {{"B", -5}, a}, 2, {a, {"B", -5}}},
      {"only the entries asked for", {c, b, a}, 2, {b, c}},
      {"one entry", {a, b}, 1, {a}},
  };
  for (const Case& t : cases) {
    SCOPED_TRACE(t.name);
    MakeIndex(t.stored);
    std::vector<std::string> list{"element 0", "old"};
    int count = t.count;
    LoadIndexList(6, 0, 2, count, list);
    ASSERT_EQ(count, static_cast<int>(t.loaded.size()));
    EXPECT_EQ(list[0], "element 0");
    if (t.loaded.empty()) {
      EXPECT_EQ(list[1], "");
    }
    for (size_t i = 0; i < t.loaded.size(); ++i)
      EXPECT_EQ(list[i + 1], Element(t.loaded[i], 6)) << "element " << i + 1;
  }
}

TEST_F(LoadIndexListTest, KeyPartTwoIsNotKept) {
  files::RecordFile& f = files::OpenRecordNumber(3, "C:\\INDEX01.RND", 16);
  f.Write(2, Stored({"WIDGET", 7}, 12, "02"));
  f.Write(3, Stored({"BOLT", 8}, 12, "01"));
  std::vector<std::string> list;
  int count = 2;
  LoadIndexList(12, 2, 3, count, list);
  ASSERT_EQ(count, 2);
  EXPECT_EQ(list[1], Element({"BOLT", 8}, 12));
  EXPECT_EQ(list[2], Element({"WIDGET", 7}, 12));
}

TEST_F(LoadIndexListTest, DeletedKeyFollowsTheKeyWidth) {
  EXPECT_EQ(DeletedIndexKey(6), "*@*@*@");
  EXPECT_EQ(DeletedIndexKey(2), "*@");
  EXPECT_EQ(DeletedIndexKey(3), "*@*");
  MakeIndex({{"*@*", 1}, {"ZZZ", 2}, {"*@*", 3}}, 3);
  std::vector<std::string> list;
  int count = 3;
  LoadIndexList(3, 0, 2, count, list);
  ASSERT_EQ(count, 1);
  EXPECT_EQ(list[1], Element({"ZZZ", 2}, 3));
}

TEST_F(LoadIndexListTest, NothingAskedForReadsNothing) {
  MakeIndex({{"A", 1}});
  std::vector<std::string> list{"", "old"};
  int count = 0;
  LoadIndexList(6, 0, 2, count, list);
  EXPECT_EQ(count, 0);
  EXPECT_EQ(list[1], "");
}

}  // namespace
}  // namespace hal::index
