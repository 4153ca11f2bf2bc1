// The GST registration number editor (menu item 9 outside market "U").
#include "lib/input/edit_field.h"
#include "lib/records/customers/gst_registration.h"
#include "platform/screen/screen.h"
#include "programs/utilities/PENO/peno_messages.h"
#include "programs/utilities/PENO/peno_state.h"
#include "programs/utilities/PENO/utilities.h"

namespace hal::peno {

void SetGstRegistrationNumber() {
  screen::PrintAt(24, 10, Text(kEnterGstNumber));
  std::string number = customers::ReadGstRegistrationNumber();
  ExitKeys exitKeys = ExitKeys::kEndInput;
  std::string key;
  EditField(24, 53, 10, true, false, false, Masking::kShown, exitKeys, 10, key, number);
  // Written whatever key ended the field; the file is locked only now.
  customers::WriteGstRegistrationNumber(number);
  screen::PrintAt(24, 1, std::string(79, ' '));
}

}  // namespace hal::peno
