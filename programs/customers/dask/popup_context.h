// The pop-up context that the phone-call log and the memo editor read
// while DASK shows a customer on file: "@AR", the customer code (6), "@",
// the default representative (3), "@04@" (the customer file's number) and
// the record number right-aligned in 5; 22 characters.
#pragma once

#include <string>

namespace hal::dask {

std::string PopupContextFor(const std::string& customerCode, const std::string& salesrep,
                            int recordNumber);

}  // namespace hal::dask
