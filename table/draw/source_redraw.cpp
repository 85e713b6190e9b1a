/*
 * Redraws, in the off-screen table, the place a card leaves when it is taken from the board.
 * RedrawPileWithoutCard saves the pile lists, lets RedrawSourceWithout take the card out and
 * redraw, then puts the lists back, so the pile store ends as it began and only the drawing shows
 * the gap. RedrawSourceWithout finds the card, removes it, and picks the redraw by where the card
 * was: a stock-row pile, a foundation, a reserve or a tableau pile. The reserve and tableau
 * redraws erase what the shrunk pile no longer covers by comparing it with piles.Backup, so that
 * backup must hold the texts from before the removal. They also redraw any neighbour the erase cut
 * into, and mark strips of the window for repainting.
 */
#include "table/draw/source_redraw.h"

#include <algorithm>
#include <optional>
#include <string>

#include "engine/model/board_measures.h"
#include "engine/model/game_record.h"
#include "engine/model/pile_names.h"
#include "engine/model/pile_store.h"
#include "engine/model/preference_fields.h"
#include "engine/model/table_object.h"
#include "platform/qt/canvas.h"
#include "table/draw/card_drawing.h"
#include "table/draw/draw_context.h"
#include "table/layout/fan_modes.h"
#include "table/layout/table_layout.h"
#include "table/layout/table_window.h"
#include "table/draw/pile_drawing.h"
#include "table/draw/selection_redraw.h"
#include "table/draw/stock_thickness.h"
#include "table/draw/table_repaint.h"

namespace table {

namespace {

namespace w = engine::words;
using engine::PileListId;

// A reserve fanned this way (ReserveFanning) is redrawn whole, and at once on the window.
constexpr int kFannedReserve = -11;
// Untidy piles stray this far past their sides; those strips of the window repaint.
constexpr int kUntidyStrip = 2;

std::string NameOf(PileListId list, int line) {
    return engine::PileName({list, line}, engine::PileNumberForm::kNoLeadingZero);
}

// The game's tableau count is capped at the pile store's tableau lines.
int TableauCount(const DrawContext& context) {
    return std::min(engine::TableauCountOf(context.gameDef), engine::kFilaLineCount);
}

// Both ends are included: with start 100 and width 71, both 100 and 171 are within.
bool Within(int value, int start, int width) { return value >= start && value <= start + width; }

void EraseRemainder(DrawContext& context, PileListId list, int line, int x) {
    const std::string& now = context.piles.Pile(list, line);
    // The backup entry is the pile's text before the removal; the erase covers what it held beyond
    // the current text.
    const std::string& before = context.piles.Backup(list)[static_cast<std::size_t>(line)];
    ErasePileRemainder(context, now, before, x, context.Buffer(), NameOf(list, line));
}

void RedrawReserve(DrawContext& context, int index) {
    const std::string name = NameOf(PileListId::kAppogg, index);
    const int x = context.mainGame.GetReserveX(index);
    EraseRemainder(context, PileListId::kAppogg, index, x);
    // A reserve fanned this way is redrawn card by card, and the whole off-screen table is copied
    // to the window, with no overlap check.
    if (context.gameDef[w::kReserveFanning] == kFannedReserve) {
        RedrawPile(context, name, 0, 0, context.Buffer(), false);
        CopyBufferToScreen(context);
        return;
    }
    DrawLocation(context, name, index, context.Buffer());
    // Only a stacked reserve can lie under a tableau pile.
    if (context.gameDef[w::kReserveFanMode] != fan_mode::kStacked) return;
    // A tableau pile above the reserve may reach down over it.
    const int y = context.mainGame.GetReserveY(index);
    // Only the first tableau pile found above the reserve, with its left edge within a card width
    // of it, is redrawn.
    for (int j = 0; j < TableauCount(context); ++j) {
        if (context.geometry.GetTableauY(j) < y && Within(context.geometry.TableauX(j), x, context.CardWidth())) {
            RedrawPile(context, NameOf(PileListId::kFila, j), 0, 0, context.Buffer(), false);
            return;
        }
    }
}

// The nearest earlier tableau pile that the erase of pile i may have cut into.
std::optional<int> OverlappedNeighbour(const DrawContext& context, int i, int mode, int x, int y) {
    // The search runs back from i - 1, so the nearest earlier pile wins.
    for (int j = i - 1; j >= 0; --j) {
        const int jx = context.geometry.TableauX(j);
        const int jy = context.geometry.GetTableauY(j);
        // In a downward fan, the erase can cut into a pile above whose left edge lies within a
        // card width of this pile.
        if (mode == fan_mode::kDown && jy < y && Within(jx, x, context.CardWidth())) return j;
        // In a rightward fan, it can cut into a pile at or right of this one whose top lies within
        // a card height of it.
        if ((mode == fan_mode::kRight || mode == fan_mode::kRightNarrow) && jx >= x &&
            Within(jy, y, context.CardHeight()))
            return j;
    }
    return std::nullopt;
}

void RedrawTableau(DrawContext& context, int index) {
    const int mode = context.gameDef[w::kTableauFanMode];
    // Special fans draw nothing here.
    if (mode == fan_mode::kSpecial || mode == fan_mode::kSpecialReverse) return;
    // A side-by-side tableau rebuilds the whole off-screen table: background, table, then
    // selection line.
    if (mode == fan_mode::kSideBySide) {
        CopyBackgroundToCanvas(context, context.Buffer());
        RepaintTable(context, context.Buffer(), false);
        RedrawSelectionLine(context, context.Buffer(), false);
        return;
    }
    const std::string name = NameOf(PileListId::kFila, index);
    const int x = context.geometry.TableauX(index);
    const int y = context.geometry.GetTableauY(index);
    EraseRemainder(context, PileListId::kFila, index, x);
    DrawLocation(context, name, index, context.Buffer());
    if (const auto neighbour = OverlappedNeighbour(context, index, mode, x, y)) {
        const std::string neighbourName = NameOf(PileListId::kFila, *neighbour);
        RedrawPile(context, neighbourName, 0, 0, context.Buffer(), false);
        // After a sideways fan, the neighbour's top card is also drawn on the window.
        if (mode != fan_mode::kDown) DrawLocation(context, neighbourName, *neighbour, context.Window());
    }
    if (context.UntidyPiles()) {
        const engine::TableRect drag = context.geometry.DragRect();
        // For example, with x 100 and a card width of 71, the strips are columns 98 to 100 and 171
        // to 173. They run from the pile's top to its bottom plus the height of the drag
        // rectangle.
        const int bottom = context.geometry.PileBottomY(name) + (drag.bottom - drag.top);
        const int cw = context.CardWidth();
        context.window.InvalidateRect({x - kUntidyStrip, y, x, bottom});
        context.window.InvalidateRect({x + cw, y, x + cw + kUntidyStrip, bottom});
    }
}

}  // namespace

void RedrawPileWithoutCard(DrawContext& context, int card, bool single) {
    // The restore must follow the redraw, or the card would stay gone from the pile store.
    context.piles.BackupPileLists();
    RedrawSourceWithout(context, card, single);
    context.piles.RestorePileLists();
}

void RedrawSourceWithout(DrawContext& context, int card, bool single) {
    engine::PileStore& piles = context.piles;
    const int tableaus = TableauCount(context);
    // Location codes: the stock and waste constants; -1 down to -kDestLineCount for foundations;
    // from -kLocatedReserveBase downward for reserves; 1 to kFilaLineCount for tableau piles. Any
    // other code draws nothing.
    const int location = piles.LocateCard(card, tableaus, engine::ReserveCountOf(context.gameDef));
    const bool stockRow = location == engine::kLocatedInStock || location == engine::kLocatedInWaste;
    // Without single, RemoveCardsFromCard takes the card out. A single card off the stock row on a
    // side-by-side tableau goes through BlankCardOnBoard. Every other single card goes through
    // RemoveCardFromBoard.
    if (!single)
        piles.RemoveCardsFromCard(card);
    else if (context.gameDef[w::kTableauFanMode] == fan_mode::kSideBySide && !stockRow)
        piles.BlankCardOnBoard(card, tableaus);
    else
        piles.RemoveCardFromBoard(card, tableaus);

    if (stockRow) {
        const int line = location == engine::kLocatedInStock ? engine::kStockLine : engine::kWasteLine;
        DrawLocation(context, line == engine::kStockLine ? engine::kStockName : engine::kWasteName, line,
                     context.Buffer());
        // A thinner pile lies a little right of and below the card that left it, and its
        // edge shrinks: beside the lifted image the window shows the pile as it is now.
        const platform::Rect area = StockRowPileArea(context, line);
        context.window.InvalidateRect({area.left, area.top, area.right, area.bottom});
    } else if (location >= -engine::kDestLineCount && location <= -1) {
        // For example, location -3 is foundation index 2.
        const int index = -location - 1;
        DrawLocation(context, NameOf(PileListId::kDest, index), index, context.Buffer());
    } else if (location <= -engine::kLocatedReserveBase &&
               location > -engine::kLocatedReserveBase - engine::kAppoggLineCount) {
        // Location -kLocatedReserveBase is reserve 0, and the next code down is reserve 1.
        RedrawReserve(context, -location - engine::kLocatedReserveBase);
    } else if (location >= 1 && location <= engine::kFilaLineCount) {
        // Location 1 is tableau index 0.
        RedrawTableau(context, location - 1);
    }
}

}  // namespace table
