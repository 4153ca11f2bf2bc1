/*
 * Prints a customer's text fields over the form frame and blanks them again. Both functions take
 * their places from FieldRow and ValueColumn, which follow the session's grid row and split
 * column, so what one prints the other finds again.
 */
#include "programs/customers/dask/customer_view.h"

#include <utility>

#include "lib/common/shared_common.h"
#include "lib/common/texts.h"
#include "lib/screen_io/messages.h"
#include "platform/screen/screen.h"

namespace hal::dask {

namespace {

// The value column starts 4 past the split column; the fax number stands
// beside the telephone number.
constexpr int kFaxColumn = 61;
constexpr int kLastValueColumn = 78;

int ValueColumn(const Session& s) { return s.splitColumn + 4; }
// Form fields 3 to 15 lie on the rows grid row + field - 2; 19 to 23 two rows higher.
int FieldRow(const Session& s, int field) {
  // With gridRow 5, field 3 is on row 6, field 15 on row 18, field 19 on row 20 and field 23 on
  // row 24.
  return field <= 15 ? field + s.gridRow - 2 : field + s.gridRow - 4;
}

}  // namespace

void ShowCustomerOnFile(const Session& session, const customers::CustomerRecord& c) {
  const std::pair<int, const std::string*> texts[] = {
      {3, &c.CustomerName}, {4, &c.AddressLine1},    {5, &c.AddressLine2},
      {6, &c.AddressLine3}, {7, &c.ZipCode},         {8, &c.TelephoneNumber},
      {9, &c.TerritoryCode}, {10, &c.PersonToContact}, {11, &c.SalesrepCode},
      {22, &c.ShipVia},      {23, &c.Comment}};
  const SharedCommon& common = Common();
  screen::Color(common.NormalColour, common.BackColour);
  for (const auto& [field, text] : texts)
    screen::PrintAt(FieldRow(session, field), ValueColumn(session), *text);
  // On the telephone's row; 14 characters from column 61 end at column 74, inside the part
  // ClearCustomerView blanks.
  screen::PrintAt(FieldRow(session, 8), kFaxColumn, FitRight(c.FaxNumber, 14));
  PressSpace("", 24, 0);
}

void ClearCustomerView(const Session& session) {
  ShowTitleCode(session, 1, "");
  ShowTitleCode(session, 2, "");
  const SharedCommon& common = Common();
  screen::Color(common.NormalColour, common.BackColour);
  const int first = ValueColumn(session);
  // Fields 16 and 17 work out to the rows of 14 and 15, which are simply blanked twice; 18 gives
  // the row between 15 and 19.
  for (int field = 3; field <= 23; ++field)
    screen::PrintAt(FieldRow(session, field), first, std::string(kLastValueColumn - first + 1, ' '));
}

}  // namespace hal::dask
