#include "engine/play/action_selection.h"

#include <cstdint>
#include <string>
#include <vector>

#include "engine/model/game_kinds.h"
#include "engine/play/action_support.h"
#include "engine/model/card_codes.h"
#include "engine/state/game.h"
#include "engine/play/end_game.h"
#include "engine/model/pile_text.h"
#include "engine/model/preference_fields.h"
#include "engine/play/row_games.h"
#include "engine/rules/score_display.h"
#include "engine/play/tableau_fill.h"

namespace engine {

namespace {

constexpr std::uint32_t kBeforeRemovalMs = 150;
constexpr int kBlankingFanMode = 4;
constexpr int kGroupedFanMode = 8;
constexpr PileRef kSelectionRef{PileListId::kDest, 0};
constexpr PileRef kDiscardRef{PileListId::kMazzo, kThirdStockLine};

const std::string& Selection(const Game& game) {
    return game.board.piles.Pile(kSelectionRef);
}

// Pops the first code by erasing its kCardCodeWidth characters from the selection, which is how
// the removal loop eventually ends.
int TakeFirstSelected(Game& game) {
    std::string selection = Selection(game);
    const int card = PileCardAt(selection, 0);
    selection.erase(0, kCardCodeWidth);
    game.board.piles.SetPile(kSelectionRef, std::move(selection));
    return card;
}

// The card lands face up on the discard line, sliding there from where it lay.
void Discard(Game& game, int card, const action::Place& from) {
    // The card is added before the slide and the redraw, so the redrawn discard place includes it.
    game.board.piles.AddCardToPile(kDiscardRef.list, kDiscardRef.line, card, action::kFaceUpText);
    action::Slide(game, card, from, action::StockRowLanding(game, kThirdStockLine), false);
    action::DrawPlace(game, kDiscardRef);
    RefreshClock(game);
}

// Takes a card off every pile but the discard line, where it already lies again.
void RemoveFromItsPile(Game& game, int card) {
    PileStore& piles = game.board.piles;
    // LocateCard's code is split by DecodePlace; a card found nowhere is left alone.
    const int place = piles.LocateCard(card, action::TableauCount(game), action::ReserveCount(game));
    const CardPlace where = DecodePlace(place);
    switch (where.source) {
        case CardSource::kStock: piles.FindCardInPile(PileListId::kMazzo, kStockLine, card, FindMode::kDelete); break;
        case CardSource::kWaste: piles.FindCardInPile(PileListId::kMazzo, kWasteLine, card, FindMode::kDelete); break;
        case CardSource::kFoundation: piles.FindCardInPile(PileListId::kDest, where.index, card, FindMode::kDelete); break;
        case CardSource::kTableau: piles.FindCardInPile(PileListId::kFila, where.index, card, FindMode::kDelete); break;
        case CardSource::kReserve: piles.FindCardInPile(PileListId::kAppogg, where.index, card, FindMode::kDelete); break;
        case CardSource::kNowhere: break;
    }
}

// Fan mode 8: the cards stayed in tableau pile 0 until now; each goes with its blank.
void RemoveGroupedCards(ActionRun& run, const std::vector<int>& cards) {
    Game& game = run.game;
    for (const int card : cards) {
        // A card in tableau pile 0 leaves together with the blank below it and sets leftTableau;
        // any other card is found wherever it lies.
        if (game.board.piles.FindCardInPile(PileListId::kFila, 0, card, FindMode::kDeleteWithBlankBelow)) {
            run.leftTableau = true;
            continue;
        }
        // Left where it lies, the card would be on the table and on the discard line at once.
        RemoveFromItsPile(game, card);
    }
}

void RemoveInSelectionOrder(ActionRun& run) {
    Game& game = run.game;
    const int fanMode = game.gameDef[words::kTableauFanMode];
    // Checked before any card leaves: when pile 0's top card was among those selected, the whole
    // table is not repainted afterwards.
    const int pileZeroTop = PileTopCard(game.board.piles.Pile(PileListId::kFila, 0));
    const bool heldPileZeroTop = pileZeroTop >= kFirstCard && FindPileCard(Selection(game), pileZeroTop) >= 0;
    std::vector<int> grouped;
    while (PileCardCount(Selection(game)) > 0) {
        const int card = TakeFirstSelected(game);
        // A code that names no card on the table has nothing to discard.
        if (!action::IsOnBoard(game, card)) continue;
        // Recorded before the card leaves, so the slide starts where the card lay.
        const action::Place from = action::PlaceOfCard(game, card);
        if (fanMode == kGroupedFanMode) {
            grouped.push_back(card);
        } else {
            if (ITableView* view = action::View(game)) view->RedrawPileWithoutCard(card, true);
            const int place = game.board.piles.LocateCard(card, action::TableauCount(game), action::ReserveCount(game));
            // In fan mode 4 only cards outside the stock and waste are blanked; stock and waste
            // cards are taken.
            const bool inStockRow = place == kLocatedInStock || place == kLocatedInWaste;
            if (fanMode == kBlankingFanMode && !inStockRow) {
                action::BlankCard(run, card);
            } else {
                action::TakeCard(run, card);
            }
        }
        // In fan mode 8 the card is still in pile 0 here; RemoveGroupedCards takes it off after
        // the loop.
        Discard(game, card, from);
    }
    if (fanMode == kGroupedFanMode) {
        RemoveGroupedCards(run, grouped);
        if (!heldPileZeroTop) action::RepaintWholeTable(game);
    }
}

// The group of seven tableau piles that holds the card; -1 for none.
int GroupPileOf(const Game& game, int card) {
    const int place = game.board.piles.LocateCard(card, action::TableauCount(game), action::ReserveCount(game));
    // Returns place - 1, so code 3 gives pile 2; codes below 1 or past kLastGroupedPile + 1 give
    // -1.
    if (place < 1 || place - 1 > kLastGroupedPile) return -1;
    return place - 1;
}

int GroupStart(int pile) {
    // Integer division rounds down to the group's first pile; with groups of seven, pile 10 gives
    // 7.
    return pile / kPileGroupSize * kPileGroupSize;
}

// The one pile of the group that still holds cards.
int OnlyPileInGroup(const Game& game, int group) {
    for (int p = group; p < group + kPileGroupSize; ++p) {
        if (!game.board.piles.Pile(PileListId::kFila, p).empty()) return p;
    }
    // Returns -1 when every pile of the group is empty.
    return -1;
}

void RemoveThroughGroup(ActionRun& run) {
    Game& game = run.game;
    std::vector<int> queue;
    const std::string selection = Selection(game);
    for (int i = 0; i < PileCardCount(selection); ++i) queue.push_back(PileCardAt(selection, i));
    // The selected cards lie in foundation line 0 too: only off it do they show their piles.
    game.board.piles.SetPile(kSelectionRef, std::string());
    // Of the first two cards, the one in the higher pile goes first, and its pile chooses the
    // group.
    if (queue.size() >= 2 && GroupPileOf(game, queue[1]) > GroupPileOf(game, queue[0])) std::swap(queue[0], queue[1]);
    const int firstPile = queue.empty() ? -1 : GroupPileOf(game, queue[0]);
    // When the first card lies in no grouped pile, the selection is put back and removed in plain
    // selection order.
    if (firstPile < 0) {
        game.board.piles.SetPile(kSelectionRef, selection);
        RemoveInSelectionOrder(run);
        return;
    }
    const int group = GroupStart(firstPile);

    for (std::size_t next = 0; next < queue.size(); ++next) {
        const int card = queue[next];
        const int pile = GroupPileOf(game, card);
        // Cards outside the chosen group, or no longer in a grouped pile, are skipped.
        if (pile < 0 || GroupStart(pile) != group) continue;
        const action::Place from = action::PlaceOfCard(game, card);
        if (ITableView* view = action::View(game)) view->RedrawPileWithoutCard(card, true);
        action::TakeCard(run, card);
        Discard(game, card, from);
        // When this card emptied its pile and OnlyPileLeftInGroup holds, the top card of the
        // group's one remaining pile is queued. The loop indexes the vector, so it goes on to that
        // card and follows the chain.
        if (!game.board.piles.Pile(PileListId::kFila, pile).empty() || !OnlyPileLeftInGroup(game, pile)) continue;
        const int last = OnlyPileInGroup(game, group);
        queue.push_back(PileTopCard(game.board.piles.Pile(PileListId::kFila, last)));
    }
    // Every pile of the group is redrawn into the buffer before the group is compacted.
    for (int p = group; p < group + kPileGroupSize; ++p) {
        if (ITableView* view = action::View(game)) {
            view->RedrawPile(PileName(PileRef{PileListId::kFila, p}, PileNumberForm::kNoLeadingZero), 0, 0,
                             TableSurface::kBuffer, false);
        }
    }
    CompactPileGroup(game, group);
    StatusContext status = game.Status();
    ComputeScore(status);
}

}  // namespace

void RemoveSelectedCards(ActionRun& run) {
    Game& game = run.game;
    action::PlaySound(game, "Pairing", fields::kSoundsPairing);
    action::PushSnapshot(run);
    action::Wait(game, kBeforeRemovalMs);

    if (action::GameKind(game) == game_kind::kGroupsOfSeven) {
        RemoveThroughGroup(run);
    } else {
        RemoveInSelectionOrder(run);
    }
    // The refill runs after the removal, so the gaps it fills are the ones just made.
    if (action::GameKind(game) == game_kind::kHighlightAndFill) AutoFillTableau(game);
    // The win test sees the table after any refill.
    action::SetWonFlag(game);
    run.moved = true;
}

}  // namespace engine
