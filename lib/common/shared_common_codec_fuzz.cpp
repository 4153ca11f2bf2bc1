// libFuzzer target for the shared block decoder: any bytes either decode to
// a block that encodes back to the same bytes, or are refused as a damaged
// block; nothing else may happen.
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "lib/common/shared_common_codec.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string_view bytes(reinterpret_cast<const char*>(data), size);
  try {
    hal::SharedCommon block = hal::DecodeSharedCommon(bytes);
    if (hal::EncodeSharedCommon(block) != bytes) std::abort();
  } catch (const hal::BadSharedBlock&) {
  }
  return 0;
}
