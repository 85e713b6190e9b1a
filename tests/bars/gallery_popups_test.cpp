/*
 * Drives the bars gallery through its pop-ups: button hints, the personalized menu's expand row,
 * the end mark's drop-down and the fields in it, a combo's dropped list, the table's menu, the
 * toolbars pop-up and the layout file read back on a second start. Each test builds its own
 * gallery with Make. A virtual timer service is installed for the fixture's lifetime, so hint
 * delays pass only through timers.Advance. Mouse input mostly goes through PlatformClick and
 * PlatformMove, which send Qt events to the nearest native window as the platform would, so the
 * gallery's own event routing decides the receiver; a few steps call handlers such as MouseMove or
 * LButtonDown directly. Teardown runs in a fixed order so no window, cursor override or pending
 * deletion carries into the next test.
 */
#include "bars/edits/edit_controls.h"
#include "bars/popups/drop_down_list.h"
#include "bars/edits/bar_custom_combo.h"
#include "bars/extended/spin_edit_control.h"
#include "bars/extended/bar_calendar.h"
#include "bars/extended/bar_date_combo.h"
#include "bars/extended/bar_font_name_combo.h"
#include "bars/extended/item_glyphs.h"
#include "bars/extended/bar_spin_edit.h"
#include "bars/items/bar_button.h"
#include "bars/items/bar_sub_item.h"
#include "bars/links/item_link.h"
#include "bars/links/item_links.h"
#include "bars/manager/bar_manager.h"
#include "bars/menus/menu_windows.h"
#include "bars/menus/sub_menu_window.h"
#include "bars/popups/bar_hints.h"
#include "bars/popups/hint_window.h"
#include "bars/popups/popup_menu.h"
#include "bars/popups/popup_menu_links.h"
#include "bars/popups/quick_control.h"
#include "bars/popups/toolbars_popup.h"
#include "bars/toolbars/bar.h"
#include "bars/toolbars/bar_collection.h"
#include "bars/windows/toolbar_window.h"
#include "bars/windows/toolbar_windows.h"
#include "platform/core/timer_service.h"
#include "platform/core/system_colours.h"
#include "platform/qt/cursor_position.h"
#include "tools/bars_gallery/bars_gallery.h"

#include <QApplication>
#include <QMouseEvent>
#include <QTemporaryDir>
#include <QWindow>

#include <gtest/gtest.h>

#include <functional>

namespace bars::testing {
namespace {

class GalleryPopupsTest : public ::testing::Test {
public:
    // Order matters: the gallery goes first, so the windows it schedules for deletion exist to be
    // flushed. The cursor override is then dropped, and the global lists of pop-up, menu and
    // toolbar windows are emptied of anything still left.
    ~GalleryPopupsTest() override {
        gallery.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        platform::OverrideCursorPos(std::nullopt);
        RemovePopupWindows();
        RemoveMenuWindows();
        RemoveToolbarWindows();
    }
    // The form is made the active window right after it is shown, so activation-dependent
    // behaviour starts from the form in every test.
    void Make(const std::string& layout = {}) {
        gallery = std::make_unique<gallery::BarsGallery>(layout);
        gallery->Show();
        QApplication::setActiveWindow(&gallery->Form());
    }
    // Precondition: the bar's links must be shown in a TcbBarControl, since the cast result is
    // dereferenced unchecked.
    static TcbBarControl& WindowOf(const TcbBar& bar) { return *dynamic_cast<TcbBarControl*>(bar.ItemLinks().Window()); }

    // A press and release as the platform delivers them: to the native window under the
    // control, in that window's coordinates.
    static QWidget* NativeOf(QWidget& control) {
        // Walks up the parents to the first widget that has a native window handle. If no ancestor
        // has one, the topmost parent is returned.
        QWidget* native = &control;
        while (native->windowHandle() == nullptr && native->parentWidget()) native = native->parentWidget();
        return native;
    }
    // Press then release, both at the same point. Only the press lists the button as held,
    // matching the button state a platform reports after each event. local is in control's
    // coordinates and is mapped into the native widget's space and to the screen.
    static void PlatformClick(QWidget& control, QPoint local, Qt::MouseButton button) {
        QWidget* native = NativeOf(control);
        for (const QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
            const Qt::MouseButtons held = type == QEvent::MouseButtonPress ? Qt::MouseButtons(button) : Qt::NoButton;
            QMouseEvent event(type, control.mapTo(native, local), control.mapToGlobal(local), button, held, {});
            // The event goes to the QWindow rather than to the widget, so Qt's own dispatch
            // (grabs, open pop-ups) picks the receiving widget.
            QApplication::sendEvent(native->windowHandle(), &event);
        }
    }

    // A move of the mouse to a point of a window's client area, as the platform delivers it.
    static void PlatformMove(TCustomcbBarControl& window, platform::Point client) {
        // The cursor override is set first, so anything reading the cursor position sees the same
        // point as the event. The override stays until the next move or the fixture's destructor.
        const platform::Point screen = window.ClientToScreenPoint(client);
        platform::OverrideCursorPos(screen);
        const QPoint global(screen.x, screen.y);
        QWidget* native = NativeOf(window);
        QMouseEvent move(QEvent::MouseMove, native->mapFromGlobal(global), global, Qt::NoButton, Qt::NoButton, {});
        QApplication::sendEvent(native->windowHandle(), &move);
    }
    // Integer midpoint, rounding down: {10, 20, 31, 40} gives (41 / 2, 60 / 2) = (20, 30).
    static platform::Point Centre(const platform::Rect& r) { return {(r.left + r.right) / 2, (r.top + r.bottom) / 2}; }

    // Declared before gallery, so the gallery is destroyed while the timer scope is still
    // installed.
    platform::VirtualTimerService timers;
    platform::ScopedTimerService timerScope{timers};
    std::unique_ptr<gallery::BarsGallery> gallery;
};

// The first button of the Standard bar is hovered. Its hint must appear after exactly the show
// delay and carry the shortcut in parentheses after the caption.
TEST_F(GalleryPopupsTest, ButtonsShowTheirHintsWithShortcuts) {
    Make();
    TcbBarControl& window = WindowOf(gallery->Standard());
    const platform::Rect r = gallery->Standard().ItemLinks().Items(0)->ItemRect();
    const platform::Point centre{(r.left + r.right) / 2, (r.top + r.bottom) / 2};
    // The cursor is placed over the button as well as the direct MouseMove call, so any check of
    // the real cursor position agrees with the move.
    platform::OverrideCursorPos(window.ClientToScreenPoint(centre));
    window.MouseMove(centre);
    timers.Advance(BarHints::kShowDelayMs);
    ASSERT_TRUE(BarHints::Instance().IsShown());
    EXPECT_EQ(BarHints::Instance().Window().Text(), "New (Ctrl+N)");
    // Ends the hover so the hint tracking does not outlive the test.
    window.MouseLeave();
}

// Without the delayed expansion, the personalized Options menu's expand row tells how to
// expand it from the keyboard, also when the mouse comes onto it from an entry.
TEST_F(GalleryPopupsTest, TheExpandRowReachedFromAnEntryHintsAtCtrlDown) {
    Make();
    // Turns off the delayed expansion, so the menu keeps its expand row instead of expanding on
    // its own.
    gallery->Manager().SetShowFullMenusAfterDelay(false);
    ASSERT_TRUE(gallery->OpenMenu("Options"));
    auto& options = dynamic_cast<TCustomcbBarSubItem&>(*gallery->Manager().ItemByName("mnuOptions"));
    auto* menu = dynamic_cast<TcbBarSubMenuControl*>(options.ItemLinks().Window());
    ASSERT_NE(menu, nullptr);
    ASSERT_TRUE(menu->HasExpandRow());
    // The last shown entry is the one the mouse comes from.
    const TcbBarItemLink* hints = options.ItemLinks().ShownLinks().back();
    PlatformMove(*menu, Centre(hints->ItemRect()));
    // The entry must be selected first, so the next move exercises its deselection while the mouse
    // reaches the row.
    ASSERT_EQ(menu->SelectedControl(), hints->Control());
    PlatformMove(*menu, Centre(menu->ExpandButtonRect()));
    EXPECT_EQ(menu->MarkState(), 1);
    // Exactly the show delay, counted from the move onto the row.
    timers.Advance(BarHints::kShowDelayMs);
    ASSERT_TRUE(BarHints::Instance().IsShown()) << "the entry's deselection took the row's hint away";
    EXPECT_EQ(BarHints::Instance().Window().Text(), "Expand (Ctrl-Down)");
    // Back on an entry, the row's hint goes.
    PlatformMove(*menu, Centre(hints->ItemRect()));
    EXPECT_FALSE(BarHints::Instance().IsShown());
    // Closes the menu chain so no menu window is left for teardown.
    menu->CloseAll();
}

// The end mark's "More Buttons" goes once the mark is pressed and its drop-down opens,
// whether it was showing or still to come.
TEST_F(GalleryPopupsTest, TheMoreButtonsHintGoesAsTheDropDownOpens) {
    // A 200-pixel-wide form is too narrow for the Extended bar, so it gets an end mark.
    Make();
    gallery->Form().resize(200, 400);
    TcbBarControl& extended = WindowOf(gallery->Extended());
    ASSERT_TRUE(extended.HasEndMark());
    const platform::Point mark = Centre(extended.EndMarkRect());
    // Clicks the mark's centre, converting it from the bar's client coordinates to the screen and
    // then to the widget's local ones.
    const auto clickMark = [&] {
        const platform::Point screen = extended.ClientToScreenPoint(mark);
        PlatformClick(extended, extended.mapFromGlobal(QPoint(screen.x, screen.y)), Qt::LeftButton);
    };
    // Two rounds. With rest 0 the hint is still pending when the mark is pressed; with rest
    // kShowDelayMs it is already showing. The assertion below checks which case holds.
    for (const unsigned rest : {0u, BarHints::kShowDelayMs}) {
        PlatformMove(extended, mark);
        timers.Advance(rest);
        ASSERT_EQ(BarHints::Instance().IsShown(), rest > 0);
        clickMark();
        ASSERT_NE(OpenQuickControl(), nullptr);
        EXPECT_FALSE(BarHints::Instance().IsShown()) << "after " << rest << " ms";
        // A further full delay checks that a pending hint does not turn up after the drop-down
        // opened.
        timers.Advance(BarHints::kShowDelayMs);
        EXPECT_FALSE(BarHints::Instance().IsShown()) << "after " << rest << " ms, a second later";
        // A second click on the mark closes the drop-down.
        clickMark();
        ASSERT_EQ(OpenQuickControl(), nullptr);
        // Moving to the client origin takes the mouse off the mark. The reshow period then runs
        // out before the next round.
        PlatformMove(extended, {0, 0});
        timers.Advance(BarHints::kQuickReshowMs);
    }
}

// Every line of the font-name combo's dropped list shows its face's mark, the selected
// line's on the highlight too.
TEST_F(GalleryPopupsTest, TheSelectedFontKeepsItsMarkInTheDroppedList) {
    // Of the three faces, index 1 has the flag set and index 2 does not, so the two rounds draw
    // both kinds of mark.
    Make();
    auto& fonts = dynamic_cast<TcbBarFontNameCombo&>(*gallery->Manager().ItemByName("fcFace"));
    fonts.SetFaces({{"Alpha Sans", true}, {"Beta Serif", true}, {"Gamma Fixed", false}});
    TcbBarControl& extended = WindowOf(gallery->Extended());
    TCustomcbBarComboControl* combo = nullptr;
    // Finds the combo's control on the Extended bar by matching each link's item. If several links
    // matched, the last one would win.
    for (int i = 0; i < gallery->Extended().ItemLinks().Count(); ++i)
        if (TcbBarItemLink* link = gallery->Extended().ItemLinks().Items(i); link->Item() == &fonts)
            combo = dynamic_cast<TCustomcbBarComboControl*>(link->Control());
    ASSERT_NE(combo, nullptr);
    for (const bool trueType : {true, false}) {
        fonts.SetItemIndex(trueType ? 1 : 2);
        // The arrow's centre is converted from client to screen to local coordinates, as in
        // clickMark above.
        const platform::Point arrow = extended.ClientToScreenPoint(Centre(combo->ArrowRect()));
        PlatformClick(extended, extended.mapFromGlobal(QPoint(arrow.x, arrow.y)), Qt::LeftButton);
        TcbBarDropDownListBox* list = nullptr;
        // The dropped list is found as a visible top-level TcbBarDropDownListBox.
        for (QWidget* window : QApplication::topLevelWidgets())
            if (auto* box = dynamic_cast<TcbBarDropDownListBox*>(window); box && box->isVisible()) list = box;
        ASSERT_NE(list, nullptr);
        ASSERT_EQ(list->ItemIndex(), fonts.ItemIndex());
        QImage surface = list->Surface();
        platform::Canvas canvas(surface);
        const platform::Bitmap& mark = FontMark(trueType);
        // The selected line's top is the frame plus the heights of the lines from the first
        // visible one up to it. With TopIndex 0, ItemIndex 2 and 16-pixel lines, top = kFrame +
        // 32.
        int top = TcbBarDropDownListBox::kFrame;
        for (int i = list->TopIndex(); i < list->ItemIndex(); ++i) top += list->LineHeight(i);
        const platform::Colour highlight = platform::SystemColour(platform::COLOR_HIGHLIGHT);
        int marked = 0;
        // Counts the pixels in the mark's columns, just inside the left frame, that differ from
        // the highlight over the selected line's height.
        for (int y = top; y < top + list->LineHeight(list->ItemIndex()); ++y)
            for (int x = TcbBarDropDownListBox::kFrame + 1; x < TcbBarDropDownListBox::kFrame + 1 + mark.Width(); ++x)
                if (canvas.Pixel(x, y) != highlight) ++marked;
        // More than one row's worth of non-highlight pixels: a mark 12 pixels wide needs at least
        // 13. A lone stray row does not pass as the mark.
        EXPECT_GT(marked, mark.Width()) << (trueType ? "TrueType" : "other") << " mark";
        // Closes the list before the next round drops it again.
        combo->SetDroppedDown(false);
    }
}

TEST_F(GalleryPopupsTest, TheTableAreaHasItsMenuAndTheToolbarsArePopupListed) {
    Make();
    // Queued ahead of the dispatch, so it runs once events are next processed and closes the table
    // menu the dispatch opens.
    QMetaObject::invokeMethod(
        qApp, [&] { gallery->TableMenu().MenuWindow()->CloseAll(); }, Qt::QueuedConnection);
    // A point on the table, in its coordinates, for which the dispatch must find and show a pop-up
    // menu.
    EXPECT_TRUE(DispatchPopupMenuLinks(gallery->Table(), platform::Point{100, 300}));
    TcbBarSubMenuControl* menu = ShowToolbarsPopup(gallery->Manager(), {200, 200});
    ASSERT_NE(menu, nullptr);
    // Every bar but the main-menu bar, and the customize entry.
    EXPECT_EQ(menu->ItemLinks()->Count(), gallery->Manager().Bars().Count());
    EXPECT_EQ(menu->ItemLinks()->Items(0)->Caption(), gallery->Standard().Caption());
    // Closes the toolbars pop-up before teardown.
    menu->CloseAll();
}

// After a pop-up menu, a drop-down button's menu or a combo's list, the table (a control of
// the form) still opens its own menu on every right click, and a click on it closes a menu.
TEST_F(GalleryPopupsTest, AfterAnyPopupTheTableOpensItsMenuAndClosesMenus) {
    Make();
    int tableMenus = 0;
    // Queues a call that counts the table menu and closes it, but only if the menu is open when
    // the call runs. A right click that opens nothing therefore adds nothing.
    const auto closeTableMenuOnceOpen = [&] {
        QMetaObject::invokeMethod(
            qApp, [&] {
                if (!gallery->TableMenu().IsOpen()) return;
                ++tableMenus;
                gallery->TableMenu().MenuWindow()->CloseAll();
            },
            Qt::QueuedConnection);
    };
    TcbBarControl& standard = WindowOf(gallery->Standard());
    const platform::Rect undo = gallery->Standard().ItemLinks().Items(3)->ItemRect();
    // Two pixels in from the right edge of the fourth Standard item, on its drop-down part. An
    // item at {100, 2, 135, 24} gives (133, 13).
    const platform::Point undoArrow{undo.right - 2, (undo.top + undo.bottom) / 2};
    auto* combo = dynamic_cast<TCustomcbBarComboControl*>(gallery->Fields().ItemLinks().Items(1)->Control());
    ASSERT_NE(combo, nullptr);
    // Each opener leaves a different kind of pop-up just opened and closed: the table's own menu,
    // the undo button's drop-down menu, and a combo's list.
    const std::function<void()> openers[] = {
        [&] {
            closeTableMenuOnceOpen();
            gallery->TableMenu().Popup(200, 200);
        },
        [&] {
            standard.LButtonDown(undoArrow);
            standard.LButtonUp(undoArrow);
            ASSERT_NE(gallery->UndoMenu().MenuWindow(), nullptr);
            gallery->UndoMenu().MenuWindow()->CloseAll();
        },
        [&] {
            combo->SetDroppedDown(true);
            combo->SetDroppedDown(false);
        }};
    for (const std::function<void()>& open : openers) {
        open();
        // Counts from zero after each opener, so only the two right clicks below are counted.
        tableMenus = 0;
        for (int i = 0; i < 2; ++i) {
            closeTableMenuOnceOpen();
            PlatformClick(gallery->Table(), {300, 60}, Qt::RightButton);
            // Runs the queued call posted to qApp, which counts and closes the menu the right
            // click opened.
            QCoreApplication::sendPostedEvents(qApp, QEvent::MetaCall);
        }
        EXPECT_EQ(tableMenus, 2);
        ASSERT_TRUE(gallery->OpenMenu("Game"));
        // A left click on the table must close the open Game menu and leave no active bar control.
        PlatformClick(gallery->Table(), {300, 60}, Qt::LeftButton);
        EXPECT_EQ(TCustomcbBarControl::ActiveBarControl(), nullptr);
        // Flushes the closed windows' deferred deletion before the next opener.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    // Every child of the form is either a top-level window or has no native window of its own.
    for (QWidget* child : gallery->Form().findChildren<QWidget*>())
        EXPECT_TRUE(child->isWindow() || !child->testAttribute(Qt::WA_NativeWindow)) << child->metaObject()->className();
}

// With the form too narrow, the fields of the bottom bars lie in their more-buttons
// drop-downs, where they work as on the bar: a click on a combo's text starts editing, one on
// its arrow opens its list, whose entry is then taken; a spin edit's button steps the value;
// a date combo's calendar takes a day. A click on the mark closes the drop-down for good.
TEST_F(GalleryPopupsTest, TheFieldsInTheMoreButtonsDropDownWork) {
    Make();
    // A 200-pixel-wide form pushes the bottom bars' fields into their end marks' drop-downs.
    gallery->Form().resize(200, 400);
    // Opens the bar's drop-down and answers its copy of the item's link.
    const auto open = [&](TcbBar& bar, const std::string& name) -> TcbBarItemControl* {
        TcbBarControl& window = WindowOf(bar);
        if (!window.HasEndMark()) return nullptr;
        // Setting the mark state to 2 opens the drop-down, and the copy of the named item's link
        // is looked up in it. The result is null when the bar has no end mark, the drop-down did
        // not open or no item has that name.
        window.SetMarkState(2);
        TcbBarQuickControl* quick = OpenQuickControl();
        for (int i = 0; quick && i < quick->ItemLinks()->Count(); ++i)
            if (TcbBarItemLink* link = quick->ItemLinks()->Items(i); link->Item()->Name() == name) return link->Control();
        return nullptr;
    };
    // Clicks the open drop-down at the rectangle's centre unless x or y is 0 or more.
    // Precondition: a drop-down must be open, since its pointer is dereferenced unchecked.
    // Deferred deletions are flushed so a window closed by the click is gone before the next
    // check.
    const auto click = [&](const platform::Rect& r, int x = -1, int y = -1) {
        TcbBarQuickControl& quick = *OpenQuickControl();
        const platform::Point at{x >= 0 ? x : (r.left + r.right) / 2, y >= 0 ? y : (r.top + r.bottom) / 2};
        const platform::Point screen = quick.ClientToScreenPoint(at);
        PlatformClick(quick, quick.mapFromGlobal(QPoint(screen.x, screen.y)), Qt::LeftButton);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    };
    auto* combo = dynamic_cast<TCustomcbBarComboControl*>(open(gallery->Fields(), "cbGame"));
    ASSERT_NE(combo, nullptr);
    TcbBarQuickControl* quick = OpenQuickControl();
    click(combo->EditRect());
    ASSERT_EQ(OpenQuickControl(), quick) << "a click on the combo's text closed the drop-down";
    EXPECT_TRUE(combo->Focused());
    click(combo->ArrowRect());
    ASSERT_EQ(OpenQuickControl(), quick) << "a click on the combo's arrow closed the drop-down";
    ASSERT_TRUE(combo->DroppedDown());
    TcbBarDropDownListBox* list = nullptr;
    for (QWidget* window : QApplication::topLevelWidgets())
        if (auto* box = dynamic_cast<TcbBarDropDownListBox*>(window); box && box->isVisible()) list = box;
    ASSERT_NE(list, nullptr);
    // With frame f and line height h, line index 2 spans f + 2h to f + 3h - 1, so f + 2h + 2 is
    // two pixels into the third line. This matches the ItemIndex 2 expected below.
    const QPoint third(list->width() / 2, TcbBarDropDownListBox::kFrame + 2 * list->ItemHeight() + 2);
    // A move before the click, so the list tracks the line under the mouse before the press
    // arrives.
    QMouseEvent move(QEvent::MouseMove, third, list->mapToGlobal(third), Qt::NoButton, Qt::NoButton, {});
    QApplication::sendEvent(list->windowHandle(), &move);
    PlatformClick(*list, third, Qt::LeftButton);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    auto& game = dynamic_cast<TcbBarCombo&>(*gallery->Manager().ItemByName("cbGame"));
    EXPECT_EQ(game.ItemIndex(), 2);
    EXPECT_EQ(OpenQuickControl(), nullptr) << "the choice closes the drop-down as Enter does";

    auto* spin = dynamic_cast<TcbBarSpinEditControl*>(open(gallery->Extended(), "seSize"));
    ASSERT_NE(spin, nullptr);
    quick = OpenQuickControl();
    const platform::Rect buttons = spin->ButtonsRect();
    // Two pixels below the top of the buttons area, on the upper button.
    click(buttons, -1, buttons.top + 2);
    ASSERT_EQ(OpenQuickControl(), quick) << "a click on the spin edit's button closed the drop-down";
    EXPECT_EQ(dynamic_cast<TcbBarSpinEdit&>(*spin->Item()).FieldValue(), 13);
    // A click on the mark closes it, field and all, for good.
    TcbBarControl& extended = WindowOf(gallery->Extended());
    const platform::Rect mark = extended.EndMarkRect();
    const platform::Point onMark = extended.ClientToScreenPoint({(mark.left + mark.right) / 2, (mark.top + mark.bottom) / 2});
    // The cursor is also placed on the mark, so a check of the cursor position agrees with the
    // event. The override is dropped again right after.
    platform::OverrideCursorPos(onMark);
    PlatformClick(extended, extended.mapFromGlobal(QPoint(onMark.x, onMark.y)), Qt::LeftButton);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(OpenQuickControl(), nullptr) << "the click on the mark opened the drop-down again";
    platform::OverrideCursorPos(std::nullopt);

    // A date combo's calendar, a window of its own, takes the day clicked in it.
    auto* date = dynamic_cast<TCustomcbBarComboControl*>(open(gallery->Extended(), "dcWhen"));
    ASSERT_NE(date, nullptr);
    click(date->ArrowRect());
    auto& when = dynamic_cast<TcbBarDateCombo&>(*date->Item());
    ASSERT_TRUE(when.Calendar().isVisible());
    quick = OpenQuickControl();
    const int before = when.Date();
    const platform::Rect day = when.Calendar().CellRect(5, 3);
    const QPoint onDay((day.left + day.right) / 2, (day.top + day.bottom) / 2);
    // The calendar is its own window, so press and release are sent straight to its native window
    // in its own coordinates, with the quick control checked in between.
    QMouseEvent press(QEvent::MouseButtonPress, onDay, when.Calendar().mapToGlobal(onDay), Qt::LeftButton,
                      Qt::LeftButton, {});
    QApplication::sendEvent(when.Calendar().windowHandle(), &press);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ASSERT_EQ(OpenQuickControl(), quick) << "a press in the calendar closed the drop-down";
    EXPECT_TRUE(date->Focused());
    QMouseEvent release(QEvent::MouseButtonRelease, onDay, when.Calendar().mapToGlobal(onDay), Qt::LeftButton,
                        Qt::NoButton, {});
    QApplication::sendEvent(when.Calendar().windowHandle(), &release);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_NE(when.Date(), before);
    // The new date is the one the calendar reports for the clicked point.
    EXPECT_EQ(when.Date(), when.Calendar().DateAtPos({onDay.x(), onDay.y()}));
}

TEST_F(GalleryPopupsTest, TheLayoutComesBackFromItsOwnIniFile) {
    // The temporary folder and its file go away when the test body ends.
    QTemporaryDir folder;
    const std::string layout = (folder.path() + "/gallery.ini").toStdString();
    Make(layout);
    gallery->Floating().SetVisible(false);
    gallery->Standard().ItemLinks().Items(1)->SetVisible(false);
    // The first gallery goes and writes its layout before the second one reads it.
    gallery.reset();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    Make(layout);
    EXPECT_FALSE(gallery->Floating().Visible());
    // Only one item of Standard was hidden, so the bar itself must still be visible.
    EXPECT_TRUE(gallery->Standard().Visible());
    EXPECT_FALSE(gallery->Standard().ItemLinks().Items(1)->Visible());
    // The form goes, writing its layout, while the file's folder is still there.
    gallery.reset();
}

}  // namespace
}  // namespace bars::testing
