// A data file's record layout, written once as a table of its fields: the
// member of the record struct, the 0-based offset, the width and the kind
// of encoding. The table drives the record's decoding and encoding and the
// access to one field of stored bytes by its name.
//
//   const records::Layout<TermsRecord>& TermsLayout() {
//     static const records::Layout<TermsRecord> layout(22, {
//         {"Description", 0, 12, FieldKind::kText, &TermsRecord::Description},
//         {"DiscountPercent", 12, 4, FieldKind::kSingle, &TermsRecord::DiscountPercent}, ...});
//     return layout;
//   }
//
// A field that repeats (the 13 sales and cost slots of a sales history
// record, the 35 sub-accounts of an account) is one entry with its count
// and the stride from one element to the next, held in a vector member:
//
//   {"SlotSales", 12, 8, FieldKind::kDouble, &SalesHistory::SlotSales, 13, 16},
//   {"SlotCost", 20, 8, FieldKind::kDouble, &SalesHistory::SlotCost, 13, 16},
//
// A layout is checked when it is built: each field's width suits its kind,
// every element lies inside the record and none overlaps another, names
// are unique, and the member's type suits the kind (a vector for a field
// that repeats). A faulty table is a programming error (std::logic_error).
// Bytes of the record that no field covers are zero when a record is
// encoded; elements missing from a vector are encoded as blanks or zeros.
#pragma once

#include <algorithm>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>
#include <vector>

#include "platform/core/bytes.h"

namespace hal::records {

enum class FieldKind {
  kText,      // blank-padded text
  kDateText,  // 6-character text YYMMDD
  kInt16,     // 2-byte two's-complement integer
  kInt32,     // 4-byte two's-complement integer
  kSingle,    // 4-byte IEEE 754
  kDouble,    // 8-byte IEEE 754
  kBytes,     // bytes carried as stored (zero-padded), for fields other programs own
};

template <class R>
struct Field {
  using Member = std::variant<std::string R::*, int R::*, float R::*, double R::*,
                              std::vector<std::string> R::*, std::vector<int> R::*,
                              std::vector<float> R::*, std::vector<double> R::*>;
  const char* name;
  size_t offset;  // of the first element
  size_t width;
  FieldKind kind;
  Member member;
  size_t count = 1;   // elements; more than 1 for a field that repeats
  size_t stride = 0;  // bytes from one element to the next

  size_t OffsetOf(size_t element) const { return offset + element * stride; }
};

namespace detail {
// The width a kind demands, or 0 for the texts (any width).
constexpr size_t KindWidth(FieldKind kind) {
  switch (kind) {
    case FieldKind::kInt16: return 2;
    case FieldKind::kInt32: return 4;
    case FieldKind::kSingle: return 4;
    case FieldKind::kDouble: return 8;
    case FieldKind::kDateText: return 6;
    case FieldKind::kText:
    case FieldKind::kBytes: return 0;
  }
  return 0;
}
// The member alternative a kind is held in.
constexpr size_t KindMember(FieldKind kind) {
  switch (kind) {
    case FieldKind::kText:
    case FieldKind::kDateText:
    case FieldKind::kBytes: return 0;
    case FieldKind::kInt16:
    case FieldKind::kInt32: return 1;
    case FieldKind::kSingle: return 2;
    case FieldKind::kDouble: return 3;
  }
  return 0;
}
// The member alternative of a field that repeats.
constexpr size_t kRepeatedMember = 4;
std::string RawBytes(std::string_view record, size_t offset, size_t width);
void PutRawBytes(std::string& record, size_t offset, size_t width, std::string_view value);
}  // namespace detail

template <class R>
class Layout {
 public:
  Layout(int recordLength, std::vector<Field<R>> fields)
      : recordLength_(recordLength), fields_(std::move(fields)) {
    Check();
  }

  int RecordLength() const { return recordLength_; }
  const std::vector<Field<R>>& Fields() const { return fields_; }

  // The field of that name; a name the layout does not have is a
  // programming error.
  const Field<R>& FieldNamed(std::string_view name) const {
    for (const Field<R>& f : fields_)
      if (name == f.name) return f;
    throw std::logic_error("record layout has no field " + std::string(name));
  }

  // The record of stored bytes; bytes missing at the end read as zeros.
  R Decode(std::string_view bytes) const {
    R r{};
    for (const Field<R>& f : fields_) DecodeField(bytes, f, r);
    return r;
  }

  // The record's bytes, exactly the record length.
  std::string Encode(const R& r) const {
    std::string out(static_cast<size_t>(recordLength_), '\0');
    for (const Field<R>& f : fields_) EncodeField(r, f, out);
    return out;
  }

  // One field of stored bytes: its text (texts and carried bytes) or its
  // number (the numeric kinds), as the record would hold it.
  // `element` counts from 0 in a field that repeats.
  std::string Text(std::string_view bytes, std::string_view name, size_t element = 0) const {
    const Field<R>& f = FieldNamed(name);
    if (detail::KindMember(f.kind) != 0) throw std::logic_error(std::string(f.name) + " is not a text field");
    return GetText(bytes, f, ElementOffset(f, element));
  }
  double Number(std::string_view bytes, std::string_view name, size_t element = 0) const {
    const Field<R>& f = FieldNamed(name);
    if (detail::KindMember(f.kind) == 0) throw std::logic_error(std::string(f.name) + " is not a numeric field");
    return GetNumber(bytes, f, ElementOffset(f, element));
  }
  // One field of stored bytes replaced in place, every other byte kept (a
  // patch of a record that other programs own). A number is stored as the
  // field's kind holds it (an integer kind takes the value's integer part).
  void SetText(std::string& bytes, std::string_view name, std::string_view text, size_t element = 0) const {
    const Field<R>& f = FieldNamed(name);
    if (detail::KindMember(f.kind) != 0) throw std::logic_error(std::string(f.name) + " is not a text field");
    PutText(bytes, f, ElementOffset(f, element), text);
  }
  void SetNumber(std::string& bytes, std::string_view name, double value, size_t element = 0) const {
    const Field<R>& f = FieldNamed(name);
    const size_t at = ElementOffset(f, element);
    switch (f.kind) {
      case FieldKind::kInt16: bytes::PutI16(bytes, at, static_cast<int>(value)); break;
      case FieldKind::kInt32: bytes::PutI32(bytes, at, static_cast<int32_t>(value)); break;
      case FieldKind::kSingle: bytes::PutF32(bytes, at, static_cast<float>(value)); break;
      case FieldKind::kDouble: bytes::PutF64(bytes, at, value); break;
      default: throw std::logic_error(std::string(f.name) + " is not a numeric field");
    }
  }

 private:
  static size_t ElementOffset(const Field<R>& f, size_t element) {
    if (element >= f.count) throw std::logic_error(std::string(f.name) + " has no element " + std::to_string(element));
    return f.OffsetOf(element);
  }

  void Check() const {
    if (recordLength_ < 1) throw std::logic_error("record layout: length below 1");
    struct Span {
      size_t from, to;
      const char* name;
    };
    std::vector<Span> spans;
    for (const Field<R>& f : fields_) {
      const std::string name = f.name;
      const size_t want = detail::KindWidth(f.kind);
      if (f.width == 0 || (want != 0 && f.width != want))
        throw std::logic_error("record layout: " + name + " has the wrong width for its kind");
      const bool repeats = f.count > 1;
      if (f.count == 0 || (repeats && f.stride < f.width))
        throw std::logic_error("record layout: " + name + " repeats with a count or stride that does not fit");
      if (f.OffsetOf(f.count - 1) + f.width > static_cast<size_t>(recordLength_))
        throw std::logic_error("record layout: " + name + " lies past the end of the record");
      if (f.member.index() != detail::KindMember(f.kind) + (repeats ? detail::kRepeatedMember : 0))
        throw std::logic_error("record layout: " + name + " is held in a member of another type");
      if (std::visit([](auto m) { return m == nullptr; }, f.member))
        throw std::logic_error("record layout: " + name + " has no member");
      for (const Field<R>& other : fields_)
        if (&other != &f && name == other.name) throw std::logic_error("record layout: " + name + " twice");
      for (size_t e = 0; e < f.count; ++e) spans.push_back({f.OffsetOf(e), f.OffsetOf(e) + f.width, f.name});
    }
    std::sort(spans.begin(), spans.end(), [](const Span& a, const Span& b) { return a.from < b.from; });
    for (size_t i = 1; i < spans.size(); ++i)
      if (spans[i - 1].to > spans[i].from)
        throw std::logic_error(std::string("record layout: ") + spans[i].name + " overlaps " + spans[i - 1].name);
  }

  static std::string GetText(std::string_view b, const Field<R>& f, size_t at) {
    return f.kind == FieldKind::kBytes ? detail::RawBytes(b, at, f.width) : bytes::GetText(b, at, f.width);
  }
  static double GetNumber(std::string_view b, const Field<R>& f, size_t at) {
    switch (f.kind) {
      case FieldKind::kInt16: return bytes::GetI16(b, at);
      case FieldKind::kInt32: return bytes::GetI32(b, at);
      case FieldKind::kSingle: return bytes::GetF32(b, at);
      default: return bytes::GetF64(b, at);
    }
  }
  static void PutText(std::string& b, const Field<R>& f, size_t at, std::string_view text) {
    if (f.kind == FieldKind::kBytes)
      detail::PutRawBytes(b, at, f.width, text);
    else
      bytes::PutText(b, at, f.width, text);
  }
  // One element's value into a member, and back; the member's type is the
  // kind's (checked when the layout is built), so every value keeps its
  // bytes exactly.
  template <class T>
  static T Element(std::string_view b, const Field<R>& f, size_t at) {
    if constexpr (std::is_same_v<T, std::string>)
      return GetText(b, f, at);
    else if constexpr (std::is_same_v<T, int>)
      return f.kind == FieldKind::kInt16 ? bytes::GetI16(b, at) : bytes::GetI32(b, at);
    else if constexpr (std::is_same_v<T, float>)
      return bytes::GetF32(b, at);
    else
      return bytes::GetF64(b, at);
  }
  template <class T>
  static void PutElement(std::string& b, const Field<R>& f, size_t at, const T& value) {
    if constexpr (std::is_same_v<T, std::string>)
      PutText(b, f, at, value);
    else if constexpr (std::is_same_v<T, int>)
      f.kind == FieldKind::kInt16 ? bytes::PutI16(b, at, value) : bytes::PutI32(b, at, value);
    else if constexpr (std::is_same_v<T, float>)
      bytes::PutF32(b, at, value);
    else
      bytes::PutF64(b, at, value);
  }

  static void DecodeField(std::string_view b, const Field<R>& f, R& r) {
    std::visit(
        [&](auto member) {
          using M = std::remove_reference_t<decltype(r.*member)>;
          if constexpr (IsVector<M>::value) {
            M& values = r.*member;
            values.resize(f.count);
            for (size_t e = 0; e < f.count; ++e)
              values[e] = Element<typename M::value_type>(b, f, f.OffsetOf(e));
          } else {
            r.*member = Element<M>(b, f, f.offset);
          }
        },
        f.member);
  }

  static void EncodeField(const R& r, const Field<R>& f, std::string& b) {
    std::visit(
        [&](auto member) {
          using M = std::remove_cv_t<std::remove_reference_t<decltype(r.*member)>>;
          if constexpr (IsVector<M>::value) {
            const M& values = r.*member;
            for (size_t e = 0; e < f.count; ++e)
              PutElement(b, f, f.OffsetOf(e), e < values.size() ? values[e] : typename M::value_type{});
          } else {
            PutElement(b, f, f.offset, r.*member);
          }
        },
        f.member);
  }

  template <class T>
  struct IsVector : std::false_type {};
  template <class T>
  struct IsVector<std::vector<T>> : std::true_type {};

  int recordLength_;
  std::vector<Field<R>> fields_;
};

}  // namespace hal::records
