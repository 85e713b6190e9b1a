/*
 * Tests how a form that owns a bar manager responds to desktop messages and activation changes.
 * Covered here: hiding and restoring floating bars, closing menus and hints, routing help
 * requests, keeping bars in the work area, following the menu font, and writing the layout store.
 * Most tests drive the form's hook through the Send helper, which wraps a raw message with the
 * form's handle. Others change the active window through QApplication, which works only after the
 * platform input filter is connected or acquired. Help-viewer, layout-writer and override setters
 * are global, so each test that sets one clears it before returning.
 */
#include "bars/customize/customizing_form.h"
#include "bars/customize/sub_menu_editor.h"
#include "bars/design/manager_description.h"
#include "bars/hooks/owner_form.h"
#include "bars/customize/customizing_site.h"
#include "bars/popups/bar_hints.h"
#include "bars/popups/customizing_popup.h"
#include "platform/qt/logical_fonts.h"
#include "platform/core/bar_strings.h"
#include "tests/bars/menus_fixture.h"
#include "tests/bars/recorded_messages.h"
#include "tests/support/fake_services.h"

#include <QApplication>
#include <QColorDialog>
#include <QMessageBox>
#include <QKeyEvent>
#include <QScreen>
#include <QWindow>

#include "platform/qt/input_event_filter.h"

namespace bars::testing {
namespace {

// Fixture that adds a raw-message sender and a single lazily built floating bar to the menu
// fixture.
class OwnerFormTest : public MenusTest {
public:
    // Builds a call-window message for the form's handle, with the given message and wParam and an
    // lParam of 0. It is dispatched as though the desktop sent it, so the owner form's hook sees
    // exactly this message.
    void Send(unsigned message, std::intptr_t wParam = 0) {
        platform::InputHooks::Instance().DispatchCallWindow({platform::HandleOf(form.get()), message, wParam, 0});
    }
    // The first call makes an undocked bar named "Float", places it at 500,300 and makes it
    // visible. Later calls reuse the cached bar, so every use in a test refers to one bar window.
    TcbBarControl& Floating() {
        if (!m_floating) {
            m_floating = &MakeBar("Float", dsNone, 2);
            m_floating->SetFloatLeft(500);
            m_floating->SetFloatTop(300);
            m_floating->SetVisible(true);
        }
        return WindowOf(*m_floating);
    }

protected:
    // Null until Floating() first runs; the bar it points to belongs to the fixture's manager.
    TcbBar* m_floating = nullptr;
};

TEST_F(OwnerFormTest, AnotherProgramHidesTheFloatingBarsAndComingBackShowsThemWithoutActivation) {
    form->activateWindow();
    QApplication::setActiveWindow(form.get());
    TcbBarControl& floating = Floating();
    floating.show();
    ASSERT_TRUE(floating.isVisible());
    // A WM_ACTIVATEAPP with wParam 0 tells the form that the whole program lost activation.
    Send(platform::WM_ACTIVATEAPP, 0);
    EXPECT_FALSE(floating.isVisible());
    Send(platform::WM_ACTIVATE, platform::WA_ACTIVE);
    EXPECT_TRUE(floating.isVisible());
    // The bars come back without taking the activation, which stays off the floating bar's window.
    EXPECT_NE(QApplication::activeWindow(), &floating);
}

// Customizing a floating bar: activating the customizing dialog keeps it, another form does not.
TEST_F(OwnerFormTest, TheCustomizingDialogAndBarWindowsCountAsTheFormsOwnOtherFormsDoNot) {
    TcbBarControl& floating = Floating();
    floating.show();
    TcbBarCustomizingForm& dialog = *ShowCustomizingForm(*manager);
    // Each step reports to the manager that the given window is taking the activation. The dialog
    // and the bar's own window count as the form's, so the bar stays shown.
    ActivationStep(*manager, false, &dialog);
    EXPECT_TRUE(floating.isVisible());
    ActivationStep(*manager, false, &floating);
    EXPECT_TRUE(floating.isVisible());
    // A plain widget has no manager, so activating it counts as leaving the form.
    QWidget otherForm;
    ActivationStep(*manager, false, &otherForm);
    EXPECT_FALSE(floating.isVisible());
    // Coming back to the program through the dialog brings the bars back.
    QEvent activate(QEvent::WindowActivate);
    // Activating the dialog through an ordinary Qt event is enough for the bars to return.
    QCoreApplication::sendEvent(&dialog, &activate);
    EXPECT_TRUE(floating.isVisible());
    CloseCustomizingForm();

    // Another manager's dialog is another form to this one.
    QWidget secondForm;
    // A second manager on another form makes a customizing dialog that does not belong to the
    // first manager.
    TcbBarManager second(&secondForm);
    TcbBarCustomizingForm& theirs = *ShowCustomizingForm(second);
    ActivationStep(*manager, false, &theirs);
    EXPECT_FALSE(floating.isVisible());
    CloseCustomizingForm();
}

// The box the program shows takes the activation as the desktop gives it, and notes what the
// user sees meanwhile.
class ActivatingMessages : public RecordedMessages {
public:
    // Keeps a reference to the widget whose visibility is sampled while a box is up. That widget
    // must outlive this object.
    explicit ActivatingMessages(QWidget& watched) : m_watched(watched) {}
    // Records the message as the base class does, then shows a real box and makes it active, the
    // way a desktop would.
    void ShowError(const std::string& title, const std::string& text) override {
        RecordedMessages::ShowError(title, text);
        QMessageBox box(QMessageBox::Critical, QString::fromStdString(title), QString::fromStdString(text));
        box.show();
        QApplication::setActiveWindow(&box);
        // Read after the box took activation, so it tells whether the box's activation hid the
        // watched bar.
        shownUnderTheBox = m_watched.isVisible();
    }
    bool shownUnderTheBox = false;

private:
    QWidget& m_watched;
};

// Of the program's windows only its forms take the floating bars away: a message box (the
// customizing pop-up's word on a blank name) and the desktop's common dialogs do not.
TEST_F(OwnerFormTest, AMessageBoxOrACommonDialogLeavesTheFloatingBarsAnotherFormHidesThem) {
    // The rest of this test changes activation only through QApplication and relies on the
    // connected filter to pass those changes to the manager.
    platform::InputEventFilter::Connect();
    QApplication::setActiveWindow(form.get());
    TcbBarControl& floating = Floating();
    ASSERT_TRUE(floating.isVisible());
    // Error messages from the customizing pop-up go to this recorder, which watches the floating
    // bar.
    ActivatingMessages messages(floating);
    SetCustomizingMessages(&messages);
    ASSERT_NE(ShowCustomizingForm(*manager), nullptr);
    // Typing in the pop-up's name field, the user works in the form.
    QApplication::setActiveWindow(form.get());
    // An empty name is rejected: the call returns false and raises exactly one error box.
    EXPECT_FALSE(ApplyCustomizingName(*m_floating->ItemLinks().Items(0), "", messages, "Corvanet"));
    EXPECT_EQ(messages.shown.size(), 1u);
    // The bar was still visible while the error box held the activation.
    EXPECT_TRUE(messages.shownUnderTheBox);
    EXPECT_TRUE(floating.isVisible());
    CloseCustomizingForm();
    SetCustomizingMessages(nullptr);

    QApplication::setActiveWindow(form.get());
    // A colour dialog stands in for the desktop's common dialogs, which must not count as another
    // form.
    QColorDialog colours;
    colours.show();
    QApplication::setActiveWindow(&colours);
    EXPECT_TRUE(floating.isVisible());
    colours.hide();
    QApplication::setActiveWindow(form.get());
    QWidget otherForm;
    otherForm.show();
    // Only after the common dialog is hidden and a real second form becomes active does the bar
    // disappear.
    QApplication::setActiveWindow(&otherForm);
    EXPECT_FALSE(floating.isVisible());
    QApplication::setActiveWindow(form.get());
    EXPECT_TRUE(floating.isVisible());
}

// A desktop that gives the activation to a menu of the form after all (the offscreen one
// does, to every window shown) leaves the menu open; another form taking it closes it.
TEST_F(OwnerFormTest, AMenuThatTakesTheActivationAfterAllStaysOpenAnotherFormClosesIt) {
    platform::InputEventFilter::Connect();
    // Builds a File sub-menu on the menu bar so that clicking its first button opens a drop-down.
    auto& file = NewSubItem("File", "&File", 2);
    Link(MenuBar().ItemLinks(), file);
    ShowMenuBar();
    QApplication::setActiveWindow(form.get());
    ClickAt(WindowOf(MenuBar()), CentreOf(MenuBar(), 0));
    ASSERT_NE(MenuOf(file), nullptr);
    // Giving the activation to the open drop-down itself must not close it.
    QApplication::setActiveWindow(MenuOf(file));
    EXPECT_NE(MenuOf(file), nullptr);

    QApplication::setActiveWindow(form.get());
    ASSERT_NE(MenuOf(file), nullptr);
    QWidget otherForm;
    otherForm.show();
    QApplication::setActiveWindow(&otherForm);
    EXPECT_EQ(MenuOf(file), nullptr);
}

// WM_SIZE with SIZE_MINIMIZED hides the floating bars, and SIZE_RESTORED shows them again.
TEST_F(OwnerFormTest, MinimizingHidesTheFloatingBarsAndRestoringShowsThem) {
    TcbBarControl& floating = Floating();
    floating.show();
    Send(platform::WM_SIZE, platform::SIZE_MINIMIZED);
    EXPECT_FALSE(floating.isVisible());
    Send(platform::WM_SIZE, platform::SIZE_RESTORED);
    EXPECT_TRUE(floating.isVisible());
}

TEST_F(OwnerFormTest, DeactivationClosesTheOpenMenus) {
    auto& file = NewSubItem("File", "&File", 2);
    Link(MenuBar().ItemLinks(), file);
    ShowMenuBar();
    ClickAt(WindowOf(MenuBar()), CentreOf(MenuBar(), 0));
    ASSERT_NE(MenuOf(file), nullptr);
    // The program losing activation closes the File drop-down.
    Send(platform::WM_ACTIVATEAPP, 0);
    EXPECT_EQ(MenuOf(file), nullptr);
    // No bar control is left active either, so later keys do not go to the menu bar.
    EXPECT_EQ(TCustomcbBarControl::ActiveBarControl(), nullptr);
}

// Help context 3015 is set on the Help sub-menu's link at index 1. Rules is also given F1 as a
// shortcut, to show that F1 inside a menu asks for help and does not run the command.
TEST_F(OwnerFormTest, F1OnAHighlightedCommandShowsItsHelpContext) {
    std::vector<int> shown;
    SetHelpViewer([&](int context) { shown.push_back(context); });
    auto& help = NewSubItem("Help", "&Help", 2);
    help.ItemLinks().Items(1)->Item()->SetHelpContext(3015);
    int rulesClicks = 0;
    auto& rules = NewItem("Rules");
    rules.SetShortCut(platform::VK_F1);
    rules.OnClick = [&](platform::Component*) { ++rulesClicks; };
    Link(help.ItemLinks(), rules);
    Link(MenuBar().ItemLinks(), help);
    ShowMenuBar();
    ClickAt(WindowOf(MenuBar()), CentreOf(MenuBar(), 0));
    // The first Down highlights an entry that has no help context. F1 is still consumed (Press
    // returns true) but nothing is shown.
    Press(platform::VK_DOWN);
    EXPECT_TRUE(Press(platform::VK_F1));
    EXPECT_TRUE(shown.empty());
    // The second Down reaches the entry with context 3015, so F1 shows exactly that context.
    Press(platform::VK_DOWN);
    EXPECT_TRUE(Press(platform::VK_F1));
    EXPECT_EQ(shown, std::vector<int>{3015});
    // The Rules shortcut never fired, although it is also F1.
    EXPECT_EQ(rulesClicks, 0);
    SetHelpViewer(nullptr);
}

TEST_F(OwnerFormTest, AHelpRequestAsksTheItemUnderTheMouseFirst) {
    std::vector<int> shown;
    SetHelpViewer([&](int context) { shown.push_back(context); });
    TcbBar& bar = ShowBar("Standard", dsTop, 2);
    ButtonOf(bar, 1).SetHelpContext(77);
    // Moves the overridden cursor to the centre of button index in screen coordinates. WM_HELP
    // asks about the item found under that point.
    const auto over = [&](int index) {
        platform::OverrideCursorPos(WindowOf(bar).ClientToScreenPoint(CentreOf(bar, index)));
    };
    over(1);
    // Over button 1 the request yields 77. The next request, over button 0, adds nothing, so the
    // list ends as just {77}.
    Send(platform::WM_HELP);
    // A button without a context gives no help.
    over(0);
    Send(platform::WM_HELP);
    EXPECT_EQ(shown, std::vector<int>{77});
    SetHelpViewer(nullptr);
}

TEST_F(OwnerFormTest, F1PressedOutsideMenusAsksTheCommandUnderTheMouseForHelp) {
    std::vector<int> shown;
    SetHelpViewer([&](int context) { shown.push_back(context); });
    // With the filter acquired, an F1 key sent to the form's QWindow becomes a help request at the
    // cursor.
    platform::InputEventFilter::Acquire();
    TcbBar& bar = ShowBar("Standard", dsTop, 2);
    ButtonOf(bar, 1).SetHelpContext(77);
    platform::OverrideCursorPos(WindowOf(bar).ClientToScreenPoint(CentreOf(bar, 1)));
    // Both the press and the release are sent, as a real key would produce. Help still shows once.
    for (QEvent::Type type : {QEvent::KeyPress, QEvent::KeyRelease}) {
        QKeyEvent key(type, Qt::Key_F1, Qt::NoModifier);
        QCoreApplication::sendEvent(form->windowHandle(), &key);
    }
    EXPECT_EQ(shown, std::vector<int>{77});
    platform::InputEventFilter::Release();
    SetHelpViewer(nullptr);
}

TEST_F(OwnerFormTest, AScreenOrItsWorkAreaChangingBringsTheFloatingBarsBackWithinReach) {
    // OverrideWorkArea shrinks the reported work area, and the emitted signal is what tells the
    // manager to re-fit its bars.
    platform::InputEventFilter::Acquire();
    TcbBarControl& floating = Floating();
    floating.show();
    // The desktop shrinks to its left half, where the bar no longer fits.
    platform::OverrideWorkArea(platform::Rect{0, 0, 400, 600});
    emit QGuiApplication::primaryScreen()->availableGeometryChanged(QRect(0, 0, 400, 600));
    // The bar is pushed left until its right edge sits on the new 400-pixel limit.
    EXPECT_EQ(floating.x() + floating.width(), 400);
    // A screen that goes leaves the bar off every screen that remains.
    floating.move(-300, 100);
    // After WM_DISPLAYCHANGE the bar that was at x -300 is pulled to x 0, and its y of 100,
    // already in reach, is kept.
    Send(platform::WM_DISPLAYCHANGE);
    EXPECT_EQ(floating.x(), 0);
    EXPECT_EQ(floating.y(), 100);
    platform::InputEventFilter::Release();
}

TEST_F(OwnerFormTest, TheCustomizingDialogComesAndGoesWithItsForm) {
    platform::InputEventFilter::Acquire();
    auto& sub = NewSubItem("Game", "&Game", 1);
    TcbBarCustomizingForm& dialog = *ShowCustomizingForm(*manager);
    TcbBarSubMenuEditor* editor = ShowSubMenuEditor(sub);
    ASSERT_TRUE(editor && editor->isVisible());
    // Hiding the form also hides the customizing dialog and the open sub-menu editor, and showing
    // it brings both back.
    form->hide();
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_FALSE(editor->isVisible());
    form->show();
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_TRUE(editor->isVisible());
    CloseCustomizingForm();
    // Runs deferred deletions of the closed dialog and editor while the filter is still held.
    FlushDeletes();
    platform::InputEventFilter::Release();
}

// The test writer records which store each layout write targets, in call order.
TEST_F(OwnerFormTest, TheLayoutStoreIsWrittenOnceOnDestructionRegistryFirst) {
    std::vector<std::string> writes;
    SetLayoutStoreWriter([&](TcbBarManager&, bool registry) { writes.push_back(registry ? "registry" : "ini"); });
    manager->SetStoreInRegistry(true);
    manager->SetStoreInIniFile(true);
    // Destroying the form makes exactly one registry write and then one ini write.
    form.reset();
    EXPECT_EQ(writes, (std::vector<std::string>{"registry", "ini"}));
    // A message of the window's end after its manager wrote changes nothing.
    form = std::make_unique<QWidget>();
    // A fresh manager stores only in the registry, to count how many writes its end produces.
    manager = new TcbBarManager(form.get());
    manager->SetStoreInRegistry(true);
    // WM_DESTROY and the later destruction together add just one "registry" entry, so the layout
    // is never written twice.
    Send(platform::WM_DESTROY);
    form.reset();
    EXPECT_EQ(writes, (std::vector<std::string>{"registry", "ini", "registry"}));
    SetLayoutStoreWriter(nullptr);
}

TEST_F(OwnerFormTest, ASettingsChangeBringsFloatingBarsBackIntoTheWorkArea) {
    TcbBarControl& floating = Floating();
    // Near the bottom-right corner of the 800 by 600 work area that the later checks assume, the
    // bar overhangs both edges.
    floating.move(780, 590);
    const int w = floating.width(), h = floating.height();
    // SPI_SETNONCLIENTMETRICS changes only fonts and metrics, so the bar's position is left alone.
    Send(platform::WM_SETTINGCHANGE, platform::SPI_SETNONCLIENTMETRICS);
    EXPECT_EQ(floating.x(), 780) << "only a change of the work area moves them";
    Send(platform::WM_SETTINGCHANGE, platform::SPI_SETWORKAREA);
    // SPI_SETWORKAREA pulls the bar fully inside, moving it without resizing it. For example, a
    // 100-pixel-wide bar at x 780 moves to x 700.
    EXPECT_EQ(floating.x(), 800 - w);
    EXPECT_EQ(floating.y(), 600 - h);
    EXPECT_EQ(floating.width(), w);
    // A hidden floating bar has its stored place moved instead.
    TcbBar& hidden = MakeBar("Hidden", dsNone, 1);
    hidden.SetFloatLeft(-300);
    hidden.SetFloatTop(-40);
    // Called directly rather than through a message. The stored -300,-40 is clamped to 0,0.
    KeepFloatingBarsInWorkArea(*manager);
    EXPECT_EQ(hidden.FloatLeft(), 0);
    EXPECT_EQ(hidden.FloatTop(), 0);
}

// The test relies on the manager starting with UseSystemFont on. The lambda sets a new menu-font
// height and announces it the way the desktop would.
TEST_F(OwnerFormTest, AChangedMenuFontBecomesTheBarFontOrLendsItsSizeToTheChosenFace) {
    platform::CanvasFont menu = platform::MenuFont();
    const auto menuFontOf = [&](int height) {
        menu.height = height;
        platform::OverrideMenuFont(menu);
        Send(platform::WM_SETTINGCHANGE, platform::SPI_SETNONCLIENTMETRICS);
    };
    ASSERT_TRUE(manager->UseSystemFont());
    // While the system font is in use, the bar font becomes the whole menu font, height -15
    // included.
    menuFontOf(-15);
    EXPECT_EQ(manager->Font(), menu);
    platform::CanvasFont courier = manager->Font();
    courier.name = "Courier New";
    manager->SetFont(courier);
    // Once a face is chosen, UseSystemFont turns off. A new menu font then passes on only its
    // height (-18) and keeps the chosen name.
    menuFontOf(-18);
    EXPECT_FALSE(manager->UseSystemFont());
    EXPECT_EQ(manager->Font().name, "Courier New");
    EXPECT_EQ(manager->Font().height, -18);
    // Unscaled, the chosen font stays as it is.
    manager->SetScaled(false);
    menuFontOf(-20);
    EXPECT_EQ(manager->Font().height, -18);
    platform::OverrideMenuFont(std::nullopt);
}

TEST_F(OwnerFormTest, LeavingTheProgramLeavesNoButtonHotAndNoHintOverTheOtherOne) {
    TcbBar& bar = ShowBar("Standard", dsTop, 2);
    ButtonOf(bar, 0).SetHint("Open");
    TcbBarControl& window = WindowOf(bar);
    platform::OverrideCursorPos(window.ClientToScreenPoint(CentreOf(bar, 0)));
    window.MouseMove(CentreOf(bar, 0));
    // Advancing the fixture's fake timers by the hint delay makes the "Open" hint appear over the
    // hot button.
    timers.Advance(BarHints::kShowDelayMs);
    ASSERT_TRUE(BarHints::Instance().IsShown());
    ASSERT_NE(window.SelectedControl(), nullptr);
    // Losing the program clears the hot button both in the bar window and in the manager, and
    // hides the hint.
    Send(platform::WM_ACTIVATEAPP, 0);
    EXPECT_EQ(window.SelectedControl(), nullptr);
    EXPECT_EQ(manager->SelectedItemControl(), nullptr);
    EXPECT_FALSE(BarHints::Instance().IsShown());
}

// Bars hide as soon as a close is asked for. Whether they return depends on the close being
// refused.
TEST_F(OwnerFormTest, HidingOrClosingTheFormHidesItsFloatingBarsAndARefusedCloseBringsThemBack) {
    platform::InputEventFilter::Acquire();
    TcbBarControl& floating = Floating();
    floating.show();
    // The form asks first and the user says no.
    struct Refuse : QObject {
        bool eventFilter(QObject*, QEvent* event) override {
            if (event->type() != QEvent::Close) return false;
            event->ignore();
            return true;
        }
    } refuse;
    form->installEventFilter(&refuse);
    form->close();
    EXPECT_FALSE(floating.isVisible());
    // The manager's answer to the close arrives as a queued call, so posted meta-calls must be
    // delivered before checking. Because the close was refused, the form is still visible and the
    // bars return.
    QCoreApplication::sendPostedEvents(manager, QEvent::MetaCall);
    ASSERT_TRUE(form->isVisible());
    EXPECT_TRUE(floating.isVisible());
    form->removeEventFilter(&refuse);
    form->hide();
    EXPECT_FALSE(floating.isVisible());
    form->show();
    QApplication::setActiveWindow(form.get());
    // After hiding, showing the form is not enough on its own. The activation message is what
    // brings the bars back.
    Send(platform::WM_ACTIVATE, platform::WA_ACTIVE);
    EXPECT_TRUE(floating.isVisible());
    form->close();
    // This time the close goes through, so the queued handling leaves the bars hidden.
    QCoreApplication::sendPostedEvents(manager, QEvent::MetaCall);
    EXPECT_FALSE(floating.isVisible());
    platform::InputEventFilter::Release();
}

// Only one of the two viewers is used per request: the plain viewer normally, and the pop-up
// viewer once the form carries the context-help button.
TEST_F(OwnerFormTest, AFormWithTheHelpButtonShowsHelpAsAPopUpAtTheCommand) {
    std::vector<int> shown;
    std::vector<std::pair<int, platform::Point>> popups;
    SetHelpViewer([&](int context) { shown.push_back(context); });
    SetHelpPopupViewer([&](int context, platform::Point at) { popups.emplace_back(context, at); });
    TcbBar& bar = ShowBar("Standard", dsTop, 2);
    ButtonOf(bar, 1).SetHelpContext(77);
    // The cursor is 3 pixels left of and 2 pixels below the button's centre, to show that the
    // pop-up is placed by the command and not by the cursor.
    platform::OverrideCursorPos(WindowOf(bar).ClientToScreenPoint({CentreOf(bar, 1).x - 3, CentreOf(bar, 1).y + 2}));
    Send(platform::WM_HELP);
    EXPECT_EQ(shown, std::vector<int>{77});
    EXPECT_TRUE(popups.empty());
    // Qt hides a widget whose window flags change, so the form has to be shown again.
    form->setWindowFlag(Qt::WindowContextHelpButtonHint);
    form->show();
    Send(platform::WM_HELP);
    ASSERT_EQ(popups.size(), 1u);
    EXPECT_EQ(popups[0].first, 77);
    // The pop-up point is the button's centre in screen coordinates, not the offset cursor
    // position.
    EXPECT_EQ(popups[0].second, WindowOf(bar).ClientToScreenPoint(CentreOf(bar, 1)));
    // The plain viewer was not called a second time.
    EXPECT_EQ(shown.size(), 1u);
    SetHelpPopupViewer(nullptr);
    SetHelpViewer(nullptr);
}

TEST_F(OwnerFormTest, ActivatingAFormThatTheCustomizingDialogDisablesActivatesTheDialog) {
    TcbBarCustomizingForm& dialog = *ShowCustomizingForm(*manager);
    form->activateWindow();
    QCoreApplication::processEvents();
    Send(platform::WM_ACTIVATE, platform::WA_ACTIVE);
    QCoreApplication::processEvents();
    // While the dialog is open, an enabled form that is activated keeps the activation.
    EXPECT_EQ(QApplication::activeWindow(), form.get()) << "an enabled form keeps its activation";
    // Once the dialog has the form disabled, activating the form hands the activation on to the
    // dialog.
    form->setEnabled(false);
    Send(platform::WM_ACTIVATE, platform::WA_ACTIVE);
    QCoreApplication::processEvents();
    EXPECT_EQ(QApplication::activeWindow(), &dialog);
    form->setEnabled(true);
    CloseCustomizingForm();
}

// In the design, link One keeps its default and link Two is marked not most-recently-used. The
// user then flips both, and reset must restore the designed flags only for links the design
// describes.
TEST_F(MenusTest, ResettingUsageDataTakesTheDesignedStateAsFarAsTheDesignHasLinks) {
    auto d = std::make_shared<TcbBarManagerDescription>();
    d->items = {{.name = "One"}, {.name = "Two"},
                {.className = "TcbBarSubItem", .name = "Menu", .links = {{.item = "One"}, {.item = "Two", .mostRecentlyUsed = false}}}};
    auto designed = std::make_unique<QWidget>();
    TcbBarManager& made = BuildBarManager(designed.get(), d);
    auto& menu = dynamic_cast<TcbBarSubItem&>(*made.ItemByName("Menu"));
    // Flips both designed links away from their designed state: index 1 on and index 0 off.
    menu.ItemLinks().Items(1)->SetMostRecentlyUsed(true);
    menu.ItemLinks().Items(0)->SetMostRecentlyUsed(false);
    // A link the user added after the design stays as it is.
    TcbBarItemLink& added = menu.ItemLinks().Add();
    added.SetItem(made.ItemByName("One"));
    added.SetMostRecentlyUsed(false);
    test_support::ScriptedMessages messages;
    // Declining the confirmation makes the reset return false and leaves index 0 off.
    messages.QueueConfirmAnswer(false);
    EXPECT_FALSE(ResetUsageData(made, messages, "Corvanet Solitaire"));
    EXPECT_FALSE(menu.ItemLinks().Items(0)->MostRecentlyUsed());
    messages.QueueConfirmAnswer(true);
    EXPECT_TRUE(ResetUsageData(made, messages, "Corvanet Solitaire"));
    // After the confirmation is accepted, index 0 goes back to on and index 1 to off. The added
    // link keeps its own setting.
    EXPECT_TRUE(menu.ItemLinks().Items(0)->MostRecentlyUsed());
    EXPECT_FALSE(menu.ItemLinks().Items(1)->MostRecentlyUsed());
    EXPECT_FALSE(menu.ItemLinks().Items(2)->MostRecentlyUsed());
    EXPECT_EQ(messages.Texts(test_support::MessageEvent::Kind::Confirm).front(),
              std::string(platform::BarString(platform::bar_string::kResetUsageDataConfirm)));
}

}  // namespace
}  // namespace bars::testing
