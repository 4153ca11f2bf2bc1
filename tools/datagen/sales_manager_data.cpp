/*
 * Writes a linked set of contact files in one pass over the contacts, then optionally their action
 * codes and the links from customers to contacts. For each contact the index entry goes out first,
 * then its actions, memo lines and product interests, and last the contact record that holds the
 * chain heads. Running next-record counters are shared by all contacts, so each chain occupies
 * consecutive records. Headers follow at the end, when the counts are known.
 * LinkCustomersToContacts needs an existing customer file and the result of
 * WriteSalesManagerFiles.
 */
#include "tools/datagen/sales_manager_data.h"

#include <algorithm>
#include <memory>

#include "lib/common/data_file_names.h"
#include "lib/records/customers/customer_files.h"
#include "lib/records/sales_manager/sales_manager_records.h"
#include "platform/core/bytes.h"
#include "platform/files/record_file.h"
#include "tools/datagen/datagen.h"

namespace hal::datagen {
namespace {

namespace sm = sales_manager;

// The largest record number that a signed 2-byte link can hold.
constexpr int kLastRecord = 32767;

// Seeded bytes for the fields these programs carry without reading them.
std::string Seeded(uint32_t seed, uint64_t from, size_t length) {
  std::string b(length, ' ');
  // Each byte depends only on the seed and its position, which makes reruns identical. The
  // remainder maps it to a capital letter: 27 gives "B".
  for (size_t i = 0; i < length; ++i) b[i] = static_cast<char>('A' + SeededByte(seed, from + i) % 26);
  return b;
}

std::string Code(int i) {
  std::string digits = std::to_string(i);
  // Pads to five digits: 7 becomes "C00007" and 12000 becomes "C12000". Without the min, a longer
  // number would wrap the unsigned subtraction and ask for a huge string.
  return "C" + std::string(5 - std::min<size_t>(5, digits.size()), '0') + digits;
}

// A header: count, active count, seeded rest.
std::string Header(uint32_t seed, int length, int count, int active, uint64_t salt) {
  // The seeded text fills the whole record first; the two counts then overwrite bytes 0 to 3.
  std::string h = Seeded(seed, salt, static_cast<size_t>(length));
  bytes::PutI16(h, 0, count);
  bytes::PutI16(h, 2, active);
  return h;
}

}  // namespace

WrittenSalesManager WriteSalesManagerFiles(const SalesManagerSet& set) {
  auto index = Fresh("SMINDEX", sm::kContactIndexLength);
  auto overflow = Fresh("SMOVER", sm::kContactIndexLength);
  auto contacts = Fresh("SMPROSP", sm::kContactLength);
  auto actions = Fresh("SMACTHIS", sm::kActionHistoryLength);
  auto products = Fresh("SMPROD", sm::kProductInterestLength);
  auto memos = Fresh("SMMEMO", sm::kMemoLineLength);
  WrittenSalesManager w;
  int sorted = 0, over = 0;
  int nextAction = 2, nextProduct = 2, nextMemo = 2;
  const uint64_t salt = 1000003;
  for (int i = 0; i < set.contacts; ++i) {
    const int record = i + 2;
    const std::string code = Code(i + 1);
    w.codes.push_back(code);
    // Counts contacts from 1, so 5 marks the 5th, 10th and so on: 8 of 40. The test for 0 comes
    // first because a remainder by zero is undefined.
    const bool deleted = set.deletedEvery > 0 && (i + 1) % set.deletedEvery == 0;
    if (!deleted) ++w.liveContacts;
    const int entryRecord = deleted ? -record : record;
    // Once 200 entries stand in the overflow file, further ones go to the sorted index. Contacts
    // are created in rising code order, so both lists come out sorted without a sort.
    if (set.overflowEvery > 0 && (i + 1) % set.overflowEvery == 0 && over < 200)
      overflow->Write(++over + 1, sm::ContactIndexEntry(code, entryRecord));
    else
      index->Write(++sorted + 1, sm::ContactIndexEntry(code, entryRecord));

    sm::ContactRecord c;
    c.ContactCode = code;
    c.LastName = "Contact " + std::to_string(i + 1);
    c.FirstName = "Pat";
    c.Kept = Seeded(set.seed, salt * static_cast<uint64_t>(record), 140);
    c.CompanyLink = static_cast<int>(SeededByte(set.seed, static_cast<uint64_t>(record)));
    // Every third contact after the first points to the one before: i = 3 is record 5 and links to
    // record 4.
    c.ContactLink = i > 0 && i % 3 == 0 ? record - 1 : 0;
    // Actions, the first with the contact's memo lines, while the files have room.
    const int actionCount = nextAction + set.actionsEach - 1 <= kLastRecord ? set.actionsEach : 0;
    // Memo lines hang on the first action, so a contact without actions can't have any.
    const int memoCount = actionCount > 0 && nextMemo + set.memoLinesEach - 1 <= kLastRecord ? set.memoLinesEach : 0;
    c.ActionLink = actionCount > 0 ? nextAction : 0;
    for (int a = 0; a < actionCount; ++a) {
      sm::ActionHistoryRecord r;
      r.ContactCode = code;
      r.ActionCode = a % 2 == 0 ? "CAL" : "VIS";
      r.Kept1 = Seeded(set.seed, salt * 7 + static_cast<uint64_t>(nextAction) * 40, 30);
      r.DueDate = "9612" + std::string(a < 9 ? "0" : "") + std::to_string(a + 1);
      r.Kept2 = Seeded(set.seed, salt * 11 + static_cast<uint64_t>(nextAction) * 10, 10);
      // Must be set before the write below advances nextAction: the following action lies in the
      // next record, and 0 ends the chain.
      r.ActionLink = a + 1 < actionCount ? nextAction + 1 : 0;
      // Takes the memo chain's head before the memo loop moves nextMemo on.
      r.MemoLink = a == 0 && memoCount > 0 ? nextMemo : 0;
      actions->Write(nextAction++, r.Encode());
      ++w.actions;
    }
    for (int m = 0; m < memoCount; ++m) {
      sm::MemoLineRecord r;
      r.MemoLine = "Memo line " + std::to_string(m + 1) + " of " + code;
      r.MemoLink = m + 1 < memoCount ? nextMemo + 1 : 0;
      memos->Write(nextMemo++, r.Encode());
      ++w.memoLines;
    }
    const int productCount = nextProduct + set.productsEach - 1 <= kLastRecord ? set.productsEach : 0;
    c.ProductLink = productCount > 0 ? nextProduct : 0;
    for (int p = 0; p < productCount; ++p) {
      sm::ProductInterestRecord r;
      r.ContactCode = code;
      r.ProductLine = "P" + std::to_string(10 + p % 90);
      r.Kept = Seeded(set.seed, salt * 13 + static_cast<uint64_t>(nextProduct) * 55, 55);
      r.ProductLink = p + 1 < productCount ? nextProduct + 1 : 0;
      products->Write(nextProduct++, r.Encode());
      ++w.products;
    }
    contacts->Write(record, c.Encode());
  }
  index->Write(1, Header(set.seed, sm::kContactIndexLength, sorted, 0, 1));
  overflow->Write(1, Header(set.seed, sm::kContactIndexLength, over, 0, 2));
  contacts->Write(1, Header(set.seed, sm::kContactLength, set.contacts, w.liveContacts, 3));
  actions->Write(1, Header(set.seed, sm::kActionHistoryLength, w.actions, w.actions, 4));
  products->Write(1, Header(set.seed, sm::kProductInterestLength, w.products, w.products, 5));
  memos->Write(1, sm::HeaderWithCount("", w.memoLines, sm::kMemoLineLength));
  for (auto* f : {index.get(), overflow.get(), contacts.get(), actions.get(), products.get(), memos.get()}) f->Close();
  return w;
}

const std::vector<std::pair<std::string, std::string>>& DemoActionCodes() {
  static const std::vector<std::pair<std::string, std::string>> codes = {
      {"CAL", "Call back"}, {"VIS", "Visit the customer"}, {"QUO", "Send a quotation"}, {"LET", "Write a letter"}};
  return codes;
}

void WriteActionCodes(const std::vector<std::pair<std::string, std::string>>& codes) {
  auto file = Fresh("SMACTCOD", sm::kActionCodeLength);
  for (size_t i = 0; i < codes.size(); ++i)
    file->Write(static_cast<int64_t>(i) + 2, sm::ActionCodeRecord{codes[i].first, codes[i].second}.Encode());
  file->Write(1, sm::HeaderWithCount("", static_cast<int>(codes.size()), sm::kActionCodeLength));
  file->Close();
}

void LinkCustomersToContacts(const WrittenSalesManager& written) {
  // Also keeps the remainder below from dividing by zero.
  if (written.codes.empty()) return;
  auto file = files::RecordFile::Open(customers::CustomerFileName(), customers::kCustomerRecordLength);
  const int64_t last = file->RecordCount();
  for (int64_t r = 2; r <= last; ++r) {
    std::string record = file->Read(r);
    // Contacts are dealt out in turn, deleted ones included: with 40 contacts, customer record 41
    // gets contact record 41 and customer record 42 starts again at 2.
    bytes::PutI16(record, 333, static_cast<int>((r - 2) % static_cast<int64_t>(written.codes.size())) + 2);
    file->Write(r, record);
  }
  file->Close();
}

}  // namespace hal::datagen
