/*
 * Handles a press on the table in the selection games. The kind's rule first gates the press. A
 * press on the stock may run a stock action. A left press on a face-down top tableau card may turn
 * it up. A press on a place the rule does not allow may deal to the waste. Any other press toggles
 * the card in the selection line, where the rule may refuse it, the highlight follows it, and a
 * complete selection is taken off the table as one undo step while input is swallowed.
 */
#include "engine/play/selection_play.h"

#include <optional>
#include <string>
#include <string_view>

#include "engine/model/game_kinds.h"
#include "engine/play/action_executor.h"
#include "engine/model/card_codes.h"
#include "engine/play/face_up.h"
#include "engine/state/game.h"
#include "engine/play/end_game.h"
#include "engine/play/pairing.h"
#include "engine/play/action_support.h"
#include "engine/play/selection_rules.h"
#include "engine/rules/pile_sequences.h"
#include "engine/model/pile_text.h"
#include "engine/ports/shell_port.h"
#include "engine/base/system_utils.h"
#include "engine/undo/undo_move_group.h"

namespace engine {

namespace {


constexpr int kDealCard = 7;
constexpr unsigned kDefaultBeep = 0;

// The selection line that every helper below reads and writes.
constexpr PileRef kSelectionRef{PileListId::kDest, kSelectionLine};

void Beep(Game& game) {
    if (game.services.messages != nullptr) SystemBeep(*game.services.messages, kDefaultBeep);
}

// Each stock press is one undo step. The clearing variant empties the selection line before the
// tableaus are added, so no earlier pick stays selected.
void RunStockPress(Game& game, SelectionStockPress stock) {
    UndoMoveGroup group(game.undo);
    switch (stock) {
    case SelectionStockPress::kMonteCarlo:
        ExecuteAction(game, kNoCard, "Stock_To_Pile_Monte_Carlo");
        break;
    case SelectionStockPress::kAddTableaus:
        ExecuteAction(game, kDealCard, "Add_Tableaus");
        break;
    case SelectionStockPress::kClearThenAddTableaus:
        game.Piles().SetPile(kSelectionRef, std::string());
        ExecuteAction(game, kNoCard, "Add_Tableaus");
        break;
    case SelectionStockPress::kNone:
        break;
    }
}

// The complete selection is taken off the table (kind 48: the tableau gaps are filled)
// while clicks and keys are swallowed, as one undo step; a won game then ends.
void CompleteSelection(Game& game, int kind) {
    IShellPort* shell = game.services.shellPort;
    if (shell != nullptr) shell->InstallMessageFilter(MessageFilter::kSwallowInput);
    {
        // The group closes before the won flag is read, so EndGame runs outside this undo step but
        // still under the swallowing filter. For the tableau-filling kind, nothing is executed
        // when CloseRequested is 1.
        UndoMoveGroup group(game.undo);
        if (kind != game_kind::kFillsTableau)
            ExecuteAction(game, kNoCard, "Selezionate_Dest");
        else if (game.mainGame.CloseRequested != 1)
            ExecuteAction(game, kNoCard, "Selezionate_Fila");
    }
    if (game.registers.GetFlag(flag::kGameWon) != 0) EndGame(game);
    if (shell != nullptr) shell->RestoreMessageHandler();
}

// What the kind's rule needs to know of the card besides the selection.
SelectionCheck CheckOf(Game& game, int card, bool onTableau) {
    // This is called after the toggle, so the tally already counts the card just added, or no
    // longer counts the one just taken out.
    const std::string& selection = game.Piles().Pile(kSelectionRef);
    const RuleContext rules = game.Rules();
    SelectionCheck check;
    check.card = card;
    check.tally = TallySelection(selection);
    check.selectionSum = game.gameDef[words::kSelectionSum];
    // A covered card is one on a tableau that is not its pile's top card.
    check.coveredTableauCard = onTableau && !IsTopCard(rules, card);
    check.faceDown = game.Cards().IsFaceDown(card);
    check.firstCardPile = board::Locate(rules, PileCardAt(selection, 0));
    check.cardPile = board::Locate(rules, card);
    return check;
}

// Puts the card into the selection line, or takes it out when it is there already.
// Membership is read a whole card code at a time: "101201" holds 101 and 201, not 12.
bool ToggleSelection(Game& game, int card) {
    PileStore& piles = game.Piles();
    if (PileContains(CardCodeText(card), piles.Pile(kSelectionRef))) {
        // False tells the caller the card left the selection.
        piles.FindCardInPile(kSelectionRef.list, kSelectionRef.line, card, FindMode::kDelete);
        return false;
    }
    piles.AddCardToPile(kSelectionRef.list, kSelectionRef.line, card, {});
    return true;
}

void Highlight(Game& game, const TableRect& rect) {
    if (ITableView* view = game.services.tableView) {
        view->HighlightCard(TableSurface::kWindow, rect);
        view->HighlightCard(TableSurface::kBuffer, rect);
    }
}

void SelectCard(Game& game, const SelectionKindRule& rule, int card, const TableRect& rect, bool onTableau) {
    // The selection is copied before the toggle changes the pile, so wasFirst still knows whether
    // the card taken out was the first one.
    const std::string before = game.Piles().Pile(kSelectionRef);
    const bool wasFirst = PileCardCount(before) > 0 && PileCardAt(before, 0) == card;
    const bool added = ToggleSelection(game, card);
    const SelectionCheck check = CheckOf(game, card, onTableau);
    // A card taken out is never refused: its highlight must go with it.
    if (added && rule.refuses(check)) {
        Beep(game);
        // The refused card is taken out again at once, so the selection is left as it was and
        // nothing is highlighted.
        game.Piles().FindCardInPile(kSelectionRef.list, kSelectionRef.line, card, FindMode::kDelete);
        return;
    }
    // An added card is first when the tally counts one: a click on an empty selection gives a
    // count of 1. Rules without highlightsFirstCard light only the second and later cards.
    const bool isFirst = added ? check.tally.count == 1 : wasFirst;
    if (!added) {
        // The corners the highlight gave the table come back only with the table drawn again.
        action::RepaintWholeTable(game);
        if (ITableView* view = game.services.tableView) view->RedrawSelection();
    } else if (rule.highlightsFirstCard || !isFirst) {
        Highlight(game, rect);
    }
    if (!rule.completes(check)) return;
    // In the groups of seven the selection is cut to its first two cards before completing:
    // "101201301" becomes "101201".
    if (rule.kind == game_kind::kGroupsOfSeven) {
        const std::string& selection = game.Piles().Pile(kSelectionRef);
        game.Piles().SetPile(kSelectionRef, CardCodeText(PileCardAt(selection, 0)) +
                                                CardCodeText(PileCardAt(selection, 1)));
    }
    CompleteSelection(game, rule.kind);
}

}  // namespace

void SelectionGamePress(Game& game, bool left, std::string_view name, int card, const TableRect& rect) {
    const int kind = game.gameDef[words::kGameKind];
    if (!PassesSelectionGate(kind, left, name)) return;
    const SelectionKindRule& rule = SelectionRuleOf(kind);
    // A stock press is handled only when the rule has a stock action. Otherwise it goes on like
    // any other pile name.
    if (name == kStockName && rule.stock != SelectionStockPress::kNone) {
        RunStockPress(game, rule.stock);
        return;
    }

    const std::optional<PileRef> pile = ParsePileName(name);
    // A press without a card beeps only in the every-press kind, and only on a dest pile.
    if (card < kFirstCard) {
        if (kind == game_kind::kSelectionEveryPress && pile && pile->list == PileListId::kDest) Beep(game);
        return;
    }
    const bool onTableau = pile && pile->list == PileListId::kFila;
    if (rule.turnsFaceDownTop && left && onTableau && game.Cards().IsFaceDown(card) &&
        IsTopCard(game.Rules(), card)) {
        TurnCardFaceUp(game, card, rect.left, rect.top, pile->line);
        return;
    }
    // When the waste is empty, a rule that deals to the waste deals this card there as one undo
    // step. Otherwise the press does nothing.
    if (!IsSelectablePlace(rule.places, name)) {
        if (rule.otherPilesDealToWaste && game.Piles().Pile(PileListId::kMazzo, kWasteLine).empty()) {
            UndoMoveGroup group(game.undo);
            ExecuteAction(game, card, kWasteName);
        }
        return;
    }
    SelectCard(game, rule, card, rect, onTableau);
}

}  // namespace engine
