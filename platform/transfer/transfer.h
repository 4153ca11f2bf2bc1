// Program transfer: chaining to the next program with the shared block in
// memory, and starting a program anew without it.
#pragma once

#include <optional>
#include <stdexcept>
#include <string>

namespace hal::transfer {

// Start `programName` (a routine code plus suffix, such as "MENU0702", or a
// suite program such as "HALDOREN") from the directory the programs are
// installed in, handing it `block` (the serialized shared block). Does not
// return. An unknown name raises DosError; a known program that is not
// installed raises ProgramNotInstalled.
[[noreturn]] void Chain(const std::string& programName, const std::string& block);
// The same without the block.
[[noreturn]] void StartAnew(const std::string& programName);

// The block this program was started with, read once (its descriptor is
// closed after reading); nothing when started without one.
std::optional<std::string> ReceiveBlock();

class ProgramNotInstalled : public std::runtime_error {
 public:
  explicit ProgramNotInstalled(const std::string& name)
      : std::runtime_error(name + " is not installed"), program(name) {}
  std::string program;
};

// Tests: instead of starting a program, Chain and StartAnew throw
// TransferRequested, so that a test can see what would have been started.
struct TransferRequested {
  std::string program;
  std::string block;
  bool anew = false;
};
void InterceptForTests(bool intercept);

}  // namespace hal::transfer
