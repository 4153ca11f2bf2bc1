/*
 * Encodes phone log records with known values and compares slices of the result with bytes built
 * by hand, so a field that moves or changes width fails here. One test covers the call, the note
 * line and the work record, the other the counts in the header records.
 */
#include "lib/records/phone/phone_records.h"

#include <gtest/gtest.h>

#include "platform/core/bytes.h"

namespace hal::popups {
namespace {

TEST(PhoneRecords, CallAndNoteLineFieldsLandAtTheirOffsets) {
  PhoneCallRecord call;
  call.CustomerCode = "ACME01";
  call.CallDate = "261229";
  call.SalesrepCode = "JS";
  call.CallTime = "09:30";
  call.CallMinutes = "12";
  call.ActionCode = "CB";
  call.TalkTo = "Anna";
  call.ShortNote = "Wants a catalogue";
  call.NextCall = 7;
  // 40000 is above 32767, so the value survives only in a 4-byte field; a 2-byte one would lose
  // it.
  call.FirstNoteLine = 40000;
  const std::string c = call.Encode();
  ASSERT_EQ(c.size(), 77u);
  // "JS" and "CB" are shorter than their fields, so this slice also pins the blanks that fill them
  // on the right.
  EXPECT_EQ(c.substr(0, 26), "ACME01261229JS 09:3012 CB ");
  EXPECT_EQ(c.substr(26, 8), "Anna    ");
  EXPECT_EQ(c.substr(34, 17), "Wants a catalogue");
  EXPECT_EQ(c.substr(71, 2), bytes::MkI(7));
  EXPECT_EQ(c.substr(73, 4), bytes::MkL(40000));
  // Comparing encoded bytes keeps the check independent of whether decoding keeps the fill blanks.
  EXPECT_EQ(PhoneCallRecord::Decode(c).Encode(), c);

  PhoneNoteLine line;
  line.CustomerCode = "ACME01";
  line.SalesrepCode = "JS";
  line.CallTime = "09:30";
  line.NoteText = "Call back on Monday";
  line.NextLine = 70000;
  const std::string n = line.Encode();
  ASSERT_EQ(n.size(), 90u);
  EXPECT_EQ(n.substr(0, 14), "ACME01JS 09:30");
  EXPECT_EQ(n.substr(14, 19), "Call back on Monday");
  EXPECT_EQ(n.substr(86, 4), bytes::MkL(70000));

  PhoneWorkRecord work{call, 12};
  const std::string w = work.Encode();
  ASSERT_EQ(w.size(), 79u);
  // The call's 77 bytes come first and its record number fills the last two, 77 + 2 = 79.
  EXPECT_EQ(w.substr(0, 77), c);
  EXPECT_EQ(w.substr(77, 2), bytes::MkI(12));
  EXPECT_EQ(PhoneWorkRecord::Decode(w).callRecord, 12);
}

TEST(PhoneRecords, HeaderCountsTwoBytesForCallsFourForNoteLines) {
  // A new header is blank behind its count; a stored one keeps its bytes.
  const std::string calls = WithPhoneCallCount("", 300);
  ASSERT_EQ(calls.size(), 77u);
  EXPECT_EQ(calls, bytes::MkI(300) + std::string(75, ' '));
  EXPECT_EQ(PhoneCallCount(calls), 300);
  const std::string notes = WithPhoneNoteCount(std::string(90, 'k'), 70000);
  ASSERT_EQ(notes.size(), 90u);
  // The count replaces the first four of the 90 bytes, so exactly 86 of the old ones must remain.
  EXPECT_EQ(notes, bytes::MkL(70000) + std::string(86, 'k'));
  EXPECT_EQ(PhoneNoteCount(notes), 70000);
  EXPECT_EQ(WithPhoneNoteCount("", 5), bytes::MkL(5) + std::string(86, ' '));
}

}  // namespace
}  // namespace hal::popups
