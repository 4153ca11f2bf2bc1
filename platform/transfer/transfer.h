// Program transfer: chaining to the next program with the shared block in
// memory, and starting a program anew without it.
//
// The block travels in an anonymous, sealed memory file that only the
// started program inherits (its descriptor is named in the environment as
// HALDOREN_BLOCK_FD). The receiving program takes it before main runs,
// closes the descriptor and removes the variable, so that nothing it starts
// later (the command shell, scripts, print commands) inherits either. The
// text screen travels with it, as the video memory did across a chain.
#pragma once

#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace hal::transfer {

// Start `programName` (a routine code plus suffix, such as "MENU0702", or a
// suite program such as "HALDOREN") from the directory the programs are
// installed in, handing it `block` (the serialized shared block). Does not
// return. An unknown name raises DosError; a known program that is not
// installed raises ProgramNotInstalled.
[[noreturn]] void Chain(const std::string& programName, const std::string& block);
// The same without the block.
[[noreturn]] void StartAnew(const std::string& programName);
// Started anew with command-line arguments (HALDOREN RUMB).
[[noreturn]] void StartAnew(const std::string& programName, const std::vector<std::string>& args);

// The block this program was started with, read once (its descriptor is
// closed after reading); nothing when started without one. The screen that
// came with it is put back into the video memory on the first call. A block
// whose memory file is not sealed raises BlockRefused on every call: the
// program must not run on it.
std::optional<std::string> ReceiveBlock();

class BlockRefused : public std::runtime_error {
 public:
  explicit BlockRefused(const std::string& why) : std::runtime_error(why) {}
};

// The program names this module starts or is started by: the 22 programs
// of the module and the suite programs around it.
const std::vector<std::string>& KnownPrograms();
bool IsKnownProgram(const std::string& programName);
bool IsInstalled(const std::string& programName);

// The directory the programs are installed in: set here, else the
// environment variable HAL_PROGRAM_DIR, else the running program's own
// directory.
std::string ProgramDirectory();
void SetProgramDirectory(const std::string& directory);  // "" = back to the default

// Called just before the exec (the frame puts the terminal back here).
void SetBeforeTransfer(void (*hook)());

class ProgramNotInstalled : public std::runtime_error {
 public:
  explicit ProgramNotInstalled(const std::string& name)
      : std::runtime_error(name + " is not installed"), program(name) {}
  std::string program;
};

// Tests: instead of starting a program, Chain and StartAnew throw
// TransferRequested, so that a test can see what would have been started.
// Unknown names are still refused; whether the program is installed is
// checked only when a program directory was set with SetProgramDirectory.
struct TransferRequested {
  std::string program;
  std::string block;
  bool anew = false;
  std::vector<std::string> args;
};
void InterceptForTests(bool intercept);

}  // namespace hal::transfer
