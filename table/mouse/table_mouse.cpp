/*
 * Turns table mouse presses, moves, releases and double clicks into game actions. A press first
 * passes a gate: a game must be running, nothing may be lifted, and a pending second click
 * swallows the press. It is then routed as a right-press click move, as a ClickMove in
 * press-moves-card games, or to the selection or ordinary press handlers. The release drops
 * whatever was lifted, moving it to a target under the drag rectangle or putting it back. All of
 * that happens inside one undo group, and the game ends on a win.
 */
#include "table/mouse/table_mouse.h"

#include <cstdint>
#include <string_view>

#include "engine/model/game_kinds.h"
#include "engine/play/action_executor.h"
#include "engine/play/autoplay.h"
#include "engine/model/card_codes.h"
#include "engine/play/card_moves.h"
#include "engine/files/preferences.h"
#include "engine/state/game.h"
#include "engine/session/new_game.h"
#include "engine/play/pairing.h"
#include "engine/play/stock_press.h"
#include "engine/model/preference_fields.h"
#include "engine/ports/shell_port.h"
#include "engine/session/table_mouse_move.h"
#include "engine/undo/undo_move_group.h"
#include "platform/qt/canvas.h"
#include "table/draw/draw_context.h"
#include "table/layout/table_layout.h"
#include "table/mouse/ordinary_press.h"
#include "table/mouse/put_back.h"
#include "table/mouse/selection_press.h"

namespace table {

namespace {

namespace words = engine::words;

// Kinds whose right press is not a click move.
// ClickToMove: a press sends the card at once instead of lifting it.
constexpr int kPressMovesCard = 1;

// Narrows a value to the 16-bit fields of the press point; values outside that range do not
// survive unchanged.
std::int16_t To16(int value) { return static_cast<std::int16_t>(value); }

bool Flag(const engine::Game& game, int index) { return game.registers.GetFlag(index) != 0; }

// A right press moves the card in every game kind except these three.
bool RightIsClickMove(int kind) {
    return kind != engine::game_kind::kNoTableauMoves && kind != engine::game_kind::kOffTableSource && kind != engine::game_kind::kHighlightAndFill;
}

}  // namespace

TableMouse::TableMouse(engine::Game& game, DrawContext& context) : m_game(game), m_context(context) {}

void TableMouse::TableMouseDown(MouseButton button, ShiftState shift, int x, int y) {
    engine::Game& game = m_game;
    engine::TMainGame& mainGame = game.mainGame;
    // The last-move register is reset and the piles-size panel hidden even when the press is then
    // ignored.
    game.registers.SetIntReg(engine::kLastMouseMoveReg, engine::kNoMouseMove);
    if (engine::IShellPort* shell = game.services.shellPort)
        shell->SetPanelVisible(engine::ShellPanel::kPilesSize, false);
    if (!Flag(game, engine::flag::kGameInProgress) || mainGame.LiftedCard != 0) return;
    mainGame.DragMoved = 0;
    // A pending second click is consumed: the flag is cleared and this press does nothing else.
    if (Flag(game, engine::flag::kSecondClickPending)) {
        game.registers.SetFlag(engine::flag::kSecondClickPending, 0);
        return;
    }
    engine::RefreshClock(game);
    mainGame.PressPoint = {To16(x), To16(y)};

    TableLayout& geometry = m_context.geometry;
    const TablePress press{button, shift.ctrl, x, y, geometry.PileAtPoint(x, y)};
    const engine::PileHit& hit = press.hit;
    const int kind = game.gameDef[words::kGameKind];
    // Right presses are settled before ClickToMove is read. A plain right press moves the card
    // where the kind allows it, and a Ctrl-right press on no pile is dropped.
    if (press.Right() && !press.ctrl && RightIsClickMove(kind)) {
        engine::RightClickMove(game, hit.name, hit.card, hit.rect);
        return;
    }
    if (press.Right() && press.ctrl && hit.name.empty()) return;
    if (game.gameDef[words::kClickToMove] == kPressMovesCard) {
        engine::ClickMove(game, false, false, true, hit.name, hit.card, hit.rect);
        return;
    }

    // The press handlers start from a single lifted card and a drag one card high.
    geometry.SetDragHeight(geometry.CardHeight());
    game.lift.singleCard = true;
    MouseParts parts{game, m_context, m_context.revealed};
    if (game.gameDef[words::kSelectionSum] != 0)
        SelectionPress(parts, press);
    else
        OrdinaryPress(parts, press);
}

void TableMouse::TableMouseMove(int x, int y) {
    engine::StatusContext status = m_game.Status();
    engine::TableMouseMove(status, x, y);
}

void TableMouse::DropLiftedCards(bool& won) {
    engine::TMainGame& mainGame = m_game.mainGame;
    const int card = mainGame.LiftedCard;
    // With nothing lifted there is nothing to drop, and won keeps the value the caller set.
    if (card == 0) return;
    const engine::TableRect r = m_context.geometry.DragRect();
    // A press with no drag, or a drag whose rectangle finds no target, puts the cards back. won is
    // read only after a successful move.
    if (mainGame.DragMoved == 0) {
        PutBackLiftedCards(m_context, card);
    } else if (engine::TryMoveToTargets(m_game, card, r.left, r.top, r.right, r.bottom, false, true, false,
                                        engine::pile_kind::kNoTarget, engine::pile_kind::kNoTarget)) {
        won = Flag(m_game, engine::flag::kGameWon);
    } else {
        PutBackLiftedCards(m_context, card);
    }
    // Cleared after either outcome, so the next press gets past the lifted-card gate.
    mainGame.LiftedCard = 0;
    mainGame.LiftedTopCard = 0;
    m_game.lift.singleCard = true;
}

void TableMouse::TableMouseUp() {
    engine::Game& game = m_game;
    {
        // The drop and everything it sets off are one undo step.
        engine::UndoMoveGroup group(game.undo);
        engine::ReleaseStockMark(game);
        bool won = false;
        DropLiftedCards(won);
        // After a winning drop the group is closed before EndGame runs, and the follow-up moves
        // are skipped.
        if (won) {
            // The game is over: nothing follows the winning move.
            group.Close();
            engine::EndGame(game);
            HideRevealedCard();
            return;
        }
        HideRevealedCard();
        engine::FollowUpMoves(game);
    }
    // Catches a win reached through the follow-up moves, after the undo group's scope has ended.
    if (Flag(game, engine::flag::kGameWon)) engine::EndGame(game);
}

void TableMouse::TableDoubleClick() { engine::DoubleClickMove(m_game, true, true); }

void TableMouse::RestoreTableCursor() {
    engine::IShellPort* shell = m_game.services.shellPort;
    // Without a shell port the cursor is left as it is.
    if (shell == nullptr) return;
    shell->SetCursor(engine::TableCursor(m_game.settings));
}

const RevealedCard& TableMouse::Revealed() const { return m_context.revealed; }

void TableMouse::HideRevealedCard() {
    RevealedCard& revealed = m_context.revealed;
    if (!revealed.IsShown()) return;
    // The buffer lies in table coordinates, so the card's rectangle is read ScrollOffset lower in
    // it and copied back over the window.
    m_context.Window().BlockCopy(revealed.x, revealed.y, m_context.CardWidth(), m_context.CardHeight(),
                                 m_context.Buffer().Image(), revealed.x, revealed.y + m_context.ScrollOffset());
    revealed = {};
}

}  // namespace table
