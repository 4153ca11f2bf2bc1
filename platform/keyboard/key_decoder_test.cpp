/*
 * Feeds raw terminal bytes to KeyDecoder and compares the keys that come out with the texts of
 * keycodes.h. Most checks go through DecodeAll, which calls Decode until the bytes are used up and
 * leaves out results without a key. The checks about waiting call Decode directly, because there
 * the `used` count and the `complete` flag are what matters. Each test that decodes builds its own
 * decoder, so a sequence added in one test does not reach another.
 */
#include "platform/keyboard/key_decoder.h"

#include <gtest/gtest.h>

#include "platform/keyboard/keycodes.h"

namespace hal::keyboard {
namespace {

using keys::Ext;

// Every key in the bytes, decoding as a terminal reader does: an unfinished
// sequence at the end is resolved as if no more bytes came.
std::vector<std::string> DecodeAll(const KeyDecoder& decoder, std::string_view bytes) {
  std::vector<std::string> out;
  while (!bytes.empty()) {
    auto r = decoder.Decode(bytes, false);
    // Nothing used means that a longer sequence may follow; as no more bytes will come here, the
    // second call settles it. For "\x1B[" that gives Esc, and the next round reads "[" as a plain
    // character.
    if (r.used == 0) r = decoder.Decode(bytes, true);
    // If even a complete decode takes nothing, removing 0 bytes would repeat this loop forever.
    if (r.used == 0) break;
    // A result without a key still moves on by `used`, so an unknown sequence leaves no trace in
    // the list.
    if (r.key) out.push_back(*r.key);
    bytes.remove_prefix(r.used);
  }
  return out;
}

// Makes a key readable in a failure message: bytes outside 32 to 126 become a backslash and their
// decimal value, so Ext(72) shows as "\0 \72 ". The loop variable is unsigned so that \x82 shows
// as \130 and not as a negative number.
std::string Show(const std::string& key) {
  std::string s;
  for (unsigned char c : key) s += (c < 32 || c > 126 ? "\\" + std::to_string(c) : std::string(1, static_cast<char>(c))) + " ";
  return s;
}

TEST(KeyDecoder, SequencesOfTheCommonTerminals) {
  // The expected key is a std::string because an extended key begins with a zero character, where
  // a C string would end. The input can be a plain C string as long as no row needs a zero byte.
  struct Case { const char* bytes; std::string key; const char* what; };
  // In the modifier rows the number after the semicolon is 2 for Shift, 3 for Alt, 5 for Ctrl and
  // 6 for Ctrl+Shift. Shift on a cursor key is dropped, while on F1 it selects another scan code
  // (84 instead of 59). Where a hex digit follows the Escape byte the literal is split, as in
  // "\x1B" "A", since "\x1BA" would be read as one escape.
  const Case cases[] = {
      // Plain characters and control keys.
      {"a", "a", "letter"}, {"\r", keys::kEnter, "Enter"}, {"\t", keys::kTab, "Tab"},
      {"\x7F", keys::kBackspace, "Backspace as DEL"}, {"\b", keys::kBackspace, "Backspace as Ctrl+H"},
      {"\x03", "\x03", "Ctrl+C is a key"}, {"\x1A", "\x1A", "Ctrl+Z is a key"},
      {"\x13", "\x13", "Ctrl+S is a key"},
      // xterm, normal cursor mode.
      {"\x1B[A", keys::kUp, "xterm Up"}, {"\x1B[B", keys::kDown, "xterm Down"},
      {"\x1B[C", keys::kRight, "xterm Right"}, {"\x1B[D", keys::kLeft, "xterm Left"},
      {"\x1B[H", keys::kHome, "xterm Home"}, {"\x1B[F", keys::kEnd, "xterm End"},
      {"\x1B[E", Ext(76), "keypad centre"},
      // xterm, application cursor mode.
      {"\x1BOA", keys::kUp, "app Up"}, {"\x1BOD", keys::kLeft, "app Left"},
      {"\x1BOH", keys::kHome, "app Home"}, {"\x1BOF", keys::kEnd, "app End"},
      // Editing keys (VT220, xterm, Linux console, PuTTY; rxvt Home/End).
      {"\x1B[2~", keys::kIns, "Ins"}, {"\x1B[3~", keys::kDel, "Del"},
      {"\x1B[5~", keys::kPgUp, "PgUp"}, {"\x1B[6~", keys::kPgDn, "PgDn"},
      {"\x1B[1~", keys::kHome, "console Home"}, {"\x1B[4~", keys::kEnd, "console End"},
      {"\x1B[7~", keys::kHome, "rxvt Home"}, {"\x1B[8~", keys::kEnd, "rxvt End"},
      // Function keys.
      {"\x1BOP", keys::kF1, "xterm F1"}, {"\x1BOS", keys::kF4, "xterm F4"},
      {"\x1B[11~", keys::kF1, "PuTTY F1"}, {"\x1B[14~", keys::kF4, "PuTTY F4"},
      {"\x1B[[A", keys::kF1, "console F1"}, {"\x1B[[E", keys::kF5, "console F5"},
      {"\x1B[15~", keys::kF5, "F5"}, {"\x1B[17~", keys::kF6, "F6"}, {"\x1B[21~", keys::kF10, "F10"},
      {"\x1B[23~", keys::kF11, "F11"}, {"\x1B[24~", keys::kF12, "F12"},
      {"\x1B[M", keys::kF1, "SCO F1"}, {"\x1B[X", keys::kF12, "SCO F12"},
      {"\x1BOT", keys::kF5, "VT100+ F5"}, {"\x1BO[", keys::kF12, "VT100+ F12"},
      // Modifiers.
      {"\x1B[1;5H", keys::kCtrlHome, "xterm Ctrl+Home"}, {"\x1B[1;5F", keys::kCtrlEnd, "xterm Ctrl+End"},
      {"\x1B[1;5D", keys::kCtrlLeft, "xterm Ctrl+Left"}, {"\x1B[1;5C", keys::kCtrlRight, "xterm Ctrl+Right"},
      {"\x1B[1;5A", Ext(141), "Ctrl+Up"}, {"\x1B[1;3A", Ext(152), "Alt+Up"},
      {"\x1B[1;2A", keys::kUp, "Shift+Up as Up"}, {"\x1B[1;6C", keys::kCtrlRight, "Ctrl+Shift+Right"},
      {"\x1B[5;5~", keys::kCtrlPgUp, "Ctrl+PgUp"}, {"\x1B[6;5~", keys::kCtrlPgDn, "Ctrl+PgDn"},
      {"\x1B[3;5~", Ext(147), "Ctrl+Del"},
      {"\x1B[1;2P", Ext(84), "Shift+F1"}, {"\x1B[1;5P", Ext(94), "Ctrl+F1"},
      {"\x1B[1;3S", Ext(107), "Alt+F4"}, {"\x1B[15;2~", Ext(88), "Shift+F5"},
      {"\x1B[21;5~", Ext(103), "Ctrl+F10"}, {"\x1B[24;2~", Ext(136), "Shift+F12"},
      {"\x1B[23;5~", Ext(137), "Ctrl+F11"}, {"\x1B[24;3~", Ext(140), "Alt+F12"},
      // rxvt.
      {"\x1B[7^", keys::kCtrlHome, "rxvt Ctrl+Home"}, {"\x1B[8^", keys::kCtrlEnd, "rxvt Ctrl+End"},
      {"\x1BOd", keys::kCtrlLeft, "rxvt Ctrl+Left"}, {"\x1B[a", keys::kUp, "rxvt Shift+Up"},
      {"\x1B[25~", Ext(86), "rxvt Shift+F3"},
      // Shift+Tab and Alt.
      {"\x1B[Z", keys::kShiftTab, "Shift+Tab"},
      {"\x1Bx", Ext(45), "Alt+X"}, {"\x1B" "A", Ext(30), "Alt+A"}, {"\x1Bq", Ext(16), "Alt+Q"},
      {"\x1Bm", Ext(50), "Alt+M"}, {"\x1B" "1", Ext(120), "Alt+1"}, {"\x1B" "0", Ext(129), "Alt+0"},
      // Keypad in application mode.
      {"\x1BOp", "0", "keypad 0"}, {"\x1BOy", "9", "keypad 9"}, {"\x1BOM", keys::kEnter, "keypad Enter"},
      // Typed characters of the PC's code page.
      {"\xC3\xA9", "\x82", "e acute"}, {"\xC3\x87", "\x80", "C cedilla"}, {"\xC2\xA3", "\x9C", "pound"},
  };
  KeyDecoder decoder;
  for (const Case& c : cases) {
    auto got = DecodeAll(decoder, c.bytes);
    // Exactly one key also proves that no byte of the sequence came out as a stray character.
    // ASSERT ends the test here on a mismatch, because got[0] needs an element.
    ASSERT_EQ(got.size(), 1u) << c.what;
    EXPECT_EQ(got[0], c.key) << c.what << ": got " << Show(got[0]);
  }
}

TEST(KeyDecoder, EscapeAloneWaitsForTheDelayThenIsEscape) {
  KeyDecoder decoder;
  // A lone Escape may be the start of something like "\x1B[A", so the decoder must take nothing
  // until the delay has passed.
  EXPECT_EQ(decoder.Decode("\x1B", false).used, 0u);
  auto r = decoder.Decode("\x1B", true);
  EXPECT_EQ(r.used, 1u);
  EXPECT_EQ(r.key, keys::kEsc);
  // A sequence cut short waits too, and resolves to Escape and what follows.
  EXPECT_EQ(decoder.Decode("\x1B[1;5", false).used, 0u);
  EXPECT_EQ(decoder.Decode("\x1B[", false).used, 0u);
  EXPECT_EQ(DecodeAll(decoder, "\x1B["), (std::vector<std::string>{keys::kEsc, "["}));
  // Escape twice is two Escapes.
  EXPECT_EQ(DecodeAll(decoder, "\x1B\x1B"), (std::vector<std::string>{keys::kEsc, keys::kEsc}));
}

TEST(KeyDecoder, SeveralKeysInOneReadComeApartAndUnknownSequencesVanish) {
  KeyDecoder decoder;
  // No separator stands between the keys, so each sequence has to end at its own last byte: the z
  // after "\x1BOP" must survive as a letter.
  EXPECT_EQ(DecodeAll(decoder, "ab\x1B[A\r\x1B[1;5H\x1BOPz"),
            (std::vector<std::string>{"a", "b", keys::kUp, keys::kEnter, keys::kCtrlHome, keys::kF1, "z"}));
  // Unknown control sequences give no key and no stray characters.
  EXPECT_EQ(DecodeAll(decoder, "x\x1B[99;9z\x1B[I\x1BO~y"), (std::vector<std::string>{"x", "y"}));
  // Characters outside the PC's code page give nothing; broken UTF-8 is skipped.
  EXPECT_EQ(DecodeAll(decoder, "\xE2\x82\xAC" "a\xC3" "b\xFF"), (std::vector<std::string>{"a", "b"}));
}

TEST(KeyDecoder, UnfinishedUtf8WaitsForItsLastBytes) {
  KeyDecoder decoder;
  // \xC3 starts a two-byte character, so it waits just as a cut-off Escape sequence does. Once the
  // input is complete it yields no key.
  EXPECT_EQ(decoder.Decode("\xC3", false).used, 0u);
  EXPECT_FALSE(decoder.Decode("\xC3", true).key.has_value());
}

TEST(KeyDecoder, Latin1TerminalCharacters) {
  KeyDecoder decoder(false);
  // One byte is one character here: \xE9 gives the same \x82 that the two bytes \xC3\xA9 give on a
  // UTF-8 terminal.
  EXPECT_EQ(DecodeAll(decoder, "\xE9\xC7"), (std::vector<std::string>{"\x82", "\x80"}));
}

TEST(KeyDecoder, TheTerminalsOwnSequencesTakePrecedence) {
  KeyDecoder decoder;
  decoder.AddSequence("\x1B[11~", keys::kF11);  // a terminal that numbers its keys otherwise
  decoder.AddSequence("\x1B[209z", keys::kF2);  // and one the common table lacks
  decoder.AddSequence("\x7F", keys::kDel);      // single bytes keep their meaning
  // The common table has F1 for "\x1B[11~", so F11 proves that the added entry wins. The last byte
  // stays Backspace in spite of the Del added for it.
  EXPECT_EQ(DecodeAll(decoder, "\x1B[11~\x1B[209z\x7F"),
            (std::vector<std::string>{keys::kF11, keys::kF2, keys::kBackspace}));
}

TEST(KeyDecoder, TerminalCapabilitiesCoverTheCursorPadAndFunctionKeys) {
  std::vector<std::string> seen;
  // Only the keys are gathered; order and duplicates make no difference to the search below.
  for (const auto& [cap, key] : TerminalKeyCapabilities()) seen.push_back(key);
  for (const std::string& k : {keys::kUp, keys::kDown, keys::kLeft, keys::kRight, keys::kHome, keys::kEnd,
                               keys::kPgUp, keys::kPgDn, keys::kIns, keys::kDel, keys::kF1, keys::kF10,
                               keys::kF11, keys::kF12})
    EXPECT_NE(std::find(seen.begin(), seen.end(), k), seen.end()) << Show(k);
}

}  // namespace
}  // namespace hal::keyboard
