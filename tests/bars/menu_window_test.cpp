/*
 * Tests the menu windows a bar manager opens: where a menu appears and how it lays out, how keys
 * and the mouse select, run and close entries, sub-menus opening on a hover delay, long menus that
 * scroll, opening animations, and personalized menus that show recently used entries first with an
 * expand row. Time moves only through the fixture's timers.Advance, so delays are checked to the
 * millisecond, and drawing is checked by reading pixels off the windows' surfaces. MenuWindowTest
 * puts File and Edit on the bar; SubMenuTest and PersonalizedMenuTest open File themselves.
 */
#include "tests/bars/menus_fixture.h"

#include "bars/controls/win_control.h"
#include "bars/customize/drop_position.h"
#include "bars/edits/bar_edit.h"
#include "bars/extended/bar_color_combo.h"
#include "bars/extended/bar_spin_edit.h"
#include "bars/extended/bar_static.h"
#include "bars/extended/spin_edit_control.h"
#include "bars/popups/bar_hints.h"
#include "bars/popups/hint_window.h"
#include "platform/core/action.h"
#include "platform/core/random.h"
#include "platform/core/system_colours.h"
#include "platform/qt/canvas.h"
#include "platform/qt/cursor_position.h"
#include "platform/qt/input_event_filter.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QWindow>

namespace bars::testing {
namespace {

using platform::VK_DOWN;
using platform::VK_ESCAPE;
using platform::VK_RETURN;
using platform::VK_UP;

// The items are created on the manager; file and edit point at the bar's two sub items and are set
// again in SetUp for each test.
class MenuWindowTest : public MenusTest {
public:
    // File (3 entries, the third after a group line) and Edit (2 entries) on the menu bar.
    void SetUp() override {
        file = &NewSubItem("File", "&File", 3);
        // The group line is set on the link, so it belongs to the third entry of this menu.
        file->ItemLinks().Items(2)->SetBeginGroup(true);
        edit = &NewSubItem("Edit", "&Edit", 2);
        Link(MenuBar().ItemLinks(), *file);
        Link(MenuBar().ItemLinks(), *edit);
        ShowMenuBar();
    }
    // Clicks the centre of File's title and returns its open menu, or null; a second call toggles
    // the menu shut, as the first test shows.
    TcbBarSubMenuControl* OpenFile() {
        ClickAt(WindowOf(MenuBar()), CentreOf(MenuBar(), 0));
        return MenuOf(*file);
    }
    // A field as the File menu's last entry, open in the open menu; none when it did not open.
    TcbBarWinControl* OpenFieldInFile(TcbBarEdit& edit) {
        // Appended after File's three entries, the field is the last link, so its control is found
        // at Count() - 1.
        Link(file->ItemLinks(), edit);
        TcbBarSubMenuControl* menu = OpenFile();
        if (!menu) return nullptr;
        auto* field = dynamic_cast<TcbBarWinControl*>(ControlAt(file->ItemLinks(), file->ItemLinks().Count() - 1));
        if (!field) return nullptr;
        // Selecting the field and then clicking it opens its edit; the result is null unless that
        // edit took the focus, so callers assert on it.
        menu->SelectControl(field);
        field->Click(false);
        return field->Focused() ? field : nullptr;
    }
    TcbBarSubItem* file = nullptr;
    TcbBarSubItem* edit = nullptr;
};

TEST_F(MenuWindowTest, AClickOnAMenuTitleOpensItsMenuBelowIt) {
    TcbBarSubMenuControl* menu = OpenFile();
    ASSERT_NE(menu, nullptr);
    EXPECT_TRUE(menu->isVisible());
    // The menu's top-left corner must be the title's bottom-left corner mapped to the screen.
    const platform::Rect title = MenuBar().ItemLinks().Items(0)->ItemRect();
    const platform::Point corner = WindowOf(MenuBar()).ClientToScreenPoint({title.left, title.bottom});
    EXPECT_EQ(menu->x(), corner.x);
    EXPECT_EQ(menu->y(), corner.y);
    EXPECT_EQ(TCustomcbBarControl::ActiveBarControl(), menu);
    // Entries of the item height with a group line of 10 before the third.
    const int h = menu->ItemHeight();
    // Example with an item height of 20: the first entry at 2, the third at 2 + 40 + 10 = 52, and
    // the window 2 + 60 + 10 + 4 = 76 high.
    EXPECT_EQ(file->ItemLinks().Items(0)->ItemRect().top, 2);
    EXPECT_EQ(file->ItemLinks().Items(2)->ItemRect().top, 2 + 2 * h + 10);
    EXPECT_EQ(menu->height(), 2 + 3 * h + 10 + 4);
    // A second click on the title closes it.
    ClickAt(WindowOf(MenuBar()), CentreOf(MenuBar(), 0));
    EXPECT_EQ(MenuOf(*file), nullptr);
}

// Up with nothing selected picks the first entry, not the last; SelectControl(nullptr) clears the
// selection so Down is tried from the same state.
TEST_F(MenuWindowTest, DownAndUpWithNothingSelectedSelectTheFirstEntry) {
    TcbBarSubMenuControl* menu = OpenFile();
    ASSERT_NE(menu, nullptr);
    ASSERT_EQ(menu->SelectedControl(), nullptr);
    Press(VK_UP);
    EXPECT_EQ(menu->SelectedControl(), ControlAt(file->ItemLinks(), 0));
    menu->SelectControl(nullptr);
    Press(VK_DOWN);
    EXPECT_EQ(menu->SelectedControl(), ControlAt(file->ItemLinks(), 0));
    Press(VK_DOWN);
    EXPECT_EQ(menu->SelectedControl(), ControlAt(file->ItemLinks(), 1));
}

// The first Down selects entry 0 and the second entry 1, whose item's OnClick Enter runs; after it
// no menu is open and no bar is in menu mode.
TEST_F(MenuWindowTest, EnterRunsTheEntryOnceAndClosesEveryMenu) {
    int clicks = 0;
    file->ItemLinks().Items(1)->Item()->OnClick = [&](platform::Component*) { ++clicks; };
    OpenFile();
    Press(VK_DOWN);
    Press(VK_DOWN);
    Press(VK_RETURN);
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(MenuOf(*file), nullptr);
    EXPECT_EQ(TCustomcbBarControl::ActiveBarControl(), nullptr);
}

// LButtonDown on the title opens File at once. The move and release then go to the bar window with
// the entry's screen position, and the bar passes them on to the menu, which selects and runs
// entry 1.
TEST_F(MenuWindowTest, PressingATitleAndReleasingOnAnEntryRunsTheEntry) {
    int clicks = 0;
    file->ItemLinks().Items(1)->Item()->OnClick = [&](platform::Component*) { ++clicks; };
    TcbBarControl& bar = WindowOf(MenuBar());
    const platform::Point title = CentreOf(MenuBar(), 0);
    bar.MouseMove(title);
    bar.LButtonDown(title);
    TcbBarSubMenuControl* menu = MenuOf(*file);
    ASSERT_NE(menu, nullptr);
    // The mouse stays with the title's window while the button is held.
    const platform::Point entry = menu->ClientToScreenPoint(Centre(file->ItemLinks(), 1));
    const auto send = [&](QEvent::Type type, Qt::MouseButton button, Qt::MouseButtons buttons) {
        const QPointF global(entry.x, entry.y);
        // The local point is derived from the same global point through the bar, so both positions
        // in the event agree.
        QMouseEvent event(type, bar.mapFromGlobal(global), global, button, buttons, Qt::NoModifier);
        QApplication::sendEvent(&bar, &event);
    };
    send(QEvent::MouseMove, Qt::NoButton, Qt::LeftButton);
    EXPECT_EQ(menu->SelectedControl(), ControlAt(file->ItemLinks(), 1));
    send(QEvent::MouseButtonRelease, Qt::LeftButton, Qt::NoButton);
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(TCustomcbBarControl::ActiveBarControl(), nullptr);
}

// The first Escape closes File but keeps the bar active with File's title selected; the second
// leaves menu mode.
TEST_F(MenuWindowTest, EscClosesOneLevelAndLeavesTheTitleSelected) {
    OpenFile();
    Press(VK_ESCAPE);
    EXPECT_EQ(MenuOf(*file), nullptr);
    EXPECT_EQ(TCustomcbBarControl::ActiveBarControl(), &WindowOf(MenuBar()));
    EXPECT_EQ(WindowOf(MenuBar()).SelectedControl(), ControlAt(MenuBar().ItemLinks(), 0));
    Press(VK_ESCAPE);
    EXPECT_EQ(TCustomcbBarControl::ActiveBarControl(), nullptr);
}

// The item holds "kept" and the edit gets "typed"; after Escape the item still reads "kept", so
// the typed text was dropped, not stored.
TEST_F(MenuWindowTest, EscInAFieldOfAMenuClosesOnlyThatMenuAsAPlainEscDoes) {
    auto& find = NewItem<TcbBarEdit>("edFind");
    find.SetText("kept");
    TcbBarWinControl* open = OpenFieldInFile(find);
    ASSERT_NE(open, nullptr);
    TcbBarWinControl& field = *open;
    field.EditWindow()->setText("typed");
    // The key reaches the open field as the keyboard hook sees it, held down.
    platform::KeyStates::Instance().SetDown(VK_ESCAPE, true);
    QKeyEvent esc(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    QCoreApplication::sendEvent(field.EditWindow(), &esc);
    // The key is let go again so later Press calls start with no key held.
    platform::KeyStates::Instance().SetDown(VK_ESCAPE, false);
    // FlushDeletes lets the deferred deletion of the closed menu and field finish before the
    // checks.
    FlushDeletes();
    EXPECT_EQ(find.Text(), "kept");
    EXPECT_EQ(MenuOf(*file), nullptr);
    EXPECT_EQ(TCustomcbBarControl::ActiveBarControl(), &WindowOf(MenuBar())) << "still in keyboard mode";
    EXPECT_EQ(WindowOf(MenuBar()).SelectedControl(), ControlAt(MenuBar().ItemLinks(), 0));
    Press(VK_ESCAPE);
    EXPECT_EQ(TCustomcbBarControl::ActiveBarControl(), nullptr);
}

// The smallest rectangle around the pixels of the button-text colour inside a control's
// rectangle of a bar window.
platform::Rect InkOf(const TcbBarControl& window, const TcbBarItemControl& control) {
    // GetItemRect gives client coordinates; origin maps the client origin through the screen into
    // the window's own coordinates, in which its surface is drawn.
    const platform::Rect r = window.GetItemRect(&control);
    const platform::Point corner = window.ClientToScreenPoint({0, 0});
    const QPoint origin = window.mapFromGlobal(QPoint(corner.x, corner.y));
    const platform::Colour text = platform::SystemColour(platform::COLOR_BTNTEXT);
    // The alpha byte is masked off on both sides so only the RGB values are compared.
    const QRgb ink = qRgb(platform::RedOf(text), platform::GreenOf(text), platform::BlueOf(text)) & 0xFFFFFF;
    // The box starts inverted, with the rectangle's right and bottom as its left and top, so the
    // first ink pixel sets all four sides; ink in columns 10 to 13 gives left 10 and right 14.
    // With no ink, left stays greater than right.
    platform::Rect box{r.right, r.bottom, r.left, r.top};
    for (int y = r.top; y < r.bottom; ++y)
        for (int x = r.left; x < r.right; ++x)
            if ((window.Surface().pixel(origin.x() + x, origin.y() + y) & 0xFFFFFF) == ink)
                box = {std::min(box.left, x), std::min(box.top, y), std::max(box.right, x + 1), std::max(box.bottom, y + 1)};
    return box;
}

// Docked at the left, the bar turns its captions: the title is taller than wide and its ink more
// than twice as tall as wide. The menu it opens has an escapement of 0, so its text is not turned;
// two Escapes leave menu mode before the second half.
TEST_F(MenusTest, MenuTitlesReadDownABarThatTurnsItsCaptionsAndAcrossOneThatDoesNot) {
    auto& game = NewSubItem("Game", "&Game", 1);
    Link(MenuBar().ItemLinks(), game);
    MenuBar().SetDockingStyle(dsLeft);
    ShowMenuBar();
    TcbBarControl& window = WindowOf(MenuBar());
    const auto title = [&] { return MenuBar().ItemLinks().Items(0)->ItemRect(); };
    // Repaint comes before each InkOf so the surface shows the bar as now laid out.
    window.Repaint();
    EXPECT_GT(title().Height(), title().Width());
    platform::Rect ink = InkOf(window, *ControlAt(MenuBar().ItemLinks(), 0));
    EXPECT_GT(ink.Height(), 2 * ink.Width()) << "the caption runs down the bar";
    EXPECT_GE(ink.Width(), 6) << "more than the accelerator's underline";
    ClickAt(window, CentreOf(MenuBar(), 0));
    ASSERT_NE(MenuOf(game), nullptr);
    EXPECT_EQ(MenuOf(game)->FontHandle().escapement, 0) << "its menu reads across";
    Press(VK_ESCAPE);
    Press(VK_ESCAPE);

    // With turning switched off the title becomes wider than tall and its ink runs across.
    MenuBar().SetRotateWhenVertical(false);
    window.Repaint();
    EXPECT_GT(title().Width(), title().Height());
    ink = InkOf(window, *ControlAt(MenuBar().ItemLinks(), 0));
    EXPECT_GT(ink.Width(), 2 * ink.Height()) << "the caption reads across";
    EXPECT_GE(ink.Height(), 6);
}

TEST_F(MenuWindowTest, AFieldOpenInAMenuHearsWhatIsTypedIntoTheFormThatKeepsTheFocus) {
    auto& find = NewItem<TcbBarEdit>("edFind");
    TcbBarWinControl* field = OpenFieldInFile(find);
    ASSERT_NE(field, nullptr);
    // The menu takes no focus: the keys come to the form's native window, as the platform hands
    // them over, through the application's input filter.
    struct Filter {
        // The filter is held for the test's length by this struct and given back in its
        // destructor, also when an assertion ends the test early.
        Filter() { platform::InputEventFilter::Acquire(); }
        ~Filter() { platform::InputEventFilter::Release(); }
    } filter;
    for (const char c : {'a', 'b'}) {
        // Key_A plus the letter's offset gives Key_B for 'b', with the character itself as the
        // event's text.
        QKeyEvent key(QEvent::KeyPress, Qt::Key_A + (c - 'a'), Qt::NoModifier, QString(QChar(c)));
        QCoreApplication::sendEvent(form->windowHandle(), &key);
    }
    EXPECT_EQ(field->GetText(), "ab");
    QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    // Enter stores the field's text in the item and closes the field, so the later 'c' no longer
    // reaches the item.
    QCoreApplication::sendEvent(form->windowHandle(), &enter);
    EXPECT_EQ(find.Text(), "ab");
    QKeyEvent late(QEvent::KeyPress, Qt::Key_C, Qt::NoModifier, "c");
    QCoreApplication::sendEvent(form->windowHandle(), &late);
    EXPECT_EQ(find.Text(), "ab") << "once the field closed, the form has its keys again";
}

// The press takes the keys from the field, which closes the menu and its control with it,
// while the field's edit window is still hearing that it lost them.
TEST_F(MenuWindowTest, APressOnAFloatingBarWhileAFieldInAMenuIsOpenClosesTheMenu) {
    TcbBar& tools = ShowFloating("Tools", 2, 300, 300, 60);
    auto& find = NewItem<TcbBarEdit>("edFind");
    ASSERT_NE(OpenFieldInFile(find), nullptr);
    struct Filter {
        Filter() { platform::InputEventFilter::Acquire(); }
        ~Filter() { platform::InputEventFilter::Release(); }
    } filter;
    TcbBarControl& floating = WindowOf(tools);
    // Press and release go to the floating bar's QWindow, so they pass the application's filter as
    // window input would.
    const QPoint at(5, 5);
    QMouseEvent press(QEvent::MouseButtonPress, at, floating.mapToGlobal(at), Qt::LeftButton, Qt::LeftButton, {});
    QCoreApplication::sendEvent(floating.windowHandle(), &press);
    QMouseEvent release(QEvent::MouseButtonRelease, at, floating.mapToGlobal(at), Qt::LeftButton, Qt::NoButton, {});
    QCoreApplication::sendEvent(floating.windowHandle(), &release);
    // FlushDeletes lets the deferred deletion of the menu and its field finish before the checks.
    FlushDeletes();
    EXPECT_EQ(MenuOf(*file), nullptr);
    EXPECT_EQ(TCustomcbBarControl::ActiveBarControl(), nullptr);
}

// The press keeps the selected entry and the sub-menu it opened; so does a press in the menu
// bar's empty part for the open menu of its selected title.
TEST_F(MenuWindowTest, WhileCustomizingAPressOnNoEntryLeavesTheMenusOpen) {
    // Recent becomes File's fourth entry, index 3; clicking it while customizing opens its
    // sub-menu.
    auto& recent = NewSubItem("Recent", "&Recent", 2);
    Link(file->ItemLinks(), recent);
    manager->SetCustomizing(true);
    TcbBarSubMenuControl* menu = OpenFile();
    ASSERT_NE(menu, nullptr);
    ClickAt(*menu, Centre(file->ItemLinks(), 3));
    ASSERT_NE(MenuOf(recent), nullptr);
    const platform::Rect third = file->ItemLinks().Items(2)->ItemRect();
    // The group line above the third entry.
    const platform::Point gap{(third.left + third.right) / 2, third.top - 5};
    // The null ItemAtPos confirms the point hits no entry: 5 pixels above the third entry's top
    // lies inside its group line of 10.
    ASSERT_EQ(menu->ItemAtPos(gap), nullptr);
    ClickAt(*menu, gap);
    // FlushDeletes first, so a menu the click had closed would already be gone when checked.
    FlushDeletes();
    EXPECT_EQ(MenuOf(*file), menu);
    EXPECT_NE(MenuOf(recent), nullptr);
    EXPECT_EQ(menu->SelectedControl(), ControlAt(file->ItemLinks(), 3));
    TcbBarControl& bar = WindowOf(MenuBar());
    // Three pixels in from the bar's right edge and top, beyond the last title, as the null
    // ItemAtPos below confirms.
    const platform::Point empty{bar.ClientRect().right - 3, 3};
    ASSERT_EQ(bar.ItemAtPos(empty), nullptr);
    ClickAt(bar, empty);
    FlushDeletes();
    EXPECT_EQ(MenuOf(*file), menu);

    // A right press on the title closes its menu under the title's customizing pop-up.
    std::vector<TcbBarItemLink*> popups;
    // The handler records the link whose pop-up was asked for; it is cleared right after the press
    // so no later code writes to this test's vector.
    SetCustomizingPopupHandler([&](TcbBarItemLink& link, platform::Point) { popups.push_back(&link); });
    const platform::Point title = bar.ClientToScreenPoint(CentreOf(MenuBar(), 0));
    const QPointF local = bar.mapFromGlobal(QPointF(title.x, title.y));
    QMouseEvent right(QEvent::MouseButtonPress, local, QPointF(title.x, title.y), Qt::RightButton, Qt::RightButton, {});
    QApplication::sendEvent(&bar, &right);
    SetCustomizingPopupHandler(nullptr);
    FlushDeletes();
    EXPECT_EQ(MenuOf(*file), nullptr);
    EXPECT_EQ(popups, std::vector<TcbBarItemLink*>{MenuBar().ItemLinks().Items(0)});
    EXPECT_EQ(bar.SelectedControl(), ControlAt(MenuBar().ItemLinks(), 0));
    // Customizing is switched off again before teardown.
    manager->SetCustomizing(false);
}

TEST_F(MenuWindowTest, AMouseMoveWhereTheMouseRestsLeavesASelectionTheKeysMade) {
    TcbBarSubMenuControl* menu = OpenFile();
    ASSERT_NE(menu, nullptr);
    const platform::Point first = Centre(file->ItemLinks(), 0);
    // OverrideCursorPos makes the cursor read as resting on the first entry, so this move goes to
    // where the mouse already is.
    platform::OverrideCursorPos(menu->ClientToScreenPoint(first));
    menu->MouseMove(first);
    ASSERT_EQ(menu->SelectedControl(), ControlAt(file->ItemLinks(), 0));
    Press(VK_DOWN);
    ASSERT_EQ(menu->SelectedControl(), ControlAt(file->ItemLinks(), 1));
    // The same move again, after Down, leaves entry 1 selected.
    menu->MouseMove(first);
    EXPECT_EQ(menu->SelectedControl(), ControlAt(file->ItemLinks(), 1));
    // A real move takes it.
    const platform::Point third = Centre(file->ItemLinks(), 2);
    platform::OverrideCursorPos(menu->ClientToScreenPoint(third));
    menu->MouseMove(third);
    EXPECT_EQ(menu->SelectedControl(), ControlAt(file->ItemLinks(), 2));
    // The override is cleared so later tests read the real cursor.
    platform::OverrideCursorPos(std::nullopt);
}

// Right from File closes it and opens Edit with its first entry selected; Left goes back to File.
TEST_F(MenuWindowTest, RightAndLeftMoveToTheNeighbouringMenus) {
    OpenFile();
    Press(platform::VK_RIGHT);
    EXPECT_EQ(MenuOf(*file), nullptr);
    ASSERT_NE(MenuOf(*edit), nullptr);
    EXPECT_EQ(MenuOf(*edit)->SelectedControl(), ControlAt(edit->ItemLinks(), 0));
    Press(platform::VK_LEFT);
    EXPECT_EQ(MenuOf(*edit), nullptr);
    EXPECT_NE(MenuOf(*file), nullptr);
}

// Hovering Edit's title while File is open switches menus without a click.
TEST_F(MenuWindowTest, HoveringAnotherTitleWhileAMenuIsOpenSwitchesMenus) {
    OpenFile();
    WindowOf(MenuBar()).MouseMove(CentreOf(MenuBar(), 1));
    EXPECT_EQ(MenuOf(*file), nullptr);
    EXPECT_NE(MenuOf(*edit), nullptr);
}

// A menu that opens, and the menu bar in keyboard mode, ask the actions of their visible
// entries for their present states first: an entry bound to Undo shows whether there is
// something to undo now. Hidden entries and the customizing leave the actions alone.
TEST_F(MenuWindowTest, AnOpeningMenuAndAKeyboardModeBarAskTheActionsOfTheirVisibleEntries) {
    // undo's update sets its enabled state from canUndo and counts the calls; hidden and title
    // only count theirs.
    platform::Action undo, hidden, title;
    bool canUndo = false;
    int undoAsked = 0, hiddenAsked = 0, titleAsked = 0;
    undo.SetOnUpdate([&](platform::Component*) {
        ++undoAsked;
        undo.SetEnabled(canUndo);
    });
    hidden.SetOnUpdate([&](platform::Component*) { ++hiddenAsked; });
    title.SetOnUpdate([&](platform::Component*) { ++titleAsked; });
    TcbBarItem& entry = *edit->ItemLinks().Items(0)->Item();
    entry.SetAction(&undo);
    // Edit's second entry is bound to hidden and its link hidden, so that action must never be
    // asked.
    edit->ItemLinks().Items(1)->Item()->SetAction(&hidden);
    edit->ItemLinks().Items(1)->SetVisible(false);
    // File's own action is asked only once the bar goes into keyboard mode.
    file->SetAction(&title);
    const auto openEdit = [&] {
        ClickAt(WindowOf(MenuBar()), CentreOf(MenuBar(), 1));
        return MenuOf(*edit);
    };

    // Opening Edit asks undo once and, with canUndo false, both the item and its control come up
    // disabled.
    ASSERT_NE(openEdit(), nullptr);
    EXPECT_EQ(undoAsked, 1);
    EXPECT_FALSE(entry.Enabled());
    EXPECT_FALSE(ControlAt(edit->ItemLinks(), 0)->GetEnabled());
    // A second click on the title closes Edit; reopened with canUndo true, undo is asked a second
    // time and the control is enabled.
    ClickAt(WindowOf(MenuBar()), CentreOf(MenuBar(), 1));
    ASSERT_EQ(MenuOf(*edit), nullptr);
    canUndo = true;
    ASSERT_NE(openEdit(), nullptr);
    EXPECT_EQ(undoAsked, 2);
    EXPECT_TRUE(ControlAt(edit->ItemLinks(), 0)->GetEnabled());
    EXPECT_EQ(hiddenAsked, 0);
    // CloseAll on the active bar control closes the chain, so Alt below starts outside menu mode.
    TCustomcbBarControl::ActiveBarControl()->CloseAll();

    // Alt puts the menu bar in keyboard mode: its titles' actions are asked.
    const int before = titleAsked;
    Press(platform::VK_MENU);
    ASSERT_EQ(manager->KeyboardBar(), &WindowOf(MenuBar()));
    EXPECT_EQ(titleAsked, before + 1);
    Press(platform::VK_ESCAPE);

    // While customizing, opening Edit asks nothing: undo stays at 2.
    manager->SetCustomizing(true);
    ASSERT_NE(openEdit(), nullptr);
    EXPECT_EQ(undoAsked, 2);
    TCustomcbBarControl::ActiveBarControl()->CloseAll();
    manager->SetCustomizing(false);
}

TEST_F(MenuWindowTest, PopupThenClickFireEachTimeTheMenuOpensAndCloseUpWhenItCloses) {
    std::vector<std::string> log;
    file->OnPopup = [&](platform::Component*) { log.push_back("popup"); };
    file->OnClick = [&](platform::Component*) { log.push_back("click"); };
    file->OnCloseUp = [&](platform::Component*) { log.push_back("closeup"); };
    OpenFile();
    // Escape closes File and keeps its title selected; Enter on that title reopens it, giving a
    // second popup and click but no second closeup.
    Press(VK_ESCAPE);
    Press(VK_RETURN);
    EXPECT_EQ(log, (std::vector<std::string>{"popup", "click", "closeup", "popup", "click"}));
    // The handler writing to log is removed, so closing the menu still open after the test does
    // not call into a vector that is gone by then.
    file->OnCloseUp = {};
}

class SubMenuTest : public MenuWindowTest {
public:
    void SetUp() override {
        MenuWindowTest::SetUp();
        // Recent and More follow File's three entries as indices 3 and 4; File is opened here, and
        // the assertion stops the test if it did not open.
        recent = &NewSubItem("Recent", "&Recent", 2);
        more = &NewSubItem("More", "&More", 2);
        Link(file->ItemLinks(), *recent);
        Link(file->ItemLinks(), *more);
        menu = OpenFile();
        ASSERT_NE(menu, nullptr);
    }
    // The control of File's link at index in the open menu.
    TcbBarItemControl* Entry(int index) const { return ControlAt(file->ItemLinks(), index); }
    TcbBarSubItem* recent = nullptr;
    TcbBarSubItem* more = nullptr;
    TcbBarSubMenuControl* menu = nullptr;
};

TEST_F(SubMenuTest, ASelectedSubMenuEntryIsLitLikeAButtonEntryGlyphColumnIncluded) {
    // Recent gets a blue square glyph so its glyph column is drawn; More has none.
    recent->SetGlyph(SquareGlyph({3, 3, 13, 13}, platform::Rgb(0, 0, 255)));
    const platform::Colour highlight = platform::SystemColour(platform::COLOR_HIGHLIGHT);
    // The lambda repaints, then reads the pixel x to the right of the entry's left edge, one row
    // below its top; the added ones turn client points into surface points.
    const auto pixel = [this](int index, int x) {
        menu->Repaint();
        QImage surface = menu->Surface();
        const platform::Rect r = file->ItemLinks().Items(index)->ItemRect();
        return platform::Canvas(surface).Pixel(r.left + 1 + x, r.top + 1 + 1);  // client points
    };
    menu->SelectControl(Entry(4));  // More: no glyph
    EXPECT_EQ(pixel(4, 1), highlight) << "the glyph column";
    EXPECT_EQ(pixel(4, 40), highlight) << "the text part";
    menu->SelectControl(Entry(3));  // Recent: a glyph, framed raised in a column of the bar's colour
    // With a glyph the column keeps the face colour inside a raised frame: its left edge in the
    // button highlight, the pixel after it in face, while the text part is still the highlight.
    EXPECT_EQ(pixel(3, 0), platform::SystemColour(platform::COLOR_BTNHIGHLIGHT));
    EXPECT_EQ(pixel(3, 1), platform::SystemColour(platform::COLOR_BTNFACE));
    EXPECT_EQ(pixel(3, 40), highlight);
}

TEST_F(SubMenuTest, RestingOnASubMenuEntryOpensItAfterTheHoverDelay) {
    menu->MouseMove(Centre(file->ItemLinks(), 3));
    // 399 ms of rest open nothing; the 400th millisecond opens Recent.
    timers.Advance(399);
    EXPECT_EQ(MenuOf(*recent), nullptr);
    timers.Advance(1);
    ASSERT_NE(MenuOf(*recent), nullptr);
    // Beside the entry, 3 pixels above it.
    const platform::Rect entry = file->ItemLinks().Items(3)->ItemRect();
    // The sub-menu's left is the entry's right edge and its top 3 pixels above the entry's top,
    // both mapped to the screen.
    EXPECT_EQ(MenuOf(*recent)->x(), menu->ClientToScreenPoint({entry.right, 0}).x);
    EXPECT_EQ(MenuOf(*recent)->y(), menu->ClientToScreenPoint({0, entry.top - 3}).y);
}

// Moving to More 200 ms in drops Recent's pending opening; More opens 400 ms after its own move,
// and Recent's OnPopup never runs, even 2 seconds later.
TEST_F(SubMenuTest, MovingOnWithinTheDelayOpensOnlyTheOtherSubMenu) {
    int recentOpened = 0;
    recent->OnPopup = [&](platform::Component*) { ++recentOpened; };
    menu->MouseMove(Centre(file->ItemLinks(), 3));
    timers.Advance(200);
    menu->MouseMove(Centre(file->ItemLinks(), 4));
    timers.Advance(400);
    EXPECT_EQ(recentOpened, 0);
    EXPECT_EQ(MenuOf(*recent), nullptr);
    EXPECT_NE(MenuOf(*more), nullptr);
    timers.Advance(2000);
    EXPECT_EQ(recentOpened, 0);
}

// The press opens Recent without the delay; the release keeps it; a second press on the same entry
// closes it and leaves File open.
TEST_F(SubMenuTest, AClickOpensASubMenuAtOnceAndASecondClickClosesIt) {
    menu->MouseMove(Centre(file->ItemLinks(), 3));
    menu->LButtonDown(Centre(file->ItemLinks(), 3));
    EXPECT_NE(MenuOf(*recent), nullptr);
    menu->LButtonUp(Centre(file->ItemLinks(), 3));
    menu->LButtonDown(Centre(file->ItemLinks(), 3));
    EXPECT_EQ(MenuOf(*recent), nullptr);
    EXPECT_NE(MenuOf(*file), nullptr);
}

// Neither the hover delay, a press nor Activate(true) opens a disabled sub item.
TEST_F(SubMenuTest, ADisabledSubItemNeverOpens) {
    recent->SetEnabled(false);
    menu->MouseMove(Centre(file->ItemLinks(), 3));
    timers.Advance(1000);
    menu->LButtonDown(Centre(file->ItemLinks(), 3));
    Entry(3)->Activate(true);
    EXPECT_EQ(MenuOf(*recent), nullptr);
}

// Right on the selected Recent opens it with its first entry selected; Left closes only Recent and
// gives the keys back to File.
TEST_F(SubMenuTest, RightOpensTheSubMenuAndLeftClosesIt) {
    menu->SelectControl(Entry(3));
    Press(platform::VK_RIGHT);
    ASSERT_NE(MenuOf(*recent), nullptr);
    EXPECT_EQ(MenuOf(*recent)->SelectedControl(), ControlAt(recent->ItemLinks(), 0));
    Press(platform::VK_LEFT);
    EXPECT_EQ(MenuOf(*recent), nullptr);
    EXPECT_EQ(TCustomcbBarControl::ActiveBarControl(), menu);
}

// Right pressed in Recent moves on to the bar's next menu: Recent and File close, Edit opens with
// entry 0 selected, and the next Down moves to entry 1 in Edit.
TEST_F(SubMenuTest, RightInASubMenuOpensTheNextMenuOfTheBarWhichKeepsTheKeys) {
    menu->SelectControl(Entry(3));
    Press(platform::VK_RIGHT);
    ASSERT_NE(MenuOf(*recent), nullptr);
    Press(platform::VK_RIGHT);
    EXPECT_EQ(MenuOf(*recent), nullptr);
    EXPECT_EQ(MenuOf(*file), nullptr);
    ASSERT_NE(MenuOf(*edit), nullptr);
    EXPECT_EQ(TCustomcbBarControl::ActiveBarControl(), MenuOf(*edit));
    Press(VK_DOWN);
    EXPECT_EQ(MenuOf(*edit)->SelectedControl(), ControlAt(edit->ItemLinks(), 1));
}

// The mouse on Edit's title closes File together with its open sub-menu, and Edit's menu becomes
// the active control.
TEST_F(SubMenuTest, TheMouseOnAnotherTitleWhileASubMenuIsOpenSwitchesMenus) {
    menu->SelectControl(Entry(3));
    Press(platform::VK_RIGHT);
    ASSERT_NE(MenuOf(*recent), nullptr);
    WindowOf(MenuBar()).MouseMove(CentreOf(MenuBar(), 1));
    EXPECT_EQ(MenuOf(*file), nullptr);
    ASSERT_NE(MenuOf(*edit), nullptr);
    EXPECT_EQ(TCustomcbBarControl::ActiveBarControl(), MenuOf(*edit));
}

// Right on a disabled Recent changes nothing: no menu opens or closes, and the selection and keys
// stay with File.
TEST_F(SubMenuTest, RightOnADisabledSubItemLeavesTheMenuAsItIs) {
    recent->SetEnabled(false);
    menu->SelectControl(Entry(3));
    Press(platform::VK_RIGHT);
    EXPECT_EQ(MenuOf(*recent), nullptr);
    EXPECT_EQ(MenuOf(*file), menu);
    EXPECT_EQ(MenuOf(*edit), nullptr);
    EXPECT_EQ(menu->SelectedControl(), Entry(3));
    EXPECT_EQ(TCustomcbBarControl::ActiveBarControl(), menu);
}

// Down from Recent's first entry selects its second, whose command closes Recent, File and menu
// mode together.
TEST_F(SubMenuTest, ACommandInASubMenuClosesTheWholeChain) {
    int clicks = 0;
    recent->ItemLinks().Items(1)->Item()->OnClick = [&](platform::Component*) { ++clicks; };
    menu->SelectControl(Entry(3));
    Press(platform::VK_RIGHT);
    Press(VK_DOWN);
    Press(VK_RETURN);
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(MenuOf(*recent), nullptr);
    EXPECT_EQ(MenuOf(*file), nullptr);
    EXPECT_EQ(TCustomcbBarControl::ActiveBarControl(), nullptr);
}

// Top's only entry is Side. With the form moved to x 650, Side's menu flips: it starts left of
// Top's menu, ends no further right than it, and ends within 800 pixels.
TEST_F(MenusTest, ASubMenuNearTheRightEdgeOpensToTheLeft) {
    auto& top = NewSubItem("Top", "&Top", 0);
    auto& side = NewSubItem("Side", "&Side", 2);
    Link(top.ItemLinks(), side);
    Link(MenuBar().ItemLinks(), top);
    form->move(650, 0);
    ShowMenuBar();
    ClickAt(WindowOf(MenuBar()), CentreOf(MenuBar(), 0));
    TcbBarSubMenuControl* menu = MenuOf(top);
    ASSERT_NE(menu, nullptr);
    // A press on Side opens it at once, without the hover delay.
    menu->LButtonDown(Centre(top.ItemLinks(), 0));
    TcbBarSubMenuControl* child = MenuOf(side);
    ASSERT_NE(child, nullptr);
    EXPECT_TRUE(child->Placement().flippedHorizontally);
    EXPECT_LE(child->x() + child->width(), menu->x() + menu->width());
    EXPECT_LT(child->x(), menu->x());
    EXPECT_LE(child->x() + child->width(), 800);
}

// The widths of the rows of button-text pixels in a client rectangle of a menu, top down.
std::vector<int> ArrowRowWidths(const TcbBarSubMenuControl& menu, const platform::Rect& rect) {
    // The surface is read through a copy of the menu's image.
    QImage surface = menu.Surface();
    platform::Canvas canvas(surface);
    const platform::Point origin = menu.ClientToScreenPoint({0, 0});
    // dx and dy are the client origin's offset inside the window, since the surface is in window
    // coordinates.
    const int dx = origin.x - menu.x(), dy = origin.y - menu.y();
    std::vector<int> widths;
    for (int y = rect.top; y < rect.bottom; ++y) {
        int width = 0;
        for (int x = rect.left; x < rect.right; ++x)
            width += canvas.Pixel(x + dx, y + dy) == platform::SystemColour(platform::COLOR_BTNTEXT);
        // Rows with no text pixels are skipped, so an arrow of rows 7, 5 and 3 wide gives {7, 5,
        // 3} wherever it sits inside rect.
        if (width > 0) widths.push_back(width);
    }
    return widths;
}

TEST_F(MenusTest, ALongMenuScrollsWithItsArrowsEveryEightyMilliseconds) {
    auto& list = NewSubItem("List", "&List", 40);
    Link(MenuBar().ItemLinks(), list);
    ShowMenuBar();
    // A work area 200 pixels high leaves too little room for the 40 entries, so the menu scrolls.
    platform::OverrideWorkArea(platform::Rect{0, 0, 800, 200});
    ClickAt(WindowOf(MenuBar()), CentreOf(MenuBar(), 0));
    TcbBarSubMenuControl* menu = MenuOf(list);
    ASSERT_NE(menu, nullptr);
    EXPECT_LE(menu->y() + menu->height(), 200);
    EXPECT_FALSE(menu->UpArrowShown());
    ASSERT_TRUE(menu->DownArrowShown());
    const platform::Rect down = menu->DownArrowRect();
    // The arrow: a - 1 rows narrowing from a base of 2(a - 1) + 1 pixels, a = item height / 3 - 1.
    const int a = menu->ItemHeight() / 3 - 1;
    std::vector<int> rows;
    for (int width = 2 * (a - 1) + 1; width >= 3; width -= 2) rows.push_back(width);
    ASSERT_GE(a, 3);
    EXPECT_EQ(ArrowRowWidths(*menu, down), rows);
    // A drag while customizing never drops on an arrow.
    EXPECT_EQ(GetDropPosition(*menu, {down.left + 4, down.top + 2}), DropPosition{});
    // The cursor is placed on the arrow as well as the move being sent, since the scrolling timer
    // reads the cursor position.
    const platform::Point arrow{(down.left + down.right) / 2, (down.top + down.bottom) / 2};
    platform::OverrideCursorPos(menu->ClientToScreenPoint(arrow));
    menu->MouseMove(arrow);
    // The first scroll comes at 80 ms; 160 ms more give two further steps, so TopIndex 3 and the
    // up arrow shown.
    timers.Advance(79);
    EXPECT_EQ(menu->TopIndex(), 0);
    timers.Advance(1);
    EXPECT_EQ(menu->TopIndex(), 1);
    timers.Advance(160);
    EXPECT_EQ(menu->TopIndex(), 3);
    EXPECT_TRUE(menu->UpArrowShown());
    // Leaving the menu stops the scroll, though no move reaches the menu any more.
    platform::OverrideCursorPos(menu->ClientToScreenPoint({arrow.x, down.bottom + 40}));
    timers.Advance(400);
    EXPECT_EQ(menu->TopIndex(), 3);
    // Onto an entry without a move of its own: the stopping timer sends one, which selects it.
    platform::OverrideCursorPos(menu->ClientToScreenPoint(arrow));
    menu->MouseMove(arrow);
    // The cursor now sits over entry 6 with no move sent, and TopIndex stays at 3 through the next
    // 400 ms.
    platform::OverrideCursorPos(menu->ClientToScreenPoint(Centre(list.ItemLinks(), 6)));
    timers.Advance(400);
    EXPECT_EQ(menu->TopIndex(), 3);
    EXPECT_EQ(menu->SelectedControl(), ControlAt(list.ItemLinks(), 6));
    // The keyboard keeps the selection in view.
    menu->SelectControl(ControlAt(list.ItemLinks(), 39));
    EXPECT_FALSE(menu->DownArrowShown());
    EXPECT_GT(menu->TopIndex(), 3);
}

class AnimatedMenuTest : public MenuWindowTest {
public:
    void Animate(TcbBarMenuAnimations kind) {
        // Sets the manager's animation kind and gives the menus this fixture's generator, seeded
        // with 7, so any random choice repeats from run to run.
        manager->SetMenuAnimations(kind);
        TcbBarSubMenuControl::SetRandomGenerator(&random);
    }
    // The generator is set on the menu class, so it is taken away before the fixture and its
    // generator go.
    void TearDown() override { TcbBarSubMenuControl::SetRandomGenerator(nullptr); }
    platform::RandomGenerator random{7};
};

TEST_F(AnimatedMenuTest, SlideGrowsTheMenuSeventeenRowsEverySystemTickUntilFullSize) {
    // Twelve more entries make the menu tall enough for more than 8 frames of 17 rows.
    for (int i = 0; i < 12; ++i) Link(file->ItemLinks(), NewItem("more" + std::to_string(i)));
    Animate(maSlide);
    TcbBarSubMenuControl* menu = OpenFile();
    ASSERT_NE(menu, nullptr);
    ASSERT_TRUE(menu->IsAnimating());
    const platform::Rect full = menu->Placement().bounds;
    // frames counts whole steps of 17 in the full height less the 2 border rows.
    const int frames = (full.Height() - 2) / 17;
    ASSERT_GT(frames, 8);
    // The first frame is shown at opening already: 17 rows plus the border, at full width.
    EXPECT_EQ(menu->height(), 17 + 2);
    EXPECT_EQ(menu->width(), full.Width());
    // Frame i shows i - 1 ticks of 15.625 ms after the first, rounded up to the millisecond.
    const std::uint64_t start = timers.Now();
    // tick(n) is start plus n ticks of 15.625 ms rounded up: 16, 32 and 47 ms for n of 1, 2 and 3.
    const auto tick = [start](int ticks) { return start + static_cast<std::uint64_t>((ticks * 15625 + 999) / 1000); };
    for (int i = 2; i <= frames; ++i) {
        // One millisecond before tick i - 1 the menu still shows frame i - 1 and at that tick
        // frame i; its top stays put, so it grows downward.
        timers.Advance(tick(i - 1) - 1 - timers.Now());
        EXPECT_EQ(menu->height(), 17 * (i - 1) + 2);
        timers.Advance(1);
        EXPECT_EQ(menu->height(), 17 * i + 2);
        EXPECT_EQ(menu->y(), full.top);
    }
    // The animation ends one tick after the last frame's, at full height, with no menu left as the
    // animated one.
    timers.Advance(tick(frames) - 1 - timers.Now());
    EXPECT_TRUE(menu->IsAnimating());
    timers.Advance(1);
    EXPECT_FALSE(menu->IsAnimating());
    EXPECT_EQ(menu->height(), full.Height());
    EXPECT_EQ(TcbBarSubMenuControl::AnimatedMenu(), nullptr);
}

TEST_F(AnimatedMenuTest, AKeyDuringTheAnimationFinishesItAtOnce) {
    // Unfold starts the menu narrower than its full width.
    Animate(maUnfold);
    TcbBarSubMenuControl* menu = OpenFile();
    ASSERT_TRUE(menu->IsAnimating());
    EXPECT_LT(menu->width(), menu->Placement().bounds.Width());
    // Down ends the animation at full size and still moves the selection to the first entry.
    Press(VK_DOWN);
    EXPECT_FALSE(menu->IsAnimating());
    EXPECT_EQ(menu->width(), menu->Placement().bounds.Width());
    EXPECT_EQ(menu->height(), menu->Placement().bounds.Height());
    EXPECT_EQ(menu->SelectedControl(), ControlAt(file->ItemLinks(), 0));
}

class PersonalizedMenuTest : public MenusTest {
public:
    void SetUp() override {
        // Enhanced style with recently used entries first lets the menu keep rarely used entries
        // behind an expand row.
        manager->SetStyle(bmsEnhanced);
        manager->SetMenusShowRecentItemsFirst(true);
        file = &NewSubItem("File", "&File", 4);
        // The last two were never used: the menu shows the first two.
        for (int i = 2; i < 4; ++i) file->ItemLinks().Items(i)->SetMostRecentlyUsed(false);
        Link(MenuBar().ItemLinks(), *file);
        ShowMenuBar();
        // Each test starts with File open, showing two entries.
        ClickAt(WindowOf(MenuBar()), CentreOf(MenuBar(), 0));
        menu = MenuOf(*file);
        ASSERT_NE(menu, nullptr);
    }
    TcbBarSubItem* file = nullptr;
    TcbBarSubMenuControl* menu = nullptr;
};

// Two Downs select entries 0 and 1; a third, on the last shown entry, expands the menu to four and
// selects entry 2, the first newly shown.
TEST_F(PersonalizedMenuTest, DownOnTheLastShownEntryExpandsTheMenuAndMovesOn) {
    ASSERT_EQ(file->ItemLinks().ShownLinks().size(), 2u);
    EXPECT_TRUE(menu->HasExpandRow());
    Press(VK_DOWN);
    Press(VK_DOWN);
    EXPECT_EQ(menu->SelectedControl(), ControlAt(file->ItemLinks(), 1));
    Press(VK_DOWN);
    // File's menu is looked up again after expanding instead of reusing menu.
    TcbBarSubMenuControl* expanded = MenuOf(*file);
    ASSERT_NE(expanded, nullptr);
    EXPECT_EQ(file->ItemLinks().ShownLinks().size(), 4u);
    EXPECT_FALSE(expanded->HasExpandRow());
    EXPECT_EQ(expanded->SelectedControl(), ControlAt(file->ItemLinks(), 2));
}

// With no key or move, 3999 ms keep two entries and the 4000th shows all four; FullMenus then
// reads true.
TEST_F(PersonalizedMenuTest, AnUntouchedMenuExpandsAfterFourSecondsAndTheRowAfterOne) {
    timers.Advance(3999);
    EXPECT_EQ(file->ItemLinks().ShownLinks().size(), 2u);
    timers.Advance(1);
    EXPECT_EQ(file->ItemLinks().ShownLinks().size(), 4u);
    EXPECT_TRUE(TcbBarSubMenuControl::FullMenus());
}

// The cursor and a move on the expand row light it, MarkState 1; 999 ms later still two entries,
// at 1000 all four.
TEST_F(PersonalizedMenuTest, RestingOnTheExpandRowExpandsAfterOneSecond) {
    const platform::Rect row = menu->ExpandButtonRect();
    const platform::Point centre{(row.left + row.right) / 2, (row.top + row.bottom) / 2};
    platform::OverrideCursorPos(menu->ClientToScreenPoint(centre));
    menu->MouseMove(centre);
    EXPECT_EQ(menu->MarkState(), 1);
    timers.Advance(999);
    EXPECT_EQ(file->ItemLinks().ShownLinks().size(), 2u);
    timers.Advance(1);
    EXPECT_EQ(file->ItemLinks().ShownLinks().size(), 4u);
}

// Four seconds after the last selection the row lights up; it expands the menu only once the
// cursor rests on it.
TEST_F(PersonalizedMenuTest, AMenuTheUserWorksInOnlyLightsItsRowAfterFourSeconds) {
    // The cursor is put over the entries, away from the row, and Down counts as work in the menu:
    // after kMenuUntouchedExpandMs the row lights, but three more expand delays do not expand;
    // only a rest on the row for kMenuExpandDelayMs does.
    const platform::Rect row = menu->ExpandButtonRect();
    platform::OverrideCursorPos(menu->ClientToScreenPoint({row.left + 4, 4}));
    Press(VK_DOWN);
    timers.Advance(kMenuUntouchedExpandMs);
    EXPECT_EQ(menu->MarkState(), 1);
    timers.Advance(3 * kMenuExpandDelayMs);
    EXPECT_EQ(file->ItemLinks().ShownLinks().size(), 2u);
    const platform::Point centre{(row.left + row.right) / 2, (row.top + row.bottom) / 2};
    platform::OverrideCursorPos(menu->ClientToScreenPoint(centre));
    menu->MouseMove(centre);
    timers.Advance(kMenuExpandDelayMs - 1);
    EXPECT_EQ(file->ItemLinks().ShownLinks().size(), 2u);
    menu->MouseMove(centre);  // resting: a move at the same place starts nothing anew
    timers.Advance(1);
    EXPECT_EQ(file->ItemLinks().ShownLinks().size(), 4u);
}

TEST_F(PersonalizedMenuTest, WithoutTheDelayedExpansionTheRowHintsAtCtrlDownInstead) {
    // With delayed expansion off, the row still lights on a move and, after the hint delay, shows
    // a hint naming Ctrl-Down.
    manager->SetShowFullMenusAfterDelay(false);
    const platform::Rect row = menu->ExpandButtonRect();
    menu->MouseMove({(row.left + row.right) / 2, (row.top + row.bottom) / 2});
    ASSERT_EQ(menu->MarkState(), 1);
    timers.Advance(BarHints::kShowDelayMs);
    ASSERT_TRUE(BarHints::Instance().IsShown());
    EXPECT_EQ(BarHints::Instance().Window().Text(), "Expand (Ctrl-Down)");
    // Resting on the row never expands the menu by itself.
    timers.Advance(2000);
    EXPECT_EQ(file->ItemLinks().ShownLinks().size(), 2u);
    // Moving off the row puts out its mark and takes the hint away.
    menu->MouseMove({row.left + 4, 4});
    EXPECT_EQ(menu->MarkState(), 0);
    EXPECT_FALSE(BarHints::Instance().IsShown());
}

// A click on the lit row expands the menu even with delayed expansion off, and hides the hint
// shown for it.
TEST_F(PersonalizedMenuTest, AClickOnTheExpandRowExpandsTheMenuAndTakesItsHintAway) {
    manager->SetShowFullMenusAfterDelay(false);
    const platform::Rect row = menu->ExpandButtonRect();
    const platform::Point centre{(row.left + row.right) / 2, (row.top + row.bottom) / 2};
    menu->MouseMove(centre);
    timers.Advance(BarHints::kShowDelayMs);
    ASSERT_TRUE(BarHints::Instance().IsShown());
    menu->LButtonDown(centre);
    menu->LButtonUp(centre);
    EXPECT_EQ(file->ItemLinks().ShownLinks().size(), 4u);
    EXPECT_FALSE(BarHints::Instance().IsShown());
}

// A point 2 pixels above the row gives the empty drop position, while one on the first entry gives
// that entry's link.
TEST_F(PersonalizedMenuTest, NothingIsDroppedOnTheExpandRow) {
    const platform::Rect row = menu->ExpandButtonRect();
    EXPECT_EQ(GetDropPosition(*menu, {row.left + 4, row.top - 2}), DropPosition{});
    const platform::Rect first = file->ItemLinks().Items(0)->ItemRect();
    EXPECT_EQ(GetDropPosition(*menu, {first.left + 4, first.top + 2}).link, file->ItemLinks().Items(0));
}

// Ctrl+Down expands; the two Escapes end the chain, and a new click opens File personalized again
// with two entries shown.
TEST_F(PersonalizedMenuTest, CtrlDownExpandsAndANewChainStartsPersonalizedAgain) {
    Press(VK_DOWN, {platform::VK_CONTROL});
    EXPECT_EQ(file->ItemLinks().ShownLinks().size(), 4u);
    Press(VK_ESCAPE);
    Press(VK_ESCAPE);
    ASSERT_EQ(TCustomcbBarControl::ActiveBarControl(), nullptr);
    ClickAt(WindowOf(MenuBar()), CentreOf(MenuBar(), 0));
    ASSERT_NE(MenuOf(*file), nullptr);
    EXPECT_EQ(file->ItemLinks().ShownLinks().size(), 2u);
}

TEST_F(PersonalizedMenuTest, GroupLinesAmongRarelyUsedEntriesKeepTheirShadeAndTheBlockLineStaysAboveThem) {
    // Entries 2 and 3, the rarely used ones, both begin groups; Ctrl+Down shows them.
    file->ItemLinks().Items(2)->SetBeginGroup(true);
    file->ItemLinks().Items(3)->SetBeginGroup(true);
    Press(VK_DOWN, {platform::VK_CONTROL});
    QImage surface = MenuOf(*file)->Surface();
    platform::Canvas canvas(surface);
    const auto at = [&](int x, int y) { return canvas.Pixel(x + 1, y + 1); };  // client points
    const platform::Colour face = platform::SystemColour(platform::COLOR_BTNFACE);
    // second and third name entries 2 and 3, the first and second rarely used entries.
    const platform::Rect second = file->ItemLinks().Items(2)->ItemRect();
    const platform::Rect third = file->ItemLinks().Items(3)->ItemRect();
    // Rarely used entries are 20 lighter in each channel, and so is the strip between two of
    // them; the first one's strip is the face.
    EXPECT_EQ(at(third.left, third.top + 2), face + 0x141414);
    EXPECT_EQ(at(third.left, third.top - 2), face + 0x141414);
    EXPECT_EQ(at(second.left + 5, second.top - 2), face);
    // The block's line lies above the strip, and the menu's edge runs on past it.
    EXPECT_EQ(at(second.left + 5, second.top - 11), platform::SystemColour(platform::COLOR_BTNSHADOW));
    // The leftmost column in the strip above entry 3 matches the same column inside that entry.
    EXPECT_EQ(at(0, third.top - 2), at(0, third.bottom - 2));
}

// The last row a long expanded menu lays out may be the first of its rarely used entries; the
// down arrow takes that row, and the block's line still runs above it.
TEST_F(MenusTest, TheRarelyUsedBlocksLineRunsAboveTheDownArrowRow) {
    manager->SetStyle(bmsEnhanced);
    manager->SetMenusShowRecentItemsFirst(true);
    auto& list = NewSubItem("List", "&List", 30);
    // Entries 10 to 29 are rarely used, and the 200-pixel work area makes the expanded menu
    // scroll.
    for (int i = 10; i < 30; ++i) list.ItemLinks().Items(i)->SetMostRecentlyUsed(false);
    Link(MenuBar().ItemLinks(), list);
    ShowMenuBar();
    platform::OverrideWorkArea(platform::Rect{0, 0, 800, 200});
    ClickAt(WindowOf(MenuBar()), CentreOf(MenuBar(), 0));
    Press(VK_DOWN, {platform::VK_CONTROL});
    TcbBarSubMenuControl* menu = MenuOf(list);
    ASSERT_NE(menu, nullptr);
    ASSERT_EQ(list.ItemLinks().ShownLinks().size(), 30u);
    // Tries top indices 0 to 10 for one that puts the down arrow on entry 10's row, the block's
    // first; an empty rectangle comes back if none does.
    const platform::Rect block = [&] {
        for (int top = 0; top <= 10; ++top) {
            menu->SetTopIndex(top);
            if (menu->DownArrowShown() && menu->DownArrowRect().top == list.ItemLinks().Items(10)->ItemRect().top)
                return list.ItemLinks().Items(10)->ItemRect();
        }
        return platform::Rect{};
    }();
    ASSERT_GT(block.Height(), 0) << "no top index puts the block's first entry under the down arrow";
    menu->Repaint();
    QImage surface = menu->Surface();
    platform::Canvas canvas(surface);
    const auto at = [&](int x, int y) { return canvas.Pixel(x + 1, y + 1); };  // client points
    // One row above that row is the shadow line; one row below, inside the arrow row, is the plain
    // face, not the lighter shade.
    EXPECT_EQ(at(block.left + 5, block.top - 1), platform::SystemColour(platform::COLOR_BTNSHADOW));
    EXPECT_EQ(at(block.left + 5, block.top + 1), platform::SystemColour(platform::COLOR_BTNFACE));
}

TEST_F(MenusTest, RarelyUsedFieldsAndStaticTextsTakeTheLighterShadeOfTheirMenu) {
    manager->SetStyle(bmsEnhanced);
    manager->SetMenusShowRecentItemsFirst(true);
    auto& file = NewSubItem("File", "&File", 1);
    auto& note = NewItem<TcbBarStatic>("stNote");
    note.SetCaption("Note");
    Link(file.ItemLinks(), note);
    auto& find = NewItem<TcbBarEdit>("edFind");
    find.SetCaption("Find");
    Link(file.ItemLinks(), find);
    auto& spin = NewItem<TcbBarSpinEdit>("seSize");
    spin.SetWidth(60);
    Link(file.ItemLinks(), spin);
    auto& colour = NewItem<TcbBarColorCombo>("ccInk");
    // The custom colour button is switched on so it has a rectangle to check.
    colour.SetShowCustomColorButton(true);
    Link(file.ItemLinks(), colour);
    // Links 1 to 4, the static text, field, spin edit and colour combo, become rarely used; the
    // entry at 0 stays recent.
    for (int i = 1; i < 5; ++i) file.ItemLinks().Items(i)->SetMostRecentlyUsed(false);
    Link(MenuBar().ItemLinks(), file);
    ShowMenuBar();
    ClickAt(WindowOf(MenuBar()), CentreOf(MenuBar(), 0));
    Press(VK_DOWN, {platform::VK_CONTROL});
    TcbBarSubMenuControl* menu = MenuOf(file);
    ASSERT_NE(menu, nullptr);
    ASSERT_EQ(file.ItemLinks().ShownLinks().size(), 5u);
    menu->Repaint();
    QImage surface = menu->Surface();
    platform::Canvas canvas(surface);
    const auto at = [&](int x, int y) { return canvas.Pixel(x + 1, y + 1); };  // client points
    // The lighter shade: the face colour plus 20 in each channel.
    const platform::Colour rare = platform::SystemColour(platform::COLOR_BTNFACE) + 0x141414;
    const platform::Rect text = file.ItemLinks().Items(1)->ItemRect();
    EXPECT_EQ(at(text.right - 3, text.top + 2), rare) << "the static text's rectangle";
    // EditRect is the field's value box; one and two pixels left of it, halfway down, lie on the
    // two frames around it.
    const platform::Rect value = dynamic_cast<TcbBarWinControl&>(*ControlAt(file.ItemLinks(), 2)).EditRect();
    const int middle = (value.top + value.bottom) / 2;
    EXPECT_EQ(at(value.left - 2, middle), rare) << "the box's frame";
    EXPECT_EQ(at(value.left - 1, middle), rare) << "the frame inside it";
    // The spin buttons' outer columns, frames and fills, and the custom-colour button's.
    const platform::Rect buttons = dynamic_cast<TcbBarSpinEditControl&>(*ControlAt(file.ItemLinks(), 3)).ButtonsRect();
    ASSERT_GT(buttons.Width(), 0);
    for (const platform::Point p : {platform::Point{buttons.left - 1, buttons.top + 2}, {buttons.right, buttons.top},
                                    {buttons.left, buttons.top + 2}, {buttons.left + 1, buttons.bottom - 2}})
        EXPECT_EQ(at(p.x, p.y), rare) << "spin buttons at " << p.x - buttons.left << "," << p.y - buttons.top;
    const auto& colourControl = dynamic_cast<TcbBarColorComboControl&>(*ControlAt(file.ItemLinks(), 4));
    const platform::Rect custom = colourControl.CustomButtonRect();
    ASSERT_GT(custom.Width(), 0);
    for (const platform::Point p : {platform::Point{custom.left - 1, custom.top - 1}, {custom.left, custom.top},
                                    {custom.left + 1, custom.top + 1}})
        EXPECT_EQ(at(p.x, p.y), rare) << "custom-colour button at " << p.x - custom.left << "," << p.y - custom.top;
}

// Opened through a link on this manager's menu bar, the sub item of a personalized manager
// opens a menu of this manager: all its entries at once, no expand row, this manager's
// animation.
TEST_F(MenusTest, AMenuOfAnotherManagersSubItemIsAWindowOfTheManagerOfItsLink) {
    QWidget otherForm;
    // The other manager is created on otherForm, which lives on the stack.
    auto* other = new TcbBarManager(&otherForm);
    other->SetStyle(bmsEnhanced);
    other->SetMenusShowRecentItemsFirst(true);
    // The other manager has no animation while this one gets maSlide after the bar is shown, so an
    // animating menu shows whose settings it follows.
    other->SetMenuAnimations(maNone);
    auto& sub = other->CreateItem<TcbBarSubItem>("Other");
    for (int i = 0; i < 4; ++i) {
        sub.ItemLinks().Add().SetItem(&other->CreateItem<TcbBarButton>("other" + std::to_string(i)));
        // Only the first two entries are recently used, which on the other manager's own menus
        // would hide two.
        sub.ItemLinks().Items(i)->SetMostRecentlyUsed(i < 2);
    }
    Link(MenuBar().ItemLinks(), sub);
    ShowMenuBar();
    manager->SetMenuAnimations(maSlide);
    ClickAt(WindowOf(MenuBar()), CentreOf(MenuBar(), 0));
    TcbBarSubMenuControl* menu = MenuOf(sub);
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(&menu->Manager(), manager);
    EXPECT_TRUE(menu->IsAnimating());
    // StopAnimation ends the slide before the shown entries are counted.
    menu->StopAnimation();
    EXPECT_EQ(sub.ItemLinks().ShownLinks().size(), 4u);
    EXPECT_FALSE(menu->HasExpandRow());
    // The menu is closed and deleted before otherForm leaves scope.
    menu->CloseAll();
    FlushDeletes();
}

}  // namespace
}  // namespace bars::testing
