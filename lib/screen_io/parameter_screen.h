// The framed full screen of a report's or utility's parameters: a title in
// the top frame line and a column of questions, each followed by "?" and
// the column where its answer is typed.
#pragma once

#include <string>
#include <vector>

namespace hal {

inline constexpr int kSpecScreenMaxRows = 19;
inline constexpr int kSpecScreenMaxTitle = 74;

// Clears the screen and draws the double frame on rows 1-22 with `title`
// ending in column 76 of row 1 and prompt i (prompts[i - 1], i = 1 to rows)
// on row i + 2 from column 5. For each non-empty prompt answerColumns[i - 1]
// becomes 7 + its length; elements of empty prompts keep their value
// (answerColumns is grown to `rows` elements, new ones 0). Prompts missing
// from the vector count as empty. A title longer than 74 characters is cut
// to 74 and rows above 19 are taken as 19, so that the frame always fits.
// Rows 23-25 stay free.
void DrawSpecScreen(const std::string& title, int rows, const std::vector<std::string>& prompts,
                    std::vector<int>& answerColumns);

// The field a parameter screen's input loop goes to after field `field`
// (0 to fields - 1) ended with `key`: Enter ("") the next one, which is
// `fields` past the last; KeyUp the previous one, not before the first;
// KeyDown the next one, not past the last; KeyHome the first; KeyEnd the
// last; any other key the same field. Escape is the caller's.
int NextSpecField(int field, const std::string& key, int fields);

}  // namespace hal
