// The invoice number grid (menu item 2 and every start by WAMI): the next
// invoice numbers of ARINVNUM by division and profit centre, two pages of
// 17 rows, with ARINVNUM locked for the whole edit.
#pragma once

#include "programs/utilities/PENO/invoice_number_table.h"

namespace hal::peno {

// Shows the five cells of a row at their fields' columns on `screenRow`.
void ShowInvoiceNumberRow(const GridCells& cells, int screenRow);

// Edits cell `field` (1 to 5) of the row on `screenRow`: the pick lists of
// the DV and PC cells fill the name cells; the Number cell's text is given
// back in `input`. Returns the key that ended it ("" for Enter).
std::string EditInvoiceNumberCell(int field, int screenRow, GridCells& cells, std::string& input);

// Writes the table to the open, locked ARINVNUM.
void SaveInvoiceNumbers(const InvoiceTable& table);

}  // namespace hal::peno
