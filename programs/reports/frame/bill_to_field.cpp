#include "programs/reports/frame/bill_to_field.h"

#include <algorithm>

#include "lib/common/shared_common.h"
#include "platform/runtime/string_functions.h"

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

std::string AskFirstBillTo(const ParameterScreen& form, int field, const BillToFieldTexts& texts,
                           const std::string& startWith, BillToRange& range) {
  BillToAnswer answer;
  const std::string key = AskBillTo(form, field, RangeEnd::kFirst, texts, "", 1, 1, "", answer);
  if (key == Common().KeyEsc) return key;
  range.first = answer.code;
  range.firstTyped = answer.typed;
  range.walkStart = answer.walkStartAfter;
  form.ShowAnswer(field, startWith + runtime::RTrim(answer.code) + "'.");
  return key;
}

std::string AskLastBillTo(const ParameterScreen& form, int field, const BillToFieldTexts& texts,
                          const std::string& stopWith, const index::TwoListCounts& counts, BillToRange& range) {
  BillToAnswer answer;
  const std::string start = range.firstTyped ? range.first : "";
  const std::string key = AskBillTo(form, field, RangeEnd::kLast, texts, start, range.walkStart.mainFirst,
                                    range.walkStart.overflowFirst, range.first, answer);
  if (key == Common().KeyEsc) return key;
  range.last = answer.code;
  range.endMain = std::min(answer.mainPosition + 1, counts.sortedCount);
  range.endOverflow = std::min(answer.overflowPosition + 1, counts.overflowCount);
  form.ShowAnswer(field, stopWith + runtime::RTrim(answer.code) + "'.");
  return key;
}

}  // namespace hal::reports
