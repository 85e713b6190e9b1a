/*
 * Redraws the whole table, optionally animating the deal. RepaintTable draws the stock and
 * foundations into the off-screen buffer first. When it deals, it picks one pile on the table as
 * the point the cards fly from, shows a back there with the shuffle sound, then draws the reserves
 * and tableau cards flying from that point. At the end it gives the source pile its settled look
 * on both the window and the buffer. The DealSource chosen at the start passes through every
 * drawing step, which skips that pile or redraws it.
 */
#include "table/draw/table_repaint.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/model/game_kinds.h"
#include "engine/model/board_measures.h"
#include "engine/model/game_record.h"
#include "engine/files/media.h"
#include "engine/model/pile_names.h"
#include "engine/model/pile_store.h"
#include "engine/model/pile_text.h"
#include "engine/model/preference_fields.h"
#include "engine/model/registers.h"
#include "engine/model/settings_block.h"
#include "engine/model/table_object.h"
#include "platform/core/clock.h"
#include "platform/qt/canvas.h"
#include "table/draw/card_drawing.h"
#include "table/draw/draw_context.h"
#include "table/draw/empty_marks.h"
#include "table/draw/foundation_highlights.h"
#include "table/layout/fan_modes.h"
#include "table/layout/table_layout.h"
#include "table/layout/table_window.h"
#include "table/draw/pile_drawing.h"
#include "table/draw/pile_marks.h"
#include "table/draw/table_surface.h"

namespace table {

namespace {

namespace w = engine::words;
using engine::PileListId;

// Pause after the source's back is shown and before any card flies; it is passed to the clock's
// Delay.
constexpr std::uint32_t kDealSourceWait = 100;
constexpr std::string_view kShuffleSound = "Shuffle";
// In this game kind the cards fly in from beyond the left edge, a tenth of a card away.
constexpr double kOffTableSourceWidths = 1.1;

// Where the dealt cards start from. kind names the pile, so later steps can skip and redraw it. It
// stays kNone at (0, 0) unless a pile qualifies or the off-table kind moves the point.
struct DealSource {
    int kind = deal_source::kNone;
    int x = 0;
    int y = 0;
};

const std::string& Line(const DrawContext& context, PileListId list, int line) {
    return context.piles.Pile(list, line);
}

// Clamped to the line count, so a game definition asking for more tableau piles than the store
// holds never indexes past it. ReserveCount does the same for reserves.
int TableauCount(const DrawContext& context) {
    return std::min(engine::TableauCountOf(context.gameDef), engine::kFilaLineCount);
}

int ReserveCount(const DrawContext& context) {
    return std::min(engine::ReserveCountOf(context.gameDef), engine::kAppoggLineCount);
}

// Decides whether a deal has anything to fly. Stock, waste and foundations are not counted.
bool AnyTableauOrReserveCards(const DrawContext& context) {
    for (int i = 0; i < TableauCount(context); ++i)
        if (!Line(context, PileListId::kFila, i).empty()) return true;
    for (int i = 0; i < ReserveCount(context); ++i)
        if (!Line(context, PileListId::kAppogg, i).empty()) return true;
    return false;
}

// Takes the first match in this order: the stock. Then the waste instead, when the stock is empty
// but the waste is not, or the stock is off the table. Then reserve 0, when nothing is chosen and
// the stock holds under two cards. Then the third stock line, foundation 0 and tableau 0. A stock
// on the table always takes the first step, so the later steps apply only when it is off the
// table.
DealSource ChooseDealSource(const DrawContext& context) {
    const engine::TMainGame& game = context.mainGame;
    const std::string& stock = Line(context, PileListId::kMazzo, engine::kStockLine);
    const std::string& waste = Line(context, PileListId::kMazzo, engine::kWasteLine);
    const bool stockOnTable = engine::IsPileOnTable(game.GetStockX(engine::kStockLine));
    DealSource source;
    if (stockOnTable) source = {deal_source::kStock, game.GetStockX(0), game.GetStockY(0)};
    if (((stock.empty() && !waste.empty()) || !stockOnTable) && engine::IsPileOnTable(game.GetStockX(1)))
        source = {deal_source::kWaste, game.GetStockX(1), game.GetStockY(1)};
    if (engine::PileCardCount(stock) < 2 && source.kind == deal_source::kNone &&
        engine::IsPileOnTable(game.GetReserveX(0)))
        source = {deal_source::kReserve0, game.GetReserveX(0), game.GetReserveY(0)};
    if (source.kind == deal_source::kNone && engine::IsPileOnTable(game.GetStockX(2)))
        source = {deal_source::kThirdStock, game.GetStockX(2), game.GetStockY(2)};
    if (source.kind == deal_source::kNone && engine::IsPileOnTable(game.GetFoundationX(0)))
        source = {deal_source::kFoundation0, game.GetFoundationX(0), game.GetFoundationY(0)};
    if (source.kind == deal_source::kNone && engine::IsPileOnTable(context.geometry.TableauX(0)))
        source = {deal_source::kTableau0, context.geometry.TableauX(0), context.geometry.GetTableauY(0)};
    // The chosen kind is kept, but the point moves left of the table. With a card 71 wide, 71 ×
    // 1.1 = 78.1 rounds to 78, so x = -78 and the card's right edge lies at -7, with y = 0.
    if (context.gameDef[w::kGameKind] == engine::game_kind::kOffTableSource) {
        source.x = -static_cast<int>(std::lround(context.CardWidth() * kOffTableSourceWidths));
        source.y = 0;
    }
    return source;
}

// A sound switch is on only when its settings field reads exactly Y; any other text turns it off.
bool SoundSwitch(const DrawContext& context, engine::fields::Field field) {
    return context.settings.GetField(field.position, field.width) == "Y";
}

// The source shows a back while the deal flies from it.
void ShowDealSource(DrawContext& context, platform::Canvas& canvas, const DealSource& source) {
    // The back goes into the buffer and reaches the screen through the whole-buffer copy, so the
    // window and the buffer agree before the flight starts.
    DrawCardBack(context, source.x, source.y, context.CardHeight(), true, context.Buffer());
    CopyBufferToScreen(context);
    const bool stockEmpty = Line(context, PileListId::kMazzo, engine::kStockLine).empty();
    // A stock that still holds cards keeps its look. Any other source, or an emptied stock, gets
    // its corners restored on the target canvas.
    if (source.kind != deal_source::kStock || stockEmpty)
        RestoreCornersOnCanvas(context, canvas, context.CardRectAt(source.x, source.y));
    context.window.UpdateWindow();
    context.clock.Delay(kDealSourceWait);
    // The shuffle loops for the whole flight, and RepaintTable stops it once the tableau is drawn.
    // Without a media object the deal is silent.
    if (context.media) context.media->PlaySoundLoop(kShuffleSound, SoundSwitch(context, engine::fields::kSoundsShuffle));
}

// Runs the same drawing on the window and then on the buffer, keeping both images in step.
template <typename Draw>
void OnWindowAndBuffer(DrawContext& context, Draw draw) {
    draw(context.Window());
    draw(context.Buffer());
}

// Every card of a reserve or a foundation at its place, as the repaint draws the pile.
void DrawWholePile(DrawContext& context, platform::Canvas& canvas, std::string_view prefix, PileListId list,
                   int index, int x, int y) {
    const std::string& pile = Line(context, list, index);
    // n runs from 0 through the card count inclusive, so an empty pile still gets one call with n
    // = 0, and a pile of 3 gets four calls.
    for (int n = 0; n <= engine::PileCardCount(pile); ++n)
        DrawPileCard(context, prefix, pile, index, false, canvas, false, y, x, 0, 0, n);
}

// The source's own look once every card has left it: the look the repaint gives it.
void FinishDealSource(DrawContext& context, const DealSource& source) {
    const std::string& stock = Line(context, PileListId::kMazzo, engine::kStockLine);
    // Every case draws on both the window and the buffer. Cases that return skip the stock redraw
    // below. kNone and any unlisted kind fall through to it, which redraws a face-up stock that
    // still holds cards.
    OnWindowAndBuffer(context, [&](platform::Canvas& target) {
        switch (source.kind) {
            case deal_source::kStock: DrawLocation(context, engine::kStockName, engine::kStockLine, target); return;
            case deal_source::kWaste: DrawLocation(context, engine::kWasteName, engine::kWasteLine, target); return;
            case deal_source::kThirdStock:
                DrawLocation(context, engine::kThirdStockName, engine::kThirdStockLine, target);
                return;
            case deal_source::kReserve0:
                DrawWholePile(context, target, engine::kAppoggPrefix, PileListId::kAppogg, 0, source.x, source.y);
                return;
            case deal_source::kFoundation0:
                DrawWholePile(context, target, engine::kDestPrefix, PileListId::kDest, 0, source.x, source.y);
                return;
            case deal_source::kTableau0:
                // Tableau 0 was skipped during the flight, so it is drawn now: the empty marker
                // when it has no cards, otherwise the whole pile.
                if (Line(context, PileListId::kFila, 0).empty())
                    DrawEmptyPileMarker(context, empty_mark::kTableau, source.x, source.y, target, 0);
                else
                    RedrawPile(context, "Fila01", 0, 0, target, false);
                return;
            default:
                break;
        }
        if (context.gameDef[w::kStockFaceDown] == 0 && !stock.empty())
            DrawLocation(context, engine::kStockName, engine::kStockLine, target);
    });
}

void DrawReserves(DrawContext& context, platform::Canvas& canvas, bool animate, const DealSource& source,
                  bool restore) {
    for (int i = 0; i < ReserveCount(context); ++i) {
        const int x = context.mainGame.GetReserveX(i);
        if (!engine::IsPileOnTable(x)) continue;
        // Reserve 0 is skipped while it is the animated source; FinishDealSource draws it once the
        // flight is over.
        if (i == 0 && animate && source.kind == deal_source::kReserve0) continue;
        const std::string& pile = Line(context, PileListId::kAppogg, i);
        const int y = context.mainGame.GetReserveY(i);
        for (int n = 0; n <= engine::PileCardCount(pile); ++n)
            DrawPileCard(context, engine::kAppoggPrefix, pile, i, restore, canvas, animate, y, x, source.y, source.x,
                         n);
    }
}

void DrawTableauCard(DrawContext& context, platform::Canvas& canvas, bool animate, const DealSource& source,
                     bool restore, int i, int n) {
    const int x = context.geometry.TableauX(i);
    if (!engine::IsPileOnTable(x)) return;
    if (i == 0 && animate && source.kind == deal_source::kTableau0) return;
    DrawPileCard(context, engine::kFilaPrefix, Line(context, PileListId::kFila, i), i, restore, canvas, animate,
                 context.geometry.GetTableauY(i), x, source.y, source.x, n);
}

void DrawTableau(DrawContext& context, platform::Canvas& canvas, bool animate, const DealSource& source,
                 bool restore) {
    const int count = TableauCount(context);
    // Deal by pile: each pile gets all its cards before the next pile starts. Otherwise the cards
    // go round in rows: n = 0 on every pile, then n = 1 on every pile, up to the value
    // LongestTableauLength gives.
    if (context.gameDef[w::kDealByPile] != 0) {
        for (int i = 0; i < count; ++i)
            for (int n = 0; n <= engine::PileCardCount(Line(context, PileListId::kFila, i)); ++n)
                DrawTableauCard(context, canvas, animate, source, restore, i, n);
        return;
    }
    const int longest = engine::LongestTableauLength(context.piles, context.gameDef);
    for (int n = 0; n <= longest; ++n)
        for (int i = 0; i < count; ++i) DrawTableauCard(context, canvas, animate, source, restore, i, n);
}

}  // namespace

void RepaintTable(DrawContext& context, platform::Canvas& canvas, bool animate) {
    // Nothing is drawn without a game in progress. The view is scrolled back to position 0 before
    // anything is drawn.
    if (context.registers.GetFlag(engine::flag::kGameInProgress) == 0) return;
    context.surface.SetScrollPosition(0);
    const bool anyCards = AnyTableauOrReserveCards(context);
    // On an animated repaint the empty-pile markers go down first, under the cards that will fly
    // onto them, except with side-by-side fanning. The buffer gets them too unless it is already
    // the target.
    if (animate && context.gameDef[w::kTableauFanMode] != fan_mode::kSideBySide) {
        DrawEmptyPileMarkers(context, canvas);
        if (!context.IsBuffer(canvas)) DrawEmptyPileMarkers(context, context.Buffer());
    }
    // The buffer always gets the stock and foundations first, so ShowDealSource's buffer-to-screen
    // copy includes them.
    DrawStockAndFoundations(context, context.Buffer(), false, 0, deal_source::kNone, 0);
    DealSource source;
    // Animating with no tableau or reserve cards shows no source. It also skips the canvas draw
    // below, so only the buffer gets the stock and foundations here.
    const bool dealing = animate && anyCards;
    if (dealing) {
        source = ChooseDealSource(context);
        ShowDealSource(context, canvas, source);
    } else if (!animate && !context.IsBuffer(canvas)) {
        // Into the buffer they are drawn just above: again would change no pixel.
        DrawStockAndFoundations(context, canvas, false, 0, deal_source::kNone, 0);
    }
    const bool stockEmpty = Line(context, PileListId::kMazzo, engine::kStockLine).empty();
    // True for source kinds at or beyond kReserve0 in deal_source's numbering, and for a stock
    // source that is already empty. The value goes to every reserve and tableau card drawn.
    const bool restore =
        source.kind >= deal_source::kReserve0 || (source.kind == deal_source::kStock && stockEmpty);
    DrawReserves(context, canvas, animate, source, restore);
    DrawTableau(context, canvas, animate, source, restore);
    if (dealing && context.media) context.media->StopSound();
    // Runs on every animated repaint, dealing or not. With kind kNone it only redraws a face-up
    // stock.
    if (animate) FinishDealSource(context, source);
    // Highlights go on last, so no card drawn in this repaint covers them.
    if (context.mainGame.FoundationMarkStyle != 0) DrawFoundationHighlights(context, kAllFoundations);
}

}  // namespace table
