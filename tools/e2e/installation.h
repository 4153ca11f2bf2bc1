// An installation for an end-to-end run: a scratch directory holding the
// programs to run (links to the built ones in bin/), a data drive C: with
// the data directory \DATA, and a HALDOREN settings file for a level-9
// user on 970615. Removed again at the end of the test.
#pragma once

#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <map>
#include <sstream>
#include <string>

#include "tools/e2e/tmux_session.h"

namespace hal::e2e {

// A code table file holding one row: the header's count 1, then the row,
// each padded with blanks to the record length.
inline std::string TableFile(int recordLength, const std::string& row) {
  std::string file(static_cast<size_t>(recordLength), ' ');
  file[0] = 1;
  file[1] = 0;
  std::string r = row;
  r.resize(static_cast<size_t>(recordLength), ' ');
  return file + r;
}

class Installation {
 public:
  // `programs` are linked into bin/; `extraSettings` are more settings
  // lines ("Name = value\n" each).
  Installation(std::initializer_list<const char*> programs, const std::string& extraSettings = "") {
    char tmpl[] = "/tmp/hal-e2e-XXXXXX";
    dir_ = mkdtemp(tmpl);
    std::filesystem::create_directories(dir_ / "bin");
    std::filesystem::create_directories(data());
    for (const char* program : programs)
      std::filesystem::create_symlink(std::filesystem::path(HAL_PROGRAM_DIR) / program, dir_ / "bin" / program);
    std::ofstream(dir_ / "haldoren.ini") << "DriveC = " << (dir_ / "drive").string() << "\n"
                                         << "DataDrive = C\nDataPath = \\DATA\n"
                                         << "UserCode = TESTER\nUserLevel = 9\nToday = 970615\n"
                                         << extraSettings;
  }
  ~Installation() {
    std::error_code ignored;
    std::filesystem::remove_all(dir_, ignored);
  }
  Installation(const Installation&) = delete;
  Installation& operator=(const Installation&) = delete;

  // A path inside the installation ("bin/HALDOREN", "haldoren.ini", "").
  std::string path(const char* p) const { return (dir_ / p).string(); }
  std::filesystem::path dir() const { return dir_; }
  std::filesystem::path data() const { return dir_ / "drive" / "DATA"; }

  // The command that starts HALDOREN on this installation's settings, and
  // the environment it runs in: programs from bin/, arrivals recorded in
  // record.txt.
  std::string HaldorenCommand() const {
    return ShellQuote(path("bin/HALDOREN")) + " --settings " + ShellQuote(path("haldoren.ini"));
  }
  std::map<std::string, std::string> Environment() const {
    return {{"HAL_PROGRAM_DIR", path("bin")}, {"HALDOREN_RECORD", path("record.txt")}};
  }

  // One term, one customer type and one salesrep: the code tables DASK
  // needs before it shows a customer.
  void PutCodeTablesForDask() const {
    Put("ARTERM.RND", TableFile(22, "Net 30 days"));
    Put("ARTYPE.RND", TableFile(42, "Retail"));
    Put("ARSALREP.RND", TableFile(64, "HOUHouse account"));
  }

  // A data file's bytes.
  void Put(const std::string& name, const std::string& bytes) const {
    std::ofstream(data() / name, std::ios::binary) << bytes;
  }
  std::string Data(const std::string& name) const { return ReadFile(data() / name); }

  static std::string ReadFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
  }

 private:
  std::filesystem::path dir_;
};


}  // namespace hal::e2e
