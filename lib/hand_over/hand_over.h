// A hand-over: the values one program hands the program it starts (and
// gets back) in the block's Extension, as a typed list of members in a
// fixed order. Members are encoded as the block encodes its own (text =
// 2-byte length + bytes, integer = 2-byte signed), with 8-byte IEEE 754
// doubles and fixed-size lists of texts besides. The decoder refuses an
// extension that is short, long or damaged: a hand-over is taken whole or
// not at all.
#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace hal::hand_over {

class BadHandOver : public std::runtime_error {
 public:
  explicit BadHandOver(const std::string& why) : std::runtime_error("hand-over: " + why) {}
};

// The longest text member a hand-over carries.
inline constexpr size_t kMaxTextBytes = 0xFFFF;

template <class T>
struct TextList {
  std::vector<std::string> T::*list;
  size_t count;  // the list always holds exactly this many texts
};

template <class T>
struct Member {
  const char* name;
  std::variant<std::string T::*, int T::*, double T::*, TextList<T>> field;
};

namespace detail {

void PutText(std::string& out, std::string_view text);
void PutInt(std::string& out, int value);
void PutDouble(std::string& out, double value);

// Reads members from `bytes` in order; every read checks the bytes left.
class Reader {
 public:
  explicit Reader(std::string_view bytes) : bytes_(bytes) {}
  std::string Text(const char* member);
  int Int(const char* member);
  double Double(const char* member);
  void ExpectEnd() const;

 private:
  std::string_view Take(size_t n, const char* member);
  std::string_view bytes_;
  size_t at_ = 0;
};

std::string EscapedLine(const std::string& name, std::string_view value);
std::string FormatInt(int value);
std::string FormatDouble(double value);

}  // namespace detail

template <class T>
std::string Encode(const std::vector<Member<T>>& members, const T& value) {
  std::string out;
  for (const Member<T>& m : members) {
    if (auto* text = std::get_if<std::string T::*>(&m.field)) {
      detail::PutText(out, value.*(*text));
    } else if (auto* integer = std::get_if<int T::*>(&m.field)) {
      detail::PutInt(out, value.*(*integer));
    } else if (auto* dbl = std::get_if<double T::*>(&m.field)) {
      detail::PutDouble(out, value.*(*dbl));
    } else {
      const TextList<T>& l = std::get<TextList<T>>(m.field);
      const std::vector<std::string>& texts = value.*(l.list);
      for (size_t i = 0; i < l.count; ++i) detail::PutText(out, i < texts.size() ? texts[i] : std::string());
    }
  }
  return out;
}

// Throws BadHandOver; never reads past `bytes`.
template <class T>
T Decode(const std::vector<Member<T>>& members, std::string_view bytes) {
  T value{};
  detail::Reader r(bytes);
  for (const Member<T>& m : members) {
    if (auto* text = std::get_if<std::string T::*>(&m.field)) {
      value.*(*text) = r.Text(m.name);
    } else if (auto* integer = std::get_if<int T::*>(&m.field)) {
      value.*(*integer) = r.Int(m.name);
    } else if (auto* dbl = std::get_if<double T::*>(&m.field)) {
      value.*(*dbl) = r.Double(m.name);
    } else {
      const TextList<T>& l = std::get<TextList<T>>(m.field);
      std::vector<std::string>& texts = value.*(l.list);
      texts.assign(l.count, std::string());
      for (size_t i = 0; i < l.count; ++i) texts[i] = r.Text(m.name);
    }
  }
  r.ExpectEnd();
  return value;
}

// One `Name=value` line per member in order (a list as Name(0) ... Name(n-1)),
// escaped as the block's record lines are; each line ends in "\n".
template <class T>
std::string RecordLines(const std::vector<Member<T>>& members, const T& value) {
  std::string out;
  for (const Member<T>& m : members) {
    if (auto* text = std::get_if<std::string T::*>(&m.field)) {
      out += detail::EscapedLine(m.name, value.*(*text));
    } else if (auto* integer = std::get_if<int T::*>(&m.field)) {
      out += detail::EscapedLine(m.name, detail::FormatInt(value.*(*integer)));
    } else if (auto* dbl = std::get_if<double T::*>(&m.field)) {
      out += detail::EscapedLine(m.name, detail::FormatDouble(value.*(*dbl)));
    } else {
      const TextList<T>& l = std::get<TextList<T>>(m.field);
      const std::vector<std::string>& texts = value.*(l.list);
      for (size_t i = 0; i < l.count; ++i) {
        out += detail::EscapedLine(std::string(m.name) + "(" + std::to_string(i) + ")",
                                   i < texts.size() ? texts[i] : std::string());
      }
    }
  }
  return out;
}

}  // namespace hal::hand_over
