// Saving a new or changed call of the phone log. Everything is read again
// under the locks of the customer file, ARPHONE and ARPHMEMO (taken in this
// order, released in reverse): the customer record, the counts, the last
// call of the customer's chain and the changed call as it is on disk, so
// that what other workstations wrote meanwhile is kept. Of the customer
// record only PhoneChainHead is changed.
#pragma once

#include <string>
#include <vector>

#include "lib/records/phone/phone_files.h"
#include "lib/records/phone/phone_records.h"
#include "programs/customers/DASK/popups/popup_context_fields.h"

namespace hal::popups {

enum class SaveResult {
  kSaved,
  kCustomerChanged,  // the record is no longer the context's customer (or the call is not theirs)
  kCallFileFull,     // the new call would pass record 32767 of ARPHONE
  kNoteFileFull,     // a new note line would pass record 32767 of ARPHMEMO
};

// The message for a refused save.
std::string SaveRefusal(SaveResult result);

// `call`: the call as edited, with its ARPHONE record (0 for a new call).
// `notes`: its note lines in order, blank lines already left out.
// `files` has ARPHMEMO open; ARPHONE is opened here.
SaveResult SavePhoneCall(PhoneFiles& files, const PhoneContext& context,
                         const PhoneWorkRecord& call, const std::vector<std::string>& notes);

}  // namespace hal::popups
