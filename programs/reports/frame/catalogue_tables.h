// The catalogue tables of a report program, read at start-up from the
// sections its frame values name: messages, heading fragments, the prompt
// rows of the parameter screen, the field-to-row table, the tab stops and
// the month names. Every accessor is 1-based, as the rows are numbered in
// the catalogue; a number outside a table gives "" (or 0).
#pragma once

#include <map>
#include <string>
#include <vector>

#include "lib/catalogue/catalogue.h"
#include "programs/reports/frame/frame_values.h"

namespace hal::reports {

struct CatalogueTables {
  std::vector<std::string> messages;   // MESS: message i
  std::vector<std::string> headings;   // HEAD: fragment i (two lines joined where the row says)
  std::vector<std::string> prompts;    // DSPC: prompt rows, "" for each row a "+" adds
  std::vector<int> fieldRows;          // DLOC: the prompt row of field i
  std::map<std::string, std::vector<int>> tabStops;  // DTAB, DTB1 ...: print columns
  std::vector<std::string> monthNames;  // DMTH: row by row

  const std::string& Message(int i) const;
  const std::string& Heading(int i) const;
  const std::string& Prompt(int row) const;
  int FieldRow(int field) const;
  // Tab stop i of `section` ("DTAB" by default).
  int TabStop(int i, const std::string& section = "DTAB") const;
  const std::string& MonthName(int month) const;
  int PromptRows() const { return static_cast<int>(prompts.size()); }
};

// Reads the tables of the sections among `values.sections`. A missing
// section stops with the catalogue's own error, naming the program file
// and the section.
CatalogueTables LoadCatalogueTables(const catalogue::Catalogue& catalogue, const ReportFrameValues& values);

}  // namespace hal::reports
