// A headless printing run: ports mapped to files in a scratch directory
// (drive C), the screen buffer reset, transfers intercepted, keys scripted.
#pragma once

#include <gtest/gtest.h>
#include <stdlib.h>

#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>

#include "lib/common/shared_common.h"
#include "platform/files/dos_names.h"
#include "platform/files/file_numbers.h"
#include "platform/keyboard/keyboard.h"
#include "platform/printer/port_targets.h"
#include "platform/printer/print_channel.h"
#include "platform/screen/screen.h"
#include "platform/transfer/transfer.h"

namespace hal::printing {

// The maps, the channel, the screen and the shared block outlive a single test, so SetUp puts each
// back to a known state and TearDown releases what a test left behind.
class PrintingTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // mkdtemp writes the final name over the X characters, so this must be a writable array.
    char dir[] = "/tmp/printing-XXXXXX";
    ASSERT_NE(mkdtemp(dir), nullptr);
    dir_ = dir;
    files::ClearDriveMap();
    files::SetDriveMap('C', dir_);
    printer::ClearPortTargets();
    for (const char* port : {"LPT1", "LPT2", "LPT3", "LPT4", "COM1", "COM2", "COM3", "COM4"})
      printer::SetPortTarget(port, *printer::ParsePortTarget(std::string("file ") + dir_ + "/" + port));
    Common() = SharedCommon{};
    Common().Today = "940105";
    screen::Reset();
    keyboard::SetKeySource(nullptr);
    keyboard::ScriptKeys({});
    transfer::InterceptForTests(true);
  }
  void TearDown() override {
    // The channel and files are let go before their directory is removed.
    printer::AbandonChannel();
    files::CloseEveryFile();
    printer::ClearPortTargets();
    files::ClearDriveMap();
    transfer::InterceptForTests(false);
    std::system(("rm -rf " + dir_).c_str());
  }
  // A missing file reads as empty text, just like an empty one; Exists tells them apart.
  std::string Read(const std::string& name) const {
    std::ifstream in(dir_ + "/" + name, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
  }
  bool Exists(const std::string& name) const { return std::ifstream(dir_ + "/" + name).good(); }
  // What `op` writes on the report channel open on LPT1.
  template <class F>
  std::string ReportBytes(F op) {
    printer::OpenPortChannel("LPT1:");
    op();
    // The file is read only after the close, and then removed so that a second call in the same
    // test sees its own bytes alone.
    printer::CloseChannel();
    std::string got = Read("LPT1");
    std::remove((dir_ + "/LPT1").c_str());
    return got;
  }
  void Write(const std::string& name, const std::string& text) const {
    std::ofstream(dir_ + "/" + name, std::ios::binary) << text;
  }
  // The form's entry of FormPrinters.
  static void StoreForm(int form, int printer, int port) {
    // Writes the bytes directly, low byte first, without SetFormPrinter. Form 2 with printer 5 and
    // port 1 fills bytes 4 to 7 with 5, 0, 1, 0. The string must already reach that far.
    std::string& fp = Common().FormPrinters;
    size_t off = static_cast<size_t>(form - 1) * 4;
    fp[off] = static_cast<char>(printer & 0xFF);
    fp[off + 1] = static_cast<char>((printer >> 8) & 0xFF);
    fp[off + 2] = static_cast<char>(port & 0xFF);
    fp[off + 3] = static_cast<char>((port >> 8) & 0xFF);
  }
  std::string dir_;
};

}  // namespace hal::printing
