// Drawing the cards of one pile: DrawPileCard and RedrawPile.

#include "table/draw/pile_drawing.h"

#include <algorithm>
#include <string>

#include "engine/model/card_codes.h"
#include "engine/model/card_table.h"
#include "engine/model/pile_names.h"
#include "engine/model/pile_store.h"
#include "engine/model/pile_text.h"
#include "engine/base/rounding.h"
#include "engine/model/table_object.h"
#include "platform/core/clock.h"
#include "platform/qt/canvas.h"
#include "table/draw/card_corners.h"
#include "table/draw/card_drawing.h"
#include "table/draw/draw_context.h"
#include "table/draw/empty_marks.h"
#include "table/layout/table_layout.h"
#include "table/draw/pile_marks.h"

namespace table {

namespace {

// A dealt card first shows a seventh of a card down and right of its source.
constexpr int kFlightOffsetDivisor = 7;
// Pauses handed to the clock during a card's flight: the longer one before each still step, the
// shorter one just before the slide.
constexpr std::uint32_t kShowWait = 2;
constexpr std::uint32_t kFlightWait = 1;
// Passed to the slide function in place of a card, so that a face-down card moves as a back.
constexpr int kBackCard = -1;

// Each prefix other than the tableau or foundation prefix gets the reserve's empty mark.
int EmptyMarkKind(std::string_view prefix) {
    if (prefix == engine::kFilaPrefix) return empty_mark::kTableau;
    if (prefix == engine::kDestPrefix) return empty_mark::kFoundation;
    return empty_mark::kReserve;
}

// The rows of card n that stay in sight once the pile is drawn: the next card covers the
// rest when it lies straight below it or on it, all but its top corners, which take their
// colours from the rows they lie on.
int RowsInSight(DrawContext& context, const std::string& name, std::string_view pile, int index, int count, int n,
                int x, int y) {
    const int height = context.CardHeight();
    // The top card has nothing above it, so it is drawn at full height.
    if (n + 1 >= count) return height;
    // The third argument counts from the top of the pile: card n is placed with count - n, so the
    // card above it uses count - n - 1.
    const int nextX = context.geometry.CardX(name, index, count - n - 1, true);
    const int nextY = context.geometry.CardY(name, index, count - n - 1, true);
    // A next card that is shifted sideways, lies above this one, or starts a full card height or
    // more below it hides none of this card.
    if (nextX != x || nextY < y || nextY - y >= height) return height;
    if (!CoversCardPlace(context, engine::PileCardAt(pile, n + 1), nextX, nextY)) return height;
    // For example, with the next card 15 rows below, 15 + kCornerDepth rows are drawn, capped at
    // the card height, so that the next card's top corners lie on this card's rows.
    return std::min(height, nextY - y + kCornerDepth);
}

void Slide(DrawContext& context, int card, int fromX, int fromY, int toX, int toY) {
    // The slide moves into the off-screen table with fine steps and a lift. With no slide function
    // set, nothing moves and only the caller's later draws show the card.
    if (context.slideCard) context.slideCard(card, fromX, fromY, toX, toY, true, true, false, true);
}

// Both canvases while the deal flies (the window shows it at once), else the one given.
template <typename Draw>
void DrawOnTargets(DrawContext& context, platform::Canvas& canvas, bool animate, Draw draw) {
    if (!animate) {
        draw(canvas);
        return;
    }
    draw(context.Window());
    draw(context.Buffer());
}

void DrawFlyingCard(DrawContext& context, int card, int index, bool restoreSource, int fromX, int fromY, int x,
                    int y) {
    // For example, a card 71 wide and 96 high gives 71 / 7 = 10.14, so 10, and 96 / 7 = 13.71, so
    // 14.
    const int sx = engine::DivideRoundHalfEven(context.CardWidth(), kFlightOffsetDivisor);
    const int sy = engine::DivideRoundHalfEven(context.CardHeight(), kFlightOffsetDivisor);
    const platform::Rect source = context.CardRectAt(fromX, fromY);
    // A face-down card appears as a back at the offset point, slides to its place, and is drawn as
    // a back there in the off-screen table.
    if (context.piles.Cards().IsFaceDown(card)) {
        context.clock.Delay(kShowWait);
        if (restoreSource) RestoreCornersOnCanvas(context, context.Buffer(), source);
        DrawCardBack(context, fromX + sx, fromY + sy, context.CardHeight(), true, context.Window());
        context.clock.Delay(kFlightWait);
        Slide(context, kBackCard, fromX + sx, fromY + sy, x, y);
        DrawCardBack(context, x, y, context.CardHeight(), false, context.Buffer());
        return;
    }
    // A face-up card first shows at its source. A back then covers the source, the face shows
    // again a seventh down and right, and it slides from there.
    context.clock.Delay(kShowWait);
    DrawCardFace(context, card, fromX, fromY, true, context.Window(), index);
    // The source's corners are restored only in the off-screen table, after the face has shown on
    // the window.
    if (restoreSource) RestoreCornersOnCanvas(context, context.Buffer(), source);
    context.clock.Delay(kShowWait);
    DrawCardBack(context, fromX, fromY, context.CardHeight(), true, context.Window());
    DrawCardFace(context, card, fromX + sx, fromY + sy, false, context.Window(), index);
    context.clock.Delay(kFlightWait);
    Slide(context, card, fromX + sx, fromY + sy, x, y);
    DrawCardFace(context, card, x, y, false, context.Buffer(), index);
}

}  // namespace

void DrawPileCard(DrawContext& context, std::string_view prefix, std::string_view pile, int index,
                  bool restoreSource, platform::Canvas& canvas, bool animate, int slotY, int slotX, int fromY,
                  int fromX, int n) {
    const int count = engine::PileCardCount(pile);
    // The last pass, with n equal to count, finds no card. Callers loop up to count, so an empty
    // pile still gets its n = 0 pass and its empty mark.
    const int card = n < count ? engine::PileCardAt(pile, n) : engine::kNoCard;
    // The index is 0-based but the pile number is 1-based: "Fila" with index 2 gives "Fila3".
    const std::string name = std::string(prefix) + std::to_string(index + 1);
    // Only a positive card code is drawn, so a blank slot leaves its place untouched.
    if (card > 0) {
        const int x = context.geometry.CardX(name, index, count - n, true);
        const int y = context.geometry.CardY(name, index, count - n, true);
        if (animate) {
            DrawFlyingCard(context, card, index, restoreSource, fromX, fromY, x, y);
        } else {
            // The caller goes on to the next card, which hides the rest.
            const int height = RowsInSight(context, name, pile, index, count, n, x, y);
            if (context.piles.Cards().IsFaceDown(card))
                DrawCardBack(context, x, y, height, false, canvas);
            else
                DrawCardFaceTop(context, card, x, y, height, canvas, index);
        }
    }
    // Only the pass for card 0 runs the pile-wide step that follows, which is the mark or the
    // corners of the pile's first place.
    if (n != 0) return;
    if (count == 0) {
        DrawOnTargets(context, canvas, animate, [&](platform::Canvas& target) {
            DrawEmptyPileMarker(context, EmptyMarkKind(prefix), slotX, slotY, target, index);
        });
        return;
    }
    // A blank first slot shows nothing: its corners would cut into the cards beside it.
    if (engine::PileCardAt(pile, 0) == engine::kNoCard) return;
    int baseX = slotX;
    int baseY = slotY;
    // For a tableau pile, the corners go where card 0 was drawn (CardY with count, as in the card
    // step above), not at the given slot.
    if (prefix == engine::kFilaPrefix) {
        baseX = context.geometry.TableauX(index);
        baseY = context.geometry.CardY(name, index, count, true);
    }
    DrawOnTargets(context, canvas, animate, [&](platform::Canvas& target) {
        RestoreCornersOnCanvas(context, target, context.CardRectAt(baseX, baseY));
    });
}

void RedrawPile(DrawContext& context, std::string_view name, int fromX, int fromY, platform::Canvas& canvas,
                bool animate) {
    const auto ref = engine::ParsePileName(name);
    // A name that does not parse draws nothing.
    if (!ref) return;
    const std::string& pile = context.piles.Pile(*ref);
    int slotX = 0;
    int slotY = 0;
    std::string_view prefix;
    // Reserve slots come from the main game and tableau slots from the layout. Foundations draw
    // only their top card through DrawLocation, and stock-row piles are not drawn here.
    switch (ref->list) {
        case engine::PileListId::kFila:
            prefix = engine::kFilaPrefix;
            slotX = context.geometry.TableauX(ref->line);
            slotY = context.geometry.GetTableauY(ref->line);
            break;
        case engine::PileListId::kAppogg:
            prefix = engine::kAppoggPrefix;
            slotX = context.mainGame.GetReserveX(ref->line);
            slotY = context.mainGame.GetReserveY(ref->line);
            break;
        case engine::PileListId::kDest:
            DrawLocation(context, name, ref->line, canvas);
            return;
        case engine::PileListId::kMazzo:
            return;
    }
    const int count = engine::PileCardCount(pile);
    // This loops through n = count so that an empty pile reaches its empty mark.
    for (int n = 0; n <= count; ++n)
        DrawPileCard(context, prefix, pile, ref->line, false, canvas, animate, slotY, slotX, fromY, fromX, n);
}

}  // namespace table
