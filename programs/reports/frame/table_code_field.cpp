/*
 * Asks for a code from an in-memory list and turns the answer into a filter. AskTableCode repeats
 * the lookup until it gets Esc, a blank or a known entry, and reports the entry's place;
 * AskCodeFilter splits that entry into code and name and shows the confirmation. Place 0 stands
 * for all in both.
 */
#include "programs/reports/frame/table_code_field.h"

#include <algorithm>

#include "lib/common/shared_common.h"
#include "lib/input/array_lookup_field.h"
#include "platform/runtime/string_functions.h"
#include "platform/screen/screen.h"

namespace hal::reports {

namespace {

constexpr int kBoxRow = 23;

}  // namespace

std::optional<std::string> AskTableCode(const ParameterScreen& form, int field, const TableCodeField& spec,
                                        TableCodeAnswer& answer) {
  const std::vector<std::string>& list = *spec.list;
  // Element 0 is not an entry, so {""} gives 0 and two elements give 1; either count serves
  // directly as the place.
  const int count = static_cast<int>(list.size()) - 1;
  if (count <= 1) {
    answer.place = count;
    return std::nullopt;
  }
  ParameterScreen::ShowHelp(spec.help);
  for (;;) {
    // Drawn on each pass because the box is wiped after every lookup, brackets included.
    screen::PrintAt(kBoxRow, spec.boxColumn, "[" + std::string(static_cast<size_t>(spec.boxInside), ' ') + "]");
    bool found = false;
    float position = 0;
    std::string key;
    std::string text;
    ArrayLookupField(list, count, kBoxRow, spec.boxColumn + 1, form.ScreenRow(field), form.AnswerColumn(field),
                     spec.codeWidth, spec.codeWidth, true, false, true, found, position, key, text);
    screen::PrintAt(kBoxRow, spec.boxColumn, std::string(static_cast<size_t>(spec.boxInside + 2), ' '));
    if (key == Common().KeyEsc) return key;
    if (runtime::IsBlank(text)) {
      answer.place = 0;
      return key;
    }
    if (found && position >= 1) {
      answer.place = static_cast<int>(position);
      return key;
    }
    screen::Beep();
  }
}

std::optional<std::string> AskCodeFilter(const ParameterScreen& form, int field, const TableCodeField& spec,
                                         const CodeFilterTexts& texts, CodeFilter& filter) {
  TableCodeAnswer answer;
  const std::optional<std::string> key = AskTableCode(form, field, spec, answer);
  // Tested before the place: after Esc it is still 0 and would otherwise be taken as all.
  if (key && *key == Common().KeyEsc) return key;
  if (answer.place == 0) {
    filter = {"><", ""};
    form.ShowAnswer(field, texts.all);
    return key;
  }
  const std::string& entry = (*spec.list)[static_cast<size_t>(answer.place)];
  const size_t width = static_cast<size_t>(spec.codeWidth);
  // The min keeps substr from throwing on an entry shorter than the code. With width 2, "1 Retail"
  // splits into "1 " and "Retail".
  const std::string name = entry.substr(std::min(width, entry.size()));
  filter.code = runtime::Fit(entry.substr(0, width), spec.codeWidth);
  filter.name = texts.trim == NameTrim::kBoth ? runtime::Trim(name) : runtime::RTrim(name);
  form.ShowAnswer(field, texts.one + filter.name + "'.");
  return key;
}

}  // namespace hal::reports
