// The stock-row piles and the foundations: DrawStockAndFoundations and DrawLocation.

#include "table/draw/pile_drawing.h"

#include <string>

#include "engine/model/card_codes.h"
#include "engine/model/card_table.h"
#include "engine/model/game_record.h"
#include "engine/model/pile_names.h"
#include "engine/model/pile_store.h"
#include "engine/model/pile_text.h"
#include "engine/model/table_object.h"
#include "platform/qt/canvas.h"
#include "table/draw/card_drawing.h"
#include "table/draw/draw_context.h"
#include "table/draw/empty_marks.h"
#include "table/layout/table_layout.h"
#include "table/draw/pile_marks.h"
#include "table/draw/stock_thickness.h"

namespace table {

namespace {

namespace w = engine::words;

const std::string& StockLine(const DrawContext& context, int line) {
    return context.piles.Pile(engine::PileListId::kMazzo, line);
}

platform::Rect StockBaseRect(const DrawContext& context, int line) {
    const auto k = static_cast<std::size_t>(line);
    return context.CardRectAt(context.mainGame.StockBase.x[k], context.mainGame.StockBase.y[k]);
}

// How each stock-row pile shows: the stock and the waste lie on their silver edge, the
// third pile shows the table at its bottom right.
constexpr int kNeverFaceDown = -1;
struct StockRowLook {
    int faceDownWord;  // the pile shows backs when this game word is not 0
    bool silver;
    int emptyKind;
};
constexpr StockRowLook kStockRowLooks[engine::kMazzoLineCount] = {
    {w::kStockFaceDown, true, empty_mark::kStock},
    {w::kWasteFaceDown, true, empty_mark::kWaste},
    {kNeverFaceDown, false, empty_mark::kThirdStock},
};

// One stock-row pile: its edge, then its top card (a back when asked) or its empty mark;
// a pile of one card shows the table through all four corners. The window's edge is drawn
// even where the pile's place has not moved: the off-screen table, drawn first, moves it
// for both.
void DrawStockRowPile(DrawContext& context, platform::Canvas& canvas, int line, bool backsOnly) {
    const StockRowLook& look = kStockRowLooks[static_cast<std::size_t>(line)];
    const std::string& pile = StockLine(context, line);
    DrawPileThickness(context, canvas, line, false, context.IsWindow(canvas), static_cast<int>(pile.size()));
    const int x = context.mainGame.GetStockX(line);
    const int y = context.mainGame.GetStockY(line);
    const int count = engine::PileCardCount(pile);
    if (count == 0) {
        DrawEmptyPileMarker(context, look.emptyKind, x, y, canvas, kNoPileIndex);
        return;
    }
    if (backsOnly || (look.faceDownWord != kNeverFaceDown && context.gameDef[look.faceDownWord] != 0))
        DrawCardBack(context, x, y, context.CardHeight(), look.silver, canvas);
    else
        DrawCardFace(context, engine::PileTopCard(pile), x, y, look.silver, canvas, kNoPileIndex);
    if (count == 1) RestoreCornersOnCanvas(context, canvas, StockBaseRect(context, line));
}

}  // namespace

void DrawStockAndFoundations(DrawContext& context, platform::Canvas& canvas, bool backsOnly, int fromX, int source,
                             int fromY) {
    for (int line = 0; line < engine::kMazzoLineCount; ++line)
        if (engine::IsPileOnTable(context.mainGame.GetStockX(line)))
            DrawStockRowPile(context, canvas, line, backsOnly && line == engine::kStockLine);

    const bool stockEmpty = StockLine(context, engine::kStockLine).empty();
    const bool restore = source >= deal_source::kReserve0 || (source == deal_source::kStock && stockEmpty);
    for (int i = 0; i < engine::kDestLineCount; ++i) {
        const int x = context.mainGame.GetFoundationX(i);
        if (!engine::IsPileOnTable(x)) continue;
        const std::string& pile = context.piles.Pile(engine::PileListId::kDest, i);
        const int y = context.mainGame.GetFoundationY(i);
        const int count = engine::PileCardCount(pile);
        for (int n = 0; n <= count; ++n)
            DrawPileCard(context, engine::kDestPrefix, pile, i, restore, canvas, backsOnly, y, x, fromY, fromX, n);
    }
}

void DrawLocation(DrawContext& context, std::string_view name, int index, platform::Canvas& canvas) {
    const auto ref = engine::ParsePileName(name);
    if (!ref) return;
    // A stock-row pile shows as every repaint draws it.
    if (ref->list == engine::PileListId::kMazzo) {
        if (engine::IsPileOnTable(context.mainGame.GetStockX(ref->line)))
            DrawStockRowPile(context, canvas, ref->line, false);
        return;
    }
    const int top = context.mainGame.TopCardOfPile(context.piles, name);
    const int x = context.geometry.CardX(name, index, 0, false);
    const int y = context.geometry.CardY(name, index, 0, false);
    if (top == engine::kNoCard) {
        if (ref->list == engine::PileListId::kDest)
            DrawEmptyPileMarker(context, empty_mark::kFoundation, x, y, canvas, index);
        else if (ref->list == engine::PileListId::kAppogg)
            DrawEmptyPileMarker(context, empty_mark::kReserve, x, y, canvas, index);
        return;
    }
    if (context.piles.Cards().IsFaceDown(top))
        DrawCardBack(context, x, y, context.CardHeight(), false, canvas);
    else
        DrawCardFace(context, top, x, y, false, canvas, index);
}

}  // namespace table
