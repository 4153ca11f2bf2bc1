#include "lib/input/edit_field.h"

#include <algorithm>
#include <cctype>

#include "lib/common/shared_common.h"
#include "lib/windows/dos_shell_popup.h"
#include "lib/windows/popups.h"
#include "platform/keyboard/keyboard.h"
#include "platform/runtime/conversions.h"
#include "platform/screen/screen.h"

namespace hal {
namespace {

const std::string kEnterKey = "\r";
const std::string kEscapeKey = "\x1B";
const std::string kTabKey = "\t";
const std::string kBackspaceKey = "\b";
const std::string kNumericKeys = ".-1234567890";

struct YesNoKeys {
  std::string yes, no;
};

// English keys everywhere but the French market, where yes is "Oui" (the
// same keys as the yes/no question).
YesNoKeys YesNoKeysFor(const std::string& marketCode) {
  if (marketCode == "F") return {"Oo1", "Nn0"};
  return {"Yy1", "Nn0"};
}

struct Field {
  int row, column, maxLength;
  bool masked;
  std::string& text;
  int pos = 1;  // 1-based index of the character under the cursor

  std::string Show(std::string_view value) const {
    return masked ? std::string(value.size(), '.') : std::string(value);
  }
  // The cursor stands on Pos, but never further right than one place
  // behind the field (scanner mode stores characters beyond it unseen).
  void PlaceCursor() const { screen::Locate(row, column + std::min(pos - 1, maxLength)); }
  int Length() const { return static_cast<int>(text.size()); }
};

bool IsNavigationKey(const std::string& key, const SharedCommon& c, bool arrowsEnd) {
  for (const std::string* k : {&c.KeyUp, &c.KeyDown, &c.KeyPgUp, &c.KeyPgDn, &c.KeyHome, &c.KeyEnd,
                               &c.KeyInsertLine, &c.KeyDeleteLine, &c.KeyPrevRecord, &c.KeyNextRecord,
                               &c.KeyLookup, &c.KeySearch, &c.KeySpareExit, &c.KeyEsc}) {
    if (key == *k) return true;
  }
  return arrowsEnd && (key == c.KeyRight || key == c.KeyLeft);
}

void DrawOnEntry(Field& f, int displayWidth) {
  const int blanksAfter = std::max(0, displayWidth - f.maxLength);
  if (displayWidth == 0) {
    f.pos = 1;
  } else if (f.maxLength == 1 && f.Length() == 1) {
    screen::Print(f.Show(f.text) + std::string(static_cast<size_t>(blanksAfter), ' '));
    f.pos = 1;
  } else {
    const int fill = std::max(0, f.maxLength - f.Length());
    screen::Print(f.Show(f.text) + std::string(static_cast<size_t>(fill), '*') +
                  std::string(static_cast<size_t>(blanksAfter), ' '));
    f.pos = f.Length() + 1;
  }
  f.PlaceCursor();
  screen::SetCursorVisible(true);
}

// Stores one accepted character at Pos (replacing or appending) and shows
// it when it lies within the field.
void StoreCharacter(Field& f, char ch) {
  const size_t at = static_cast<size_t>(f.pos - 1);
  if (at < f.text.size()) {
    f.text[at] = ch;
  } else {
    f.text.push_back(ch);
  }
  if (f.pos <= f.maxLength) {
    f.PlaceCursor();
    screen::Print(f.Show(std::string(1, ch)));
  }
  ++f.pos;
  f.PlaceCursor();
}

// A typed key: returns the character to store, or 0 when the field refuses it.
char AcceptedCharacter(const std::string& key, bool numeric, bool yesNo, bool upperCase,
                       const YesNoKeys& yesNoKeys) {
  if (key.size() != 1) return 0;
  const char ch = key[0];
  if (numeric) return kNumericKeys.find(ch) != std::string::npos ? ch : 0;
  if (yesNo) {
    if (yesNoKeys.yes.find(ch) != std::string::npos) return 'Y';
    if (yesNoKeys.no.find(ch) != std::string::npos) return 'N';
    return 0;
  }
  const auto code = static_cast<unsigned char>(ch);
  if (code < 32 || code > 126) return 0;
  return upperCase ? static_cast<char>(std::toupper(code)) : ch;
}

void RestoreFieldLook(const Field& f) {
  screen::SetForeground(Common().InputColour);
  f.PlaceCursor();
  screen::SetCursorVisible(true);
}

}  // namespace

void EditField(int row, int column, int maxLength, bool upperCase, bool numeric, bool yesNo,
               Masking masking, ExitKeys& exitKeys, int displayWidth, std::string& exitKey,
               std::string& text) {
  EditField(EditFieldVariant{}, row, column, maxLength, upperCase, numeric, yesNo, masking, exitKeys,
            displayWidth, exitKey, text);
}

void EditField(const EditFieldVariant& variant, int row, int column, int maxLength, bool upperCase,
               bool numeric, bool yesNo, Masking masking, ExitKeys& exitKeys, int displayWidth,
               std::string& exitKey, std::string& text) {
  SharedCommon& c = Common();
  const YesNoKeys yesNoKeys = YesNoKeysFor(c.MarketCode);
  const int maxLen = std::max(0, maxLength);

  if (static_cast<int>(text.size()) > maxLen) text.resize(static_cast<size_t>(maxLen));
  while (!text.empty() && text.back() == ' ') text.pop_back();
  exitKey.clear();
  if (numeric && runtime::Val(text) == 0) text.clear();

  const bool plain = variant.plainFlags;
  // The plain variant's callers never ask for the scanner or for arrows
  // that end the input.
  const bool arrowsEnd = !plain && exitKeys == ExitKeys::kEndInputOrArrows;
  if (arrowsEnd) exitKeys = ExitKeys::kEndInput;
  const bool scanner = !plain && masking == Masking::kScanner;
  const std::string_view switches = variant.switchCharacters;

  Field f{row, column, maxLen, masking == Masking::kDots, text};
  if (plain) {
    screen::Color(c.InputColour, c.BackColour);
  } else {
    screen::SetForeground(c.InputColour);
  }
  screen::Locate(row, column);
  DrawOnEntry(f, displayWidth);

  for (;;) {
    std::string key = keyboard::InKey();
    if (key.empty()) continue;
    if (key == kEscapeKey) key = c.KeyEsc;
    if (!plain && key == c.KeyPhone && c.PopupContext == "@SEARCH") {
      c.PopupContext = "@F12BACK";
      key = c.KeyEsc;
    }
    if (key == kEnterKey) break;

    if (key == c.KeyShell || key == c.KeyMemo || key == c.KeyPhone) {
      if (key == c.KeyShell) {
        if (variant.shell != nullptr) {
          variant.shell();
        } else {
          DosShellPopup();
        }
      } else if (key == c.KeyMemo) {
        windows::OpenMemoPopup();
      } else {
        windows::OpenPhoneLogPopup();
      }
      if (plain && key != c.KeyShell && exitKeys != ExitKeys::kIgnored) break;
      // A pop-up may leave another colour and cursor behind.
      RestoreFieldLook(f);
      continue;
    }
    if (IsNavigationKey(key, c, arrowsEnd)) {
      if (exitKeys != ExitKeys::kIgnored) {
        exitKey = key;
        break;
      }
      continue;
    }
    if (key == c.KeyPrinter) continue;
    if (key == c.KeyRight) {
      if (f.Length() >= f.pos) {
        ++f.pos;
        f.PlaceCursor();
      }
      continue;
    }
    if (key == c.KeyLeft) {
      if (f.pos > 1) {
        --f.pos;
        f.PlaceCursor();
      }
      continue;
    }
    if (key == kTabKey) {
      text.clear();
      f.pos = 1;
      screen::PrintAt(row, column, std::string(static_cast<size_t>(maxLen), '*'));
      f.PlaceCursor();
      continue;
    }
    if (key == kBackspaceKey) {
      if (f.pos > 1) {
        --f.pos;
        text[static_cast<size_t>(f.pos - 1)] = ' ';
        if (f.pos <= maxLen) {
          f.PlaceCursor();
          screen::Print("*");
        }
        f.PlaceCursor();
      }
      continue;
    }
    if (key == c.KeyIns) {
      if (f.Length() < maxLen && f.Length() > f.pos) {
        text.insert(static_cast<size_t>(f.pos - 1), 1, ' ');
        screen::Print(f.Show(std::string_view(text).substr(static_cast<size_t>(f.pos - 1))));
        f.PlaceCursor();
      }
      continue;
    }
    if (key == c.KeyDel) {
      if (f.Length() >= f.pos) {
        text.erase(static_cast<size_t>(f.pos - 1), 1);
        std::string tail = f.Show(std::string_view(text).substr(static_cast<size_t>(f.pos - 1))) + "*";
        // Within the field only: scanner mode may hold more than it shows.
        const int room = maxLen - (f.pos - 1);
        if (room > 0) screen::Print(tail.substr(0, static_cast<size_t>(room)));
        f.PlaceCursor();
      }
      continue;
    }

    // A typed character.
    if (f.pos <= maxLen || scanner) {
      const bool isSwitch = key.size() == 1 && switches.find(key[0]) != std::string_view::npos;
      const char ch = isSwitch ? key[0] : AcceptedCharacter(key, numeric, !numeric && yesNo, upperCase, yesNoKeys);
      if (ch != 0) StoreCharacter(f, ch);
      if (ch != 0 && !switches.empty() && text.find_first_of(switches) != std::string::npos) break;
    }
    if (maxLen == 1 && f.Length() == 1) break;
  }

  if (plain) {
    screen::Color(c.NormalColour, c.BackColour);
  } else {
    screen::SetForeground(c.NormalColour);
  }
  if (scanner && text.size() > 12) {
    text = c.ScanKeepLeft == "Y" ? text.substr(0, 12) : text.substr(1, 12);
  }
  screen::SetCursorVisible(false);
  const std::string shown = f.Show(std::string_view(text).substr(0, std::min(text.size(), static_cast<size_t>(maxLen))));
  screen::PrintAt(row, column, shown + std::string(static_cast<size_t>(maxLen) - shown.size(), ' '));
}

void EditField(catalogue::FieldLine& field, std::string& exitKey, std::string& text) {
  EditField(field.row, field.column, field.maxLength, field.upperCase, field.numeric, field.yesNo,
            field.masking, field.exitKeys, field.displayWidth, exitKey, text);
}

}  // namespace hal
