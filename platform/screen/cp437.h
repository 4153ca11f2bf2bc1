// Code page 437, the PC's character set, as a terminal shows it: our own
// table of the 256 glyphs (0x01-0x1F are the PC's symbols such as the
// smiley and the card suits, not control codes), the way back from Unicode
// for typed characters, and the stand-ins for a terminal without UTF-8.
#pragma once

#include <cstdint>
#include <optional>

namespace hal::screen {

// The glyph of a character byte. 0x00 and 0xFF show as blanks.
char32_t Cp437ToUnicode(uint8_t ch);
// The character byte of a glyph, when code page 437 has it.
std::optional<uint8_t> UnicodeToCp437(char32_t glyph);
// For a terminal without UTF-8: the VT100 alternate-character-set letter of
// a line, block or symbol character (as curses' ACS table is indexed:
// 'q' horizontal line, 'x' vertical line, 'l' top-left corner ...), 0 when
// the character has none. Double lines fall back to single ones.
char AcsLetter(uint8_t ch);
// For a terminal without UTF-8: a plain ASCII stand-in ('e' for an e with an
// accent, '?' when there is nothing close).
char AsciiFallback(uint8_t ch);

}  // namespace hal::screen
