// DASK's messages: the numbers of the lines of its catalogue section MESS.
#pragma once

#include <string>
#include <vector>

namespace hal::dask {

enum Message : int {
  kTermsMissing = 1,
  kTypesMissing = 2,
  kSalesrepsMissing = 3,
  kCashCustomerName = 4,
  kHouseCustomerName = 5,
  kCashSetUp = 6,
  kAskRegistrationNumber = 7,
  kEnterBillToCode = 8,
  kHeadingShip = 9,
  kHeadingName = 10,
  kHeadingBill = 11,
  kPromptBillTo = 12,
  kPromptShipTo = 13,
  kAddBillTo = 14,
  kAddShipTo = 15,
  kEnterShipToCode = 16,
  kShipToOfAnotherBillTo = 17,
  kUpdateCustomer = 18,
  kDeleteCustomer = 19,
  kNoChange = 20,
  kDoYouWishTo = 21,
  kNotABillTo = 22,
  kLeaving = 23,
  kShufflingIndices = 30,
  kCustomerFileFull = 50,
  kIndexMissingOrDamaged = 51,
};

// The messages as loaded, message i at element i - 1.
class Messages {
 public:
  Messages() = default;
  explicit Messages(std::vector<std::string> texts) : texts_(std::move(texts)) {}
  // Message `number`; "" for a number the catalogue does not hold.
  const std::string& operator()(int number) const {
    static const std::string none;
    return number >= 1 && number <= static_cast<int>(texts_.size())
               ? texts_[static_cast<size_t>(number - 1)]
               : none;
  }

 private:
  std::vector<std::string> texts_;
};

}  // namespace hal::dask
