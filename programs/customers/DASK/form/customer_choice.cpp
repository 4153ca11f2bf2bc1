/*
 * Prepares the shared form for one chosen customer and passes it to the update, delete or add
 * step. For a customer on file the record is loaded and shown before the user chooses; for a new
 * one the bill-to's values are gathered first. Both paths set addAnswer, which the form editor
 * reads to tell an addition from a change.
 */
#include "programs/customers/DASK/form/customer_choice.h"

#include <vector>

#include "lib/windows/option_window.h"
#include "programs/customers/DASK/form/customer_fields.h"
#include "lib/records/customers/customer_index.h"

namespace hal::customers {

namespace {

constexpr int kMsgUpdate = 18, kMsgDelete = 19, kMsgNoChange = 20, kMsgDoYouWish = 21;
constexpr int kChoiceUpdate = 1, kChoiceDelete = 2;

}  // namespace

void WorkOnCustomerOnFile(CustomerForm& form, const CustomerRecord& customer, int recordNumber) {
  form.addAnswer = "";
  form.billToCode = CustomerCode(customer.BillToCode);
  form.shipToCode = CustomerCode(customer.ShipToCode);
  form.recordNumber = recordNumber;
  LoadCustomerFields(customer, form.w);
  // Copied before the form is shown, because showing it fills blank values in form.w with
  // defaults; the copy keeps the values as they were loaded.
  form.loaded = form.w;
  ShowCustomerForm(form);

  int top = 0, left = 0, count = 3, choice = 1;
  std::vector<std::string> options = {"", form.Message(kMsgUpdate), form.Message(kMsgDelete),
                                      form.Message(kMsgNoChange)};
  std::string key;
  OptionWindow(top, left, form.Message(kMsgDoYouWish), count, options, OptionStyle::kNumbered, 0, key,
               choice);
  // The third option, no change, matches neither branch and leaves the record alone.
  if (choice == kChoiceUpdate) {
    UpdateCustomer(form);
  } else if (choice == kChoiceDelete) {
    FindBillTo(form.billToCode);
    DeleteCustomer(form);
  }
}

AddOutcome AddNewCustomer(CustomerForm& form, const std::string& billTo,
                          const std::string& shipTo) {
  form.addAnswer = "Y";
  form.billToCode = CustomerCode(billTo);
  form.shipToCode = CustomerCode(shipTo);
  // Emptied first, so that values of an earlier bill-to do not remain when this one is not found.
  form.billTo = BillToValues{};
  if (form.shipToCode != form.billToCode) {
    const BillToFind bill = FindBillTo(form.billToCode);
    if (bill.customer) KeepBillToValues(form, *bill.customer, bill.place.recordNumber);
  }
  const AddOutcome outcome = AddCustomer(form);
  form.addAnswer = "";
  return outcome;
}

}  // namespace hal::customers
