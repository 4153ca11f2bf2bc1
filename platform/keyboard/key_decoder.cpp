#include "platform/keyboard/key_decoder.h"

#include <cctype>

#include "platform/keyboard/keycodes.h"
#include "platform/screen/cp437.h"

namespace hal::keyboard {
namespace {

// A key with the scan codes a PC keyboard gives it alone and with Shift,
// Ctrl and Alt.
struct PcKey {
  int plain, shift, ctrl, alt;
};

constexpr PcKey kUpKey{72, 72, 141, 152}, kDownKey{80, 80, 145, 160}, kLeftKey{75, 75, 115, 155},
    kRightKey{77, 77, 116, 157}, kHomeKey{71, 71, 119, 151}, kEndKey{79, 79, 117, 159},
    kPgUpKey{73, 73, 132, 153}, kPgDnKey{81, 81, 118, 161}, kInsKey{82, 82, 146, 162},
    kDelKey{83, 83, 147, 163}, kCentreKey{76, 76, 143, 76};

constexpr PcKey FKey(int n) {  // F1-F12
  return n <= 10 ? PcKey{58 + n, 83 + n, 93 + n, 103 + n} : PcKey{122 + n, 124 + n, 126 + n, 128 + n};
}

// xterm's modifier parameter: 1 + (Shift 1, Alt 2, Ctrl 4).
std::string WithModifier(const PcKey& k, int param) {
  int bits = param - 1;
  if (bits & 4) return keys::Ext(k.ctrl);
  if (bits & 2) return keys::Ext(k.alt);
  if (bits & 1) return keys::Ext(k.shift);
  return keys::Ext(k.plain);
}

const std::string kEsc = "\x1B";

// Keys sent as ESC [ letter / ESC O letter, and with a modifier as
// ESC [ 1 ; m letter.
struct LetterKey {
  char letter;
  PcKey key;
  bool bareCsi;  // also sent as ESC [ letter without a parameter
};
const LetterKey kLetterKeys[] = {
    {'A', kUpKey, true},   {'B', kDownKey, true},  {'C', kRightKey, true}, {'D', kLeftKey, true},
    {'H', kHomeKey, true}, {'F', kEndKey, true},   {'E', kCentreKey, true},
    {'P', FKey(1), false}, {'Q', FKey(2), false},  {'R', FKey(3), false},  {'S', FKey(4), false},
};

// Keys sent as ESC [ n ~ (VT220, xterm, the Linux console, PuTTY, rxvt).
struct TildeKey {
  int number;
  PcKey key;
};
const TildeKey kTildeKeys[] = {
    {1, kHomeKey},  {2, kInsKey},   {3, kDelKey},   {4, kEndKey},   {5, kPgUpKey},
    {6, kPgDnKey},  {7, kHomeKey},  {8, kEndKey},   {11, FKey(1)},  {12, FKey(2)},
    {13, FKey(3)},  {14, FKey(4)},  {15, FKey(5)},  {17, FKey(6)},  {18, FKey(7)},
    {19, FKey(8)},  {20, FKey(9)},  {21, FKey(10)}, {23, FKey(11)}, {24, FKey(12)},
};

// Sequences of one meaning only.
struct Fixed {
  const char* tail;  // after ESC
  std::string key;
};

std::map<std::string, std::string, std::less<>> CommonSequences() {
  std::map<std::string, std::string, std::less<>> table;
  for (const LetterKey& k : kLetterKeys) {
    table[kEsc + "O" + k.letter] = keys::Ext(k.key.plain);
    if (k.bareCsi) table[kEsc + "[" + k.letter] = keys::Ext(k.key.plain);
    for (int m = 2; m <= 8; ++m) {
      table[kEsc + "[1;" + std::to_string(m) + k.letter] = WithModifier(k.key, m);
      table[kEsc + "O" + std::to_string(m) + k.letter] = WithModifier(k.key, m);  // older xterm
    }
  }
  for (const TildeKey& k : kTildeKeys) {
    std::string head = kEsc + "[" + std::to_string(k.number);
    table[head + "~"] = keys::Ext(k.key.plain);
    for (int m = 2; m <= 8; ++m) table[head + ";" + std::to_string(m) + "~"] = WithModifier(k.key, m);
    table[head + "$"] = keys::Ext(k.key.shift);  // rxvt
    table[head + "^"] = keys::Ext(k.key.ctrl);
    table[head + "@"] = keys::Ext(k.key.ctrl);
  }
  const Fixed fixed[] = {
      // Linux console F1-F5.
      {"[[A", keys::kF1}, {"[[B", keys::kF2}, {"[[C", keys::kF3}, {"[[D", keys::kF4}, {"[[E", keys::kF5},
      // PuTTY's SCO mode F1-F12.
      {"[M", keys::kF1}, {"[N", keys::kF2}, {"[O", keys::kF3}, {"[P", keys::kF4}, {"[Q", keys::kF5},
      {"[R", keys::kF6}, {"[S", keys::kF7}, {"[T", keys::kF8}, {"[U", keys::kF9}, {"[V", keys::kF10},
      {"[W", keys::kF11}, {"[X", keys::kF12},
      // PuTTY's VT100+ mode F5-F12.
      {"OT", keys::kF5}, {"OU", keys::kF6}, {"OV", keys::kF7}, {"OW", keys::kF8},
      {"OX", keys::kF9}, {"OY", keys::kF10}, {"OZ", keys::kF11}, {"O[", keys::kF12},
      // rxvt: Shift+arrows, Ctrl+arrows.
      {"[a", keys::kUp}, {"[b", keys::kDown}, {"[c", keys::kRight}, {"[d", keys::kLeft},
      {"Oa", keys::Ext(kUpKey.ctrl)}, {"Ob", keys::Ext(kDownKey.ctrl)},
      {"Oc", keys::kCtrlRight}, {"Od", keys::kCtrlLeft},
      // VT220 F13-F20, which rxvt and the Linux console send for Shift+F3 to Shift+F10.
      {"[25~", keys::Ext(FKey(3).shift)}, {"[26~", keys::Ext(FKey(4).shift)},
      {"[28~", keys::Ext(FKey(5).shift)}, {"[29~", keys::Ext(FKey(6).shift)},
      {"[31~", keys::Ext(FKey(7).shift)}, {"[32~", keys::Ext(FKey(8).shift)},
      {"[33~", keys::Ext(FKey(9).shift)}, {"[34~", keys::Ext(FKey(10).shift)},
      // Shift+Tab.
      {"[Z", keys::kShiftTab},
      // The numeric keypad in application mode: its characters.
      {"Op", "0"}, {"Oq", "1"}, {"Or", "2"}, {"Os", "3"}, {"Ot", "4"}, {"Ou", "5"}, {"Ov", "6"},
      {"Ow", "7"}, {"Ox", "8"}, {"Oy", "9"}, {"On", "."}, {"OM", keys::kEnter}, {"Ok", "+"},
      {"Om", "-"}, {"Oj", "*"}, {"Oo", "/"},
  };
  for (const Fixed& f : fixed) table[kEsc + f.tail] = f.key;
  return table;
}

// Alt with a letter or digit, as a terminal sends it (Escape first).
std::optional<std::string> AltKey(unsigned char ch) {
  static const char kRows[] = "qwertyuiop\0\0\0\0asdfghjkl\0\0\0\0\0zxcvbnm";
  int lower = std::tolower(ch);
  if (lower >= 'a' && lower <= 'z') {
    for (size_t i = 0; i < sizeof kRows; ++i)
      if (kRows[i] == lower) return keys::Ext(16 + static_cast<int>(i));
  }
  if (ch >= '1' && ch <= '9') return keys::Ext(120 + (ch - '1'));
  if (ch == '0') return keys::Ext(129);
  if (ch == '-') return keys::Ext(130);
  if (ch == '=') return keys::Ext(131);
  return std::nullopt;
}

bool IsContinuation(unsigned char b) { return (b & 0xC0) == 0x80; }

}  // namespace

std::string CharKey(unsigned char ch) {
  if (ch == 0x7F) return keys::kBackspace;  // the Backspace key of most terminals
  if (ch == 0x00) return keys::Ext(3);      // Ctrl+@ (Ctrl+2)
  return std::string(1, static_cast<char>(ch));
}

KeyDecoder::KeyDecoder(bool utf8) : utf8_(utf8), sequences_(CommonSequences()) {}

void KeyDecoder::AddSequence(const std::string& bytes, const std::string& key) {
  // Only escape sequences: single bytes keep their fixed meaning.
  if (bytes.size() >= 2 && bytes[0] == '\x1B') sequences_[bytes] = key;
}

KeyDecoder::Result KeyDecoder::Decode(std::string_view bytes, bool complete) const {
  if (bytes.empty()) return {};
  auto b0 = static_cast<unsigned char>(bytes[0]);

  if (b0 == 0x1B) {
    // The longest known sequence the bytes start with, unless they may
    // still grow into a longer one.
    auto it = sequences_.lower_bound(bytes);
    if (it != sequences_.end() && it->first == bytes) ++it;
    bool longerPossible = it != sequences_.end() && it->first.size() > bytes.size() &&
                          it->first.compare(0, bytes.size(), bytes) == 0;
    if (longerPossible && !complete) return {};
    for (size_t n = std::min<size_t>(bytes.size(), 16); n >= 2; --n) {
      auto hit = sequences_.find(bytes.substr(0, n));
      if (hit != sequences_.end()) return {n, hit->second};
    }
    if (bytes.size() == 1) return complete ? Result{1, keys::kEsc} : Result{};
    auto b1 = static_cast<unsigned char>(bytes[1]);
    if (b1 == '[') {
      // An unknown control sequence: parameters, then one final byte.
      size_t i = 2;
      while (i < bytes.size() && static_cast<unsigned char>(bytes[i]) >= 0x20 &&
             static_cast<unsigned char>(bytes[i]) <= 0x3F)
        ++i;
      if (i < bytes.size()) {
        auto fin = static_cast<unsigned char>(bytes[i]);
        if (fin >= 0x40 && fin <= 0x7E) return {i + 1, std::nullopt};
        return {1, keys::kEsc};  // not a sequence after all: Escape, then the rest as typed
      }
      if (!complete) return {};
      return {1, keys::kEsc};
    }
    if (b1 == 'O') {
      if (bytes.size() >= 3) return {3, std::nullopt};  // an unknown SS3 key
      if (!complete) return {};
      return {2, AltKey('O')};
    }
    if (auto alt = AltKey(b1)) return {2, alt};
    return {1, keys::kEsc};
  }

  if (b0 < 0x80) return {1, CharKey(b0)};

  char32_t glyph = b0;
  size_t used = 1;
  if (utf8_) {
    size_t len = b0 >= 0xF0 ? 4 : b0 >= 0xE0 ? 3 : b0 >= 0xC0 ? 2 : 0;
    if (len == 0 || b0 >= 0xF8) return {1, std::nullopt};  // a stray byte
    for (size_t i = 1; i < len; ++i) {
      if (i >= bytes.size()) return complete ? Result{i, std::nullopt} : Result{};
      if (!IsContinuation(static_cast<unsigned char>(bytes[i]))) return {i, std::nullopt};
    }
    glyph = static_cast<char32_t>(b0 & (0x7F >> len));
    for (size_t i = 1; i < len; ++i)
      glyph = (glyph << 6) | (static_cast<unsigned char>(bytes[i]) & 0x3F);
    used = len;
  }
  auto ch = screen::UnicodeToCp437(glyph);
  if (!ch || *ch < 0x80) return {used, std::nullopt};  // no PC character above 127
  return {used, std::string(1, static_cast<char>(*ch))};
}

const std::vector<std::pair<const char*, std::string>>& TerminalKeyCapabilities() {
  static const std::vector<std::pair<const char*, std::string>> caps = {
      {"kcuu1", keys::kUp},   {"kcud1", keys::kDown}, {"kcub1", keys::kLeft}, {"kcuf1", keys::kRight},
      {"khome", keys::kHome}, {"kend", keys::kEnd},   {"kpp", keys::kPgUp},   {"knp", keys::kPgDn},
      {"kich1", keys::kIns},  {"kdch1", keys::kDel},  {"kcbt", keys::kShiftTab},
      {"kb2", keys::Ext(kCentreKey.plain)},           {"kent", keys::kEnter},
      {"kf1", keys::kF1},     {"kf2", keys::kF2},     {"kf3", keys::kF3},     {"kf4", keys::kF4},
      {"kf5", keys::kF5},     {"kf6", keys::kF6},     {"kf7", keys::kF7},     {"kf8", keys::kF8},
      {"kf9", keys::kF9},     {"kf10", keys::kF10},   {"kf11", keys::kF11},   {"kf12", keys::kF12},
  };
  return caps;
}

}  // namespace hal::keyboard
