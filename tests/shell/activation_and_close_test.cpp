/*
 * Drives the whole program through ProgramTest, which starts it in a test folder, activates it and
 * records what its dialogs, message boxes, clock and sound are asked to do. The start-up tests
 * check what the first activation shows, while GameWindowTest starts a game and sends synthetic
 * mouse events to the main window's native window to play, drag, undo and right-click. Its helpers
 * work in a chain: Place asks the table layout for a card's rectangle, TopPlace and CardPlace
 * choose the card, and Drag turns two rectangles into press, two moves and a release. The later
 * tests use the clock's event pump to act while animations or pauses run inside a command, and a
 * parameterised table lists which input each animation filter takes.
 */
#include <QCoreApplication>
#include <QMouseEvent>

#include <algorithm>
#include <filesystem>

#include "bars/windows/dock_control.h"
#include "engine/model/card_codes.h"
#include "engine/model/pile_names.h"
#include "engine/model/pile_text.h"
#include "engine/model/preference_fields.h"
#include "engine/model/registers.h"
#include "engine/play/player_actions.h"
#include "engine/ports/shell_port.h"
#include "engine/session/new_game.h"
#include "platform/core/virtual_keys.h"
#include "platform/qt/application.h"
#include "platform/qt/controls.h"
#include "platform/qt/popup_menu.h"
#include "shell/table_parts.h"
#include "table/layout/table_layout.h"
#include "tests/shell/program_fixture.h"
#include "tests/table/freecell_solver.h"
#include "tests/table/mouse_fixture.h"

namespace shell_test {
namespace {

// Start must return 0 before Activate. The dialogs record outlives program.reset(), so a count
// that stays at 1 after the second start shows that this start, with a statistics file present,
// opened no chooser.
TEST_F(ProgramTest, TheFirstActivationOpensTheChooserOnlyWithoutAStatisticsFile) {
    ASSERT_EQ(Start(), 0);
    Activate();
    EXPECT_EQ(dialogs.chooserShows, 1);
    EXPECT_FALSE(Flag(engine::flag::kStartupPending));
    program->Application().Activate();  // later activations do no start-up work
    EXPECT_EQ(dialogs.chooserShows, 1);

    // Destroys the running program so the next Start runs a fresh one in the same folder and reads
    // the file written below.
    program.reset();
    folder.WriteFile("Data/Stat_e07.dat", "");
    ASSERT_EQ(Start(), 0);
    Activate();
    EXPECT_EQ(dialogs.chooserShows, 1);
}

// With Run_Exe at "3", this start is the fourth run and shows no invitation. The fifth and sixth
// runs each show one: the fifth with the don't-ask box hidden and left unticked, the sixth with it
// shown and ticked.
TEST_F(ProgramTest, TheNewsletterInvitesFromTheFifthRunAndItsFirstShowHidesTheDontAskBox) {
    Preference("Run_Exe", "3", "Parameters");
    ASSERT_EQ(Start(), 0);
    Activate();
    EXPECT_TRUE(dialogs.newsletterHidden.empty());  // the fourth run

    // The fifth run leaves the box unticked and the sixth ticks it, so the recorded hidden flags
    // read {true, false}.
    for (bool tick : {false, true}) {
        program.reset();
        dialogs.tickNewsletterBox = tick;
        ASSERT_EQ(Start(), 0);
        Activate();
    }
    EXPECT_EQ(dialogs.newsletterHidden, (std::vector<bool>{true, false}));
    EXPECT_EQ(PreferenceValue("News_First_Display"), "N");
    EXPECT_EQ(PreferenceValue("News_Question"), "N");
    program.reset();
    ASSERT_EQ(Start(), 0);
    Activate();
    // Still two shows: the seventh run asks nothing once the box was ticked.
    EXPECT_EQ(dialogs.newsletterHidden.size(), 2u);
}

// Every test here starts with a game window that is shown and activated, with a statistics file
// written before start-up.
class GameWindowTest : public ProgramTest {
protected:
    void SetUp() override {
        folder.WriteFile("Data/Stat_e00.dat", "");
        ASSERT_EQ(Start(), 0);
        Activate();
    }
    // sendEvent delivers the event synchronously to the main window's QWindow, so the program has
    // handled it by the time the test checks the result. The global position is mapped from the
    // same local point.
    void Send(QEvent::Type type, Qt::MouseButton button, Qt::MouseButtons buttons, int x, int y) {
        const QPointF at(x, y);
        QMouseEvent event(type, at, Main().mapToGlobal(at), button, buttons, Qt::NoModifier);
        QCoreApplication::sendEvent(Main().windowHandle(), &event);
    }
    // Takes the pile's top card (0 cards above it) at the line the reference names, using the pile
    // name without leading zeros that the layout expects.
    engine::TableRect TopPlace(const engine::PileRef& pile) {
        const std::string name = engine::PileName(pile, engine::PileNumberForm::kNoLeadingZero);
        return Place(name, pile.line, 0);
    }
    // The rectangle runs from the layout's card corner to that corner plus one card's width and
    // height. Here above counts the cards lying over the wanted one, so 0 means the top card.
    engine::TableRect Place(const std::string& pile, int index, int above) {
        const table::TableLayout& layout = *program->Table().Layout();
        const int x = layout.CardX(pile, index, above, false);
        const int y = layout.CardY(pile, index, above, false);
        return {x, y, x + layout.CardWidth(), y + layout.CardHeight()};
    }
    // Where a card lies: its own place as a pile's top, else within its tableau pile.
    bool CardPlace(int card, engine::TableRect& rect) {
        if (program->Table().Layout()->FindCardPosition(card, rect)) return true;
        for (int t = 0; t < engine::kFilaLineCount; ++t) {
            const std::string pile = Pile({engine::PileListId::kFila, t});
            for (int i = 0; i < engine::PileCardCount(pile); ++i) {
                if (engine::PileCardAt(pile, i) != card) continue;
                const std::string name =
                    engine::PileName({engine::PileListId::kFila, t}, engine::PileNumberForm::kNoLeadingZero);
                rect = Place(name, t, engine::PileCardCount(pile) - 1 - i);
                return true;
            }
        }
        return false;
    }
    // A drag as the player makes it: press inside the card, move in two steps, release.
    void Drag(const engine::TableRect& a, const engine::TableRect& b) {
        Send(QEvent::MouseButtonPress, Qt::LeftButton, Qt::LeftButton, a.left + 10, a.top + 10);
        Send(QEvent::MouseMove, Qt::NoButton, Qt::LeftButton, (a.left + b.left) / 2 + 10, (a.top + b.top) / 2 + 10);
        Send(QEvent::MouseMove, Qt::NoButton, Qt::LeftButton, b.left + 10, b.top + 10);
        Send(QEvent::MouseButtonRelease, Qt::LeftButton, Qt::NoButton, b.left + 10, b.top + 10);
    }
    void Drag(const engine::PileRef& from, const engine::PileRef& to) { Drag(TopPlace(from), TopPlace(to)); }
    // A pile's contents are a string of card codes, so equality and search work on text.
    std::string Pile(const engine::PileRef& pile) { return G().board.piles.Pile(pile.list, pile.line); }
};

// The solver's moves are replayed as drags on the screen. Each move must be a card move to a pile
// name that parses and to a card that can be found on the table.
TEST_F(GameWindowTest, AFreecellGameIsWonByDragsFromNewGameToTheWinningAnimation) {
    // Autoplay would move cards the solver means to move itself.
    if (Main().Commands().Find("mnuAutoPlay")->IsDown()) Main().RunCommand("mnuAutoPlay");
    ASSERT_TRUE(Main().RunCommand("mnuNew"));
    ASSERT_TRUE(Flag(engine::flag::kGameInProgress));
    // The solver gives up after its budget. On failure the message prints the game number field so
    // the deal can be reproduced.
    const std::vector<engine::PlayerAction> moves = mouse_test::WinningMoves(G(), mouse_test::kSolverBudget);
    ASSERT_FALSE(moves.empty()) << "no win found for game " << Field(engine::fields::kGameNumber.position, 13);
    const int shown = dialogs.chooserShows;
    for (const engine::PlayerAction& move : moves) {
        const std::optional<engine::PileRef> to = engine::ParsePileName(move.target);
        engine::TableRect from;
        ASSERT_TRUE(move.kind == engine::ActionKind::kMove && to && CardPlace(move.card, from))
            << engine::ActionText(move);
        Drag(from, TopPlace(*to));
        // The move that wins ends the game, after which its target pile is not checked.
        if (!Flag(engine::flag::kGameInProgress)) break;
        ASSERT_TRUE(engine::PileContains(engine::CardCodeText(move.card), Pile(*to))) << engine::ActionText(move);
    }
    EXPECT_FALSE(Flag(engine::flag::kGameInProgress));
    EXPECT_EQ(dialogs.chooserShows, shown + 1);  // the chooser opens after the winning animation
    EXPECT_TRUE(G().mainGame.CloseRequested == 0);
}

// Moves the first column's top card to the first free cell with a drag. Undo runs from the menu
// command and redo from the toolbar button, so both paths are exercised.
TEST_F(GameWindowTest, UndoAndRedoTakeBackAndReplayADraggedMove) {
    if (Main().Commands().Find("mnuAutoPlay")->IsDown()) Main().RunCommand("mnuAutoPlay");
    StartFreecell();
    const engine::PileRef from{engine::PileListId::kFila, 0};
    const engine::PileRef cell{engine::PileListId::kAppogg, 0};
    const std::string before = Pile(from);
    Drag(from, cell);
    ASSERT_NE(Pile(from), before);
    EXPECT_TRUE(Main().RunCommand("mnuUndo"));
    EXPECT_EQ(Pile(from), before);
    EXPECT_EQ(Pile(cell), "");
    Main().Button("tbRedo1")->Click();
    EXPECT_NE(Pile(cell), "");
}

// Presses on the card and moves it below every pile while the left button is held, then
// right-clicks. The pop-up must stay closed, and after both releases the card is dropped nowhere
// and returns to its pile and to the same screen image.
TEST_F(GameWindowTest, ARightClickDuringADragOpensNoPopUpAndTheCardComesBack) {
    if (Main().Commands().Find("mnuAutoPlay")->IsDown()) Main().RunCommand("mnuAutoPlay");
    StartFreecell();
    const platform::PopupMenu& popMain = Main().PopupMenu("popMain");
    const engine::PileRef from{engine::PileListId::kFila, 0};
    const std::string before = Pile(from);
    const QImage table = Shown();
    const engine::TableRect card = TopPlace(from);
    // Below every pile: no drop is taken there.
    const int x = card.left + 10;
    // The point is 20 pixels above the window's bottom edge, under the first column. The assert
    // confirms that the layout sees no pile there, so the release cannot count as a drop.
    const int y = Main().height() - 20;
    ASSERT_TRUE(program->Table().Layout()->PileAtPoint(x, y).name.empty());
    Send(QEvent::MouseButtonPress, Qt::LeftButton, Qt::LeftButton, card.left + 10, card.top + 10);
    Send(QEvent::MouseMove, Qt::NoButton, Qt::LeftButton, x, y);
    ASSERT_NE(G().mainGame.LiftedCard, 0);
    Send(QEvent::MouseButtonPress, Qt::RightButton, Qt::LeftButton | Qt::RightButton, x, y);
    EXPECT_FALSE(popMain.IsShowing());
    Send(QEvent::MouseButtonRelease, Qt::RightButton, Qt::LeftButton, x, y);
    Send(QEvent::MouseButtonRelease, Qt::LeftButton, Qt::NoButton, x, y);
    EXPECT_FALSE(popMain.IsShowing());
    EXPECT_EQ(G().mainGame.LiftedCard, 0);
    EXPECT_EQ(Pile(from), before);
    EXPECT_TRUE(Shown() == table) << "the card is back in its place on the screen";

    // With nothing lifted the same click offers the table's pop-up.
    Send(QEvent::MouseButtonPress, Qt::RightButton, Qt::RightButton, x, y);
    // The pop-up is closed again so later tests start with none showing.
    EXPECT_TRUE(popMain.IsShowing());
    Main().PopupMenu("popMain").CloseUp();
}

// One point is near the right end of the top dock and the other is near its top-left corner.
// CloseUp after each keeps a pop-up wrongly shown by one point from hiding the result of the next.
TEST_F(GameWindowTest, OnlyTheTableOpensItsPopUpNotTheMenuBarOrItsDock) {
    platform::PopupMenu& popMain = Main().PopupMenu("popMain");
    const bars::TcbDockControl& dock = *bars::DockAreasOf(Main().BarManager()).Area(bars::dsTop);
    ASSERT_GT(dock.height(), 0);
    for (const QPoint at : {QPoint(dock.width() - 5, dock.y() + dock.height() / 2), QPoint(3, dock.y() + 3)}) {
        Send(QEvent::MouseButtonPress, Qt::RightButton, Qt::RightButton, at.x(), at.y());
        Send(QEvent::MouseButtonRelease, Qt::RightButton, Qt::NoButton, at.x(), at.y());
        EXPECT_FALSE(popMain.IsShowing()) << at.x() << "," << at.y();
        popMain.CloseUp();
    }
}

// The table's pop-up belongs to the bare table as it was pressed: not to a right press that
// sends a column's last card to its foundation (Freecell), which leaves the place bare, nor
// to one on an empty pile (Golf).
TEST_F(GameWindowTest, ARightPressOnAPileOpensNoPopUpEvenWhenItLeavesThePlaceBare) {
    // Autoplay is turned off so only the right press moves cards.
    if (Main().Commands().Find("mnuAutoPlay")->IsDown()) Main().RunCommand("mnuAutoPlay");
    const platform::PopupMenu& popMain = Main().PopupMenu("popMain");
    // Reports whether the pop-up was showing right after the press, closes it, and only then sends
    // the release.
    const auto rightPress = [&](const engine::TableRect& at) {
        Send(QEvent::MouseButtonPress, Qt::RightButton, Qt::RightButton, at.left + 10, at.top + 10);
        const bool popped = popMain.IsShowing();
        Main().PopupMenu("popMain").CloseUp();
        Send(QEvent::MouseButtonRelease, Qt::RightButton, Qt::NoButton, at.left + 10, at.top + 10);
        return popped;
    };
    const engine::PileRef first{engine::PileListId::kFila, 0};
    const engine::PileRef second{engine::PileListId::kFila, 1};
    // The first column holds the Ace of hearts alone; its other cards go to the second.
    const std::string ace = engine::CardCodeText(1);
    StartFreecell();
    for (int t = 0; t < engine::kFilaLineCount; ++t) {
        std::string pile = Pile({engine::PileListId::kFila, t});
        for (std::size_t at = 0; at < pile.size(); at += ace.size())
            if (pile.compare(at, ace.size(), ace) == 0) pile.erase(at, ace.size());
        G().board.piles.SetPile({engine::PileListId::kFila, t}, pile);
    }
    // The first column's cards are appended to the second column and the ace is left alone in the
    // first. ResizeTable then lays out the table again after these direct pile edits.
    G().board.piles.SetPile(second, Pile(second) + Pile(first));
    G().board.piles.SetPile(first, ace);
    Main().ResizeTable();
    const engine::TableRect place = TopPlace(first);
    EXPECT_FALSE(rightPress(place));
    // The right press sent the ace to its foundation, and the layout now sees no pile at that
    // place. The pop-up must still stay closed, because the press landed on a pile.
    ASSERT_EQ(Pile(first), "") << "the Ace went to its foundation";
    ASSERT_TRUE(program->Table().Layout()->PileAtPoint(place.left + 10, place.top + 10).name.empty());

    // Golf's first pile emptied into the stock: its place is still a pile.
    Main().StartChosenGame(8, "Golf", Field(engine::fields::kUserDefault.position, engine::fields::kUserDefault.width),
                           false, 0);
    // Golf's first pile is emptied into the stock. An empty Golf pile still has a place on the
    // table, and a right press there must not open the pop-up.
    const engine::PileRef stock{engine::PileListId::kMazzo, 0};
    G().board.piles.SetPile(stock, Pile(stock) + Pile(first));
    G().board.piles.SetPile(first, "");
    Main().ResizeTable();
    EXPECT_FALSE(rightPress(TopPlace(first)));
    // A point 60 pixels in from the bottom-right corner is bare table. The rectangle's right and
    // bottom edges are unused there, because rightPress only reads left and top.
    EXPECT_TRUE(rightPress({Main().width() - 60, Main().height() - 60, 0, 0})) << "the bare table offers it";
}

// Installing the swallow-input filter stands for a card animation that is running. Close returns
// false and the game stays alive, and a left press on a card lifts nothing while the filter is in
// place.
TEST_F(GameWindowTest, ACloseDuringACardAnimationWaitsForItAndFreesNothingUnderIt) {
    StartFreecell();
    Main().InstallMessageFilter(engine::MessageFilter::kSwallowInput);
    EXPECT_FALSE(Main().Close());
    EXPECT_NE(program->Game(), nullptr);
    // Input is dropped while the animation runs.
    const int lifted = G().mainGame.LiftedCard;
    const engine::TableRect top = TopPlace({engine::PileListId::kFila, 2});
    Send(QEvent::MouseButtonPress, Qt::LeftButton, Qt::LeftButton, top.left + 10, top.top + 10);
    EXPECT_EQ(G().mainGame.LiftedCard, lifted);
    // Removing the filter ends the wait, but the game is freed only once the queued close runs in
    // processEvents, which also hides the window.
    Main().RestoreMessageHandler();
    EXPECT_NE(program->Game(), nullptr);
    QCoreApplication::processEvents();
    EXPECT_EQ(program->Game(), nullptr);
    EXPECT_FALSE(Main().isVisible());
}

// A close asked for during the winning animation stops it without a question; the game-end
// code then closes the window, and that close asks the exit question like any other. The
// game ends under the New command, won by its score target: the close waits for the
// command, but the question comes at the game's end. Refused, the game ends as though no
// close had been asked: the chooser opens.
TEST_F(GameWindowTest, ExitDuringTheWinningAnimationAsksOnceItHasEndedAndCancelOpensTheChooser) {
    // ConfirmQuit makes every close ask the exit question. The 30-unit animation time keeps the
    // winning animation running long enough for the event pump to see it.
    Preference("ConfirmQuit", "Y");
    Preference("Winning_Animations_Time", "30");
    for (const bool ok : {false, true}) {
        StartFreecell();
        // A target of -100 is reached at any score, so mnuNew ends the current game as a win and
        // starts the animation.
        G().gameDef.SetWord(engine::words::kTargetScore, -100);  // won whatever the score
        bool asked = false;
        std::size_t questionsDuringTheAnimation = 0;
        // The pump closes the window once, on the first tick with the animation flag set. It
        // records how many confirmations had been asked by then, which must be none.
        clock.SetEventPump([&] {
            if (asked || !Flag(engine::flag::kWinAnimationRunning)) return;
            asked = true;
            Main().Close();
            questionsDuringTheAnimation = messages.Count(test_support::MessageEvent::Kind::Confirm);
        });
        messages.Clear();
        // The queued answer is for the single exit question that the game's end asks.
        messages.QueueConfirmAnswer(ok);
        const int shown = dialogs.chooserShows;
        ASSERT_TRUE(Main().RunCommand("mnuNew"));
        clock.SetEventPump({});
        ASSERT_TRUE(asked);
        EXPECT_EQ(questionsDuringTheAnimation, 0u);
        EXPECT_EQ(messages.Texts(test_support::MessageEvent::Kind::Confirm),
                  std::vector<std::string>{"Exit Corvanet Solitaire?"});
        // Accepted, the close skips the chooser and frees the game on the next event pass.
        // Refused, the chooser opens, the close request is cleared, the window stays up and no
        // second question is asked.
        if (ok) {
            EXPECT_EQ(dialogs.chooserShows, shown);
            QCoreApplication::processEvents();
            EXPECT_EQ(program->Game(), nullptr);
        } else {
            EXPECT_EQ(dialogs.chooserShows, shown + 1) << "the game ends as though no close had been asked";
            QCoreApplication::processEvents();
            ASSERT_NE(program->Game(), nullptr);
            EXPECT_EQ(G().mainGame.CloseRequested, 0);
            EXPECT_TRUE(Main().isVisible());
            EXPECT_EQ(messages.Count(test_support::MessageEvent::Kind::Confirm), 1u) << "asked once only";
        }
    }
}

// A game won by its score target as a game chosen in the chooser ends it: its end opens the
// chooser again, and the game chosen there is the one played, not dealt over by the first.
TEST_F(GameWindowTest, AChoiceThatEndsAGameWonByItsScoreTargetLeavesTheNextGameToTheChooserItOpens) {
    // A score of 520 against a target of 500 makes the current game count as won. The chooser
    // returns Klondike first and then Golf.
    StartFreecell();
    G().gameDef.SetWord(engine::words::kTargetScore, 500);
    G().settings.SetField(engine::fields::kScore.position, engine::fields::kScore.width, "520");
    const std::string player = Field(engine::fields::kUserDefault.position, engine::fields::kUserDefault.width);
    dialogs.choices = {shell::GameChoice{2, "Klondike", player}, shell::GameChoice{8, "Golf", player}};
    const int shown = dialogs.chooserShows;
    // Choosing Klondike ends the won game, whose end opens the chooser again. Golf, chosen there,
    // is the game dealt, as shown by the game number, the game name and a game kind of 2.
    ASSERT_TRUE(Main().RunCommand("mnuOpen"));
    EXPECT_EQ(dialogs.chooserShows, shown + 2);
    EXPECT_TRUE(Flag(engine::flag::kGameInProgress));
    EXPECT_EQ(Field(engine::fields::kGame.position, engine::fields::kGame.width), "0008");
    EXPECT_EQ(Field(engine::fields::kGameName.position, engine::fields::kGameName.width), "Golf");
    EXPECT_EQ(G().gameDef[engine::words::kGameKind], 2) << "Golf's rules are in force";
}

TEST_F(GameWindowTest, AWonGameSoundsAndOffersTheChooserWithOrWithoutItsAnimation) {
    // A one-unit animation time keeps the test short, and both sound flags are switched on so the
    // win sound plays.
    Preference("Winning_Animations_Time", "1");
    G().settings.SetField(engine::fields::kSoundsEnabled.position, 1, "Y");
    G().settings.SetField(engine::fields::kSoundsGameWon.position, 1, "Y");
    const std::string won = G().media.CardLibraryHandle()->WaveData("Won");
    ASSERT_FALSE(won.empty());
    // The loop runs once with the animation on and once with it off. Each pass records whether the
    // animation flag was ever raised during EndGame, looks for a sound event carrying the "Won"
    // wave data, and checks that the chooser opened exactly once.
    for (const std::string animation : {"Y", "N"}) {
        Preference("Winning_Animation", animation);
        ASSERT_TRUE(Main().RunCommand("mnuNew"));
        bool animated = false;
        clock.SetEventPump([&] { animated = animated || Flag(engine::flag::kWinAnimationRunning); });
        sound.Clear();
        const int shown = dialogs.chooserShows;
        G().registers.SetFlag(engine::flag::kGameWon, 1);
        EXPECT_TRUE(engine::EndGame(G()));
        clock.SetEventPump({});
        EXPECT_EQ(animated, animation == "Y") << animation;
        EXPECT_TRUE(std::any_of(sound.Events().begin(), sound.Events().end(),
                                [&](const test_support::SoundEvent& e) { return e.data == won; }))
            << animation;
        EXPECT_EQ(dialogs.chooserShows, shown + 1) << animation;
    }
}

// Score 520 against a target of 500 makes the game won, so New ends it through the chooser. The
// chooser is closed without a choice, so no game is dealt and the game number stays as it was.
TEST_F(GameWindowTest, NewAfterAGameWonByItsScoreTargetLeavesTheNextGameToTheChooser) {
    StartFreecell();
    const std::string number = Field(engine::fields::kGameNumber.position, engine::fields::kGameNumber.width);
    G().gameDef.SetWord(engine::words::kTargetScore, 500);
    G().settings.SetField(engine::fields::kScore.position, engine::fields::kScore.width, "520");
    const int shown = dialogs.chooserShows;
    ASSERT_TRUE(Main().RunCommand("mnuNew"));
    EXPECT_EQ(dialogs.chooserShows, shown + 1) << "the won game's end opens the chooser";
    EXPECT_FALSE(Flag(engine::flag::kGameInProgress)) << "the chooser was closed: no game is dealt";
    EXPECT_EQ(Field(engine::fields::kGameNumber.position, engine::fields::kGameNumber.width), number);

    // A game that is not won is abandoned and the next one dealt at once.
    StartFreecell();
    // A game that is not won is abandoned without the chooser and a new number is dealt.
    ASSERT_TRUE(Main().RunCommand("mnuNew"));
    EXPECT_EQ(dialogs.chooserShows, shown + 1);
    EXPECT_TRUE(Flag(engine::flag::kGameInProgress));
    EXPECT_NE(Field(engine::fields::kGameNumber.position, engine::fields::kGameNumber.width), number);
}

// Which input each filter takes while its animation runs. A modifier alone passes the
// winning animation's filter and leaves it running: it begins a shortcut the window manager
// may take (Alt+F4), which must find the main window and not the chooser of a game ended.
struct FilterCase {
    // Names each case in the test names and in failure output.
    const char* name;
    unsigned message;
    // A virtual-key code for key messages, 0 for mouse messages.
    int key;
    // The two booleans give the expected results of the winning-animation filter and of the
    // swallow filter.
    bool winAnimationTakes;
    bool swallowTakes;
};

// Makes googletest print the case's name rather than its raw bytes.
void PrintTo(const FilterCase& c, std::ostream* out) { *out << c.name; }

class InputFilterTest : public GameWindowTest, public ::testing::WithParamInterface<FilterCase> {};

// The swallow filter must leave the animation flag alone. The winning-animation filter clears the
// flag exactly when it takes the message, so taking input is what stops the animation.
TEST_P(InputFilterTest, TakesItsMessagesAndTheWinFilterStopsTheAnimation) {
    const FilterCase& c = GetParam();
    G().registers.SetFlag(engine::flag::kWinAnimationRunning, 1);
    EXPECT_EQ(Main().SwallowInputMessageFilter({c.message, nullptr, c.key}), c.swallowTakes);
    EXPECT_TRUE(Flag(engine::flag::kWinAnimationRunning));
    EXPECT_EQ(Main().WinAnimationMessageFilter({c.message, nullptr, c.key}), c.winAnimationTakes);
    EXPECT_EQ(Flag(engine::flag::kWinAnimationRunning), !c.winAnimationTakes);
}

// The winning-animation filter takes button presses, caption presses and key presses, but lets a
// bare Alt, Shift or Windows key through along with releases and moves. The swallow filter takes
// left and right presses and ordinary key downs, including modifiers, but not middle, caption or
// system-key presses, releases or moves. The last argument names each instance after its case.
INSTANTIATE_TEST_SUITE_P(
    Messages, InputFilterTest,
    ::testing::Values(FilterCase{"LeftDown", platform::WM_LBUTTONDOWN, 0, true, true},
                      FilterCase{"RightDown", platform::WM_RBUTTONDOWN, 0, true, true},
                      FilterCase{"MiddleDown", platform::WM_MBUTTONDOWN, 0, true, false},
                      FilterCase{"CaptionDown", platform::WM_NCLBUTTONDOWN, 0, true, false},
                      FilterCase{"KeyDown", platform::WM_KEYDOWN, platform::VK_SPACE, true, true},
                      FilterCase{"SystemKeyDown", platform::WM_SYSKEYDOWN, platform::VK_F4, true, false},
                      FilterCase{"AltDown", platform::WM_SYSKEYDOWN, platform::VK_MENU, false, false},
                      FilterCase{"AltDownAsAKey", platform::WM_KEYDOWN, platform::VK_MENU, false, true},
                      FilterCase{"ShiftDown", platform::WM_KEYDOWN, platform::VK_SHIFT, false, true},
                      FilterCase{"WindowsKeyDown", platform::WM_KEYDOWN, platform::VK_LWIN, false, true},
                      FilterCase{"LeftUp", platform::WM_LBUTTONUP, 0, false, false},
                      FilterCase{"MouseMove", platform::WM_MOUSEMOVE, 0, false, false}),
    [](const ::testing::TestParamInfo<FilterCase>& info) { return info.param.name; });

}  // namespace
}  // namespace shell_test

namespace shell_test {
namespace {

// The pump closes the window once, on the first tick after the won game has stopped being in
// progress but while StartChosenGame still runs. That call must then deal nothing, and the game is
// freed only on the following event pass.
TEST_F(GameWindowTest, ACloseDuringTheWinningPauseWaitsForTheMoveThatWonToEnd) {
    StartFreecell();
    // The pause before the winning animation lets messages through; the player closes then,
    // while the command that ended the won game still runs.
    bool asked = false;
    clock.SetEventPump([&] {
        if (asked || G().registers.GetFlag(engine::flag::kGameInProgress) != 0) return;
        asked = true;
        Main().Close();
    });
    G().registers.SetFlag(engine::flag::kGameWon, 1);
    EXPECT_TRUE(Main().StartChosenGame(2, "Klondike", "Player 1", false, engine::kNewNumberMode));
    ASSERT_TRUE(asked);
    ASSERT_NE(program->Game(), nullptr);
    EXPECT_FALSE(Flag(engine::flag::kGameInProgress));  // no new deal: the window is closing
    QCoreApplication::processEvents();
    EXPECT_EQ(program->Game(), nullptr);
}

}  // namespace
}  // namespace shell_test
