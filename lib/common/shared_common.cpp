/*
 * Holds the running program's one settings block, created with its defaults on first use.
 */
#include "lib/common/shared_common.h"

namespace hal {

SharedCommon& Common() {
  static SharedCommon block;
  return block;
}

}  // namespace hal
