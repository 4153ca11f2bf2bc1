#include "programs/reports/frame/bill_to_field.h"

namespace hal::reports {

std::string AskBillTo(const ParameterScreen& form, int field, RangeEnd end, const BillToFieldTexts& texts,
                      const std::string& start, int mainFirst, int overflowFirst, const std::string& notBelow,
                      BillToAnswer& answer) {
  lookup::BillToCodeField f;
  f.row = form.ScreenRow(field);
  f.column = form.AnswerColumn(field);
  f.end = end;
  f.help = texts.help;
  f.headings = {texts.shipHeading, texts.nameHeading, texts.billHeading, texts.prompt};
  f.refusal = texts.refusal;
  f.walkStart = {mainFirst, overflowFirst};
  f.notBelow = notBelow;
  return lookup::AskBillToCode(f, start, answer);
}

}  // namespace hal::reports
