/*
 * Drives Guard with operations that throw DosError and checks what the user would see, how long
 * the silent waits last and how each failure ends. The fixture swaps in a fake clock and scripted
 * keys, and has the start of HALDOREN and the fatal end come back as exceptions a test can catch.
 * Operations made by LockedUntil read the same clock the handler waits on, so a lock ends through
 * the handler's own pauses. The death tests switch the fatal interception off again and let a
 * child process exit for real.
 */
#include "lib/errors/error_handler.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <deque>
#include <optional>
#include <stdexcept>

#include "lib/common/shared_common.h"
#include "platform/clock/clock.h"
#include "platform/keyboard/keyboard.h"
#include "platform/screen/screen.h"
#include "platform/transfer/transfer.h"

namespace hal::errors {
namespace {

// Scripted keys that note what row 25 showed, and when, each time the
// handler waits for a key.
class QuestionKeys : public keyboard::KeySource {
 public:
  explicit QuestionKeys(std::deque<std::string> keys) : keys_(std::move(keys)) {}
  std::optional<std::string> Poll(int) override {
    // A question the test did not script throws here, so it shows as a failure instead of a wait
    // for a key that never comes.
    if (keys_.empty()) throw keyboard::ScriptExhausted();
    // Noted before the key is handed over, while the question still stands, because the handler
    // blanks row 25 once it is answered. Entry i of the three lists belongs to key i, so refused
    // keys have entries too.
    shown.push_back(screen::RowText(25));
    when.push_back(clock::MonotonicSeconds());
    cursorShown.push_back(screen::CursorVisible());
    std::string key = keys_.front();
    keys_.pop_front();
    return key;
  }
  std::vector<std::string> shown;
  std::vector<double> when;
  std::vector<bool> cursorShown;

 private:
  std::deque<std::string> keys_;
};

// The question starts in column 6. Padding to 80 makes a comparison cover the whole row, so text
// left over to its right would fail as well.
std::string Row25(const std::string& fromColumn6) {
  std::string row = "     " + fromColumn6;
  row.resize(80, ' ');
  return row;
}

const std::string kBlankRow(80, ' ');

class ErrorHandlerTest : public ::testing::Test {
 protected:
  // The screen, the common block and the handler's wait and step are shared by the whole process,
  // so each test must put them back before it starts.
  void SetUp() override {
    screen::Reset();
    Common() = SharedCommon{};
    ResetForTests();
    InterceptFatalForTests(true);
    transfer::InterceptForTests(true);
    fake_.secondsSinceMidnight = 36000;
    fake_.monotonic = 1000;
    clock::UseFakeClock(&fake_);
  }
  // The clock and the key source are held as pointers into this fixture and must be let go before
  // its members are destroyed.
  void TearDown() override {
    clock::UseFakeClock(nullptr);
    keyboard::SetKeySource(nullptr);
    InterceptFatalForTests(false);
    transfer::InterceptForTests(false);
    ResetForTests();
  }
  // Each call destroys the previous script together with its notes, so read those before calling
  // again.
  QuestionKeys& Keys(std::deque<std::string> keys) {
    keys_.emplace(std::move(keys));
    keyboard::SetKeySource(&*keys_);
    return *keys_;
  }
  // An operation that finds its file locked until the clock reaches `until`.
  auto LockedUntil(double until, int code = err::kPermissionDenied) {
    return [this, until, code] {
      // A handler that spins, or never ends a wait, fails here instead of hanging.
      if (++attempts_ > 100000) throw std::runtime_error("retried without end");
      // At exactly `until` the lock counts as released, since only earlier times throw.
      if (clock::MonotonicSeconds() < until) throw DosError(code, "locked");
      return 42;
    };
  }
  // Runs `body`, expecting it to start HALDOREN anew without the block.
  template <class F>
  void ExpectHaldorenAnew(F&& body) {
    try {
      body();
      ADD_FAILURE() << "HALDOREN was not started";
    } catch (const transfer::TransferRequested& t) {
      EXPECT_EQ(t.program, "HALDOREN");
      EXPECT_TRUE(t.anew);
      EXPECT_TRUE(t.block.empty());
    }
  }

  clock::FakeClock fake_;
  std::optional<QuestionKeys> keys_;
  int attempts_ = 0;
};

TEST_F(ErrorHandlerTest, ShortLockWaitsSilentlyAndPaced) {
  for (int code : {err::kPermissionDenied, err::kPathFileAccess}) {
    // Has to be set in each pass, because the first one leaves 20 here.
    Common().WaitSeconds = 0;
    attempts_ = 0;
    const double start = fake_.monotonic;
    EXPECT_EQ(Guard(10, LockedUntil(start + 5, code)), 42) << code;
    EXPECT_EQ(screen::BeepCount(), 0);
    EXPECT_EQ(screen::RowText(25), kBlankRow);
    // 0 stands for 20, and the 20 is kept for the next program.
    EXPECT_EQ(Common().WaitSeconds, 20);
    // Retries are a pause apart, not a spin.
    EXPECT_LE(attempts_, static_cast<int>(5 / kRetryPauseSeconds) + 2);
    // Five seconds at 0.05 apart give about 100 attempts, and the bound above allows 102. This
    // lower bound catches pauses that grow to around half a second, which would notice a released
    // lock late.
    EXPECT_GE(attempts_, 10);
  }
}

TEST_F(ErrorHandlerTest, LongLockAsksYWaitsAgainNStartsHaldoren) {
  Common().WaitSeconds = 3;
  // Five keys but two questions: x and Enter are refused, Y (index 2) waits again, q is refused
  // and N (index 4) leaves.
  QuestionKeys& keys = Keys({"x", "\r", "Y", "q", "N"});
  const double start = fake_.monotonic;
  ExpectHaldorenAnew([&] { Guard(40, LockedUntil(1e9, err::kPathFileAccess)); });
  const std::string question = Row25("File is in use in program  line    40. Do you wish to wait?");
  ASSERT_EQ(keys.shown.size(), 5u);
  for (size_t i = 0; i < keys.shown.size(); ++i) {
    EXPECT_EQ(keys.shown[i], question) << i;
    EXPECT_TRUE(keys.cursorShown[i]);
  }
  EXPECT_GE(keys.when[0] - start, 3.0);
  EXPECT_LT(keys.when[0] - start, 3.2);
  // Y started a fresh silent wait of WaitSeconds before the second question.
  EXPECT_GE(keys.when[3] - keys.when[2], 3.0);
  EXPECT_LT(keys.when[3] - keys.when[2], 3.2);
  // One beep for each question, none for a refused key.
  EXPECT_EQ(screen::BeepCount(), 2);
  EXPECT_EQ(screen::RowText(25), kBlankRow);
  EXPECT_FALSE(screen::CursorVisible());
}

// The question comes at 2 seconds and y starts another wait of 2. The lock ends at 3, inside that
// second wait, so one key is enough.
TEST_F(ErrorHandlerTest, YThenTheLockIsReleased) {
  Common().WaitSeconds = 2;
  QuestionKeys& keys = Keys({"y"});
  const double start = fake_.monotonic;
  EXPECT_EQ(Guard(41, LockedUntil(start + 3)), 42);
  EXPECT_EQ(keys.shown.size(), 1u);
  EXPECT_EQ(screen::RowText(25), kBlankRow);
}

TEST_F(ErrorHandlerTest, WaitAcrossMidnightStillEnds) {
  // Two seconds before midnight, with a wait of 5: a deadline reckoned in time of day would lie
  // past 86400, a value that clock never reaches.
  fake_.secondsSinceMidnight = 86400 - 2;
  Common().WaitSeconds = 5;
  QuestionKeys& keys = Keys({"n"});
  const double start = fake_.monotonic;
  ExpectHaldorenAnew([&] { Guard(50, LockedUntil(1e9)); });
  ASSERT_EQ(keys.when.size(), 1u);
  EXPECT_NEAR(keys.when[0] - start, 5.0, 0.2);
  EXPECT_LT(clock::SecondsSinceMidnight(), 10.0f);  // the time of day did wrap
}

TEST_F(ErrorHandlerTest, SuccessfulRetryEndsTheWait) {
  Common().WaitSeconds = 3;
  Keys({});  // any question would run out of keys
  EXPECT_EQ(Guard(60, LockedUntil(fake_.monotonic + 2)), 42);
  // Had the first wait not been forgotten, it would be about 102 seconds old by now, far beyond
  // the 3 allowed.
  fake_.Advance(100);
  // A later conflict gets a whole wait of its own instead of the question at once.
  EXPECT_EQ(Guard(61, LockedUntil(fake_.monotonic + 2)), 42);
  EXPECT_EQ(screen::BeepCount(), 0);
}

// The inner Guard succeeds at its first attempt, so its `retried` is still false and it does not
// call RetrySucceeded. Calling it regardless would wipe the outer wait on every attempt.
TEST_F(ErrorHandlerTest, InnerStepSucceedingDoesNotRestartTheOuterWait) {
  Common().WaitSeconds = 3;
  QuestionKeys& keys = Keys({"N"});
  const double start = fake_.monotonic;
  ExpectHaldorenAnew([&] {
    Guard(70, [&] {
      Guard(71, [] { return 1; });
      // A wait restarted on every attempt would never end.
      if (++attempts_ > 1000) throw std::runtime_error("the wait never ended");
      throw DosError(err::kPermissionDenied, "locked");
    });
  });
  ASSERT_EQ(keys.when.size(), 1u);
  EXPECT_NEAR(keys.when[0] - start, 3.0, 0.2);
  // The question names the step whose Guard caught the failure, not the inner step entered last.
  EXPECT_NE(keys.shown[0].find("line    70."), std::string::npos);
}

TEST_F(ErrorHandlerTest, DeviceErrorsAskAndYRetries) {
  struct Case {
    int code;
    std::string text;
  };
  const Case cases[] = {{err::kDeviceTimeout, "Device timeout"},
                        {err::kDeviceFault, "Device fault"},
                        {err::kOutOfPaper, "Out of paper"},
                        {err::kDeviceUnavailable, "Device unavailable"}};
  for (const Case& c : cases) {
    // The beep count and row 25 are compared with fixed values below, so no case may inherit them
    // from the one before.
    screen::Reset();
    QuestionKeys& keys = Keys({"a", " ", "\x1B", "Y"});
    int calls = 0;
    const int got = Guard(1234, [&] {
      if (++calls == 1) throw DosError(c.code, "printer");
      return calls;
    });
    EXPECT_EQ(got, 2) << c.code;  // run once more after Y
    ASSERT_EQ(keys.shown.size(), 4u);
    EXPECT_EQ(keys.shown[0], Row25(c.text + " in program  line  1234. Do you wish to wait?")) << c.code;
    EXPECT_EQ(screen::BeepCount(), 1);
    EXPECT_EQ(screen::RowText(25), kBlankRow);
    EXPECT_FALSE(screen::CursorVisible());
  }
}

TEST_F(ErrorHandlerTest, DeviceErrorNStartsHaldoren) {
  Keys({"n"});
  ExpectHaldorenAnew([&] { Guard(5, [] { throw DosError(err::kDeviceTimeout, "lpt"); }); });
}

TEST_F(ErrorHandlerTest, QuestionsUseTheCurrentColoursAndTheProgramName) {
  SetProgramNameText("TIVA0702");
  screen::Color(14, 4);
  QuestionKeys& keys = Keys({"Y"});
  int calls = 0;
  Guard(9, [&] {
    if (++calls == 1) throw DosError(err::kOutOfPaper, "lpt");
  });
  EXPECT_EQ(keys.shown[0], Row25("Out of paper in program TIVA0702 line     9. Do you wish to wait?"));
  // Foreground 14 is the low half and background 4 the high half: 4 * 16 + 14 = 0x4E. Column 1 is
  // checked too, since the colours cover the row to the left of the text.
  EXPECT_EQ(screen::At(25, 6).attr, 0x4E);
  EXPECT_EQ(screen::At(25, 1).attr, 0x4E);

  // A name too long for the row is cut at column 80 instead of wrapping.
  SetProgramNameText(std::string(40, 'P'));
  // With 40 letters the question is 103 characters long, but only 75 columns remain from column 6.
  // Wrapping past the last row would scroll this text away.
  screen::PrintAt(24, 1, "row 24");
  QuestionKeys& more = Keys({"Y"});
  calls = 0;
  Guard(9, [&] {
    if (++calls == 1) throw DosError(err::kDeviceUnavailable, "lpt");
  });
  EXPECT_EQ(more.shown[0].substr(5, 12), "Device unava");
  EXPECT_EQ(screen::TextAt(24, 1, 6), "row 24");
}

TEST_F(ErrorHandlerTest, OtherErrorsAreFatalAndNotRetried) {
  const int codes[] = {err::kFileNotFound, err::kDiskFull, err::kHostAccessDenied,
                       err::kIllegalFunctionCall, err::kBadRecordNumber};
  for (int code : codes) {
    screen::Reset();
    // Leaves the cursor on row 5, which is why the message is expected at row 6, column 1.
    screen::PrintAt(5, 10, "working");
    int calls = 0;
    try {
      Guard(120, [&] {
        ++calls;
        throw DosError(code, "host");
      });
      ADD_FAILURE() << "no fatal end for " << code;
    } catch (const FatalEnd& end) {
      char expected[80];
      std::snprintf(expected, sizeof expected, "Error code %4d occured in program  line   120. ", code);
      EXPECT_EQ(end.text, expected);
      EXPECT_EQ(end.code, code);
      // On a new line below the cursor.
      EXPECT_EQ(screen::TextAt(6, 1, static_cast<int>(end.text.size())), end.text);
    }
    EXPECT_EQ(calls, 1) << code;
    // Still 0: the default of 20 is filled in only when a file in use is being waited for.
    EXPECT_EQ(Common().WaitSeconds, 0);
  }
}

TEST_F(ErrorHandlerTest, FatalMessageOnTheLastRowScrollsTheScreenUp) {
  screen::PrintAt(2, 1, "second row");
  screen::PrintAt(25, 1, "last row");
  EXPECT_THROW(FatalFailure(61, 7), FatalEnd);
  EXPECT_EQ(screen::TextAt(1, 1, 10), "second row");
  EXPECT_EQ(screen::TextAt(24, 1, 8), "last row");
  EXPECT_EQ(screen::TextAt(25, 1, 23), "Error code   61 occured");
}

TEST_F(ErrorHandlerTest, GuardHandsBackWhatTheOperationReturns) {
  int value = 5;
  int& same = Guard(1, [&]() -> int& { return value; });
  // Equal addresses show that Guard passes a reference through and does not return a copy.
  EXPECT_EQ(&same, &value);
  EXPECT_EQ(Guard(2, [] { return std::string("text"); }), "text");
  // Each Guard restores the step it found, here the 0 left by ResetForTests.
  EXPECT_EQ(CurrentStep(), 0);
  Guard(3, [] { EXPECT_EQ(CurrentStep(), 3); });
}

// Runs without the fixture and so resets the handler itself. The empty name leaves two blanks
// where & stood, and 1234 and 99999 fill their fields exactly.
TEST(MessageTextTest, FieldsAreRightAligned) {
  ResetForTests();
  EXPECT_EQ(FormatTemplate("Error code #### occured in program & line #####. ", 7, 0),
            "Error code    7 occured in program  line     0. ");
  EXPECT_EQ(FormatTemplate("#### & #####", 1234, 99999), "1234  99999");
}

// Thrown through the noexcept function below, this cannot unwind any further, so the language
// calls std::terminate, where InstallErrorHandler's routing takes over.
[[noreturn]] void ThrowIoError() { throw DosError(err::kDeviceIoError, "io"); }
// Escapes every handler of the program (gtest catches what it can).
void EscapeAllHandlers() noexcept { ThrowIoError(); }

// Writes to the standard error so that the expected output can show the hook running before the
// message.
void RestoreTerminalForTest() { std::fputs("terminal restored\n", stderr); }

using ErrorHandlerDeathTest = ErrorHandlerTest;

TEST_F(ErrorHandlerDeathTest, FatalEndExitsWithFailureAfterTheHook) {
  // SetUp turned interception on; with it the child would throw FatalEnd instead of exiting with a
  // status.
  InterceptFatalForTests(false);
  SetFatalStopHook(&RestoreTerminalForTest);
  EXPECT_EXIT(Guard(77, [] { throw DosError(err::kDiskFull, "no space"); }),
              ::testing::ExitedWithCode(kFatalExitStatus),
              "terminal restored\nError code   61 occured in program  line    77\\. ");
  // The hook was set in the parent process as well and would stay in place for later tests.
  SetFatalStopHook(nullptr);
}

TEST_F(ErrorHandlerDeathTest, FailuresOutsideAnyGuardEndWithTheStepEntered) {
  InterceptFatalForTests(false);
  // The handler is installed inside the statement, so only the child gets it. No Guard is active
  // there, so the location reported is the 300 from EnterStep.
  EXPECT_EXIT(
      {
        InstallErrorHandler();
        EnterStep(300);
        EscapeAllHandlers();
      },
      ::testing::ExitedWithCode(kFatalExitStatus), "Error code   57 occured in program  line   300\\. ");
}

}  // namespace
}  // namespace hal::errors
