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
// A layout is checked when it is built: each field's width suits its kind,
// fields lie inside the record and never overlap, names are unique, and the
// member's type suits the kind. A faulty table is a programming error
// (std::logic_error). Bytes of the record that no field covers are zero
// when a record is encoded.
#pragma once

#include <algorithm>
#include <stdexcept>
#include <string>
#include <string_view>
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
  using Member = std::variant<std::string R::*, int R::*, float R::*, double R::*>;
  const char* name;
  size_t offset;
  size_t width;
  FieldKind kind;
  Member member;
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
  std::string Text(std::string_view bytes, std::string_view name) const {
    const Field<R>& f = FieldNamed(name);
    if (detail::KindMember(f.kind) != 0) throw std::logic_error(std::string(f.name) + " is not a text field");
    return f.kind == FieldKind::kBytes ? detail::RawBytes(bytes, f.offset, f.width)
                                       : bytes::GetText(bytes, f.offset, f.width);
  }
  double Number(std::string_view bytes, std::string_view name) const {
    const Field<R>& f = FieldNamed(name);
    switch (f.kind) {
      case FieldKind::kInt16: return bytes::GetI16(bytes, f.offset);
      case FieldKind::kInt32: return bytes::GetI32(bytes, f.offset);
      case FieldKind::kSingle: return bytes::GetF32(bytes, f.offset);
      case FieldKind::kDouble: return bytes::GetF64(bytes, f.offset);
      default: throw std::logic_error(std::string(f.name) + " is not a numeric field");
    }
  }

 private:
  void Check() const {
    if (recordLength_ < 1) throw std::logic_error("record layout: length below 1");
    std::vector<const Field<R>*> byOffset;
    for (const Field<R>& f : fields_) {
      const std::string name = f.name;
      const size_t want = detail::KindWidth(f.kind);
      if (f.width == 0 || (want != 0 && f.width != want))
        throw std::logic_error("record layout: " + name + " has the wrong width for its kind");
      if (f.offset + f.width > static_cast<size_t>(recordLength_))
        throw std::logic_error("record layout: " + name + " lies past the end of the record");
      if (f.member.index() != detail::KindMember(f.kind))
        throw std::logic_error("record layout: " + name + " is held in a member of another type");
      if (std::visit([](auto m) { return m == nullptr; }, f.member))
        throw std::logic_error("record layout: " + name + " has no member");
      for (const Field<R>* other : byOffset)
        if (name == other->name) throw std::logic_error("record layout: " + name + " twice");
      byOffset.push_back(&f);
    }
    std::sort(byOffset.begin(), byOffset.end(),
              [](const Field<R>* a, const Field<R>* b) { return a->offset < b->offset; });
    for (size_t i = 1; i < byOffset.size(); ++i)
      if (byOffset[i - 1]->offset + byOffset[i - 1]->width > byOffset[i]->offset)
        throw std::logic_error(std::string("record layout: ") + byOffset[i]->name + " overlaps " +
                               byOffset[i - 1]->name);
  }

  static void DecodeField(std::string_view b, const Field<R>& f, R& r) {
    switch (f.kind) {
      case FieldKind::kText:
      case FieldKind::kDateText:
        r.*std::get<0>(f.member) = bytes::GetText(b, f.offset, f.width);
        break;
      case FieldKind::kBytes: r.*std::get<0>(f.member) = detail::RawBytes(b, f.offset, f.width); break;
      case FieldKind::kInt16: r.*std::get<1>(f.member) = bytes::GetI16(b, f.offset); break;
      case FieldKind::kInt32: r.*std::get<1>(f.member) = bytes::GetI32(b, f.offset); break;
      case FieldKind::kSingle: r.*std::get<2>(f.member) = bytes::GetF32(b, f.offset); break;
      case FieldKind::kDouble: r.*std::get<3>(f.member) = bytes::GetF64(b, f.offset); break;
    }
  }

  static void EncodeField(const R& r, const Field<R>& f, std::string& b) {
    switch (f.kind) {
      case FieldKind::kText:
      case FieldKind::kDateText: bytes::PutText(b, f.offset, f.width, r.*std::get<0>(f.member)); break;
      case FieldKind::kBytes: detail::PutRawBytes(b, f.offset, f.width, r.*std::get<0>(f.member)); break;
      case FieldKind::kInt16: bytes::PutI16(b, f.offset, r.*std::get<1>(f.member)); break;
      case FieldKind::kInt32: bytes::PutI32(b, f.offset, r.*std::get<1>(f.member)); break;
      case FieldKind::kSingle: bytes::PutF32(b, f.offset, r.*std::get<2>(f.member)); break;
      case FieldKind::kDouble: bytes::PutF64(b, f.offset, r.*std::get<3>(f.member)); break;
    }
  }

  int recordLength_;
  std::vector<Field<R>> fields_;
};

}  // namespace hal::records
