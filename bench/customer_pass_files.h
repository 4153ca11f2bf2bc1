// The files of the benchmarks that pass over every customer: ARINDEX with
// `count` codes in its main list and ARCUSTS with their customers, made in
// the benchmark's scratch directory on drive C and written afresh before
// each pass; and the raw pass the programs' passes are measured beside,
// which reads every index entry once and reads and writes every customer
// record under the whole-file lock.
#pragma once

#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "bench/scratch_directory.h"
#include "lib/common/shared_common.h"
#include "lib/records/customers/customer_files.h"
#include "lib/records/customers/customer_files_fixture.h"
#include "platform/core/bytes.h"
#include "platform/files/dos_names.h"
#include "platform/files/file_numbers.h"

namespace hal::bench {

inline std::string PassCode(int i) { return "C" + std::to_string(10000 + i); }

struct CustomerPassFiles {
  std::string dir, index, customers;
  CustomerPassFiles(int count, const std::function<void(customers::CustomerRecord&)>& fill) {
    dir = ScratchDirectory();
    files::ClearDriveMap();
    files::SetDriveMap('C', dir);
    files::SetCurrentDrive('C');
    Common().DataDrive = "C";
    Common().WaitSeconds = 60;
    std::vector<customers::testing::Entry> main;
    customers = customers::CustomerFileHeader::Fresh(count, count, "").Encode();
    for (int i = 0; i < count; ++i) {
      main.push_back({PassCode(i), 2 + i});
      customers::CustomerRecord c = customers::testing::Customer(PassCode(i));
      fill(c);
      customers += c.Encode();
    }
    index = customers::testing::IndexBytes({}, main);
  }
  void Reset() const {
    files::CloseEveryFile();
    std::ofstream(dir + "/ARINDEX.RND", std::ios::binary | std::ios::trunc) << index;
    std::ofstream(dir + "/ARCUSTS.RND", std::ios::binary | std::ios::trunc) << customers;
    customers::OpenCustomerIndex();
    customers::OpenCustomerFile();
  }
};

// The raw pass: `change` patches each record's bytes before the write.
inline void RawCustomerPass(int count, const std::function<void(std::string&)>& change) {
  files::RecordFile& index = files::RecordNumber(customers::kCustomerIndexFile);
  files::RecordFile& file = files::RecordNumber(customers::kCustomerFile);
  file.Lock();
  for (int e = 0; e < count; ++e) {
    const std::string entry = index.Read(202 + e);
    const int record = bytes::GetI16(entry, 6);
    std::string bytes = file.Read(record);
    change(bytes);
    file.Write(record, bytes);
  }
  file.Unlock();
}

}  // namespace hal::bench
