/*
 * Joins fixed-width parts, so later fields keep their places: "CASH", "HOU" and 2 give "@ARCASH
 * @HOU@04@    2".
 */
#include "programs/customers/dask/popup_context.h"

#include "lib/common/texts.h"

namespace hal::dask {

std::string PopupContextFor(const std::string& customerCode, const std::string& salesrep,
                            int recordNumber) {
  return "@AR" + Fit(customerCode, 6) + "@" + Fit(salesrep, 3) + "@04@" +
         FitRight(std::to_string(recordNumber), 5);
}

}  // namespace hal::dask
