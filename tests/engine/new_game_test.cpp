/*
 * Tests the session functions that confirm quitting, end a game and start a new one, along with
 * the game-number, title and clock helpers, on a PlayFixture that loads game 1 before each test.
 * ConfirmQuitGame asks through the fake message box only for an unwon game in progress with no win
 * animation running. EndGame decides the win from the target score when one is set and from the
 * won flag otherwise; it plays the animation behind an input filter and then opens the chooser or
 * closes the window. StartNewGame resets counters, deals from the 13-digit game number and starts
 * the clock. The fakes record view and window calls in order, so several tests compare exact
 * sequences.
 */
#include "engine/session/new_game.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/model/game_kinds.h"
#include "engine/model/board_dump.h"
#include "engine/state/game_clock.h"
#include "engine/model/game_words.h"
#include "engine/model/preference_fields.h"
#include "engine/model/registers.h"
#include "platform/core/random.h"
#include "tests/engine/play_fixture.h"

namespace engine::play_test {
namespace {

using test_support::MessageEvent;
using test_support::ShellEvent;

// Game id passed to LoadGame in SetUp.
constexpr int kFreecell = 1;
// Fixed 13-digit game number, so every Deal with it produces the same board.
constexpr std::string_view kNumber = "0000000012345";

class NewGameTest : public ::testing::Test {
protected:
    // A failed load ends the test before any test body runs.
    void SetUp() override { ASSERT_TRUE(fix.LoadGame(kFreecell)); }

    // A game in progress, as StartNewGame leaves it, without the deal.
    void PretendGameInProgress() { G().registers.SetFlag(flag::kGameInProgress, 1); }
    // Counts confirm prompts shown so far through the fake message box.
    std::size_t Questions() { return fix.Fake().Messages().Count(MessageEvent::Kind::Confirm); }
    Game& G() { return fix.G(); }
    int FoundationCards() {
        int cards = 0;
        // Each card takes three characters in a pile string, so a pile string of length 6 holds
        // two cards.
        for (const std::string& pile : G().Piles().List(PileListId::kDest)) cards += static_cast<int>(pile.size() / 3);
        return cards;
    }
    int CountCards() {
        int cards = 0;
        // Sums all four pile lists; a complete deal gives 52.
        for (PileListId list : {PileListId::kMazzo, PileListId::kDest, PileListId::kFila, PileListId::kAppogg}) {
            for (const std::string& pile : G().Piles().List(list)) cards += static_cast<int>(pile.size() / 3);
        }
        return cards;
    }

    PlayFixture fix;
};

// --- ConfirmQuitGame -------------------------------------------------------------------

TEST_F(NewGameTest, ConfirmQuitDuringWinningAnimationRefusesWithoutAsking) {
    fix.SetField(fields::kConfirmQuitGame, "Y");
    PretendGameInProgress();
    // The win-animation flag overrides the option: the answer is false for both "Y" and "N", and
    // no question is asked.
    G().registers.SetFlag(flag::kWinAnimationRunning, 1);
    EXPECT_FALSE(ConfirmQuitGame(G()));
    fix.SetField(fields::kConfirmQuitGame, "N");
    EXPECT_FALSE(ConfirmQuitGame(G()));
    EXPECT_EQ(Questions(), 0u);
}

TEST_F(NewGameTest, ConfirmQuitAsksOnlyAboutAnUnwonGameInProgress) {
    fix.SetField(fields::kConfirmQuitGame, "Y");
    EXPECT_TRUE(ConfirmQuitGame(G()));  // no game in progress
    PretendGameInProgress();
    G().registers.SetFlag(flag::kGameWon, 1);
    EXPECT_TRUE(ConfirmQuitGame(G()));  // won
    EXPECT_EQ(Questions(), 0u);
    // With no question there is no window update either; the next test shows one update per
    // prompt.
    EXPECT_EQ(fix.Shell().CountWindowCalls("update"), 0u);

    fix.SetField(fields::kConfirmQuitGame, "N");
    G().registers.SetFlag(flag::kGameWon, 0);
    EXPECT_TRUE(ConfirmQuitGame(G()));  // the option is off
    EXPECT_EQ(Questions(), 0u);
}

TEST_F(NewGameTest, ConfirmQuitTakesThePlayersAnswer) {
    fix.SetField(fields::kConfirmQuitGame, "Y");
    PretendGameInProgress();
    // Queued answers are used in order: the first call gets false, the second gets true.
    fix.Fake().Messages().QueueConfirmAnswer(false);
    fix.Fake().Messages().QueueConfirmAnswer(true);
    EXPECT_FALSE(ConfirmQuitGame(G()));
    EXPECT_TRUE(ConfirmQuitGame(G(), "Start another game?"));
    const auto texts = fix.Fake().Messages().Texts(MessageEvent::Kind::Confirm);
    ASSERT_EQ(texts.size(), 2u);
    EXPECT_EQ(texts[0], "Quit this game?");
    EXPECT_EQ(texts[1], "Start another game?");
    // Each prompt triggers one window update.
    EXPECT_EQ(fix.Shell().CountWindowCalls("update"), 2u);
}

// --- EndGame ------------------------------------------------------------------------------

TEST_F(NewGameTest, EndGameOutsideAGameDoesNothing) {
    // The won flag is set but no game is in progress: EndGame returns false, calls neither shell
    // nor view, and leaves the flag set.
    G().registers.SetFlag(flag::kGameWon, 1);
    EXPECT_FALSE(EndGame(G()));
    EXPECT_TRUE(fix.Shell().Events().empty());
    EXPECT_TRUE(fix.View().Calls().empty());
    EXPECT_TRUE(fix.Flag(flag::kGameWon));
}

TEST_F(NewGameTest, EndGameReachingTheTargetScoreWinsWithCardsLeft) {
    fix.Deal(kNumber);
    ASSERT_EQ(CountCards(), 52);
    // Target 500 and score 520: since 520 ≥ 500 the game is won, with all 52 cards still on the
    // table.
    G().gameDef.SetWord(words::kTargetScore, 500);
    fix.SetField(fields::kScore, "520");
    fix.Shell().ClearEvents();
    fix.Shell().ClearWindowCalls();

    EXPECT_TRUE(EndGame(G()));
    EXPECT_EQ(CountCards(), 52);
    EXPECT_FALSE(fix.Flag(flag::kGameInProgress));
    // After the win, the in-progress, won and clock flags are all cleared and stop-autoplay is
    // set.
    EXPECT_FALSE(fix.Flag(flag::kGameWon));
    EXPECT_FALSE(fix.Flag(flag::kClockRunning));
    EXPECT_TRUE(fix.Flag(flag::kStopAutoplay));
    EXPECT_EQ(fix.View().Count("win animation"), 1);
    // The win filter is installed, then restored, and then the chooser opens.
    EXPECT_EQ(fix.Shell().WindowCalls(),
              (std::vector<std::string>{"filter:win", "restore", "chooser"}));
    EXPECT_FALSE(fix.Shell().ActiveFilter().has_value());
    // The fake clock adds up requested delays; this path waits 200 ms in total.
    EXPECT_EQ(fix.Fake().Clock().TotalDelayed(), 200u);
}

TEST_F(NewGameTest, EndGameBelowTheTargetScoreIsNoWin) {
    fix.Deal(kNumber);
    G().gameDef.SetWord(words::kTargetScore, 500);
    // A score of 499 is below the target of 500, so the game is not won.
    fix.SetField(fields::kScore, "499");
    G().registers.SetFlag(flag::kGameWon, 1);  // the target decides, not a stale flag
    G().mainGame.LiftedCard = 12;
    G().mainGame.LiftedTopCard = 13;
    // The panel starts visible so that hiding it can be seen.
    fix.Shell().ArrangePanel(ShellPanel::kPilesSize, {0, 0, 80, 30}, true);
    fix.Shell().SetCursor(kDefaultCursor);
    fix.Shell().ClearEvents();
    fix.Shell().ClearWindowCalls();
    fix.View().Clear();

    EXPECT_FALSE(EndGame(G()));
    // A lost game clears both lifted-card fields, hides the pile-size panel, disables three
    // commands, keeps the cursor and draws nothing.
    EXPECT_EQ(G().mainGame.LiftedCard, 0);
    EXPECT_EQ(G().mainGame.LiftedTopCard, 0);
    EXPECT_FALSE(fix.Shell().IsPanelVisible(ShellPanel::kPilesSize));
    EXPECT_FALSE(fix.Shell().IsCommandEnabled(ShellCommand::kPause));
    EXPECT_FALSE(fix.Shell().IsCommandEnabled(ShellCommand::kQuitGame));
    EXPECT_FALSE(fix.Shell().IsCommandEnabled(ShellCommand::kSnapshotPosition));
    EXPECT_EQ(fix.Shell().Cursor(), kDefaultCursor);
    EXPECT_TRUE(fix.View().Calls().empty());
    EXPECT_TRUE(fix.Shell().WindowCalls().empty());
}

TEST_F(NewGameTest, EndGameWithoutTargetKeepsTheWinTestsVerdict) {
    fix.Deal(kNumber);
    // Without a target word the won flag decides: set, EndGame returns true; after a fresh Deal
    // clears it, EndGame returns false.
    G().registers.SetFlag(flag::kGameWon, 1);
    EXPECT_TRUE(EndGame(G()));
    fix.Deal(kNumber);
    EXPECT_FALSE(EndGame(G()));
}

TEST_F(NewGameTest, WinPlaysTheWonSoundWhenItsSwitchIsOn) {
    fix.Library().AddWave("Won", "won-wave");
    fix.SetField(fields::kSoundsEnabled, "Y");
    // The sound needs both the general switch and the game-won switch, and the wave is looked up
    // by the name "Won".
    fix.SetField(fields::kSoundsGameWon, "Y");
    fix.Deal(kNumber);
    G().registers.SetFlag(flag::kGameWon, 1);
    EndGame(G());
    ASSERT_EQ(fix.Sound().PlayCount(), 1u);
    EXPECT_EQ(fix.Sound().Events().back().data, "won-wave");
    EXPECT_EQ(fix.Sound().Events().back().mode, platform::SoundMode::Asynchronous);

    fix.SetField(fields::kSoundsGameWon, "N");
    fix.Deal(kNumber);
    G().registers.SetFlag(flag::kGameWon, 1);
    EndGame(G());
    // With the game-won switch off, the count stays at the one play from before.
    EXPECT_EQ(fix.Sound().PlayCount(), 1u);
}

TEST_F(NewGameTest, CloseAskedDuringTheWinningAnimationClosesInsteadOfTheChooser) {
    fix.Deal(kNumber);
    G().registers.SetFlag(flag::kGameWon, 1);
    G().mainGame.CloseRequested = 1;  // a stale request from before does not count
    // Only a close requested while the animation runs replaces the chooser with a close.
    fix.View().OnWinningAnimation([this] { G().mainGame.CloseRequested = 1; });
    fix.Shell().ClearEvents();
    EXPECT_TRUE(EndGame(G()));
    EXPECT_EQ(fix.Shell().CountWindowCalls("close"), 1u);
    EXPECT_EQ(fix.Shell().CountWindowCalls("chooser"), 0u);
    EXPECT_FALSE(fix.Shell().ActiveFilter().has_value());
}

// The player refused the close at the exit question: the game ends as though none had
// been asked, the table bare and the chooser open.
TEST_F(NewGameTest, ACloseRefusedAfterTheWinningAnimationEndsTheGameAsWithoutOne) {
    fix.Deal(kNumber);
    G().registers.SetFlag(flag::kGameWon, 1);
    fix.View().OnWinningAnimation([this] { G().mainGame.CloseRequested = 1; });
    // The shell refuses the close, and its handler clears the request, as a refusal at the exit
    // question would.
    fix.Shell().ArrangeCloseRefused(true);
    fix.Shell().OnCloseMainWindow([this] { G().mainGame.CloseRequested = 0; });
    fix.Shell().ClearWindowCalls();
    fix.View().Clear();
    EXPECT_TRUE(EndGame(G()));
    // The close is attempted after the filter is restored, and the chooser still follows.
    EXPECT_EQ(fix.Shell().WindowCalls(), (std::vector<std::string>{"filter:win", "restore", "close", "chooser"}));
    // The table is repainted bare (background, then copy) after the animation.
    EXPECT_EQ(fix.View().Calls(), (std::vector<std::string>{"win animation", "background", "copy"}));
}

TEST_F(NewGameTest, StaleCloseRequestIsForgotten) {
    fix.Deal(kNumber);
    G().registers.SetFlag(flag::kGameWon, 1);
    // The request is set before EndGame starts, so it is ignored and the chooser opens.
    G().mainGame.CloseRequested = 1;
    EXPECT_TRUE(EndGame(G()));
    EXPECT_EQ(fix.Shell().CountWindowCalls("close"), 0u);
    EXPECT_EQ(fix.Shell().CountWindowCalls("chooser"), 1u);
}

TEST_F(NewGameTest, NoChooserWhenANewGameStartedDuringTheAnimation) {
    fix.Deal(kNumber);
    G().registers.SetFlag(flag::kGameWon, 1);
    // A game started during the animation suppresses the chooser.
    fix.View().OnWinningAnimation([this] { G().registers.SetFlag(flag::kGameInProgress, 1); });
    EXPECT_TRUE(EndGame(G()));
    EXPECT_EQ(fix.Shell().CountWindowCalls("chooser"), 0u);
}

TEST_F(NewGameTest, EndGameRestoresTheCursorItFound) {
    fix.Deal(kNumber);
    constexpr int kDragCursor = 12;
    // EndGame puts back whatever cursor it found, here 12, and does not reset it to the default.
    fix.Shell().SetCursor(kDragCursor);
    G().registers.SetFlag(flag::kGameWon, 1);
    EndGame(G());
    EXPECT_EQ(fix.Shell().Cursor(), kDragCursor);
}

// --- StartNewGame -------------------------------------------------------------------------

TEST_F(NewGameTest, StartNewGameDealsAndStartsTheClock) {
    fix.Fake().Clock().SetNow(46100.25);
    fix.SetField(fields::kScore, "77");
    // Leftover counters and a won flag, set so that StartNewGame's resets can be seen.
    G().mainGame.RedealCount = 5;
    G().mainGame.ActionCount = 2;
    G().mainGame.StockHighlightShown = 1;
    G().registers.SetIntReg(kStockDealCountReg, 3);
    G().registers.SetFlag(flag::kGameWon, 1);

    fix.SetField(fields::kGameNumber, kNumber);
    // Mode 0 keeps the stored number and deals from it.
    EXPECT_TRUE(StartNewGame(G(), 0));
    EXPECT_EQ(fix.Field(fields::kGameNumber), kNumber);
    EXPECT_EQ(CountCards(), 52);
    EXPECT_TRUE(fix.Flag(flag::kGameInProgress));
    EXPECT_FALSE(fix.Flag(flag::kGameWon));
    EXPECT_TRUE(fix.Flag(flag::kClockRunning));
    EXPECT_DOUBLE_EQ(G().registers.GetTimeReg(kClockStartTimeReg), fix.Fake().Clock().Now());
    // The redeal count restarts at 1, not 0.
    EXPECT_EQ(G().mainGame.RedealCount, 1);
    EXPECT_EQ(G().mainGame.ActionCount, 0);
    EXPECT_EQ(G().mainGame.StockHighlightShown, 0);
    EXPECT_EQ(G().registers.GetIntReg(kStockDealCountReg), 0);
    EXPECT_EQ(G().undo.UndoStepCount(), 0);
    EXPECT_EQ(fix.Shell().LabelText(ShellLabel::kScore), fix.Field(fields::kScore));
    // The clock label restarts at "0:00:00".
    EXPECT_EQ(fix.Shell().LabelText(ShellLabel::kTempo), "0:00:00");
    EXPECT_TRUE(fix.Shell().IsCommandEnabled(ShellCommand::kPause));
    EXPECT_TRUE(fix.Shell().IsCommandEnabled(ShellCommand::kQuitGame));
    EXPECT_TRUE(fix.Shell().IsCommandEnabled(ShellCommand::kSnapshotPosition));
    EXPECT_EQ(fix.Shell().Cursor(), kDefaultCursor);
    // A game already loaded needs no table setup.
    EXPECT_EQ(fix.View().Count("setup"), 0);
}

TEST_F(NewGameTest, TheSameNumberDealsTheSameBoard) {
    fix.Deal(kNumber);
    // The board depends only on the number: another number differs, and the same number repeats
    // the board.
    const std::string first = DumpBoard(G().Piles());
    fix.Deal("0000000054321");
    EXPECT_NE(DumpBoard(G().Piles()), first);
    fix.Deal(kNumber);
    EXPECT_EQ(DumpBoard(G().Piles()), first);
}

TEST_F(NewGameTest, DealWithoutAnimationPaintsTheBufferFirst) {
    fix.SetField(fields::kDealAnimation, "N");
    fix.Deal(kNumber);
    // Without animation the buffer is painted before the copy, and no input-swallowing filter is
    // used.
    EXPECT_EQ(fix.View().Calls(), (std::vector<std::string>{"background", "repaint", "copy"}));
    EXPECT_EQ(fix.Shell().CountWindowCalls("filter:swallow"), 0u);
}

TEST_F(NewGameTest, DealAnimationSwallowsInputWhileItRuns) {
    fix.SetField(fields::kDealAnimation, "Y");
    fix.Deal(kNumber);
    EXPECT_EQ(fix.View().Calls(), (std::vector<std::string>{"background", "copy", "deal animation"}));
    // The animation runs between installing the swallow filter and restoring it, after a window
    // update.
    EXPECT_EQ(fix.Shell().WindowCalls(), (std::vector<std::string>{"update", "filter:swallow", "restore"}));
}

TEST_F(NewGameTest, ModeTwoDrawsANewNumber) {
    fix.Fake().Random().Seed(4242);
    // A twin generator with the same seed replays the draws: walk tables first, then two draws
    // bounded by 9,999,999 and 999,999. Changing that order in StartNewGame breaks this match.
    platform::RandomGenerator twin(4242);
    Registers walks;
    walks.FillWalkTables(twin);  // the new game draws its walk tables first
    const std::int64_t a = twin.Random(9'999'999);
    const std::int64_t b = twin.Random(999'999);
    fix.SetField(fields::kGameNumber, kNumber);
    StartNewGame(G(), kNewNumberMode);
    EXPECT_EQ(fix.Field(fields::kGameNumber), GameNumberText(a, b));
    EXPECT_EQ(CountCards(), 52);
}

TEST_F(NewGameTest, ANewGameForgetsTheLastOnesRuleChangesAndUndoSteps) {
    fix.Deal(kNumber);
    const std::int16_t rule = G().gameDef.At(words::kTableauRuleA, 0);
    // A rule word and two undo snapshots are changed; a new deal must restore the rule and empty
    // both undo and redo.
    G().gameDef.SetAt(words::kTableauRuleA, 0, rule + 5);
    G().undo.PushUndoSnapshot(true, kNoClear);
    G().undo.PushUndoSnapshot(false, kNoClear);
    fix.Deal(kNumber);
    EXPECT_EQ(G().gameDef.At(words::kTableauRuleA, 0), rule);
    EXPECT_EQ(G().undo.UndoStepCount(), 0);
    EXPECT_EQ(G().undo.RedoStepCount(), 0);
}

TEST_F(NewGameTest, WithoutADefinitionTheTableIsSetUp) {
    G().gameDef.Clear();
    // With no definition, the deal asks the view to set up the table, and this hook reloads the
    // game at that point.
    fix.View().OnSetupTable([this] { ASSERT_TRUE(fix.LoadGame(kFreecell)); });
    fix.Deal(kNumber);
    EXPECT_EQ(fix.View().Count("setup"), 1);
    EXPECT_EQ(CountCards(), 52);
    EXPECT_TRUE(fix.Flag(flag::kGameInProgress));
}

TEST_F(NewGameTest, ADefinitionThatCannotBeDealtStartsNoGame) {
    // Here nothing reloads the definition, so nothing is dealt, one info message is shown and the
    // clock stays stopped.
    G().gameDef.Clear();
    fix.Deal(kNumber);
    EXPECT_EQ(CountCards(), 0);
    EXPECT_FALSE(fix.Flag(flag::kGameInProgress));
    EXPECT_FALSE(fix.Flag(flag::kClockRunning));
    EXPECT_EQ(fix.Fake().Messages().Count(MessageEvent::Kind::Info), 1u);  // the deal says why
    EXPECT_FALSE(EndGame(G()));
}

TEST_F(NewGameTest, SnapshotCommandStaysOffWhenUndoIsDisabled) {
    G().gameDef.SetWord(words::kUndoDisabled, 1);
    // With undo disabled the snapshot command is not enabled, though pause still is.
    fix.Shell().SetCommandEnabled(ShellCommand::kSnapshotPosition, false);
    fix.Deal(kNumber);
    EXPECT_FALSE(fix.Shell().IsCommandEnabled(ShellCommand::kSnapshotPosition));
    EXPECT_TRUE(fix.Shell().IsCommandEnabled(ShellCommand::kPause));
}

TEST_F(NewGameTest, KindFortyFourRunsTheWinTestAfterTheDealAndPlaysOn) {
    // For this kind the win test runs right after the deal and clears the won flag, so play goes
    // on with no animation and no chooser.
    G().gameDef.SetWord(words::kGameKind, engine::game_kind::kWonAfterDeal);
    G().registers.SetFlag(flag::kGameWon, 1);
    fix.Deal(kNumber);
    EXPECT_TRUE(fix.Flag(flag::kGameInProgress));
    EXPECT_FALSE(fix.Flag(flag::kGameWon));
    EXPECT_EQ(fix.Shell().CountWindowCalls("chooser"), 0u);
    EXPECT_EQ(fix.View().Count("win animation"), 0);
}

TEST_F(NewGameTest, AutoplayAfterTheDealWaitsAndLeavesOneUndoStep) {
    constexpr std::string_view kAceOnTop = "0000000012361";  // a deal with an Ace on a pile's top
    fix.Deal(kAceOnTop);
    const std::string dealt = DumpBoard(G().Piles());
    EXPECT_EQ(FoundationCards(), 0);
    // Autoplay is off by default, so there is no wait and no card moves.
    EXPECT_EQ(fix.Fake().Clock().TotalDelayed(), 0u);

    // Autoplay pressed but disabled still does nothing.
    fix.Shell().SetCommandDown(ShellCommand::kAutoPlay, true);
    fix.Shell().SetCommandEnabled(ShellCommand::kAutoPlay, false);
    fix.Deal(kAceOnTop);
    EXPECT_EQ(fix.Fake().Clock().TotalDelayed(), 0u);
    EXPECT_EQ(FoundationCards(), 0);

    fix.Shell().SetCommandEnabled(ShellCommand::kAutoPlay, true);
    fix.Deal(kAceOnTop);
    // Enabled autoplay waits 800 ms in total, moves at least one card, and records one undo step
    // that restores the dealt board.
    EXPECT_EQ(fix.Fake().Clock().TotalDelayed(), 800u);
    EXPECT_GE(FoundationCards(), 1);
    EXPECT_EQ(CountCards(), 52);
    ASSERT_EQ(G().undo.UndoStepCount(), 1);
    ASSERT_TRUE(G().undo.UndoLastStep());
    EXPECT_EQ(DumpBoard(G().Piles()), dealt);
}

// --- NewGameNumber, UpdateMainTitle, RefreshClock -------------------------------------------

TEST(GameNumberTextTest, ProductIsZeroPaddedToThirteenDigits) {
    // The two values are multiplied and zero-padded to 13 digits: 5 × 7 = 35 gives
    // "0000000000035".
    EXPECT_EQ(GameNumberText(5, 7), "0000000000035");
    EXPECT_EQ(GameNumberText(0, 123), "0000000000000");
    // 9,999,998 × 999,998 = 9,999,998,000,000 − 19,999,996 = 9,999,978,000,004, which fills all 13
    // digits.
    EXPECT_EQ(GameNumberText(9'999'998, 999'998), "9999978000004");
}

TEST_F(NewGameTest, NewGameNumberStoresTheProductOfTwoDraws) {
    fix.Fake().Random().Seed(99);
    // The twin repeats the two draws NewGameNumber makes, so the expected text can be computed.
    platform::RandomGenerator twin(99);
    const std::int64_t a = twin.Random(9'999'999);
    const std::int64_t b = twin.Random(999'999);
    NewGameNumber(G());
    const std::string number = fix.Field(fields::kGameNumber);
    EXPECT_EQ(number, GameNumberText(a, b));
    EXPECT_EQ(number.size(), 13u);
    // The caption appends the number in brackets after the game's name, with two spaces between
    // the parts.
    EXPECT_EQ(fix.Shell().Caption(), "Corvanet Solitaire [Freecell]  [" + number + "]");
}

TEST_F(NewGameTest, TitleShowsTheNumberOnlyWhenThereIsOne) {
    fix.SetField(fields::kGameNumber, "0000000000035");
    UpdateMainTitle(G());
    EXPECT_EQ(fix.Shell().Caption(), "Corvanet Solitaire [Freecell]  [0000000000035]");
    fix.SetField(fields::kGameNumber, "");
    UpdateMainTitle(G());
    EXPECT_EQ(fix.Shell().Caption(), "Corvanet Solitaire [Freecell]");
    UpdateMainTitle(G());
    // Three calls produce only two caption events, because an unchanged caption is not set again.
    EXPECT_EQ(fix.Shell().Count(ShellEvent::Kind::Caption), 2u);  // unchanged: not set again
}

TEST_F(NewGameTest, RefreshClockShowsTheElapsedTimeAtOnce) {
    // The shell's time separator is used between hours, minutes and seconds.
    fix.Shell().ArrangeTimeSeparator(".");
    G().registers.SetTimeReg(kClockStartTimeReg, fix.Fake().Clock().Now());
    G().registers.SetFlag(flag::kClockRunning, 1);
    fix.Fake().Clock().Advance(3'725'000);  // 1 h 2 min 5 s
    RefreshClock(G());
    EXPECT_EQ(fix.Shell().LabelText(ShellLabel::kTempo), "1.02.05");
    EXPECT_EQ(fix.Shell().RepaintCount(ShellLabel::kTempo), 1);

    G().registers.SetFlag(flag::kClockRunning, 0);
    // With the clock stopped the text stays at its last value, but the label is still repainted.
    fix.Fake().Clock().Advance(60'000);
    RefreshClock(G());
    EXPECT_EQ(fix.Shell().LabelText(ShellLabel::kTempo), "1.02.05");
    EXPECT_EQ(fix.Shell().RepaintCount(ShellLabel::kTempo), 2);
}

}  // namespace
}  // namespace engine::play_test
