/*
 * Keeps the undo and redo histories of board snapshots. A step is the board as text lines for
 * every pile list in kSnapshotListOrder, plus a Counters record of the redeal count, the
 * stock-deal register and the action count. Each store holds one growing line vector per list and
 * a parallel counters vector, and the registers keep a move log per store with one entry pushed
 * per step. Undo and redo move the newest step between the two stores. The board is pushed onto
 * the other store first, then the step is written back, its counters restored and the table
 * redrawn. When the game keeps its selection in the foundation, the first destination line is kept
 * out of every snapshot and every restore.
 */
#include "engine/undo/undo_store.h"

#include <algorithm>
#include <cstddef>

#include "engine/model/card_codes.h"
#include "engine/model/game_record.h"
#include "engine/model/pile_text.h"
#include "engine/model/registers.h"
#include "engine/base/system_utils.h"
#include "engine/model/table_object.h"
#include "engine/ports/table_port.h"

namespace engine {

namespace {

std::size_t Index(PileListId list) {
    return static_cast<std::size_t>(list);
}

// The first destination line sits at the destination list's offset in a snapshot; it holds the
// selection.
int FoundationZeroLine() {
    return SnapshotListOffset(PileListId::kDest);
}

}  // namespace

UndoStore::UndoStore(PileStore& piles, const GameDefRecord& game, Registers& registers, TMainGame& table,
                     const Services& services)
    : m_piles(piles), m_game(game), m_registers(registers), m_table(table), m_services(services) {}

const PileList& UndoStore::UndoList(PileListId list) const {
    return m_undo.lists[Index(list)];
}

const PileList& UndoStore::RedoList(PileListId list) const {
    return m_redo.lists[Index(list)];
}

int UndoStore::UndoStepCount() const {
    return StepCount(m_undo);
}

int UndoStore::RedoStepCount() const {
    return StepCount(m_redo);
}

SnapshotLines UndoStore::CurrentSnapshot() const {
    SnapshotLines lines;
    BoardToLines(m_piles, lines);
    // The selection line is stored empty, so undo and redo never restore a selection.
    if (KeepsSelectionInFoundation(m_game)) lines[FoundationZeroLine()].clear();
    return lines;
}

UndoStore::Counters UndoStore::CurrentCounters() const {
    return {m_table.RedealCount, m_registers.GetIntReg(kStockDealCountReg), m_table.ActionCount};
}

void UndoStore::RestoreCounters(const Counters& counters) {
    m_table.RedealCount = counters.redealCount;
    m_registers.SetIntReg(kStockDealCountReg, counters.stockDeals);
    m_table.ActionCount = counters.actionCount;
    // The redraw shows the empty stock unlit; a flag left set would let the next press
    // redeal without first showing the mark.
    m_table.StockHighlightShown = 0;
}

// A redo push carrying kClearRedo empties the redo store and its log instead of pushing anything.
void UndoStore::PushUndoSnapshot(bool undo, std::uint8_t clear) {
    if (!undo && clear == kClearRedo) {
        ClearSteps(m_redo);
        m_registers.ClearMoveLog(kRedoMoveLog);
        return;
    }
    AppendStep(undo ? m_undo : m_redo, CurrentSnapshot(), CurrentCounters());
    // An empty log entry goes with each pushed step, so the log keeps one entry per step.
    m_registers.AppendLogEntry(undo ? kUndoMoveLog : kRedoMoveLog, "");
}

void UndoStore::DeleteUndoSteps(bool ok, int n) {
    FoldNewestSteps(ok, n);
}

void UndoStore::DeleteStepsSince(int stepCount) {
    // Example: with 8 steps now and stepCount 5, the 3 newest are folded. If the count is at or
    // below stepCount, nothing changes.
    const int pushed = UndoStepCount() - stepCount;
    if (pushed > 0) DeleteUndoSteps(true, pushed);
}

void UndoStore::MergeLastUndoSteps(bool ok, int n) {
    // Removing the n newest steps is the fold: what remains of the n + 1 is the board
    // before the first action, a whole step of one snapshot.
    FoldNewestSteps(ok, n);
}

// When ok is false, only the information message is shown and the history stays as it is.
// Otherwise each removed step merges the newest log entries rather than dropping them, so the
// moves those steps logged survive the fold.
void UndoStore::FoldNewestSteps(bool ok, int n) {
    if (!ok) {
        if (m_services.messages) ShowInfo(*m_services.messages, std::string(kDelLinesMessage));
        return;
    }
    for (int i = 0; i < n; ++i) {
        RemoveNewestStep(m_undo);
        m_registers.MergeLastLogEntries(kUndoMoveLog);
    }
}

void UndoStore::ClearBoard(bool redraw, bool clearAll) {
    // A full clear also empties the piles, the undo history and its log. The redo history is
    // cleared in every case, and the game-in-progress flag is reset.
    if (clearAll) {
        m_piles.ClearPiles();
        ClearSteps(m_undo);
        m_registers.ClearMoveLog(kUndoMoveLog);
    }
    ClearSteps(m_redo);
    m_registers.ClearMoveLog(kRedoMoveLog);
    m_registers.SetFlag(flag::kGameInProgress, 0);
    if (redraw) Redraw(false);
}

bool UndoStore::UndoLastStep() {
    return RestoreNewestStep(m_undo, kUndoMoveLog, m_redo, kRedoMoveLog);
}

bool UndoStore::RedoLastStep() {
    return RestoreNewestStep(m_redo, kRedoMoveLog, m_undo, kUndoMoveLog);
}

bool UndoStore::RestoreNewestStep(Steps& from, int fromLog, Steps& to, int toLog) {
    // An empty source store returns false and leaves the board, the logs and both stores as they
    // were.
    if (StepCount(from) == 0) return false;
    // The step and its counters are copied before the current board is pushed. The push does not
    // touch the source store, and the copies stay valid after the newest step is removed.
    const SnapshotLines step = NewestStep(from);
    const Counters counters = from.counters.back();
    // The board being replaced becomes the newest step of the other store, so the opposite command
    // can go back to it.
    AppendStep(to, CurrentSnapshot(), CurrentCounters());
    // The card the step moved travels with it, so a redo finds the entry the undo took.
    const std::string entry = m_registers.LastLogEntry(fromLog);
    m_registers.DropLastLogEntry(fromLog);
    m_registers.AppendLogEntry(toLog, entry);
    WriteBack(step);
    // Before the redraw: the stock's empty mark shows whether passes are left.
    RestoreCounters(counters);
    RemoveNewestStep(from);
    Redraw(true);
    return true;
}

void UndoStore::WriteBack(const SnapshotLines& snapshot) {
    const bool keepSelection = KeepsSelectionInFoundation(m_game);
    for (const PileListId list : kSnapshotListOrder) {
        const int offset = SnapshotListOffset(list);
        for (int line = 0; line < PileLineCount(list); ++line) {
            if (keepSelection && list == PileListId::kDest && line == 0) continue;
            // Each line's text is turned back into a pile through the store's card table.
            m_piles.SetPile(list, line, SnapshotLineToPile(snapshot[offset + line], m_piles.Cards()));
        }
    }
    // Run after every line is written, so the check sees the restored board.
    if (keepSelection) DropSelectedCardsOffBoard();
}

void UndoStore::DropSelectedCardsOffBoard() {
    // The selection outlives the restore, but a card the restored board no longer holds
    // (or holds on the discard line) must not stay selected: removing the pair would put
    // it on the discard line a second time. Nor may one the restore covered in the stock
    // or the waste, which no press reaches there.
    const std::string& selection = m_piles.Pile(PileListId::kDest, 0);
    std::string kept;
    for (int i = 0; i < PileCardCount(selection); ++i) {
        const int card = PileCardAt(selection, i);
        // Kept cards are copied code by code, kCardCodeWidth characters each, in their original
        // order.
        if (IsSelectable(card)) kept += selection.substr(static_cast<std::size_t>(i) * kCardCodeWidth, kCardCodeWidth);
    }
    // The selection line is written only when a card was dropped.
    if (kept != selection) m_piles.SetPile(PileListId::kDest, 0, kept);
}

// A card is selectable when some snapshot line other than the selection line and the third stock
// line holds it. On stock lines only the top card counts; on every other line, any position does.
bool UndoStore::IsSelectable(int card) const {
    for (const PileListId list : kSnapshotListOrder) {
        for (int line = 0; line < PileLineCount(list); ++line) {
            if (list == PileListId::kDest && line == 0) continue;
            if (list == PileListId::kMazzo && line == kThirdStockLine) continue;
            const std::string& pile = m_piles.Pile(list, line);
            if (list == PileListId::kMazzo) {
                if (PileCardCount(pile) > 0 && PileTopCard(pile) == card) return true;
                continue;
            }
            if (FindPileCard(pile, card) >= 0) return true;
        }
    }
    return false;
}

void UndoStore::Redraw(bool withCards) {
    ITableView* view = m_services.tableView;
    // With no table view, nothing is drawn.
    if (!view) return;
    view->PaintBackground();
    if (withCards) view->RepaintTable();
    // The buffer is copied to the screen before the selection is redrawn, so the highlight is not
    // painted over.
    view->CopyBufferToScreen();
    // What stays selected through the restore stays lit.
    if (withCards) view->RedrawSelection();
}

void UndoStore::DropNewestUndoSteps(int n) {
    // Asking for more steps than exist drops them all. Unlike a fold, the dropped steps' log
    // entries are discarded, not merged.
    n = std::min(n, UndoStepCount());
    for (int i = 0; i < n; ++i) {
        RemoveNewestStep(m_undo);
        m_registers.DropLastLogEntry(kUndoMoveLog);
    }
}

void UndoStore::SetNewestUndoCounters(const Counters& counters) {
    // With no undo step stored, the counters are ignored.
    if (!m_undo.counters.empty()) m_undo.counters.back() = counters;
}

void UndoStore::AppendUndoStep(const SnapshotLines& snapshot, const Counters& counters) {
    AppendStep(m_undo, snapshot, counters);
    m_registers.AppendLogEntry(kUndoMoveLog, "");
}

int UndoStore::StepCount(const Steps& store) {
    // The count is the smallest of the counters count and each list's whole steps. Example: 4
    // counters and a list holding 3 whole steps gives 3; a partial step's lines are never counted.
    int steps = static_cast<int>(store.counters.size());
    for (const PileListId list : kSnapshotListOrder) {
        const int whole = static_cast<int>(store.lists[Index(list)].size()) / PileLineCount(list);
        steps = std::min(steps, whole);
    }
    return steps;
}

void UndoStore::AppendStep(Steps& store, const SnapshotLines& snapshot, const Counters& counters) {
    for (const PileListId list : kSnapshotListOrder) {
        const int offset = SnapshotListOffset(list);
        for (int line = 0; line < PileLineCount(list); ++line) {
            const std::size_t at = static_cast<std::size_t>(offset + line);
            // A snapshot shorter than the board gives empty lines, so every list still grows by
            // exactly its line count.
            store.lists[Index(list)].push_back(at < snapshot.size() ? snapshot[at] : std::string());
        }
    }
    store.counters.push_back(counters);
}

void UndoStore::RemoveNewestStep(Steps& store) {
    // A list shorter than a step gives up what it has and stops at empty.
    for (const PileListId list : kSnapshotListOrder) {
        PileList& lines = store.lists[Index(list)];
        const std::size_t remove = std::min(lines.size(), static_cast<std::size_t>(PileLineCount(list)));
        lines.resize(lines.size() - remove);
    }
    // An empty counters vector is left alone, so removing from an empty store does nothing.
    if (!store.counters.empty()) store.counters.pop_back();
}

void UndoStore::ClearSteps(Steps& store) {
    for (PileList& list : store.lists) list.clear();
    store.counters.clear();
}

// Callers must make sure each list holds a whole step; a shorter list would make the start index
// wrap.
SnapshotLines UndoStore::NewestStep(const Steps& store) {
    SnapshotLines snapshot;
    snapshot.reserve(kBoardLineCount);
    for (const PileListId list : kSnapshotListOrder) {
        const PileList& lines = store.lists[Index(list)];
        const std::size_t first = lines.size() - static_cast<std::size_t>(PileLineCount(list));
        snapshot.insert(snapshot.end(), lines.begin() + static_cast<std::ptrdiff_t>(first), lines.end());
    }
    return snapshot;
}

}  // namespace engine
