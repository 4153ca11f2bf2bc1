// The customer form: one customer on the full screen, edited field by field.
// Its layout, widths, input options, display formats, defaults and help
// texts come from the catalogue sections DFBG and DFPM; a few fields have
// rules of their own (table lookups, the tax rates that are skipped, the fax
// number beside the telephone, the currency letter).
//
// The customer's values live in working values, one per field of the
// customer record named as the customer layout's field table names it, in
// stored form: texts as stored, integers as their 2 or 4 bytes, reals as
// their 4 or 8 bytes. Form fields 1 to 23 each edit one of them (in the
// order of the catalogue's field lines), and the fax number beside the
// telephone is one more; the others carry the record's remaining fields
// (customer_fields.h).
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "lib/catalogue/catalogue.h"
#include "lib/records/customers/customer_record.h"

namespace hal::customers {

inline constexpr int kFormFieldCount = 23;
inline constexpr int kFirstEditedField = 3;
inline constexpr std::string_view kFaxValue = "FaxNumber";
inline constexpr int kFaxColumn = 61;
inline constexpr int kFaxWidth = 14;

// The customer record field that form field `i` (1 to kFormFieldCount)
// edits; any other number is a programming error (std::logic_error).
std::string_view FormFieldName(int i);

class WorkingValues {
 public:
  // A field of the customer layout by its name; a name the layout does not
  // have is a programming error (std::logic_error).
  std::string& operator[](std::string_view field) { return values_[Index(field)]; }
  const std::string& operator[](std::string_view field) const { return values_[Index(field)]; }
  // The value that form field `i` edits.
  std::string& Form(int i) { return (*this)[FormFieldName(i)]; }
  const std::string& Form(int i) const { return (*this)[FormFieldName(i)]; }

 private:
  static size_t Index(std::string_view field);
  std::array<std::string, kCustomerFieldCount> values_{};
};

// The form as laid out from the catalogue: the field lines carry the rows
// and columns of the screen (the catalogue's own row and column items are
// replaced), the defaults as the editor last set them.
struct CustomerFormLayout {
  int gridRow = 2;
  int splitColumn = 38;
  std::vector<std::string> titles;  // 1..3, element 0 unused
  std::vector<std::string> labels;  // 1..19, element 0 unused
  std::vector<catalogue::FieldLine> fields;  // 1..23, element 0 unused
  int faxRow = 0;
  int faxColumn = kFaxColumn;
};

// Reads DFBG and DFPM and lays the fields out on the screen.
CustomerFormLayout LoadCustomerFormLayout(const catalogue::Catalogue& catalogue);

// The code tables as the program loaded them, each indexed from 1:
// terms and types "n " + 12-character description, representatives the
// 3-character code + 25-character name, sorted by code.
struct CustomerCodeTables {
  std::vector<std::string> terms{""};
  std::vector<std::string> types{""};
  std::vector<std::string> salesreps{""};
  int TermCount() const { return static_cast<int>(terms.size()) - 1; }
  int TypeCount() const { return static_cast<int>(types.size()) - 1; }
  int SalesrepCount() const { return static_cast<int>(salesreps.size()) - 1; }
  // The first code of the sorted representatives table ("" when empty).
  std::string FirstSalesrep() const;
};

// The values of form fields 9 to 23 of the bill-to last found, which a new
// ship-to starts from, and the bill-to's record number.
struct BillToValues {
  std::array<std::string, 15> values{};  // form fields 9 .. 23
  int recordNumber = 0;
};

// One customer maintenance session: the layout and tables loaded at
// start-up, the texts, and the customer being worked on.
struct CustomerForm {
  CustomerFormLayout layout;
  CustomerCodeTables tables;
  std::vector<std::string> messages;      // MESS: message i is element i - 1
  std::vector<std::string> formMessages;  // DFMS: message i is element i - 1
  int billToTitleColumn = 0;  // where the codes go in the title bar (DrawSplitGrid)
  int shipToTitleColumn = 0;
  bool deletionLog = false;   // ARDELETE is written (SYSPARAM record 200)

  WorkingValues w{};
  std::string addAnswer;      // "Y" while a customer not on file is being added
  std::string billToCode;     // 6 characters
  std::string shipToCode;     // 6 characters; equal to billToCode for a bill-to
  int recordNumber = 0;       // the record the working values were loaded from
  // The working values as they were loaded for an update: a field the user
  // leaves as it was takes at the save what another station wrote there
  // meanwhile (a tax-rate change, say). Empty: every field is written.
  std::optional<WorkingValues> loaded;
  BillToValues billTo;

  // Message i of MESS and of DFMS ("" when the catalogue has fewer).
  std::string Message(int i) const;
  std::string FormMessage(int i) const;
};

// Keeps the bill-to's values for new ship-tos (called after FindBillTo
// found the bill-to at `recordNumber`).
void KeepBillToValues(CustomerForm& form, const CustomerRecord& billTo, int recordNumber);

// Edits fields 3 to 23 and the fax of the working values. Returns whether
// the user gave up.
bool CustomerFormEditor(CustomerForm& form);

// Checks `value` just typed for `field`; may rewrite it (tax status words,
// rounded rates). Returns whether it is valid.
bool ValidateCustomerField(const CustomerForm& form, int field, std::string& value);

// Shows one field's working value in its display form, then its meaning.
void ShowFieldValue(const CustomerForm& form, int field);
// Shows the text that belongs to a coded field (representative, type,
// term, no credit limit, tax statuses, statement, currency, delivery).
void ShowCodeMeaning(const CustomerForm& form, int field);
// The bill-to and ship-to codes in the title bar, fields 3 to 23 and the fax.
void ShowCustomerForm(CustomerForm& form);
// Blanks the title-bar codes, fields 3 to 23 with their meanings and the
// fax, and empties the values of form fields 3 to 23.
void ClearCustomerForm(CustomerForm& form);

// A blank working value takes the field's default, converted by its type.
void ApplyFieldDefault(CustomerForm& form, int field);

}  // namespace hal::customers
