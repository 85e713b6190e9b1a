/*
 * Drives the main window's menu bar the way a player does and checks the menus, shortcuts and
 * toolbar state that result: keys go through the window's handle, and mouse calls go straight to
 * the bar control. The fixture clears the shared key states before the program starts and again
 * after each test. TearDown closes any menu that is still open, so a popup left by one test cannot
 * take the next test's keys. Helpers look items up by name in the bar manager and cast them to the
 * expected kind. OpenMenu yields a sub-item's popup window while it is open and null otherwise.
 */
#include <string>
#include <vector>

#include "bars/items/bar_button.h"
#include "bars/items/bar_sub_item.h"
#include "bars/links/item_link.h"
#include "bars/links/item_links.h"
#include "bars/manager/bar_manager.h"
#include "bars/menus/sub_menu_window.h"
#include "bars/toolbars/bar.h"
#include "bars/windows/dock_control.h"
#include "bars/windows/toolbar_window.h"
#include "engine/model/board_dump.h"
#include "engine/model/preference_fields.h"
#include "engine/play/player_actions.h"
#include "engine/session/game_commands.h"
#include "platform/core/input_hooks.h"
#include "platform/core/random.h"
#include "platform/qt/controls.h"
#include "platform/qt/help_window.h"
#include "shell/help_viewer.h"
#include "tests/shell/program_fixture.h"
#include "tools/window_keys.h"

namespace shell_test {
namespace {

namespace fields = engine::fields;

// The main window's menu bar as the player meets it: keys go to the window as the window
// system delivers them, through the framework's hooks.
class MenuBarTest : public ProgramTest {
protected:
    // The order matters: key states are cleared before Start so no modifier is left held from an
    // earlier test, and Activate runs last so the window has the keyboard when Key sends presses
    // to it.
    void SetUp() override {
        platform::KeyStates::Instance().Clear();
        ASSERT_EQ(Start(), 0);
        Activate();
    }
    void TearDown() override {
        // Closes whatever menu is still open, so it cannot hold the keyboard when the next test
        // starts.
        if (bars::TCustomcbBarControl* active = bars::TCustomcbBarControl::ActiveBarControl()) active->CloseAll();
        platform::KeyStates::Instance().Clear();
    }

    bars::TcbBarManager& Manager() { return Main().BarManager(); }
    bars::TcbBar& Bar() { return *Manager().MainMenuBar(); }
    // The reference dynamic_cast throws std::bad_cast when the named item is not a button, so a
    // wrong name or kind fails the test at once.
    bars::TcbBarButton& Button(const std::string& name) {
        return dynamic_cast<bars::TcbBarButton&>(*Manager().ItemByName(name));
    }
    bars::TcbBarSubItem& Menu(const std::string& name) {
        return dynamic_cast<bars::TcbBarSubItem&>(*Manager().ItemByName(name));
    }
    // A closed menu's links have no sub-menu window, so the cast yields null; tests use that to
    // tell open from closed.
    static bars::TcbBarSubMenuControl* OpenMenu(const bars::TcbBarSubItem& menu) {
        return dynamic_cast<bars::TcbBarSubMenuControl*>(menu.ItemLinks().Window());
    }
    // A link that begins a group gets a leading "| ", so separators show in expected lists; for
    // example, a group-starting "E&xit" yields "| E&xit".
    static std::vector<std::string> Captions(const bars::TcbBarItemLinks& links) {
        std::vector<std::string> captions;
        for (const bars::TcbBarItemLink* link : links.ShownLinks())
            captions.push_back((link->BeginGroup() ? "| " : "") + link->Caption());
        return captions;
    }
    // Keys are sent to the window handle rather than to a widget, so they take the same path
    // through the input hooks as real key presses.
    void Key(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        tools::PressKey(Main().windowHandle(), key, modifiers);
    }
    // Dumps every pile as one string, so two board positions can be compared with ==.
    std::string Board() { return engine::DumpBoard(G().Piles()); }
};

// Besides the order of the menus, checks the layout: the bar's control sits in the top dock at y
// 0, and the toolbar panel starts exactly at the dock's height.
TEST_F(MenuBarTest, TheOfferedMenusLieInTheDockAboveTheToolbarAndTheClock) {
    std::vector<std::string> shown;
    for (const bars::TcbBarItemLink* link : Bar().ItemLinks().ShownLinks()) shown.push_back(link->Caption());
    EXPECT_EQ(shown, (std::vector<std::string>{"&File", "&Game", "&Tools", "&Help"}));
    EXPECT_EQ(Bar().ItemLinks().ShownLinks().front()->ItemRect().left, 0);

    const bars::TcbDockControl& top = *bars::DockAreasOf(Manager()).Area(bars::dsTop);
    auto* window = dynamic_cast<bars::TcbBarControl*>(Bar().ItemLinks().Window());
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->parentWidget(), &top);
    EXPECT_GT(top.height(), 0);
    EXPECT_EQ(top.geometry().top(), 0);
    EXPECT_EQ(Main().Panel("pnlTB")->y(), top.height());
    EXPECT_GE(Main().Panel("pnlTempo")->y(), top.height());
    // The large toolbar's bottom edge must equal the dock height plus the toolbar panel height, so
    // the two panels stack with no gap between them.
    EXPECT_EQ(Main().PanelBottom(table::TablePanel::kLargeToolbar), top.height() + Main().Panel("pnlTB")->height());
}

// Menus that open with a random animation draw from the program's one generator, as every
// other random choice of the program does: one draw below 100 for each menu.
TEST_F(MenuBarTest, ARandomMenuAnimationDrawsFromTheProgramsGenerator) {
    // The program's generator is reseeded, and a second generator with the same seed predicts the
    // draw; equal states afterwards prove that opening the menu made exactly the one expected
    // draw.
    platform::RandomGenerator& random = *G().services.random;
    Manager().SetMenuAnimations(bars::maRandom);
    auto& window = dynamic_cast<bars::TcbBarControl&>(*Bar().ItemLinks().Window());
    const platform::Rect title = Bar().ItemLinks().ShownLinks().front()->ItemRect();
    // Clicking the centre of the first title opens the File menu, just as the player would with
    // the mouse.
    const platform::Point centre{(title.left + title.right) / 2, (title.top + title.bottom) / 2};
    for (const std::uint32_t seed : {1u, 16u}) {  // draws 3 (unfold) and 50 (slide)
        random.Seed(seed);
        platform::RandomGenerator expected(seed);
        // Random(100) yields 0 to 99, so a draw of 50 or more means a slide and anything lower
        // means an unfold.
        const bool slides = expected.Random(100) >= 50;
        window.MouseMove(centre);
        window.LButtonDown(centre);
        window.LButtonUp(centre);
        bars::TcbBarSubMenuControl* menu = OpenMenu(Menu("mnuFile"));
        ASSERT_NE(menu, nullptr);
        ASSERT_TRUE(menu->IsAnimating());
        EXPECT_EQ(random.State(), expected.State());
        // A slide has the menu's full width from the first frame on; an unfold grows into it.
        EXPECT_EQ(menu->width() == menu->Placement().bounds.Width(), slides) << seed;
        // The animation is stopped and the menu closed, and closing is checked, so the next seed's
        // click opens the menu instead of closing it.
        menu->StopAnimation();
        menu->CloseAll();
        ASSERT_EQ(OpenMenu(Menu("mnuFile")), nullptr);
    }
}

TEST_F(MenuBarTest, TheFileMenuOpensByAltAndByMouseWithItsOfferedEntries) {
    const std::vector<std::string> entries{"&New game", "&Open a game...", "| E&xit"};
    // Alt+F opens the menu from the keyboard; the two Escapes then back out of the menu before the
    // same menu is opened again by mouse.
    Key(Qt::Key_F, Qt::AltModifier);
    ASSERT_NE(OpenMenu(Menu("mnuFile")), nullptr);
    EXPECT_EQ(Captions(Menu("mnuFile").ItemLinks()), entries);
    Key(Qt::Key_Escape);
    Key(Qt::Key_Escape);
    EXPECT_EQ(OpenMenu(Menu("mnuFile")), nullptr);

    auto& window = dynamic_cast<bars::TcbBarControl&>(*Bar().ItemLinks().Window());
    const platform::Rect title = Bar().ItemLinks().ShownLinks().front()->ItemRect();
    const platform::Point centre{(title.left + title.right) / 2, (title.top + title.bottom) / 2};
    window.MouseMove(centre);
    window.LButtonDown(centre);
    window.LButtonUp(centre);
    ASSERT_NE(OpenMenu(Menu("mnuFile")), nullptr);
    EXPECT_EQ(Captions(Menu("mnuFile").ItemLinks()), entries);
    // The Help menu's captions are read from its links without opening it.
    EXPECT_EQ(Captions(Menu("mnuHelp").ItemLinks()),
              (std::vector<std::string>{"&Rules", "&Contents", "| &Free Newsletter...", "Corvanet Solitaire on the &Web...",
                                        "| A&bout Corvanet Solitaire..."}));
}

TEST_F(MenuBarTest, F7TogglesAutoplayAndTheMenuCheckFollowsTheToolbarButtons) {
    // F7 must keep four things in step: the menu item, both toolbar buttons and the command's
    // state.
    StartFreecell();
    const bool before = Button("mnuAutoPlay").Down();
    // While a card animation swallows input, the key starts nothing under it.
    Main().InstallMessageFilter(engine::MessageFilter::kSwallowInput);
    Key(Qt::Key_F7);
    EXPECT_EQ(Button("mnuAutoPlay").Down(), before);
    // Input only reaches the command again once the normal handler is back, so the second F7 flips
    // the state.
    Main().RestoreMessageHandler();
    Key(Qt::Key_F7);
    EXPECT_EQ(Button("mnuAutoPlay").Down(), !before);
    EXPECT_EQ(Main().Button("tbAutoPlay")->IsDown(), !before);
    EXPECT_EQ(Main().Button("tbAutoPlay1")->IsDown(), !before);
    // Clicking a toolbar button flips the state back, which shows the link also runs from the
    // toolbar to the menu and command.
    Main().Button("tbAutoPlay")->Click();
    EXPECT_EQ(Button("mnuAutoPlay").Down(), before);
    EXPECT_EQ(Main().Commands().Find("mnuAutoPlay")->IsDown(), before);
}

TEST_F(MenuBarTest, CtrlZAndCtrlYUndoAndRedoAMove) {
    // Autoplay is switched off first, so the board after the one PlayAction below differs from the
    // deal by that move alone.
    if (Button("mnuAutoPlay").Down()) Key(Qt::Key_F7);
    StartFreecell();
    const std::string dealt = Board();
    const std::vector<engine::PlayerAction> actions = engine::LegalActions(G());
    ASSERT_FALSE(actions.empty());
    ASSERT_TRUE(engine::PlayAction(G(), actions.front()));
    const std::string moved = Board();
    ASSERT_NE(moved, dealt);
    Key(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(Board(), dealt);
    Key(Qt::Key_Y, Qt::ControlModifier);
    EXPECT_EQ(Board(), moved);
}

// Each shortcut is checked by its effect: F2 deals a new game, so the game number changes, and the
// dialog counters must each rise by exactly one.
TEST_F(MenuBarTest, TheOfferedShortcutsRunTheirCommandsOnceEach) {
    StartFreecell();
    // Field reads the fixed-width slice of the game's field record at the given position and
    // width.
    const std::string number = Field(fields::kGameNumber.position, fields::kGameNumber.width);
    Key(Qt::Key_F2);
    EXPECT_NE(Field(fields::kGameNumber.position, fields::kGameNumber.width), number);
    const int chooser = dialogs.chooserShows;
    Key(Qt::Key_F12, Qt::ControlModifier);
    EXPECT_EQ(dialogs.chooserShows, chooser + 1);
    const int options = dialogs.optionsShows;
    Key(Qt::Key_U, Qt::ControlModifier);
    EXPECT_EQ(dialogs.optionsShows, options + 1);
}

TEST_F(MenuBarTest, HiddenCommandsStayHiddenWhenEnabledAndTheirShortcutsDoNothing) {
    StartFreecell();
    // All game commands are enabled first, so an item that stays ivNever proves that enabling does
    // not unhide it.
    engine::EnableGameCommands(G().services, true);
    for (const char* menu : {"mnuBookmarks", "mnuStatistics", "mnuOptions"})
        EXPECT_EQ(Menu(menu).Visible(), bars::ivNever) << menu;
    for (const char* hidden : {"mnuPause", "mnuQuitGame", "mnuRestartGame", "mnuSnapshotPosition"})
        EXPECT_EQ(Manager().ItemByName(hidden)->Visible(), bars::ivNever) << hidden;
    // Ctrl+P and F8 are the shortcuts of hidden commands; neither pause nor the card counter may
    // switch on.
    Key(Qt::Key_P, Qt::ControlModifier);
    Key(Qt::Key_F8);
    EXPECT_FALSE(Button("mnuPause").Down());
    EXPECT_FALSE(Button("mnuCardCounter").Down());
    EXPECT_EQ(Captions(Menu("mnuGame").ItemLinks()), (std::vector<std::string>{"&Undo", "&Redo", "| Au&toplay"}));
}

TEST_F(MenuBarTest, F1OnAHighlightedCommandWithAHelpContextOpensItsPageInTheHelpWindow) {
    // The About entry gets a help context first; End then moves the highlight to it as the last
    // entry in the open Help menu, so F1 must open exactly that context.
    Button("mnuAbout").SetHelpContext(2005);
    Key(Qt::Key_H, Qt::AltModifier);
    ASSERT_NE(OpenMenu(Menu("mnuHelp")), nullptr);
    Key(Qt::Key_End);
    Key(Qt::Key_F1);
    const platform::HelpWindow* window = program->Help().Window();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->CurrentContext(), 2005);
}

}  // namespace
}  // namespace shell_test
