#include "lib/sorting/file_heap_sort.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <random>
#include <vector>

#include "platform/files/dos_names.h"
#include "platform/files/file_numbers.h"

namespace hal::sorting {
namespace {

constexpr int kFile = 7;
constexpr int kRecLen = 10;
constexpr int kKeyStart = 3;  // key bytes 3 to 5
constexpr int kKeyLen = 3;

std::string KeyOf(const std::string& record) { return record.substr(kKeyStart - 1, kKeyLen); }

class FileHeapSortTest : public ::testing::Test {
 protected:
  void SetUp() override {
    char dir[] = "/tmp/hal-filesort-XXXXXX";
    ASSERT_NE(mkdtemp(dir), nullptr);
    dir_ = dir;
    files::ClearDriveMap();
    files::SetDriveMap('C', dir_);
    files::OpenRecordNumber(kFile, "C:\\SORTWORK.RND", kRecLen);
  }
  void TearDown() override {
    files::CloseEveryFile();
    files::ClearDriveMap();
    std::filesystem::remove_all(dir_);
  }
  files::RecordFile& File() { return files::RecordNumber(kFile); }
  void WriteAll(const std::vector<std::string>& records) {
    for (size_t i = 0; i < records.size(); ++i) File().Write(static_cast<int64_t>(i) + 1, records[i]);
  }
  std::vector<std::string> ReadAll(size_t n) {
    std::vector<std::string> out;
    for (size_t i = 1; i <= n; ++i) out.push_back(File().Read(static_cast<int64_t>(i)));
    return out;
  }
  std::string dir_;
};

// A record whose bytes outside the key are random, so that they would show
// if they took part in the order; the last two bytes number the record.
std::string MakeRecord(std::mt19937& random, std::string key, int serial) {
  std::string r(kRecLen, '\0');
  for (char& c : r) c = static_cast<char>(random() & 0xFF);
  r.replace(kKeyStart - 1, kKeyLen, key);
  r[8] = static_cast<char>(serial & 0xFF);
  r[9] = static_cast<char>(serial >> 8);
  return r;
}

TEST_F(FileHeapSortTest, SortsOnTheKeyBytesWithEveryRecordKeptOnce) {
  enum class Keys { Random, FewDistinct, AllEqual, Ascending, Descending };
  struct Case {
    int count;
    Keys keys;
    bool header;
  } cases[] = {
      {0, Keys::Random, false},      {1, Keys::Random, false},     {2, Keys::Descending, false},
      {2, Keys::Ascending, true},    {3, Keys::Random, false},     {8, Keys::FewDistinct, true},
      {9, Keys::Random, true},       {64, Keys::Ascending, false}, {65, Keys::Descending, true},
      {100, Keys::AllEqual, false},  {257, Keys::FewDistinct, false},
      {2999, Keys::Random, true},    {3000, Keys::FewDistinct, false},
  };
  std::mt19937 random(2026);
  for (const Case& c : cases) {
    SCOPED_TRACE("count " + std::to_string(c.count) + (c.header ? " with header" : ""));
    std::vector<std::string> data;
    for (int i = 0; i < c.count; ++i) {
      std::string key(kKeyLen, '\0');
      for (char& k : key) k = static_cast<char>(random() & 0xFF);
      if (c.keys == Keys::FewDistinct) key = std::string(kKeyLen, static_cast<char>('A' + random() % 3));
      if (c.keys == Keys::AllEqual) key = "KEY";
      if (c.keys == Keys::Ascending || c.keys == Keys::Descending) {
        int v = c.keys == Keys::Ascending ? i : c.count - i;
        key = std::string{static_cast<char>('0' + v / 100), static_cast<char>('0' + v / 10 % 10),
                          static_cast<char>('0' + v % 10)};
      }
      data.push_back(MakeRecord(random, key, i));
    }
    const std::string header = c.header ? MakeRecord(random, "\xFF\xFF\xFF", 0xFFFF) : "";
    const std::string after = MakeRecord(random, std::string(kKeyLen, '\0'), 0xEEEE);
    std::vector<std::string> file;
    if (c.header) file.push_back(header);
    file.insert(file.end(), data.begin(), data.end());
    file.push_back(after);  // one record beyond the range, never touched
    WriteAll(file);

    int fileNo = c.header ? -kFile : kFile;
    FileHeapSort(kKeyStart, kKeyLen, c.count, fileNo, kRecLen);
    EXPECT_EQ(fileNo, kFile);

    std::vector<std::string> got = ReadAll(file.size());
    if (c.header) {
      EXPECT_EQ(got.front(), header) << "header record changed";
      got.erase(got.begin());
    }
    EXPECT_EQ(got.back(), after) << "record after the range changed";
    got.pop_back();

    std::vector<std::string> expected = data;
    std::stable_sort(expected.begin(), expected.end(),
                     [](const std::string& a, const std::string& b) { return KeyOf(a) < KeyOf(b); });
    std::vector<std::string> gotKeys, expectedKeys;
    for (auto& r : got) gotKeys.push_back(KeyOf(r));
    for (auto& r : expected) expectedKeys.push_back(KeyOf(r));
    EXPECT_EQ(gotKeys, expectedKeys) << "not in key order";

    std::sort(got.begin(), got.end());
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(got, expected) << "a record was lost or duplicated";
  }
}

TEST_F(FileHeapSortTest, FileNumberZeroDoesNothing) {
  WriteAll({"xxZZZxxxxx", "xxAAAxxxxx"});
  int fileNo = 0;
  FileHeapSort(kKeyStart, kKeyLen, 2, fileNo, kRecLen);
  EXPECT_EQ(fileNo, 0);
  EXPECT_EQ(ReadAll(2), (std::vector<std::string>{"xxZZZxxxxx", "xxAAAxxxxx"}));
}

TEST_F(FileHeapSortTest, HeaderFormOfFiveRecordsLeavesRecordOneAlone) {
  WriteAll({"HDR00000xx", "xxEEE00005", "xxBBB00002", "xxDDD00004", "xxAAA00001", "xxCCC00003"});
  int fileNo = -kFile;
  FileHeapSort(kKeyStart, kKeyLen, 5, fileNo, kRecLen);
  EXPECT_EQ(fileNo, kFile);
  EXPECT_EQ(ReadAll(6), (std::vector<std::string>{"HDR00000xx", "xxAAA00001", "xxBBB00002",
                                                  "xxCCC00003", "xxDDD00004", "xxEEE00005"}));
}

}  // namespace
}  // namespace hal::sorting
