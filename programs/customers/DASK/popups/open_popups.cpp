/*
 * Gives all callers one shared set of flags, built on first use.
 */
#include "programs/customers/DASK/popups/open_popups.h"

namespace hal::popups {

OpenPopups& Popups() {
  static OpenPopups popups;
  return popups;
}

}  // namespace hal::popups
