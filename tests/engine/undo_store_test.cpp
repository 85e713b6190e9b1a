#include "engine/undo/undo_store.h"

#include <gtest/gtest.h>

#include "engine/model/game_kinds.h"
#include "engine/model/game_words.h"
#include "tests/engine/undo_test_fixture.h"

namespace engine {
namespace {

using undo_test::UndoFixture;
using Kind = test_support::MessageEvent::Kind;

// Takes the board, registers, game record, table, recording view and store from UndoFixture, so
// each test starts on an empty board with empty stores.
class UndoStoreTest : public UndoFixture {
protected:
    // Three pushes of three different boards, marked by the card on tableau pile 0.
    void PushThreeBoards() {
        for (const char* card : {"001", "002", "003"}) {
            Set(PileListId::kFila, 0, card);
            Set(PileListId::kAppogg, 9, card);
            store.PushUndoSnapshot(true, kNoClear);
            // std::stoi turns "001" into 1, yet the log shows "001", so entries read back with
            // three digits, as the expected "001,002,003," shows.
            registers.ReplaceLastLogEntry(std::stoi(card));
        }
    }
};

TEST_F(UndoStoreTest, PushAppendsWholeStepsWithEmptyLogEntries) {
    // The pile holds three three-character cards. The expected snapshot line follows each card
    // with one face digit: card 13, set face down, gets 0 and card 27 gets 1.
    Set(PileListId::kFila, 2, "013000027");
    board.cards.SetCardFaceFlag(13, kFaceDown);
    store.PushUndoSnapshot(true, kNoClear);
    EXPECT_EQ(store.UndoList(PileListId::kFila)[2], "013000000271");
    EXPECT_EQ(store.UndoList(PileListId::kFila)[1], "");
    // Each push appends one empty log entry ending in a comma, so one step reads ",".
    EXPECT_EQ(registers.MoveLog(kUndoMoveLog), ",");

    store.PushUndoSnapshot(false, kNoClear);
    store.PushUndoSnapshot(false, 2);  // any clear but 1 pushes
    // Both redo pushes count: kNoClear and 2 each add a step and an empty redo log entry.
    EXPECT_EQ(store.RedoStepCount(), 2);
    EXPECT_EQ(registers.MoveLog(kRedoMoveLog), ",,");
    ExpectWholeSteps();

    // kClearRedo empties the redo store and its log rather than pushing, and leaves the undo side
    // as it was.
    store.PushUndoSnapshot(false, kClearRedo);
    EXPECT_EQ(store.RedoStepCount(), 0);
    EXPECT_EQ(registers.MoveLog(kRedoMoveLog), "");
    EXPECT_EQ(store.UndoStepCount(), 1);
    EXPECT_EQ(registers.MoveLog(kUndoMoveLog), ",");
}

TEST_F(UndoStoreTest, PairingGameStoresFoundationZeroEmpty) {
    game.SetWord(words::kGameKind, engine::game_kind::kPairsOf14);
    Set(PileListId::kDest, 0, "012002");
    Set(PileListId::kDest, 1, "005");
    store.PushUndoSnapshot(true, kNoClear);
    EXPECT_EQ(store.UndoList(PileListId::kDest)[0], "");
    EXPECT_EQ(store.UndoList(PileListId::kDest)[1], "0051");
    store.PushUndoSnapshot(false, kNoClear);
    EXPECT_EQ(store.RedoList(PileListId::kDest)[0], "");

    game.SetWord(words::kGameKind, 0);
    store.PushUndoSnapshot(true, kNoClear);
    EXPECT_EQ(store.UndoList(PileListId::kDest)[16], "01210021");
    game.SetWord(words::kSelectionSum, 11);  // word 38 makes a pairing game too
    store.PushUndoSnapshot(true, kNoClear);
    EXPECT_EQ(store.UndoList(PileListId::kDest)[32], "");
}

TEST_F(UndoStoreTest, DeleteStepsKeepsTheFirstBoardAndTheLastLogEntry) {
    PushThreeBoards();
    // Deleting zero steps changes neither the boards nor the log.
    store.DeleteUndoSteps(true, 0);
    EXPECT_EQ(store.UndoStepCount(), 3);
    EXPECT_EQ(registers.MoveLog(kUndoMoveLog), "001,002,003,");

    // Only one step is left: the board of the first push ("0011" in both lists) with the log entry
    // of the last push.
    store.DeleteUndoSteps(true, 2);
    EXPECT_EQ(store.UndoStepCount(), 1);
    EXPECT_EQ(store.UndoList(PileListId::kFila)[0], "0011");
    EXPECT_EQ(store.UndoList(PileListId::kAppogg)[9], "0011");
    EXPECT_EQ(registers.MoveLog(kUndoMoveLog), "003,");
    ExpectWholeSteps();
}

TEST_F(UndoStoreTest, MergeFoldsIntoTheBoardBeforeTheFirstAction) {
    PushThreeBoards();
    // Folding with 1 joins the last two steps, so three steps become two.
    store.MergeLastUndoSteps(true, 1);
    ASSERT_EQ(store.UndoStepCount(), 2);
    // Every line of the folded step comes from the second snapshot, none from the third.
    EXPECT_EQ(store.UndoList(PileListId::kFila)[28], "0021");
    EXPECT_EQ(store.UndoList(PileListId::kAppogg)[19], "0021");
    // The folded step keeps the log entry of the third push, and "002" is gone.
    EXPECT_EQ(registers.MoveLog(kUndoMoveLog), "001,003,");
    ExpectWholeSteps();
}

TEST_F(UndoStoreTest, NotOkShowsDelLinesAndChangesNothing) {
    PushThreeBoards();
    // With false first, both calls only show the info message and leave steps and log alone.
    store.DeleteUndoSteps(false, 1);
    store.MergeLastUndoSteps(false, 1);
    EXPECT_EQ(fake.Messages().Texts(Kind::Info), (std::vector<std::string>{"Del Lines", "Del Lines"}));
    EXPECT_EQ(store.UndoStepCount(), 3);
    EXPECT_EQ(registers.MoveLog(kUndoMoveLog), "001,002,003,");
}

TEST_F(UndoStoreTest, ClearBoardWithoutClearAllEmptiesOnlyTheRedoSide) {
    Set(PileListId::kFila, 0, "007");
    store.PushUndoSnapshot(true, kNoClear);
    store.PushUndoSnapshot(false, kNoClear);
    registers.SetFlag(flag::kGameInProgress, 1);

    // With both arguments false the piles and the undo step stay, the redo step and its log go,
    // the in-progress flag drops to 0, and nothing is redrawn.
    store.ClearBoard(false, false);
    EXPECT_EQ(Pile(PileListId::kFila, 0), "007");
    EXPECT_EQ(store.UndoStepCount(), 1);
    EXPECT_EQ(registers.MoveLog(kUndoMoveLog), ",");
    EXPECT_EQ(store.RedoStepCount(), 0);
    EXPECT_EQ(registers.MoveLog(kRedoMoveLog), "");
    EXPECT_EQ(registers.GetFlag(flag::kGameInProgress), 0);
    EXPECT_TRUE(view.calls.empty());
}

TEST_F(UndoStoreTest, ClearBoardWithClearAllEmptiesEverythingAndRedraws) {
    Set(PileListId::kFila, 0, "007");
    Set(PileListId::kMazzo, kStockLine, "001002");
    store.PushUndoSnapshot(true, kNoClear);
    store.PushUndoSnapshot(false, kNoClear);

    // With both arguments true every pile is emptied but each list keeps its line count, both
    // stores and logs are emptied, and the table is repainted once.
    store.ClearBoard(true, true);
    for (const PileListId list : kSnapshotListOrder) {
        ASSERT_EQ(board.piles.List(list).size(), static_cast<std::size_t>(PileLineCount(list)));
        for (const auto& pile : board.piles.List(list)) EXPECT_EQ(pile, "");
    }
    EXPECT_EQ(store.UndoStepCount(), 0);
    EXPECT_EQ(store.RedoStepCount(), 0);
    EXPECT_EQ(registers.MoveLog(kUndoMoveLog), "");
    EXPECT_EQ(registers.MoveLog(kRedoMoveLog), "");
    EXPECT_EQ(view.calls, (std::vector<std::string>{"PaintBackground", "CopyBufferToScreen"}));
}

TEST_F(UndoStoreTest, UndoThenRedoRestoresTheExactBoards) {
    Set(PileListId::kFila, 0, "013000027");
    Set(PileListId::kMazzo, kStockLine, "040041");
    board.cards.SetCardFaceFlag(13, kFaceDown);
    board.cards.SetCardFaceFlag(40, kFaceDown);
    board.cards.SetCardFaceFlag(41, kFaceDown);
    // Board() includes every face flag, so comparing with it after the undo also catches a flag
    // that was not put back.
    const SnapshotLines before = Board();

    // A move as the executor records it: push, change, then empty the redo store.
    store.PushUndoSnapshot(true, kNoClear);
    registers.ReplaceLastLogEntry(41);
    Set(PileListId::kMazzo, kStockLine, "040");
    Set(PileListId::kMazzo, kWasteLine, "041");
    board.cards.SetCardFaceFlag(41, kFaceUp);
    board.cards.SetCardFaceFlag(13, kFaceUp);
    // kClearRedo empties the redo store rather than storing this board; the undo below is what
    // puts this board on the redo side.
    store.PushUndoSnapshot(false, kClearRedo);
    const SnapshotLines after = Board();

    // The undo saves the current board to the redo side, moves the log entry "041" to the redo
    // log, restores the pushed board and redraws in the order checked below.
    ASSERT_TRUE(store.UndoLastStep());
    EXPECT_EQ(Board(), before);
    EXPECT_EQ(Pile(PileListId::kFila, 0), "013000027");
    EXPECT_TRUE(board.cards.IsFaceDown(41));
    EXPECT_EQ(store.UndoStepCount(), 0);
    EXPECT_EQ(store.RedoStepCount(), 1);
    EXPECT_EQ(registers.MoveLog(kUndoMoveLog), "");
    EXPECT_EQ(registers.MoveLog(kRedoMoveLog), "041,");
    EXPECT_EQ(view.calls,
              (std::vector<std::string>{"PaintBackground", "RepaintTable", "CopyBufferToScreen", "RedrawSelection"}));

    // The redo reverses this: the saved board returns and the entry goes back to the undo log.
    ASSERT_TRUE(store.RedoLastStep());
    EXPECT_EQ(Board(), after);
    EXPECT_EQ(store.UndoStepCount(), 1);
    EXPECT_EQ(store.RedoStepCount(), 0);
    EXPECT_EQ(registers.MoveLog(kUndoMoveLog), "041,");
    EXPECT_EQ(registers.MoveLog(kRedoMoveLog), "");
    ExpectWholeSteps();
}

TEST_F(UndoStoreTest, NothingToRestoreChangesNothing) {
    Set(PileListId::kFila, 0, "007");
    // With both stores empty each call returns false and touches neither the board nor the view.
    EXPECT_FALSE(store.UndoLastStep());
    EXPECT_FALSE(store.RedoLastStep());
    EXPECT_EQ(Pile(PileListId::kFila, 0), "007");
    EXPECT_EQ(store.RedoStepCount(), 0);
    EXPECT_TRUE(view.calls.empty());
}

TEST_F(UndoStoreTest, NewMoveAfterUndoEmptiesTheRedoStore) {
    store.PushUndoSnapshot(true, kNoClear);
    Set(PileListId::kFila, 0, "007");
    store.PushUndoSnapshot(false, kClearRedo);
    ASSERT_TRUE(store.UndoLastStep());
    ASSERT_EQ(store.RedoStepCount(), 1);

    // A second move after the undo is recorded the same way, and its kClearRedo drops the redo
    // step the undo left.
    store.PushUndoSnapshot(true, kNoClear);
    Set(PileListId::kFila, 1, "008");
    store.PushUndoSnapshot(false, kClearRedo);
    EXPECT_EQ(store.RedoStepCount(), 0);
    EXPECT_FALSE(store.RedoLastStep());
    EXPECT_EQ(Pile(PileListId::kFila, 0), "");
    EXPECT_EQ(Pile(PileListId::kFila, 1), "008");
}

TEST_F(UndoStoreTest, PairingRestoreKeepsTheSelection) {
    game.SetWord(words::kGameKind, engine::game_kind::kPairsOf13);
    Set(PileListId::kFila, 0, "012");
    Set(PileListId::kFila, 1, "001");
    store.PushUndoSnapshot(true, kNoClear);
    Set(PileListId::kFila, 1, "");
    Set(PileListId::kMazzo, kThirdStockLine, "001");
    // The selection is set after the push, so the restore must decide whether to keep it.
    Set(PileListId::kDest, 0, "012");  // the queen is selected after the move

    ASSERT_TRUE(store.UndoLastStep());
    EXPECT_EQ(Pile(PileListId::kFila, 1), "001");
    EXPECT_EQ(Pile(PileListId::kMazzo, kThirdStockLine), "");
    EXPECT_EQ(Pile(PileListId::kDest, 0), "012");
}

TEST_F(UndoStoreTest, PairingRestoreUnselectsCardsTheBoardNoLongerHolds) {
    game.SetWord(words::kGameKind, engine::game_kind::kPairsOf13);
    Set(PileListId::kFila, 0, "012");
    Set(PileListId::kFila, 1, "001");
    store.PushUndoSnapshot(true, kNoClear);
    Set(PileListId::kFila, 0, "");
    Set(PileListId::kFila, 1, "");
    Set(PileListId::kMazzo, kThirdStockLine, "012001");
    ASSERT_TRUE(store.UndoLastStep());

    // Card 005 lies on no pile, and the expectation below is the whole line emptied, the queen
    // included.
    Set(PileListId::kDest, 0, "012005");  // the queen, and a card on no pile at all
    ASSERT_TRUE(store.RedoLastStep());
    EXPECT_EQ(Pile(PileListId::kMazzo, kThirdStockLine), "012001");
    EXPECT_EQ(Pile(PileListId::kDest, 0), "");
}

// A card the redo covers in the waste is out of every press's reach: paired, it would be
// pulled from under the card above it.
TEST_F(UndoStoreTest, PairingRestoreUnselectsAWasteCardItCovers) {
    game.SetWord(words::kGameKind, engine::game_kind::kPairsOf13);
    Set(PileListId::kMazzo, kStockLine, "040");
    Set(PileListId::kMazzo, kWasteLine, "006");
    store.PushUndoSnapshot(true, kNoClear);
    Set(PileListId::kMazzo, kStockLine, "");
    Set(PileListId::kMazzo, kWasteLine, "006040");
    ASSERT_TRUE(store.UndoLastStep());

    Set(PileListId::kDest, 0, "006");  // the waste's top card, selected
    ASSERT_TRUE(store.RedoLastStep());
    EXPECT_EQ(Pile(PileListId::kMazzo, kWasteLine), "006040");
    // After the redo, 040 lies over 006 in the waste, so 006 is dropped from the selection.
    EXPECT_EQ(Pile(PileListId::kDest, 0), "");
    Set(PileListId::kDest, 0, "040");
    ASSERT_TRUE(store.UndoLastStep());
    EXPECT_EQ(Pile(PileListId::kDest, 0), "040") << "the stock's only card stays within reach";
}

// --- The counters beside each step ---

// A redeal as the executor records it: the board before it pushed, then the pass and the
// stock deal counted and the waste turned over.
TEST_F(UndoStoreTest, UndoOfARedealGivesThePassBackAndRedoTakesItAgain) {
    // The fields are {redealCount, stockDeals, actionCount}, the order SetCounters and Counters
    // use.
    const UndoStore::Counters before{1, 4, 2};
    SetCounters(before);
    Set(PileListId::kMazzo, kWasteLine, "001002");
    store.PushUndoSnapshot(true, kNoClear);
    Set(PileListId::kMazzo, kWasteLine, "");
    Set(PileListId::kMazzo, kStockLine, "002001");
    const UndoStore::Counters after{2, 5, 2};
    SetCounters(after);
    store.PushUndoSnapshot(false, kClearRedo);
    // Set here so the test can see each restore switch it back to 0.
    table.StockHighlightShown = 1;

    ASSERT_TRUE(store.UndoLastStep());
    EXPECT_EQ(Counters(), before);
    EXPECT_EQ(table.StockHighlightShown, 0) << "the redrawn stock is unlit";
    EXPECT_EQ(Pile(PileListId::kMazzo, kWasteLine), "001002");

    table.StockHighlightShown = 1;
    ASSERT_TRUE(store.RedoLastStep());
    EXPECT_EQ(Counters(), after);
    EXPECT_EQ(table.StockHighlightShown, 0);
    // A second undo after the redo brings the before counters back again, so the step kept them
    // through both moves.
    ASSERT_TRUE(store.UndoLastStep());
    EXPECT_EQ(Counters(), before);
}

TEST_F(UndoStoreTest, FoldedStepKeepsTheCountersOfTheFirstBoard) {
    for (std::int16_t pass = 1; pass <= 3; ++pass) {
        // Push k gets {k, 10k, 1}, so the three steps hold {1,10,1}, {2,20,1} and {3,30,1}.
        SetCounters({pass, pass * 10, 1});
        store.PushUndoSnapshot(true, kNoClear);
    }
    // Deleting one step drops the newest, leaving the boards of passes 1 and 2; folding zero steps
    // then leaves both.
    store.DeleteUndoSteps(true, 1);
    store.MergeLastUndoSteps(true, 0);
    SetCounters({9, 90, 2});
    ASSERT_EQ(store.UndoStepCount(), 2);
    ASSERT_TRUE(store.UndoLastStep());
    // The newest step left is the second push, so its counters come back in place of {9,90,2}.
    EXPECT_EQ(Counters(), (UndoStore::Counters{2, 20, 1}));

    store.MergeLastUndoSteps(true, 5);  // more steps than there are: none left, no counters
    EXPECT_EQ(store.UndoStepCount(), 0);
    EXPECT_FALSE(store.UndoLastStep());
    EXPECT_EQ(Counters(), (UndoStore::Counters{2, 20, 1}));
}

TEST_F(UndoStoreTest, DroppedAndAppendedStepsKeepCountersInStep) {
    SetCounters({1, 0, 0});
    store.PushUndoSnapshot(true, kNoClear);
    SetCounters({2, 0, 1});
    const SnapshotLines board = Board();
    store.PushUndoSnapshot(true, kNoClear);
    // Drops the step just pushed; the same board then returns through AppendUndoStep.
    store.DropNewestUndoSteps(1);
    SetCounters({3, 0, 2});
    // The appended step takes the counters passed in, {3,0,2}, not those in force when the board
    // was captured.
    store.AppendUndoStep(board, store.CurrentCounters());
    SetCounters({4, 0, 2});

    ASSERT_TRUE(store.UndoLastStep());
    EXPECT_EQ(Counters(), (UndoStore::Counters{3, 0, 2}));
    ASSERT_TRUE(store.UndoLastStep());
    EXPECT_EQ(Counters(), (UndoStore::Counters{1, 0, 0}));
}

TEST_F(UndoStoreTest, ClearedStoresRestoreNoOldCounters) {
    SetCounters({1, 1, 1});
    store.PushUndoSnapshot(true, kNoClear);
    store.PushUndoSnapshot(false, kNoClear);
    // False keeps the piles, and true empties the undo side as well, so no step holding {1,1,1} is
    // left to restore.
    store.ClearBoard(false, true);
    SetCounters({5, 5, 2});
    store.PushUndoSnapshot(true, kNoClear);
    SetCounters({6, 6, 2});
    ASSERT_TRUE(store.UndoLastStep());
    EXPECT_EQ(Counters(), (UndoStore::Counters{5, 5, 2}));
    ASSERT_TRUE(store.RedoLastStep());
    EXPECT_EQ(Counters(), (UndoStore::Counters{6, 6, 2}));
    // Only the one step pushed after the clear existed, so a second redo finds nothing.
    EXPECT_FALSE(store.RedoLastStep());
}

}  // namespace
}  // namespace engine
