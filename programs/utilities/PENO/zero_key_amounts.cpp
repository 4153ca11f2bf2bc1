/*
 * Puts eight yes/no questions on the screen and carries out the answers on the customer records
 * and their files. One array of eight flags ties the parts together: its index picks the screen
 * row, the entry in `kQuestions` with the field to clear, and the files in `FilesToDelete`.
 * `ZeroKeyCustomerAmounts` repeats the questions and the review until the user accepts or leaves.
 * `ZeroKeyAmounts` then claims the files, patches the customers and commits the deletions, in that
 * order.
 */
#include "programs/utilities/PENO/zero_key_amounts.h"

#include <algorithm>
#include <memory>

#include "lib/common/data_file_names.h"
#include "lib/common/shared_common.h"
#include "lib/errors/error_handler.h"
#include "lib/index/index_walk.h"
#include "lib/input/edit_field.h"
#include "lib/records/customers/customer_files.h"
#include "lib/records/customers/customer_index.h"
#include "lib/records/customers/customer_locks.h"
#include "lib/records/ledger/ledger_entry.h"
#include "lib/screen_io/messages.h"
#include "platform/files/dos_files.h"
#include "platform/files/dos_names.h"
#include "platform/files/file_numbers.h"
#include "platform/files/rebuild.h"
#include "platform/screen/screen.h"
#include "programs/utilities/PENO/customer_patch.h"
#include "programs/utilities/PENO/explanation_screen.h"
#include "programs/utilities/PENO/peno_messages.h"
#include "programs/utilities/PENO/peno_state.h"
#include "programs/utilities/PENO/peno_steps.h"
#include "programs/utilities/PENO/utilities.h"

namespace hal::peno {

namespace {

constexpr int kFirstQuestionRow = 12;
constexpr int kQuestionColumn = 10;
constexpr int kAnswerColumn = 51;
constexpr int kProgressRow = 21;

struct Question {
  int message;
  const char* padding;          // puts the default answer in column 51
  const char* clearedField;     // "" for none
};

// The order is fixed, because other code goes by position: 0 to 2 are matched with the fiscal
// years, 6 also clears the balance, and `FilesToDelete` tests each index by number.
const Question kQuestions[kZeroKeyQuestions] = {
    {kResetSales, "        N", "SalesHistoryRec1"},
    {kResetSales, "        N", "SalesHistoryRec2"},
    {kResetSales, "        N", "SalesHistoryRec3"},
    {kRemoveOrders, "     N", "OrderChainHead"},
    {kRemoveContracts, "               N", "ContractChainHead"},
    {kDeleteProfit, "        N", ""},
    {kDeleteLedger, "      N", "LedgerChainHead"},
    {kDeletePhone, " N", "PhoneChainHead"},
};

std::string QuestionText(size_t q) {
  std::string text = Text(kQuestions[q].message);
  // The first three questions share one message, told apart by the fiscal year put in place of its
  // '&'.
  if (q < 3) {
    const size_t amp = text.find('&');
    if (amp != std::string::npos) text.replace(amp, 1, Peno().fiscalYears[q]);
  }
  return text + kQuestions[q].padding;
}

// The two-digit year of a fiscal year set up, "" otherwise.
std::string YearSuffix(size_t year) {
  // Only the last two characters must be digits: "1996" gives "96", while a text of any other
  // length than four gives "".
  const std::string& text = Peno().fiscalYears[year];
  if (text.size() != 4) return "";
  const std::string yy = text.substr(2);
  return std::all_of(yy.begin(), yy.end(), [](char c) { return c >= '0' && c <= '9'; }) ? yy : "";
}

std::vector<std::string> ProfitFiles() {
  std::vector<std::string> names;
  const std::string pattern = DataFileName("ARPROF??");
  const std::string directory = pattern.substr(0, pattern.size() - std::string("ARPROF??.RND").size());
  // The wildcard can match more than is wanted, so the shape is checked too: ARPROF1.RND has 11
  // characters and is passed over.
  for (const std::string& name : files::ListFiles(pattern))
    if (name.size() == 12 && name.compare(0, 6, "ARPROF") == 0 && name.compare(8, 4, ".RND") == 0)
      names.push_back(directory + name);
  return names;
}

enum class Review { kWork, kAgain, kLeave };

// Any answer but "N" to the first prompt starts the work. After "N", a "Y" to the second prompt
// asks the questions again and anything else leaves without changes.
Review ReviewAnswers() {
  const SharedCommon& c = Common();
  int column = 0;
  std::string answer;
  YesNoPrompt(Text(kEntriesCorrect), kProgressRow, column, -1, answer, c.ShadowColour);
  if (answer != "N") return Review::kWork;
  column = 0;
  YesNoPrompt(Text(kAreYouSure), kProgressRow, column, -1, answer, c.ShadowColour);
  return answer == "Y" ? Review::kAgain : Review::kLeave;
}

// The field loop over the eight questions; answers of questions not
// visited again stand.
void AskQuestions(ZeroKeyAnswers& answers) {
  const SharedCommon& c = Common();
  size_t q = 0;
  for (;;) {
    std::string key;
    // The answer is stored before the key is looked at, so Esc and the movement keys keep it too.
    // As the field starts from "N", a second visit that leaves it alone replaces an earlier "Y".
    answers[q] = AskYesNoField(kFirstQuestionRow + static_cast<int>(q), key) == "Y";
    if (key == c.KeyEsc) return;
    if (key == c.KeyUp) {
      // On the first question Up asks the same question again, as does a key that none of these
      // branches knows.
      if (q > 0) --q;
    } else if (key.empty() || key == c.KeyDown) {
      if (++q == kZeroKeyQuestions) return;
    } else if (key == c.KeyHome) {
      q = 0;
    } else if (key == c.KeyEnd) {
      q = kZeroKeyQuestions - 1;
    }
  }
}

// Builds one patch from the answers and applies it to each customer the index walk yields.
// `ZeroKeyAmounts` calls it under the customer file's lock.
void ClearCustomers(const ZeroKeyAnswers& answers) {
  CustomerPatch patch;
  for (size_t q = 0; q < kZeroKeyQuestions; ++q) {
    // The profit question has files to delete but no customer field, so it adds nothing to the
    // patch.
    if (!answers[q] || *kQuestions[q].clearedField == '\0') continue;
    patch.zeroed.push_back(kQuestions[q].clearedField);
    // Index 6 is the ledger question: without its ledger chain a customer's balance goes to zero
    // as well.
    if (q == 6) patch.zeroed.push_back("Balance");
  }
  // Cleared whichever questions were answered "Y".
  patch.zeroed.push_back("RelinkTail");
  // The counts are read once, before the walk. The variables below carry the walk's place from
  // call to call, so they must live outside the loop.
  const index::TwoListCounts counts = customers::ReadIndexCounts();
  bool fromMain = false, fromOverflow = false;
  int recordNumber = 0;
  float mainPosition = 0, overflowPosition = 0;
  std::string key(customers::kCustomerCodeWidth, ' ');
  for (;;) {
    errors::Guard(steps::kZeroKeyAmounts, [&] {
      IndexNextKey(customers::kCustomerCodeWidth, 0, customers::kCustomerIndex.Walked(), 1, 1,
                   counts.sortedCount, counts.overflowCount, fromMain, fromOverflow, mainPosition,
                   overflowPosition, recordNumber, key);
    });
    // The walk has ended only when the record number is zero and the key is empty; a number of
    // zero or less with a key is skipped and the walk goes on.
    if (recordNumber == 0 && key.empty()) return;
    if (recordNumber <= 0) continue;
    const std::string billTo = PatchCustomer(recordNumber, patch);
    screen::PrintAt(kProgressRow, 44, billTo);
  }
}

}  // namespace

std::string AskYesNoField(int row, std::string& key) {
  std::string answer;
  while (answer != "Y" && answer != "N") {
    // Put back on each round, so a character other than "Y" or "N" leads to a fresh field showing
    // "N".
    answer = "N";
    ExitKeys exitKeys = ExitKeys::kEndInput;
    EditField(row, kAnswerColumn, 1, true, false, true, Masking::kShown, exitKeys, 3, key, answer);
  }
  return answer;
}

// A "Y" for a year without a two-digit suffix adds no file, though `ClearCustomers` still clears
// that year's field. With "1996" as the second year, `answers[1]` adds ARSALE96.
std::vector<std::string> FilesToDelete(const ZeroKeyAnswers& answers) {
  std::vector<std::string> names;
  for (size_t year = 0; year < 3; ++year)
    if (answers[year] && !YearSuffix(year).empty()) names.push_back(DataFileName("ARSALE" + YearSuffix(year)));
  if (answers[3]) {
    names.push_back(DataFileName("IVTOP"));
    names.push_back(DataFileName("IVBODY"));
  }
  if (answers[4]) {
    names.push_back(DataFileName("RBTOP"));
    names.push_back(DataFileName("RBBODY"));
  }
  if (answers[5]) {
    for (const std::string& name : ProfitFiles()) names.push_back(name);
  }
  if (answers[6]) names.push_back(DataFileName("ARBKET"));
  if (answers[7]) {
    names.push_back(DataFileName("ARPHONE"));
    names.push_back(DataFileName("ARPHMEMO"));
  }
  return names;
}

void ZeroKeyAmounts(const ZeroKeyAnswers& answers) {
  if (std::none_of(answers.begin(), answers.end(), [](bool a) { return a; })) return;
  // This process's own ledger is closed first: it is among the files taken.
  files::CloseNumber(records::kLedgerFileNumber);
  // Lives across the whole customer pass, from the claim on the files to the commit.
  std::unique_ptr<files::Rebuild> deletion;
  errors::Guard(steps::kZeroKeyDeletions, [&] {
    std::vector<files::RebuildTarget> targets;
    for (const std::string& name : FilesToDelete(answers)) targets.push_back({name, true});
    // The list can be empty although a question was answered "Y", for instance when no profit
    // files exist; the customers are patched all the same.
    if (!targets.empty()) deletion = std::make_unique<files::Rebuild>(targets);
  });
  records::WithLocks({customers::CustomerFileTarget()}, [&] {
    const SharedCommon& c = Common();
    screen::Color(c.NormalColour, c.BackColour);
    screen::PrintAt(kProgressRow, 23, Text(kWorkingOnCustomer) + " [      ]");
    screen::PrintAt(23, 23, Text(kBeepWhenFinished));
    ClearCustomers(answers);
  });
  // Reached only after the customer pass has returned and its lock is given up.
  if (deletion) errors::Guard(steps::kZeroKeyDeletions, [&] { deletion->Commit(); });
  // The rebuild object is destroyed before the customer and ledger files are opened again below.
  deletion.reset();
  customers::OpenCustomerFile();
  records::OpenLedgerFile(steps::kZeroKeyDeletions).Close();
}

void ZeroKeyCustomerAmounts() {
  errors::EnterStep(steps::kZeroKeyAmounts);
  ShowExplanation(Utility::kZeroKeyCustomerAmounts);
  for (size_t q = 0; q < kZeroKeyQuestions; ++q)
    screen::PrintAt(kFirstQuestionRow + static_cast<int>(q), kQuestionColumn, QuestionText(q));
  // Declared outside the loop, so a second round starts from the answers of the first.
  ZeroKeyAnswers answers{};
  for (;;) {
    AskQuestions(answers);
    const Review review = ReviewAnswers();
    if (review == Review::kAgain) continue;
    if (review == Review::kWork) ZeroKeyAmounts(answers);
    break;
  }
  BeepFinished(Utility::kZeroKeyCustomerAmounts);
}

}  // namespace hal::peno
