/*
 * Tests the bar framework's pop-up menus under Qt. The fixture builds a menu with two entries that
 * write their clicks and the menu's close-up into the shared log. Because Popup blocks until the
 * menu closes, each test queues its in-menu steps with WhileOpen before calling Popup, and those
 * steps run inside the menu's own loop. Other tests drive drop-down buttons, pop-up menu links on
 * right clicks, and the toolbars and customizing pop-ups through clicks, key events and routed
 * window messages. The last test checks that a menu cannot be built when no bar manager exists.
 */
#include "bars/controls/button_control.h"
#include "bars/customize/customizing_form.h"
#include "bars/customize/customizing_site.h"
#include "bars/edits/bar_edit.h"
#include "bars/popups/customizing_popup.h"
#include "bars/popups/popup_menu.h"
#include "bars/popups/popup_menu_links.h"
#include "bars/popups/toolbars_popup.h"
#include "platform/core/bar_error.h"
#include "platform/core/virtual_keys.h"
#include "platform/core/window_messages.h"
#include "platform/qt/message_queue_qt.h"
#include "platform/qt/window_handles.h"
#include "platform/qt/window_owner.h"
#include "tests/bars/menus_fixture.h"
#include "tests/support/fake_services.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QTimer>
#include <QWindow>

namespace bars::testing {
namespace {

// Each test is bracketed by InstallPopupWindows in the constructor and RemovePopupWindows in the
// destructor. log gathers, in order, what entry clicks, close-ups and the tests' own steps report.
class PopupMenuTest : public MenusTest {
public:
    PopupMenuTest() { InstallPopupWindows(); }
    ~PopupMenuTest() override { RemovePopupWindows(); }

    // A pop-up menu on the form with entries "Deal" and "Undo" that log their clicks.
    TcbBarPopupMenu& NewPopup(QObject* owner) {
        // The menu is made with new and handed to owner. Tests that must free it early do so with
        // delete &popup on the returned reference.
        auto* popup = new TcbBarPopupMenu(owner);
        for (const char* caption : {"Deal", "Undo"}) {
            TcbBarButton& entry = NewItem(std::string("pop") + caption);
            entry.SetCaption(caption);
            // caption points at a string literal, so capturing the pointer by value stays valid
            // after the loop has ended.
            entry.OnClick = [this, caption](platform::Component*) { log.push_back(std::string("click ") + caption); };
            Link(popup->ItemLinks(), entry);
        }
        // Several tests count on this entry. For example, clicking Undo leaves both "click Undo"
        // and "close up" in the log.
        popup->OnCloseUp = [this](TcbBarPopupMenu&) { log.push_back("close up"); };
        return *popup;
    }
    // Runs once the menu's loop is running.
    static void WhileOpen(std::function<void()> step) {
        // The queued call runs the next time a loop handles posted meta-calls. Since Popup blocks,
        // the step must be queued before Popup is called, and it then runs inside the menu's loop.
        // If no menu opens, the step stays queued until something flushes posted events.
        QMetaObject::invokeMethod(qApp, std::move(step), Qt::QueuedConnection);
    }
    // A bar of two buttons whose button `index` drops `popup` down.
    TcbBar& DropDownBar(TcbBarPopupMenu& popup, int index) {
        // The bar gets two buttons. Only the button at index is switched to bsDropDown and given
        // popup as its drop-down menu.
        TcbBar& bar = MakeBar("Standard", dsTop, 2);
        TcbBarButton& button = ButtonOf(bar, index);
        button.SetButtonStyle(bsDropDown);
        button.SetDropDownMenu(&popup);
        return bar;
    }
    static void ClickEntry(TcbBarPopupMenu& popup, int index) {
        // Clicks the centre of the entry's rectangle in the menu's own window, so the menu must
        // already be open and MenuWindow must be non-null.
        ClickAt(*popup.MenuWindow(), Centre(popup.ItemLinks(), index));
    }

    std::vector<std::string> log;
};

// The queued step runs while Popup is still blocked. It records "open", checks the requested
// position and clicks Undo, which ends the loop.
TEST_F(PopupMenuTest, PopupReturnsOnlyAfterTheMenuClosedAndTheEntryRan) {
    TcbBarPopupMenu& popup = NewPopup(form.get());
    WhileOpen([&] {
        log.push_back("open");
        EXPECT_EQ(popup.MenuWindow()->RequestedPosition(), (platform::Point{120, 80}));
        ClickEntry(popup, 1);
    });
    // Popup returns only after the menu has closed. By then the click and the close-up have been
    // logged.
    popup.Popup(120, 80);
    log.push_back("returned");
    EXPECT_FALSE(popup.IsOpen());
    // The four entries are "open", "click Undo", "close up" and "returned". The order of the
    // middle two is not asserted, so Undo is looked up with find.
    ASSERT_EQ(log.size(), 4u);
    EXPECT_EQ(log.front(), "open");
    EXPECT_EQ(log.back(), "returned");
    EXPECT_NE(std::find(log.begin(), log.end(), "click Undo"), log.end());
}

// WM_CANCELMODE is watched on both the form and a child control. Each entry records the window it
// went to, plus whether the menu was already open at that moment.
TEST_F(PopupMenuTest, TheOwnerFormIsToldToCancelItsModeBeforeTheMenuOpens) {
    QWidget child(form.get());
    std::vector<std::pair<platform::WindowHandle, bool>> cancels;
    TcbBarPopupMenu* opening = nullptr;
    for (QWidget* window : {form.get(), &child}) {
        platform::MessageRouter::Instance().Register(platform::HandleOf(window), [&](const platform::WindowMessage& m) {
            // opening is reassigned before each Popup, so the handler reads the menu that is
            // currently opening.
            if (m.message == platform::WM_CANCELMODE) cancels.emplace_back(m.window, opening->IsOpen());
            return std::intptr_t{0};
        });
    }
    // Owned by the form, then by a control of it: the form is told both times, the control never.
    for (QObject* owner : {static_cast<QObject*>(form.get()), static_cast<QObject*>(&child)}) {
        // The first round makes the menu owned by the form, and the second round makes it owned by
        // the child control.
        TcbBarPopupMenu& popup = NewPopup(owner);
        opening = &popup;
        // The menu is closed as soon as its loop runs, so that Popup returns and the round can go
        // on.
        WhileOpen([&] { popup.MenuWindow()->CloseAll(); });
        popup.Popup(10, 10);
        delete &popup;
    }
    // The handlers capture local variables, so they are unregistered before those locals go out of
    // scope.
    platform::MessageRouter::Instance().Unregister(platform::HandleOf(&child));
    platform::MessageRouter::Instance().Unregister(platform::HandleOf(form.get()));
    const std::pair<platform::WindowHandle, bool> closedForm{platform::HandleOf(form.get()), false};
    // Two notices are expected, both to the form and both with false: the owner form is told
    // before the menu opens, even when a child control owns the menu.
    EXPECT_EQ(cancels, (std::vector{closedForm, closedForm}));
}

// Counts key presses reaching the object it filters. It returns false, so every event still goes
// on to its target.
class KeyCounter : public QObject {
public:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::KeyPress) ++keys;
        return false;
    }
    int keys = 0;
};

// The click closes the menu, and a key press is then posted to the form while the menu's loop is
// still running. The counter stays at zero when Popup returns, which shows the menu's loop left
// the key unhandled. The key is counted only once the posted events are flushed here.
TEST_F(PopupMenuTest, AKeyAfterTheCloseIsLeftToTheApplicationsLoop) {
    TcbBarPopupMenu& popup = NewPopup(form.get());
    KeyCounter counter;
    form->installEventFilter(&counter);
    WhileOpen([&] {
        ClickEntry(popup, 0);
        QCoreApplication::postEvent(form.get(), new QKeyEvent(QEvent::KeyPress, Qt::Key_N, Qt::NoModifier));
    });
    popup.Popup(50, 50);
    EXPECT_EQ(counter.keys, 0);
    QCoreApplication::sendPostedEvents(form.get());
    EXPECT_EQ(counter.keys, 1);
}

// OnPopup calls Popup again on the same menu, this time at 300,300. Only one OnPopup is expected,
// the position stays 40,40, and the log gets a single close-up.
TEST_F(PopupMenuTest, ASecondPopupFromOnPopupDoesNothing) {
    TcbBarPopupMenu& popup = NewPopup(form.get());
    int popups = 0;
    popup.OnPopup = [&](TcbBarPopupMenu& sender) {
        ++popups;
        sender.Popup(300, 300);
    };
    WhileOpen([&] {
        EXPECT_EQ(popup.MenuWindow()->RequestedPosition(), (platform::Point{40, 40}));
        popup.MenuWindow()->CloseAll();
    });
    popup.Popup(40, 40);
    EXPECT_EQ(popups, 1);
    EXPECT_EQ(log, std::vector<std::string>{"close up"});
}

// The click handler frees the menu while its loop is running, and Popup must still return
// normally.
TEST_F(PopupMenuTest, TheLoopSurvivesAClickThatFreesTheMenuOrItsForm) {
    TcbBarPopupMenu* popup = &NewPopup(form.get());
    manager->ItemByName("popDeal")->OnClick = [&](platform::Component*) { delete popup; };
    WhileOpen([&] { ClickEntry(*popup, 0); });
    popup->Popup(60, 60);

    // The second menu is owned by a widget outside the form. Its click destroys that widget
    // through the unique_ptr while the menu's loop runs.
    auto other = std::make_unique<QWidget>();
    TcbBarPopupMenu& owned = NewPopup(other.get());
    // Although its owner lies outside the fixture's form, the menu still reports the fixture's
    // manager as its bar manager.
    EXPECT_EQ(owned.BarManager(), manager);
    // The first entry's handler is replaced, so this click frees the owner widget rather than the
    // menu.
    owned.ItemLinks().Items(0)->Item()->OnClick = [&](platform::Component*) { other.reset(); };
    WhileOpen([&] { ClickEntry(owned, 0); });
    owned.Popup(60, 60);
    EXPECT_EQ(other, nullptr);
}

// A menu starts on the manager's font. SetFont switches UseOwnFont on, the open menu window shows
// that font, and switching UseOwnFont off makes Font report the manager's name and size again.
TEST_F(PopupMenuTest, ItsOwnFontUntilUseOwnFontIsSwitchedOff) {
    TcbBarPopupMenu& popup = NewPopup(form.get());
    EXPECT_FALSE(popup.UseOwnFont());
    platform::CanvasFont font = manager->Font();
    font.name = "Courier New";
    font.size = 14;
    popup.SetFont(font);
    EXPECT_TRUE(popup.UseOwnFont());
    WhileOpen([&] {
        EXPECT_EQ(popup.MenuWindow()->FontHandle().name, "Courier New");
        popup.MenuWindow()->CloseAll();
    });
    popup.Popup(10, 10);
    popup.SetUseOwnFont(false);
    EXPECT_EQ(popup.Font().name, manager->Font().name);
    EXPECT_EQ(popup.Font().size, manager->Font().size);
}

// The right edge of a drop-down button is its arrow and the left part is the button itself.
// Clicking 2 px inside the right edge opens the menu and runs no OnClick. Clicking 3 px inside the
// left edge runs OnClick once and leaves the menu closed.
TEST_F(PopupMenuTest, ADropDownButtonsArrowOpensItsMenuWithoutOnClickItsButtonPartRunsOnClick) {
    TcbBarPopupMenu& popup = NewPopup(form.get());
    TcbBar& bar = DropDownBar(popup, 0);
    TcbBarButton& button = ButtonOf(bar, 0);
    int clicks = 0;
    button.OnClick = [&](platform::Component*) { ++clicks; };
    bar.SetVisible(true);
    const platform::Rect rect = bar.ItemLinks().Items(0)->ItemRect();
    // Clicks at the vertical middle of the link's rectangle, in bar-window coordinates.
    ClickAt(WindowOf(bar), {rect.right - 2, (rect.top + rect.bottom) / 2});
    EXPECT_TRUE(popup.IsOpen());
    EXPECT_EQ(clicks, 0);
    popup.MenuWindow()->CloseAll();
    EXPECT_FALSE(popup.IsOpen());
    ClickAt(WindowOf(bar), {rect.left + 3, (rect.top + rect.bottom) / 2});
    EXPECT_EQ(clicks, 1);
    EXPECT_FALSE(popup.IsOpen());
}

// Two links tie the same control to different menus. A dispatch shows only the first link's menu,
// unless that link's action sets the menu to null, in which case the walk goes on to the second
// link.
TEST_F(PopupMenuTest, ARightClickOnAControlWithTwoLinksShowsOnlyTheFirstLinksMenu) {
    auto* control = new QWidget(form.get());
    control->setGeometry(10, 40, 100, 50);
    TcbBarPopupMenu& first = NewPopup(form.get());
    TcbBarPopupMenu& second = NewPopup(form.get());
    TcbBarPopupMenuLinks& links = manager->PopupMenuLinks();
    links.Add().SetControl(control);
    links.Items(0)->SetPopupMenu(&first);
    links.Add().SetControl(control);
    links.Items(1)->SetPopupMenu(&second);
    std::vector<TcbBarPopupMenu*> shown;
    // The step is queued anew before each dispatch, because the menu that opens blocks. It records
    // whichever menu is open and closes it.
    auto closeWhatShows = [&] {
        WhileOpen([&] {
            for (TcbBarPopupMenu* popup : {&first, &second}) {
                if (!popup->IsOpen()) continue;
                shown.push_back(popup);
                popup->MenuWindow()->CloseAll();
            }
        });
    };
    closeWhatShows();
    // A dispatch that shows a menu returns true.
    EXPECT_TRUE(DispatchPopupMenuLinks(*control, platform::Point{30, 60}));
    EXPECT_EQ(shown, std::vector<TcbBarPopupMenu*>{&first});
    // The first link's action may refuse: the next link of the control shows its menu.
    links.Items(0)->OnAction = [](TcbBarPopupMenuLink&, QWidget&, platform::Point&, TcbBarPopupMenu*& menu) {
        menu = nullptr;
    };
    closeWhatShows();
    // With std::nullopt no point is given, so the menu's position comes from the control itself.
    EXPECT_TRUE(DispatchPopupMenuLinks(*control, std::nullopt));
    EXPECT_EQ(shown, (std::vector<TcbBarPopupMenu*>{&first, &second}));
    // A control without links shows nothing.
    EXPECT_FALSE(DispatchPopupMenuLinks(*form, std::nullopt));
}

// Right-button messages go through the input hooks while the File menu of the menu bar is open. A
// release that arrives while that menu is open is swallowed. A press closes the open menus, and
// only the release that follows shows the linked menu.
TEST_F(PopupMenuTest, ARightClickShowsTheLinkedMenuOnlyOnceItsPressHasClosedTheOpenMenus) {
    auto* control = new QWidget(form.get());
    TcbBarPopupMenu& popup = NewPopup(form.get());
    manager->PopupMenuLinks().Add().SetControl(control);
    manager->PopupMenuLinks().Items(0)->SetPopupMenu(&popup);
    auto& file = NewSubItem("File", "&File", 2);
    Link(MenuBar().ItemLinks(), file);
    ShowMenuBar();
    ClickAt(WindowOf(MenuBar()), CentreOf(MenuBar(), 0));
    ASSERT_NE(MenuOf(file), nullptr);
    int shown = 0;
    // Queues the closing step, sends the message to the control's client area at 20,200, and then
    // flushes posted meta-calls. When no menu ran, the flush drains the queued step, which returns
    // early because the pop-up is closed, so it cannot fire during the next send.
    const auto send = [&](unsigned message) {
        // A menu that shows runs until it is closed.
        WhileOpen([&] {
            if (!popup.IsOpen()) return;
            ++shown;
            popup.MenuWindow()->CloseAll();
        });
        const bool swallowed = platform::InputHooks::Instance().DispatchMouse(
            {message, {20, 200}, platform::HandleOf(control), platform::HTCLIENT});
        QCoreApplication::sendPostedEvents(qApp, QEvent::MetaCall);
        return swallowed;
    };
    // A release with a menu open is the menu's: swallowed, nothing shows.
    EXPECT_TRUE(send(platform::WM_RBUTTONUP));
    // The swallowed release shows nothing and leaves the File menu open.
    EXPECT_EQ(shown, 0);
    EXPECT_NE(MenuOf(file), nullptr);
    // The press closes the menus; its release shows the control's menu.
    send(platform::WM_RBUTTONDOWN);
    // After the press no bar control is active, which means the File menu has closed.
    EXPECT_EQ(TCustomcbBarControl::ActiveBarControl(), nullptr);
    EXPECT_TRUE(send(platform::WM_RBUTTONUP));
    EXPECT_EQ(shown, 1);
    // A non-client release also shows the linked menu, so shown becomes 2.
    EXPECT_TRUE(send(platform::WM_NCRBUTTONUP));
    EXPECT_EQ(shown, 2);
    // Frees the menus that were closed and queued for deletion.
    FlushDeletes();
}

// When no point is given, the menu opens at the caret of the focused control, or at the control's
// top-left corner when there is no caret.
TEST_F(PopupMenuTest, WithoutAPointTheLinkedMenuOpensAtTheCaretOfTheFocusedControlElseAtItsCorner) {
    auto* edit = new QLineEdit("Klondike", form.get());
    edit->setGeometry(10, 40, 150, 24);
    auto* plain = new QWidget(form.get());
    plain->setGeometry(10, 80, 100, 50);
    edit->show();
    plain->show();
    TcbBarPopupMenu& popup = NewPopup(form.get());
    TcbBarPopupMenuLinks& links = manager->PopupMenuLinks();
    std::vector<platform::Point> points;
    for (QWidget* control : {static_cast<QWidget*>(edit), plain}) {
        TcbBarPopupMenuLink& link = links.Add();
        link.SetControl(control);
        link.SetPopupMenu(&popup);
        // The action records the point it was given and refuses by setting menu to null, so no
        // menu opens and the dispatch does not block.
        link.OnAction = [&](TcbBarPopupMenuLink&, QWidget&, platform::Point& point, TcbBarPopupMenu*& menu) {
            points.push_back(point);
            menu = nullptr;
        };
    }
    edit->setFocus();
    // The caret is placed after four characters, so its x is above zero.
    edit->setCursorPosition(4);
    DispatchPopupMenuLinks(*edit, std::nullopt);
    DispatchPopupMenuLinks(*plain, std::nullopt);
    ASSERT_EQ(points.size(), 2u);
    // The expected point is the top-left of the edit's cursor rectangle as reported by
    // input-method query.
    const QPoint caret = edit->inputMethodQuery(Qt::ImCursorRectangle).toRect().topLeft();
    EXPECT_GT(caret.x(), 0);
    EXPECT_EQ(points[0], (platform::Point{caret.x(), caret.y()}));
    // The plain widget has no caret, so its point is its own corner, 0,0.
    EXPECT_EQ(points[1], (platform::Point{0, 0}));
    // Out of focus the edit has no caret either.
    plain->setFocus();
    DispatchPopupMenuLinks(*edit, std::nullopt);
    EXPECT_EQ(points.back(), (platform::Point{0, 0}));
}

TEST_F(PopupMenuTest, TheToolbarsPopupListsTheBarsAndOffersCustomizingOnlyWhenAllowed) {
    // Only bars that can be closed: never the main-menu bar, nor a bar that may not close;
    // whether the dialog may customize a bar is no matter here.
    ShowMenuBar();
    // The bars set up here give three entries. The menu bar and Fixed are left out. Standard is
    // shown and so appears pressed, Drawing appears unpressed, and Hidden is left out. The
    // customize entry comes last and begins its own group.
    NewBar("Fixed").SetAllowClose(false);
    TcbBar& standard = ShowBar("Standard", dsTop, 1);
    standard.SetAllowCustomizing(false);
    NewBar("Drawing");
    NewBar("Hidden").SetHidden(true);
    TcbBarSubMenuControl* menu = ShowToolbarsPopup(*manager, {200, 200});
    ASSERT_NE(menu, nullptr);
    const TcbBarItemLinks& entries = *menu->ItemLinks();
    ASSERT_EQ(entries.Count(), 3);
    EXPECT_EQ(entries.Items(0)->Caption(), "Standard");
    EXPECT_TRUE(dynamic_cast<TcbBarButton*>(entries.Items(0)->Item())->Down());
    EXPECT_FALSE(dynamic_cast<TcbBarButton*>(entries.Items(1)->Item())->Down());
    EXPECT_EQ(entries.Items(2)->Caption(), "&Customize...");
    EXPECT_TRUE(entries.Items(2)->OwnBeginGroup());
    // Clicking the Standard entry toggles that bar, so it becomes invisible.
    ClickAt(*menu, Centre(entries, 0));
    EXPECT_FALSE(standard.Visible());
    FlushDeletes();

    // With customizing off, the customize entry is dropped, leaving Standard and Drawing.
    manager->SetCanCustomize(false);
    menu = ShowToolbarsPopup(*manager, {200, 200});
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(menu->ItemLinks()->Count(), 2);
    menu->CloseAll();
    FlushDeletes();
    // Bars are deleted from the back so the remaining indexes stay valid. Once every bar is gone,
    // no pop-up is shown and nullptr is returned.
    for (int i = manager->Bars().Count() - 1; i >= 0; --i) manager->Bars().Delete(i);
    EXPECT_EQ(ShowToolbarsPopup(*manager, {200, 200}), nullptr);

    // The event sees the bars' entries before the customize entry and may fill an empty pop-up.
    manager->SetCanCustomize(true);
    TcbBarButton& extra = NewItem("extra");
    // The event runs before the customize entry is added, so it sees zero links. The entry it adds
    // comes first, which gives two entries in all.
    manager->OnShowToolbarsPopup = [&](TcbBarManager&, TcbBarItemLinks& links) {
        EXPECT_EQ(links.Count(), 0);
        Link(links, extra);
    };
    menu = ShowToolbarsPopup(*manager, {200, 200});
    ASSERT_NE(menu, nullptr);
    ASSERT_EQ(menu->ItemLinks()->Count(), 2);
    EXPECT_EQ(menu->ItemLinks()->Items(0)->Item(), &extra);
    menu->CloseAll();
    FlushDeletes();
}

// The customizing pop-up of a link offers eight entries, in a fixed order. Each entry acts on that
// link.
TEST_F(PopupMenuTest, TheCustomizingPopupOfALinkOffersItsEntriesInOrderAndActsOnTheLink) {
    TcbBar& bar = ShowBar("Standard", dsTop, 3);
    manager->SetCustomizing(true);
    TcbBarItemLink& second = *bar.ItemLinks().Items(1);
    // The psCaption style is the one the "Text Only (Always)" entry, at index 4, shows as pressed.
    second.SetUserPaintStyle(psCaption);
    TcbBarSubMenuControl* menu = ShowCustomizingPopup(second, {100, 100});
    ASSERT_NE(menu, nullptr);
    const TcbBarItemLinks& entries = *menu->ItemLinks();
    std::vector<std::string> captions;
    for (int i = 0; i < entries.Count(); ++i) captions.push_back(entries.Items(i)->Caption());
    EXPECT_EQ(captions, (std::vector<std::string>{"&Reset", "&Delete", "&Name:", "Defa&ult style", "&Text Only (Always)",
                                                  "Text &Only (in Menus)", "Image &and Text", "Begin a &Group"}));
    for (int grouped : {2, 3, 7}) EXPECT_TRUE(entries.Items(grouped)->OwnBeginGroup()) << grouped;
    auto entry = [&](int index) -> TcbBarButton& { return dynamic_cast<TcbBarButton&>(*entries.Items(index)->Item()); };
    EXPECT_TRUE(entry(4).Down());
    EXPECT_TRUE(entry(7).Enabled());
    // "Image and Text" sets psCaptionGlyph, and "Begin a Group" sets the link's own group flag.
    entry(6).DirectClick();
    EXPECT_EQ(second.PaintStyle(), psCaptionGlyph);
    entry(7).DirectClick();
    EXPECT_TRUE(second.OwnBeginGroup());
    // Reset clears the link's user settings, so UserDefine becomes 0. Delete then removes the
    // link, taking the bar from three links to two.
    entry(0).DirectClick();
    EXPECT_EQ(second.UserDefine(), 0);
    entry(1).DirectClick();
    EXPECT_EQ(bar.ItemLinks().Count(), 2);
    entry(0).DirectClick();  // the link is gone: nothing happens
    menu->CloseAll();
    FlushDeletes();

    // The bar's first link cannot begin a group, so entry 7 is disabled in its pop-up.
    menu = ShowCustomizingPopup(*bar.ItemLinks().Items(0), {100, 100});
    ASSERT_NE(menu, nullptr);
    EXPECT_FALSE(dynamic_cast<TcbBarButton&>(*menu->ItemLinks()->Items(7)->Item()).Enabled());
    menu->CloseAll();
    manager->SetCustomizing(false);
}

// While customizing, a right press on a link opens its customizing pop-up. Its name entry renames
// the link on each SetText, and a blank name closes the pop-up, keeps the caption and reports an
// error.
TEST_F(PopupMenuTest, ARightClickOnALinkWhileCustomizingOpensItsPopupWhoseNameEntryRenamesTheLink) {
    test_support::ScriptedMessages messages;
    SetCustomizingMessages(&messages);
    TcbBar& bar = ShowBar("Standard", dsTop, 3);
    manager->SetCustomizing(true);
    TcbBarItemLink& second = *bar.ItemLinks().Items(1);
    int fired = 0;
    manager->OnShowCustomizingPopup = [&](TcbBarManager&, TcbBarItemLinks& links) {
        ++fired;
        EXPECT_EQ(links.Count(), 8);
        EXPECT_EQ(links.Window(), nullptr);  // before it opens
    };
    TcbBarControl& window = WindowOf(bar);
    // The centre of link 1 is taken to screen coordinates and back to window coordinates for the
    // event's local position. The event's screen position, 300,40, is what the menu is expected to
    // request.
    const platform::Point screen = window.ClientToScreenPoint(CentreOf(bar, 1));
    QMouseEvent press(QEvent::MouseButtonPress, window.mapFromGlobal(QPointF(screen.x, screen.y)), QPointF(300, 40),
                      Qt::RightButton, Qt::RightButton, Qt::NoModifier);
    QApplication::sendEvent(&window, &press);
    auto* menu = dynamic_cast<TcbBarSubMenuControl*>(TCustomcbBarControl::ActiveBarControl());
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(menu->RequestedPosition(), (platform::Point{300, 40}));
    EXPECT_EQ(fired, 1);
    // Entry 2 is an edit that starts with the link's current caption.
    auto& name = dynamic_cast<TcbBarEdit&>(*menu->ItemLinks()->Items(2)->Item());
    EXPECT_EQ(name.Text(), second.Caption());
    name.SetText("Shuffle");
    EXPECT_EQ(second.UserCaption(), "Shuffle");
    EXPECT_TRUE(TCustomcbBarControl::IsLive(menu));

    // A blank name frees the menu, keeps "Shuffle" as the caption and sends one error through the
    // scripted messages.
    name.SetText("");
    EXPECT_FALSE(TCustomcbBarControl::IsLive(menu));
    EXPECT_EQ(second.Caption(), "Shuffle");
    EXPECT_EQ(messages.Texts(test_support::MessageEvent::Kind::Error),
              std::vector<std::string>{"A command name cannot be blank. Please enter a name."});
    FlushDeletes();
    manager->SetCustomizing(false);
    // The scripted messages are detached before they go out of scope.
    SetCustomizingMessages(nullptr);
}

// follower has no font of its own, so a new manager font changes its item heights even while it is
// open. keeper set its own font and keeps it.
TEST_F(PopupMenuTest, TheManagersNewFontReachesItsPopupMenusWithoutTheirOwnOpenOrNot) {
    manager->SetScaled(false);
    TcbBarPopupMenu& follower = NewPopup(form.get());
    auto& keeper = *new TcbBarPopupMenu(form.get());
    platform::CanvasFont own = manager->Font();
    own.name = "Keeper Face";
    keeper.SetFont(own);
    platform::CanvasFont larger = manager->Font();
    larger.size = 20;
    larger.height = -20;
    int before = 0, after = 0, entryBefore = 0, entryAfter = 0;
    WhileOpen([&] {
        TcbBarSubMenuControl& menu = *follower.MenuWindow();
        before = menu.ItemHeight();
        // Entry 1's rectangle height is taken before and after the change, to show that the
        // entries themselves were laid out again.
        entryBefore = follower.ItemLinks().Items(1)->ItemRect().Height();
        manager->SetFont(larger);
        after = menu.ItemHeight();
        entryAfter = follower.ItemLinks().Items(1)->ItemRect().Height();
        menu.CloseAll();
    });
    follower.Popup(100, 100);
    EXPECT_GT(after, before);
    EXPECT_GT(entryAfter, entryBefore);
    EXPECT_EQ(follower.Font(), larger);
    EXPECT_EQ(keeper.Font(), own);
    // Made its own later, the menu's font is the manager's present one.
    follower.SetUseOwnFont(true);
    ASSERT_NE(follower.OwnFont(), nullptr);
    EXPECT_EQ(*follower.OwnFont(), larger);
}

// While customizing, the manager's selected control must follow the link when the bar's or menu's
// controls are rebuilt. The controls are read again after each change, since the link's control is
// compared afresh rather than reused.
TEST_F(PopupMenuTest, WhileCustomizingTheSelectedLinkStaysSelectedAsItsBarOrMenuIsRebuilt) {
    manager->SetStyle(bmsEnhanced);
    TcbBar& bar = ShowBar("Standard", dsTop, 3);
    auto& file = NewSubItem("File", "&File", 3);
    Link(MenuBar().ItemLinks(), file);
    ShowMenuBar();
    manager->SetCustomizing(true);
    ClickAt(WindowOf(bar), CentreOf(bar, 1));
    TcbBarItemLink& button = *bar.ItemLinks().Items(1);
    ASSERT_EQ(manager->SelectedItemControl(), button.Control());
    // This change rebuilds the bar's controls, and the selection must move to the link's current
    // control.
    bar.SetUseRestSpace(true);
    ASSERT_NE(button.Control(), nullptr);
    EXPECT_EQ(manager->SelectedItemControl(), button.Control());
    EXPECT_EQ(WindowOf(bar).SelectedControl(), button.Control());

    // A menu entry toggled to be among the most recently used.
    ClickAt(WindowOf(MenuBar()), CentreOf(MenuBar(), 0));
    TcbBarSubMenuControl* menu = MenuOf(file);
    ASSERT_NE(menu, nullptr);
    ClickAt(*menu, Centre(file.ItemLinks(), 2));
    TcbBarItemLink& entry = *file.ItemLinks().Items(2);
    ASSERT_EQ(manager->SelectedItemControl(), entry.Control());
    // Toggling the most-recently-used flag rebuilds the open File menu, and the test checks that
    // the same menu window is still showing.
    entry.SetMostRecentlyUsed(!entry.MostRecentlyUsed());
    ASSERT_EQ(MenuOf(file), menu);
    ASSERT_NE(entry.Control(), nullptr);
    EXPECT_EQ(manager->SelectedItemControl(), entry.Control());
    EXPECT_EQ(menu->SelectedControl(), entry.Control());
    menu->CloseAll();
    manager->SetCustomizing(false);
}

// A button whose links never show a glyph.
class GlyphlessButton : public TcbBarButton {
public:
    using TcbBarButton::TcbBarButton;
    // Returning false makes every link of this button count as unable to show a glyph.
    bool CanShowGlyph() const override { return false; }
};

// The toolbars pop-up is its own class, whose ItemLinks are its Entries. Its customize entry is
// disabled while another manager's customizing dialog is open. The customizing pop-up keeps the
// link it acts on.
TEST_F(PopupMenuTest, TheFrameworkPopupsAreTheirOwnClassesOverEntriesOfTheirOwn) {
    TcbBar& bar = ShowBar("Standard", dsTop, 1);
    Link(bar.ItemLinks(), NewItem<TcbBarEdit>("edFind"));
    Link(bar.ItemLinks(), NewItem<GlyphlessButton>("plain"));
    auto* toolbars = dynamic_cast<TcbBarToolbarsPopup*>(ShowToolbarsPopup(*manager, {200, 200}));
    ASSERT_NE(toolbars, nullptr);
    EXPECT_EQ(toolbars->ItemLinks(), &toolbars->Entries());
    auto customizeEntry = [](TcbBarSubMenuControl& menu) -> TcbBarItem& {
        const TcbBarItemLinks& entries = *menu.ItemLinks();
        return *entries.Items(entries.Count() - 1)->Item();
    };
    EXPECT_TRUE(customizeEntry(*toolbars).Enabled());
    toolbars->CloseAll();
    FlushDeletes();

    // Another manager's customizing dialog is the one of the process.
    QWidget otherForm;
    TcbBarManager other(&otherForm);
    ASSERT_NE(ShowCustomizingForm(other), nullptr);
    toolbars = dynamic_cast<TcbBarToolbarsPopup*>(ShowToolbarsPopup(*manager, {200, 200}));
    ASSERT_NE(toolbars, nullptr);
    EXPECT_FALSE(customizeEntry(*toolbars).Enabled());
    toolbars->CloseAll();
    CloseCustomizingForm();
    FlushDeletes();

    // The paint styles are offered only for a button that can show a glyph.
    manager->SetCustomizing(true);
    // Opens the customizing pop-up for the link and reads whether entry 3, the first paint-style
    // entry, is enabled. It closes and frees the pop-up before returning.
    const auto stylesEnabled = [&](int link) {
        auto* popup = dynamic_cast<TcbBarCustomizingPopup*>(ShowCustomizingPopup(*bar.ItemLinks().Items(link), {100, 100}));
        EXPECT_NE(popup, nullptr);
        if (!popup) return false;
        EXPECT_EQ(popup->Link(), bar.ItemLinks().Items(link));
        const bool enabled = popup->Entries().Items(3)->Item()->Enabled();
        popup->CloseAll();
        FlushDeletes();
        return enabled;
    };
    // Link 0 is a normal button. Link 1 is the edit and link 2 is the glyphless button, so neither
    // of those is offered the styles.
    EXPECT_TRUE(stylesEnabled(0));
    EXPECT_FALSE(stylesEnabled(1));
    EXPECT_FALSE(stylesEnabled(2));

    // Over the customizing its entries answer the mouse as a menu's do, and the link stays the
    // customizing selection meanwhile.
    TcbBarItemLink& last = Link(bar.ItemLinks(), NewItem("last"));
    // Rebuilds the bar so the new link at index 3 gets a control before it is clicked.
    WindowOf(bar).Rebuild();
    WindowOf(bar).LButtonDown(CentreOf(bar, 3));
    WindowOf(bar).LButtonUp(CentreOf(bar, 3));
    ASSERT_EQ(manager->SelectedItemControl(), last.Control());
    auto* popup = dynamic_cast<TcbBarCustomizingPopup*>(ShowCustomizingPopup(last, {100, 100}));
    ASSERT_NE(popup, nullptr);
    // Hovering selects the entry inside the pop-up, while the manager's customizing selection
    // stays on the link.
    popup->MouseMove(Centre(popup->Entries(), 7));
    EXPECT_EQ(popup->SelectedControl(), popup->Entries().Items(7)->Control());
    EXPECT_EQ(manager->SelectedItemControl(), last.Control());
    ClickAt(*popup, Centre(popup->Entries(), 7));
    EXPECT_TRUE(last.OwnBeginGroup());
    FlushDeletes();
    manager->SetCustomizing(false);

    // A form freed with its pop-up open takes the pop-up's entries along.
    ASSERT_NE(ShowToolbarsPopup(*manager, {200, 200}), nullptr);
    // The form is freed while the toolbars pop-up is open. FlushDeletes then frees the pop-up's
    // entries.
    form.reset();
    FlushDeletes();
}

TEST_F(PopupMenuTest, ABlankNameKeepsTheCaptionAndTellsTheUser) {
    TcbBar& bar = MakeBar("Standard", dsTop, 1);
    TcbBarItemLink& link = *bar.ItemLinks().Items(0);
    test_support::ScriptedMessages messages;
    // A blank name returns false, leaves UserDefine at 0 and sends exactly one error message.
    EXPECT_FALSE(ApplyCustomizingName(link, "", messages, "Corvanet"));
    EXPECT_EQ(link.UserDefine(), 0);
    ASSERT_EQ(messages.Events().size(), 1u);
    EXPECT_EQ(messages.Texts(test_support::MessageEvent::Kind::Error),
              std::vector<std::string>{"A command name cannot be blank. Please enter a name."});
    // A non-blank name returns true and becomes the caption.
    EXPECT_TRUE(ApplyCustomizingName(link, "Deal", messages, "Corvanet"));
    EXPECT_EQ(link.Caption(), "Deal");
}

// A quit posted while the menu runs closes the menu. After that the application's loop still ends,
// with the posted exit code.
TEST_F(PopupMenuTest, AQuitWhileTheMenuRunsClosesItAndStillEndsTheApplicationsLoop) {
    auto* control = new QWidget(form.get());
    TcbBarPopupMenu& popup = NewPopup(control);
    bool closedOnReturn = false;
    // Popup is started from a zero-delay timer, so it runs nested inside QCoreApplication::exec
    // below.
    QTimer::singleShot(0, [&] {
        WhileOpen([&] {
            // A menu of a control stays above the control's window.
            EXPECT_EQ(platform::OwnerWindow(*popup.MenuWindow()), control);
            EXPECT_EQ(popup.MenuWindow()->windowHandle()->transientParent(), form->windowHandle());
            // Exit code 3 must come back out of exec after Popup has returned.
            platform::MessageQueue().PostQuit(3);
        });
        popup.Popup(30, 30);
        closedOnReturn = !popup.IsOpen();
    });
    QTimer safety;  // never reached when it works
    // If the quit were lost, this would end the loop with -1 after 5000 ms, failing the test
    // instead of hanging.
    safety.callOnTimeout([] { QCoreApplication::exit(-1); });
    safety.start(5000);
    EXPECT_EQ(QCoreApplication::exec(), 3);
    EXPECT_TRUE(closedOnReturn);
    EXPECT_EQ(log, std::vector<std::string>{"close up"});
}

TEST_F(PopupMenuTest, ADropDownButtonsMenuKnowsItsButtonAndEscGivesTheKeyboardBackToTheBar) {
    TcbBarPopupMenu& popup = NewPopup(form.get());
    TcbBar& bar = DropDownBar(popup, 1);
    TcbBarButton& button = ButtonOf(bar, 1);
    bar.SetVisible(true);
    TcbBarControl& window = WindowOf(bar);
    auto& control = dynamic_cast<TcbBarButtonControl&>(*bar.ItemLinks().Items(1)->Control());
    window.SelectControl(&control);
    // DropDown(false) opens the menu so that KeyboardOpened is true, and the menu knows both its
    // opening control and the link that opened it.
    control.DropDown(false);
    TcbBarSubMenuControl* menu = popup.MenuWindow();
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(menu->OpeningControl(), &control);
    EXPECT_EQ(menu->OpenerLink(), bar.ItemLinks().Items(1));
    EXPECT_TRUE(menu->KeyboardOpened());
    // Escape closes the menu and un-drops the button, and the bar keeps the button selected.
    menu->KeyDown(platform::VK_ESCAPE);
    EXPECT_FALSE(popup.IsOpen());
    EXPECT_FALSE(control.DroppedDown());
    EXPECT_EQ(window.SelectedControl(), &control);
    FlushDeletes();

    // A menu freed before its button leaves no menu behind for the arrow.
    delete &popup;
    EXPECT_EQ(button.DropDownMenu(), nullptr);
    control.DropDown(true);
    EXPECT_FALSE(control.DroppedDown());
}

// A linked control never receives Qt's context-menu event, while an unlinked one does. When an
// action deletes a later link, the walk passes over that link.
TEST_F(PopupMenuTest, ALinkedControlShowsNoContextMenuOfItsOwnAndALinkFreedByAnActionIsPassedOver) {
    auto* linked = new QLineEdit(form.get());
    auto* plain = new QLineEdit(form.get());
    TcbBarPopupMenu& popup = NewPopup(form.get());
    TcbBarPopupMenuLinks& links = manager->PopupMenuLinks();
    for (int i = 0; i < 2; ++i) {
        links.Add().SetControl(linked);
        links.Items(i)->SetPopupMenu(&popup);
    }
    // Qt offers the control its own menu on the right press; only the unlinked one gets it.
    struct ContextMenus : QObject {
        int seen = 0;
        bool eventFilter(QObject*, QEvent* event) override {
            seen += event->type() == QEvent::ContextMenu;
            return true;
        }
    } linkedMenus, plainMenus;
    linked->installEventFilter(&linkedMenus);
    plain->installEventFilter(&plainMenus);
    for (QWidget* control : {static_cast<QWidget*>(linked), static_cast<QWidget*>(plain)}) {
        QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(3, 3), control->mapToGlobal(QPoint(3, 3)));
        QApplication::sendEvent(control, &event);
    }
    EXPECT_EQ(linkedMenus.seen, 0);
    EXPECT_EQ(plainMenus.seen, 1);

    // The first link's action frees the second one and shows nothing: the walk skips the freed link.
    links.Items(0)->OnAction = [&](TcbBarPopupMenuLink&, QWidget&, platform::Point&, TcbBarPopupMenu*& menu) {
        // Deleting link 1 during the walk, together with the refusal, makes the dispatch return
        // false with one link left.
        links.Delete(1);
        menu = nullptr;
    };
    EXPECT_FALSE(DispatchPopupMenuLinks(*linked, std::nullopt));
    EXPECT_EQ(links.Count(), 1);
}

// With no bar manager, constructing a menu throws a BarError, and the test compares the error's
// string id.
TEST(PopupMenuWithoutManagers, CannotBeMade) {
    QWidget form;
    try {
        TcbBarPopupMenu popup(&form);
        // Reached only when the constructor did not throw.
        FAIL();
    } catch (const platform::BarError& error) {
        EXPECT_EQ(error.StringId(), 39005);
    }
}

}  // namespace
}  // namespace bars::testing
