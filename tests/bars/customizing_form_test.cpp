/*
 * Exercises the bars framework's customizing dialog through its public calls. The areas covered
 * are the name editor's captions and OK rule, the single Customize window, delete confirmations,
 * new toolbars and commands, category visibility, the help button, usage reset, the sub-menu
 * editor, drag-and-drop of commands, and a round trip through an INI layout store. The fixture
 * sends message boxes to a RecordedMessages object, whose answer flag decides each yes/no prompt.
 * It also passes editor dialogs through a show hook that fills name editors with the typed string.
 * Drags run through WhileDragging, whose second callback acts while the drag is live and usually
 * ends it with Drop or Cancel. A second fixture switches customizing on and off with menus and
 * selections open, and the last test reaches the same dialog from the gallery tool.
 */
#include "bars/customize/customizing_drag.h"
#include "bars/customize/customizing_form.h"
#include "bars/customize/editors.h"
#include "bars/customize/sub_menu_editor.h"
#include "bars/design/manager_description.h"
#include "bars/hooks/owner_form.h"
#include "platform/core/bar_strings.h"
#include "bars/store/layout_store.h"
#include "bars/services/framework_services.h"
#include "platform/core/input_hooks.h"
#include "platform/core/messages.h"
#include "tests/bars/drag_loop.h"
#include "tests/bars/recorded_messages.h"
#include "tests/bars/windows_fixture.h"
#include "tools/bars_gallery/bars_gallery.h"
#include "bars/menus/menu_windows.h"
#include "bars/popups/popup_menu.h"
#include "tests/bars/menus_fixture.h"
#include "bars/popups/toolbars_popup.h"
#include "bars/edits/bar_custom_combo.h"

#include <QApplication>
#include <QCheckBox>
#include <QColor>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QPushButton>
#include <QTemporaryDir>

namespace bars::testing {
namespace {


TEST(NameEditor, OkOnlyWithANameAndCaptionsFromTheStringTable) {
    // The first argument picks the category captions rather than the toolbar ones; the second
    // picks the Insert or Rename title, as the two editors here show.
    TcbBarNameEd category(true, TcbBarNameEd::Insert);
    EXPECT_EQ(category.windowTitle(), "Insert Category");
    EXPECT_EQ(category.LName->text(), "&Category name:");
    // OK follows the name field: disabled while it is empty, enabled as soon as text is typed,
    // disabled again once it is cleared.
    EXPECT_FALSE(category.BOK->isEnabled());
    category.EName->setText("Games");
    EXPECT_TRUE(category.BOK->isEnabled());
    category.EName->clear();
    EXPECT_FALSE(category.BOK->isEnabled());
    TcbBarNameEd toolbar(false, TcbBarNameEd::Rename);
    EXPECT_EQ(toolbar.windowTitle(), "Rename Toolbar");
    EXPECT_EQ(toolbar.LName->text(), "&Toolbar name:");
    EXPECT_EQ(toolbar.BCancel->text(), "Cancel");
}

// Gives each test a customizing setup with recorded messages, a scripted name editor and a docked
// Tools bar; tests open the dialog themselves with Open.
class CustomizingFormTest : public WindowsTest {
public:
    CustomizingFormTest() {
        // Starting with No means any confirmation a test does not expect leaves the model
        // unchanged.
        messages.answer = false;
        SetCustomizingMessages(&messages);
        // Fills any name editor with `typed` and reports it accepted only when its OK button is
        // enabled, so an empty `typed` behaves like a cancelled editor; other editor types are
        // always accepted unless a test installs its own hook.
        SetEditorShowHook([this](QDialog& editor) {
            auto* named = dynamic_cast<TcbBarNameEd*>(&editor);
            if (named) named->EName->setText(QString::fromStdString(typed));
            return named == nullptr || named->BOK->isEnabled();
        });
        // Every test starts with this bar, docked at the top; later tests rely on its three links
        // being Tools0, Tools1 and Tools2 in category 0.
        tools = &ShowBar("Tools", dsTop, 3);
    }
    // Teardown first ends any live drag, then closes the form and flushes deferred deletes. The
    // hooks are cleared last because the editor hook captures `this`, and nothing shown during the
    // steps before may reach it after the fixture is gone.
    ~CustomizingFormTest() override {
        TcbBarCustomizingDrag::Instance().Cancel();
        CloseCustomizingForm();
        FlushDeletes();
        SetEditorShowHook(nullptr);
        SetCustomizingMessages(nullptr);
    }
    // Dereferences the result, so it may only be used while the manager may customize and no other
    // manager's dialog is open, since ShowCustomizingForm returns nullptr otherwise.
    TcbBarCustomizingForm& Open() { return *ShowCustomizingForm(*manager); }

    RecordedMessages messages;
    std::string typed;
    TcbBar* tools = nullptr;
};

// The form is process-wide: a second manager asking for it gets the same window and does not enter
// customizing, and closing clears both the manager's state and the global.
TEST_F(CustomizingFormTest, OneWindowPerProcessShownWithoutBlocking) {
    TcbBarCustomizingForm& form = Open();
    EXPECT_TRUE(form.isVisible());
    EXPECT_EQ(form.windowTitle(), "Customize");
    EXPECT_TRUE(manager->IsCustomizing());
    QWidget otherForm;
    TcbBarManager other(&otherForm);
    EXPECT_EQ(ShowCustomizingForm(other), &form);
    EXPECT_FALSE(other.IsCustomizing());
    CloseCustomizingForm();
    EXPECT_FALSE(manager->IsCustomizing());
    EXPECT_EQ(CustomizingForm(), nullptr);
}

TEST_F(CustomizingFormTest, DeletingAToolbarAndACategoryAsksFirst) {
    TcbBarCustomizingForm& form = Open();
    form.LBars->setCurrentRow(tools->Index());
    // The answer is still No here, so the prompt is recorded and the count check below proves that
    // No keeps the bar.
    form.BBarDeleteClick();
    EXPECT_EQ(messages.shown.back(), "Are you sure you want to delete the 'Tools' toolbar?");
    ASSERT_EQ(manager->Bars().Count(), 1) << "Cancel keeps the toolbar";
    // With Yes the same click removes Tools, the only bar.
    messages.answer = true;
    form.BBarDeleteClick();
    EXPECT_EQ(manager->Bars().Count(), 0);

    messages.shown.clear();
    form.LCategories->setCurrentRow(0);
    // A lone category gets no prompt at all, so the recorded list stays empty.
    form.CategoriesDeleteClick();
    EXPECT_TRUE(messages.shown.empty()) << "the only category is not offered for deletion";
    manager->Categories().Add("Extra");
    // The category was added behind the dialog's back; Refresh rebuilds the list so that row 1
    // exists.
    form.Refresh();
    form.LCategories->setCurrentRow(1);
    form.CategoriesDeleteClick();
    EXPECT_EQ(messages.shown.back(), "Are you sure you want to delete the 'Extra' category?");
    // The answer is still Yes from the toolbar step, so Extra goes and one category remains.
    EXPECT_EQ(manager->Categories().Count(), 1);
}

TEST_F(CustomizingFormTest, NewToolbarFloatsBesideTheWindowWithTheTypedName) {
    TcbBarCustomizingForm& form = Open();
    // An empty name leaves OK disabled, so the fixture hook reports the editor cancelled and no
    // bar is made.
    typed = "";
    form.BBarNewClick();
    EXPECT_EQ(manager->Bars().Count(), 1) << "no name, no toolbar";
    typed = "Mine";
    form.BBarNewClick();
    ASSERT_EQ(manager->Bars().Count(), 2);
    const TcbBar& bar = *manager->Bars().Items(1);
    EXPECT_EQ(bar.Caption(), "Mine");
    EXPECT_TRUE(bar.Visible());
    EXPECT_EQ(bar.DockingStyle(), dsNone);
    // The new bar floats with its left edge at or beyond the right edge of the form's frame, so
    // the dialog does not cover it.
    EXPECT_GE(bar.FloatLeft(), form.x() + form.frameGeometry().width());
    EXPECT_EQ(form.LBars->count(), 2);
    // The new toolbar is listed and ticked at once, matching its visible state.
    EXPECT_EQ(form.LBars->item(1)->checkState(), Qt::Checked);
}

// The dialog, not the form, is the active window meanwhile: the bar shows all the same.
TEST_F(CustomizingFormTest, ReTickingAFloatingBarInTheListShowsItAtOnce) {
    TcbBar& floating = ShowFloating("Floating", 2, 300, 300, 2 * 23);
    TcbBarCustomizingForm& dialog = Open();
    // Makes the dialog the active window, the situation that the test's opening comment describes.
    QApplication::setActiveWindow(&dialog);
    // The list is filled again after each change.
    for (const Qt::CheckState state : {Qt::Unchecked, Qt::Checked}) dialog.LBars->item(floating.Index())->setCheckState(state);
    ASSERT_TRUE(floating.Visible());
    EXPECT_TRUE(WindowOf(floating).isVisible());
    // Hands activation back to the fixture's form so the state does not carry into teardown.
    QApplication::setActiveWindow(form.get());
}

TEST_F(CustomizingFormTest, NewCommandNameIsTheClassNameWithTheSmallestFreeNumber) {
    // The proposal drops the leading T of the class name and appends the smallest free number,
    // starting at 1.
    EXPECT_EQ(ProposeCommandName(*manager, "TcbBarButton"), "cbBarButton1");
    // Taken names are compared without case, so CBBARBUTTON1 blocks 1; with 3 also taken, the
    // smallest free number is 2.
    NewItem("CBBARBUTTON1");
    NewItem("cbBarButton3");
    EXPECT_EQ(ProposeCommandName(*manager, "TcbBarButton"), "cbBarButton2");
    // Object names of the form's children count as taken too: a child called cbBarCombo1 moves the
    // combo proposal to 2.
    auto* child = new QObject(form.get());
    child->setObjectName("cbBarCombo1");
    EXPECT_EQ(ProposeCommandName(*manager, "TcbBarCombo"), "cbBarCombo2");

    TcbBarCustomizingForm& dialog = Open();
    const int before = manager->ItemCount();
    // Replaces the fixture's hook for this test only. The add editor opens with the button
    // proposal; picking the second class in its combo box re-proposes a name for that class.
    SetEditorShowHook([](QDialog& editor) {
        auto& add = dynamic_cast<TcbBarItemAddEditor&>(editor);
        EXPECT_EQ(add.EName->text(), "cbBarButton2");
        add.ComboBox1->setCurrentIndex(1);
        EXPECT_EQ(add.EName->text(), "cbBarEdit1");
        add.ECaption->setText("Find");
        return true;
    });
    dialog.CommandsAddClick();
    ASSERT_EQ(manager->ItemCount(), before + 1);
    const TcbBarItem* made = manager->ItemByName("cbBarEdit1");
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->Caption(), "Find");
    // The command just added becomes the dialog's selected command.
    EXPECT_EQ(dialog.SelectedCommand(), made);
}

TEST_F(CustomizingFormTest, CommandsDeleteKeepsThePositionOrTakesTheNewLast) {
    TcbBarCustomizingForm& form = Open();
    form.LCategories->setCurrentRow(0);
    // Row 1 of category 0 is Tools1, the middle command.
    form.LCommands->setCurrentRow(1);
    form.CommandsDeleteClick();
    EXPECT_EQ(manager->ItemByName("Tools1"), nullptr);
    // After deleting the middle command, the selection stays at the same row, which now holds
    // Tools2.
    EXPECT_EQ(form.SelectedCommand(), manager->ItemByName("Tools2"));
    form.CommandsDeleteClick();
    // Deleting the last row selects the new last command, Tools0. Both deletions also removed
    // their links from the bar, leaving one.
    EXPECT_EQ(form.SelectedCommand(), manager->ItemByName("Tools0"));
    EXPECT_EQ(tools->ItemLinks().Count(), 1);
}

TEST_F(CustomizingFormTest, CommandsMoveWithinTheirCategory) {
    // Adds a fourth command to category 0, so moving down stays within the category.
    NewItem("Other", 0);
    TcbBarCustomizingForm& form = Open();
    form.LCommands->setCurrentRow(0);
    form.CommandsMoveDownClick();
    EXPECT_EQ(form.Commands()[1], manager->ItemByName("Tools0"));
    // The current row follows the moved command, so the move up that comes next acts on Tools0
    // again.
    EXPECT_EQ(form.LCommands->currentRow(), 1);
    form.CommandsMoveUpClick();
    EXPECT_EQ(form.Commands()[0], manager->ItemByName("Tools0"));
}

TEST_F(CustomizingFormTest, OptionBoxesSetTheManagersSwitches) {
    TcbBarCustomizingForm& form = Open();
    // The controls write straight through to the manager; no OK or Apply step is needed before the
    // checks.
    form.CBLargeIcons->setChecked(true);
    form.CBShowHint->setChecked(false);
    form.CBAnimations->setCurrentIndex(maSlide);
    EXPECT_TRUE(manager->LargeIcons());
    EXPECT_FALSE(manager->ShowHint());
    EXPECT_EQ(manager->MenuAnimations(), maSlide);
}

// The usage goes back to what the form's definition gives each link: a count that would show
// every command in a personalized menu is no reset.
TEST_F(CustomizingFormTest, ResetMyUsageDataAsksYesOrNoAndBringsBackTheDefinitionsUsage) {
    auto described = std::make_shared<TcbBarManagerDescription>();
    // A designed manager with three items in category 0. The Two link is marked as not most
    // recently used, which decides what the reset gives back to it.
    described->items = {{.name = "One", .category = 0}, {.name = "Two", .category = 0}, {.name = "Three", .category = 0}};
    described->bars = {{.name = "Menu", .caption = "Menu",
                        .links = {{.item = "One"}, {.item = "Two", .mostRecentlyUsed = false}, {.item = "Three"}}}};
    QWidget designedForm;
    TcbBarManager& designed = BuildBarManager(&designedForm, described);
    TcbBarItemLinks& links = designed.Bars().Items(0)->ItemLinks();
    // Used since, and read back from a layout store as well.
    links.Items(0)->SetUseCount(40);
    links.Items(1)->SetUseCount(35);
    links.Items(1)->SetSavedRecent(0, 35);
    links.Items(2)->SetUseCount(1);
    TcbBarCustomizingForm& dialog = *ShowCustomizingForm(designed);
    const auto counts = [&] {
        return std::vector<int>{links.Items(0)->UseCount(), links.Items(1)->UseCount(), links.Items(2)->UseCount()};
    };
    messages.answer = false;
    // With No the reset must leave the counts untouched; the prompt text comes from the string
    // table and its caption is the application title.
    dialog.ResetUsageDataClick();
    ASSERT_EQ(messages.asked, std::vector<std::string>{std::string(platform::BarString(39002))});
    EXPECT_EQ(messages.captions.back(), ApplicationTitle());
    EXPECT_EQ(counts(), (std::vector<int>{40, 35, 1})) << "No keeps the usage";
    messages.answer = true;
    dialog.ResetUsageDataClick();
    const int fresh = designed.RecentItemsThreshold();
    // Yes restores the designed usage: the threshold count for the links designed as recently used
    // and zero for the other.
    EXPECT_EQ(counts(), (std::vector<int>{fresh, 0, fresh}));
    // Reset also reorders the recent indexes, putting Two after the other two links.
    EXPECT_EQ(links.Items(1)->RecentIndex(), 2) << "the rarely used link goes last";
    CloseCustomizingForm();
}

TEST_F(CustomizingFormTest, SubMenuEditorTakesDropsAndRefusesTheSubItemItself) {
    auto& file = NewItem<TcbBarSubItem>("mnuFile");
    Link(file.ItemLinks(), *manager->ItemByName("Tools0"));
    auto& edit = NewItem<TcbBarSubItem>("mnuEdit");
    TcbBarCustomizingForm& form = Open();
    form.LCategories->setCurrentRow(0);
    const auto commands = form.Commands();
    // Converts the position of mnuFile in the category's command list into a row index, since the
    // list order is not fixed by the test.
    form.LCommands->setCurrentRow(static_cast<int>(std::find(commands.begin(), commands.end(), &file) - commands.begin()));
    // Opening the sub-menu editor also switches the dialog to page 1, which the next checks
    // verify.
    form.CommandsSubMenuEditorClick();
    TcbBarSubMenuEditor* editor = SubMenuEditor();
    ASSERT_NE(editor, nullptr);
    EXPECT_EQ(form.PageControl->currentIndex(), 1);
    EXPECT_EQ(editor->SubItem(), &file);

    auto& drag = TcbBarCustomizingDrag::Instance();
    // Starts a design drag of the item from far outside, then moves over the lower left of the
    // sub-menu's last link in the editor, requires the editor as the target and drops there.
    const auto dropAtEnd = [&](TcbBarItem& item) {
        WhileDragging([&] { DesignDragLoop(*manager, item, nullptr, {900, 900}); },
                      [&] {
                          const platform::Rect last = file.ItemLinks().Items(file.ItemLinks().Count() - 1)->ItemRect();
                          drag.MouseMoved(editor->ClientToScreenPoint({last.left + 4, last.bottom - 2}));
                          EXPECT_EQ(drag.Target(), editor) << item.Name();
                          drag.Drop();
                      });
    };
    dropAtEnd(*manager->ItemByName("Tools1"));
    ASSERT_EQ(file.ItemLinks().Count(), 2);
    EXPECT_EQ(file.ItemLinks().Items(1)->Item()->Name(), "Tools1");
    // Dropping the sub-item into its own editor is refused with a message, and the link count
    // stays at 2.
    dropAtEnd(file);
    ASSERT_FALSE(messages.shown.empty()) << file.ItemLinks().Count();
    EXPECT_EQ(messages.shown.back(), "You cannot create recursive subitems");
    EXPECT_EQ(file.ItemLinks().Count(), 2);

    // A second request reuses the one editor and points it at the new sub-item.
    ShowSubMenuEditor(edit);
    EXPECT_EQ(SubMenuEditor(), editor) << "made once and reused";
    EXPECT_EQ(editor->SubItem(), &edit);
    CloseCustomizingForm();
    // Closing the customizing form also disposes of the editor, so the global is cleared.
    EXPECT_EQ(SubMenuEditor(), nullptr);
}

// The whole session: a new toolbar, three commands dragged onto it, a group, and the
// layout store bringing the same bars back into a new manager.
TEST_F(CustomizingFormTest, ScriptedSessionComesBackThroughTheLayoutStore) {
    TcbBarCustomizingForm& dialog = Open();
    typed = "Mine";
    // `typed` fills the name editor, so the new floating bar is called Mine and becomes the second
    // bar.
    dialog.BBarNewClick();
    TcbBar& mine = *manager->Bars().Items(1);
    auto* window = dynamic_cast<TcbBarControl*>(mine.ItemLinks().Window());
    ASSERT_NE(window, nullptr);
    // Wide enough for the three buttons in one line, as the user would size it.
    mine.SetFloatClientWidth(120);
    auto& drag = TcbBarCustomizingDrag::Instance();
    for (const char* name : {"Tools0", "Tools1", "Tools2"}) {
        // The bar lays itself out again once the input is handled.
        window->Rebuild();
        WhileDragging([&] { DesignDragLoop(*manager, *manager->ItemByName(name), nullptr, {900, 900}); },
                      [&] {
                          // After the last link; on the empty bar, into its middle.
                          const int count = mine.ItemLinks().Count();
                          const platform::Rect r =
                              count ? mine.ItemLinks().Items(count - 1)->ItemRect() : window->ClientRect();
                          // Aims 2 pixels inside the right edge at mid-height. For an empty bar
                          // the client rectangle is used, so the first drop lands inside the bar.
                          drag.MouseMoved(window->ClientToScreenPoint({r.right - 2, (r.top + r.bottom) / 2}));
                          EXPECT_EQ(drag.Target(), window) << name;
                          drag.Drop();
                      });
    }
    ASSERT_EQ(mine.ItemLinks().Count(), 3);
    window->Rebuild();
    // The group: the second link dragged 5 pixels to the right.
    const platform::Rect second = mine.ItemLinks().Items(1)->ItemRect();
    const platform::Point centre{(second.left + second.right) / 2, (second.top + second.bottom) / 2};
    // A press on the centre of the second link followed by a 5-pixel move starts a drag of that
    // link within the same bar; dropping it there sets its group flag rather than moving it.
    window->LButtonDown(centre);
    WhileDragging([&] { window->MouseMove({centre.x + 5, centre.y}); },
                  [&] {
                      drag.MouseMoved(window->ClientToScreenPoint({centre.x + 5, centre.y}));
                      drag.Drop();
                  });
    EXPECT_TRUE(mine.ItemLinks().Items(1)->BeginGroup());
    CloseCustomizingForm();

    QTemporaryDir folder;
    const std::string ini = (folder.path() + "/layout.ini").toStdString();
    // The customizing form is closed before saving, so the store is written outside customizing.
    ASSERT_TRUE(SaveToIniFile(*manager, ini));
    QWidget secondForm;
    TcbBarManager fresh(&secondForm);
    // The new manager gets the same three commands in category 0 before loading, so that the
    // loaded links have items to refer to; the name checks below depend on that.
    for (const char* name : {"Tools0", "Tools1", "Tools2"}) fresh.CreateItem<TcbBarButton>(name).SetCategory(0);
    LoadFromIniFile(fresh, ini);
    const TcbBar* back = nullptr;
    // The bar is found by its caption, because its index in the new manager is not fixed by the
    // test.
    for (int i = 0; i < fresh.Bars().Count(); ++i)
        if (fresh.Bars().Items(i)->Caption() == "Mine") back = fresh.Bars().Items(i);
    ASSERT_NE(back, nullptr);
    ASSERT_EQ(back->ItemLinks().Count(), 3);
    EXPECT_EQ(back->ItemLinks().Items(0)->Item()->Name(), "Tools0");
    EXPECT_EQ(back->ItemLinks().Items(2)->Item()->Name(), "Tools2");
    // OwnBeginGroup shows that the group flag was stored on the link itself and read back.
    EXPECT_TRUE(back->ItemLinks().Items(1)->OwnBeginGroup());
    EXPECT_EQ(back->DockingStyle(), dsNone);
}

TEST_F(CustomizingFormTest, ActivationByTheUserRefreshesTheCurrentPageButNotDuringADrag) {
    TcbBarCustomizingForm& form = Open();
    form.PageControl->setCurrentIndex(0);
    const auto activate = [&] {
        QEvent event(QEvent::WindowActivate);
        QCoreApplication::sendEvent(&form, &event);
    };
    // A stale caption reveals whether activation rebuilt the bars list.
    form.LBars->item(0)->setText("stale");
    WhileDragging([&] { DesignDragLoop(*manager, *manager->ItemByName("Tools0"), nullptr, {900, 900}); },
                  [&] {
                      activate();
                      EXPECT_EQ(form.LBars->item(0)->text(), "stale") << "a drag of ours activates it";
                      // The drag is cancelled inside the callback so that the next activation
                      // happens with no drag running.
                      TcbBarCustomizingDrag::Instance().Cancel();
                  });
    activate();
    // Outside a drag, activation refreshes the current page and restores the bar's caption.
    EXPECT_EQ(form.LBars->item(0)->text(), "Tools");

    form.PageControl->setCurrentIndex(1);
    // On the commands page, activation refills the three commands of the selected category.
    form.LCommands->clear();
    activate();
    EXPECT_EQ(form.LCommands->count(), 3);
}

TEST_F(CustomizingFormTest, CommandDraggedFromTheListWithTheMouseLandsOnTheBar) {
    TcbBarCustomizingForm& form = Open();
    // Clear of the bar, which it would cover.
    form.move(900, 500);
    form.PageControl->setCurrentIndex(1);
    form.LCategories->setCurrentRow(0);
    QWidget& list = *form.LCommands->viewport();
    // Presses at the centre of the third command, Tools2.
    const QPoint press = form.LCommands->visualItemRect(form.LCommands->item(2)).center();
    const auto mouse = [&](QEvent::Type type, QPoint at, Qt::MouseButtons buttons) {
        QMouseEvent event(type, at, list.mapToGlobal(at), Qt::LeftButton, buttons, Qt::NoModifier);
        QCoreApplication::sendEvent(&list, &event);
    };
    mouse(QEvent::MouseButtonPress, press, Qt::LeftButton);
    // A 1-pixel move stays within the drag distance, so no drag starts yet.
    mouse(QEvent::MouseMove, press + QPoint(1, 1), Qt::LeftButton);
    auto& drag = TcbBarCustomizingDrag::Instance();
    EXPECT_FALSE(drag.IsDragging()) << "still within the drag distance";
    bool dragged = false;
    // A 20-pixel move exceeds the drag distance and starts the drag; the callback runs while it is
    // live.
    WhileDragging([&] { mouse(QEvent::MouseMove, press + QPoint(20, 0), Qt::LeftButton); },
                  [&] {
                      // The framework's hooks carry the mouse, as the input filter delivers it.
                      dragged = true;
                      auto& hooks = platform::InputHooks::Instance();
                      const platform::Rect first = tools->ItemLinks().Items(0)->ItemRect();
                      const platform::Point over =
                          WindowOf(*tools).ClientToScreenPoint({first.left + 2, (first.top + first.bottom) / 2});
                      // The move goes through the input hooks and is reported as handled; it lands
                      // 2 pixels inside the first link, so the target is the Tools bar and the
                      // cursor is the drag cursor.
                      EXPECT_TRUE(hooks.DispatchMouse({platform::WM_MOUSEMOVE, over}));
                      EXPECT_EQ(drag.Target(), &WindowOf(*tools));
                      EXPECT_EQ(drag.Cursor(), kDragCursor);
                      // Releasing the button over the bar drops the command there and ends the
                      // drag.
                      hooks.DispatchMouse({platform::WM_LBUTTONUP, over});
                  });
    ASSERT_TRUE(dragged);
    EXPECT_FALSE(drag.IsDragging());
    ASSERT_EQ(tools->ItemLinks().Count(), 4);
    // The point lay on the left part of the first link, so Tools2 is inserted at index 0 and the
    // bar holds four links.
    EXPECT_EQ(tools->ItemLinks().Items(0)->Item(), manager->ItemByName("Tools2"));
}

// One link is selected among all the bars while customizing, and the dialog shows its command.
TEST_F(CustomizingFormTest, ASelectionOnAnotherBarTakesItFromTheFirstAndTheDialogShowsItsCommand) {
    manager->Categories().Add("Second");
    TcbBar& other = ShowBar("Other", dsTop, 2, 1);
    // The Other bar's two buttons are moved into the new category 1.
    for (int i = 0; i < 2; ++i) ButtonOf(other, i).SetCategory(1);
    TcbBarCustomizingForm& dialog = Open();
    dialog.LCategories->setCurrentRow(0);
    // A full press and release on a link's centre selects it while customizing; the helper returns
    // that link's control.
    const auto press = [&](TcbBar& bar, int index) {
        WindowOf(bar).LButtonDown(CentreOf(bar, index));
        WindowOf(bar).LButtonUp(CentreOf(bar, index));
        return bar.ItemLinks().Items(index)->Control();
    };
    // The selected link wears a frame in the button-text colour.
    const auto framed = [](TcbBar& bar, int index) {
        TcbBarControl& window = WindowOf(bar);
        const platform::Rect r = bar.ItemLinks().Items(index)->ItemRect();
        const platform::Point corner = window.ClientToScreenPoint({r.left, r.top});
        const QPoint at = window.mapFromGlobal(QPoint(corner.x, corner.y));
        // Tests the top-left pixel of the link's rectangle for black, the frame colour that the
        // comment above names.
        return QColor(window.Surface().pixel(at)).rgb() == qRgb(0, 0, 0);
    };
    EXPECT_FALSE(framed(*tools, 1));
    TcbBarItemControl* first = press(*tools, 1);
    EXPECT_TRUE(framed(*tools, 1));
    EXPECT_EQ(WindowOf(*tools).SelectedControl(), first);
    EXPECT_EQ(manager->SelectedItemControl(), first);
    EXPECT_EQ(dialog.SelectedCommand(), &ButtonOf(*tools, 1));

    // Selecting on another bar clears the first bar's selection and its frame.
    TcbBarItemControl* second = press(other, 1);
    EXPECT_EQ(WindowOf(*tools).SelectedControl(), nullptr) << "two links selected at once";
    EXPECT_FALSE(framed(*tools, 1));
    EXPECT_TRUE(framed(other, 1));
    EXPECT_EQ(WindowOf(other).SelectedControl(), second);
    EXPECT_EQ(manager->SelectedItemControl(), second);
    // The dialog switches to the category of the newly selected command, here 1.
    EXPECT_EQ(dialog.SelectedCategory(), 1);
    EXPECT_EQ(dialog.SelectedCommand(), &ButtonOf(other, 1));

    // Within one bar the selection simply moves.
    TcbBarItemControl* third = press(other, 0);
    EXPECT_EQ(WindowOf(other).SelectedControl(), third);
    EXPECT_EQ(manager->SelectedItemControl(), third);
    EXPECT_EQ(dialog.SelectedCommand(), &ButtonOf(other, 0));
}

// A hidden category leaves the dialog's list (the designer still sees it); the rows stand for
// the categories they show, in the commands they list and the command a bar shows.
TEST_F(CustomizingFormTest, TheCategoryListShowsTheVisibleCategoriesOnlyAndEveryOneToTheDesigner) {
    manager->Categories().Add("Hidden");
    manager->Categories().Add("Options");
    // Category 1 is Hidden and is made invisible; category 2 is Options, which receives Tools2.
    manager->SetCategoryVisible(1, false);
    ButtonOf(*tools, 2).SetCategory(2);
    TcbBarCustomizingForm& dialog = Open();
    const auto listed = [&] {
        std::vector<std::string> names;
        for (int row = 0; row < dialog.LCategories->count(); ++row)
            names.push_back(dialog.LCategories->item(row)->text().toStdString());
        return names;
    };
    const std::string first = manager->Categories().Name(0);
    EXPECT_EQ(listed(), (std::vector<std::string>{first, "Options"}));
    dialog.LCategories->setCurrentRow(1);
    // List rows are not category indexes: with Hidden left out, row 1 stands for category 2.
    EXPECT_EQ(dialog.SelectedCategory(), 2);
    EXPECT_EQ(dialog.Commands(), std::vector<TcbBarItem*>{&ButtonOf(*tools, 2)});

    // The command selected on a bar is shown under its own category's row.
    dialog.LCategories->setCurrentRow(0);
    // Selecting Tools2 on the bar moves the category list to row 1, the row of its category.
    WindowOf(*tools).LButtonDown(CentreOf(*tools, 2));
    WindowOf(*tools).LButtonUp(CentreOf(*tools, 2));
    EXPECT_EQ(dialog.LCategories->currentRow(), 1);
    EXPECT_EQ(dialog.SelectedCommand(), &ButtonOf(*tools, 2));

    manager->SetCategoryVisible(1, true);
    // Making Hidden visible again updates the list without a Refresh.
    EXPECT_EQ(listed(), (std::vector<std::string>{first, "Hidden", "Options"}));
    dialog.LCategories->setCurrentRow(0);
    // The button switches off the visibility of the category in the selected row, so the first
    // category disappears from the list.
    dialog.CategoriesVisibleClick();
    EXPECT_FALSE(manager->CategoryVisible(0));
    EXPECT_EQ(listed(), (std::vector<std::string>{"Hidden", "Options"}));

    manager->SetDesigning(true);
    // While designing, VisibleCategory maps even the hidden category 0 to itself, and gives -1 for
    // an index past the last category.
    EXPECT_EQ(manager->VisibleCategory(0), 0);
    EXPECT_EQ(manager->VisibleCategory(3), -1);
    // Refresh is needed for the designer's view to list every category again.
    dialog.Refresh();
    EXPECT_EQ(listed(), (std::vector<std::string>{first, "Hidden", "Options"}));
    // Designing is switched off again so the fixture tears down in the normal customizing state.
    manager->SetDesigning(false);
}

TEST_F(CustomizingFormTest, TheHelpButtonWearsTheManagersGlyphAndOpensTheHelpTopicUnlessTheEventIsSet) {
    std::vector<int> shown;
    // Records the help contexts passed to the viewer instead of showing anything.
    SetHelpViewer([&](int context) { shown.push_back(context); });
    TcbBarCustomizingForm& dialog = Open();
    // The help button is hidden until the manager asks for it.
    EXPECT_FALSE(dialog.BHelp->isVisibleTo(&dialog));
    manager->SetShowHelpButton(true);
    EXPECT_TRUE(dialog.BHelp->isVisibleTo(&dialog));
    EXPECT_TRUE(dialog.BHelp->icon().isNull());
    // Setting a glyph gives the button an icon and removes its text.
    manager->SetHelpButtonGlyph(SquareGlyph({4, 4, 12, 12}, 0x0000FF));
    ASSERT_FALSE(dialog.BHelp->icon().isNull());
    EXPECT_TRUE(dialog.BHelp->text().isEmpty());
    const QImage glyph = dialog.BHelp->icon().pixmap(16, 16).toImage();
    EXPECT_EQ(qAlpha(glyph.pixel(0, 15)), 0) << "the bottom-left colour is transparent";
    EXPECT_EQ(glyph.pixel(8, 8), qRgb(0xFF, 0, 0));

    manager->SetHelpContext(4321);
    // Without a handler, a click passes the manager's help context to the viewer.
    dialog.BHelp->click();
    EXPECT_EQ(shown, std::vector<int>{4321});
    int clicks = 0;
    // Once a click handler is set, a click calls only the handler, so the viewer's record stays at
    // one entry.
    manager->OnHelpButtonClick = [&](TcbBarManager&) { ++clicks; };
    dialog.BHelp->click();
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(shown.size(), 1u);
    // The viewer is reset so the lambda, which captures locals of this test, is not reached
    // afterwards.
    SetHelpViewer(nullptr);
}

// Switching customizing on and off with a menu open, a link selected and a pop-up menu with a
// hidden entry.
class CustomizingSwitchTest : public MenusTest {
public:
    // Builds a File sub-menu linked to the menu bar and a Tools bar docked at the bottom, and
    // counts the manager's show and hide events.
    CustomizingSwitchTest() : file(NewSubItem("mnuFile", "&File", 2)), tools(ShowBar("Tools", dsBottom, 2)) {
        Link(MenuBar().ItemLinks(), file);
        ShowMenuBar();
        manager->OnShowCustomizingForm = [this](TcbBarManager&) { ++shows; };
        manager->OnHideCustomizingForm = [this](TcbBarManager&) { ++hides; };
    }
    // Closes any form left open by a test before the members it refers to go away.
    ~CustomizingSwitchTest() override { CloseCustomizingForm(); }

    TcbBarSubItem& file;
    TcbBar& tools;
    int shows = 0;
    int hides = 0;
};

TEST_F(CustomizingSwitchTest, OpeningClosesMenusDropsSelectionsShowsHiddenEntriesAndFiresOnce) {
    auto* popup = new TcbBarPopupMenu(form.get());
    // The hidden entry lets the test see customizing reveal hidden links and hide them again.
    Link(popup->ItemLinks(), NewItem("popHidden")).SetVisible(false);
    // Hovering selects a link on Tools, and clicking the menu bar opens File, so both are live
    // when customizing starts.
    WindowOf(tools).MouseMove(CentreOf(tools, 1));
    ASSERT_NE(WindowOf(tools).SelectedControl(), nullptr);
    ClickAt(WindowOf(MenuBar()), CentreOf(MenuBar(), 0));
    ASSERT_NE(MenuOf(file), nullptr);

    // Opening customizing closes the open menu, clears the active bar control and every selection,
    // and fires the show event once.
    ASSERT_NE(ShowCustomizingForm(*manager), nullptr);
    EXPECT_EQ(shows, 1);
    EXPECT_EQ(MenuOf(file), nullptr);
    EXPECT_EQ(TCustomcbBarControl::ActiveBarControl(), nullptr);
    EXPECT_EQ(WindowOf(tools).SelectedControl(), nullptr);
    EXPECT_EQ(WindowOf(MenuBar()).SelectedControl(), nullptr);
    EXPECT_EQ(manager->SelectedItemControl(), nullptr);
    EXPECT_EQ(popup->ItemLinks().VisibleLinks().size(), 1u) << "customizing shows every entry";

    // A menu opened while customizing closes as customizing ends.
    WindowOf(MenuBar()).LButtonDown(CentreOf(MenuBar(), 0));
    WindowOf(MenuBar()).LButtonUp(CentreOf(MenuBar(), 0));
    ASSERT_NE(MenuOf(file), nullptr);
    CloseCustomizingForm();
    EXPECT_EQ(MenuOf(file), nullptr);
    EXPECT_EQ(WindowOf(MenuBar()).SelectedControl(), nullptr);
    // Ending customizing hides the hidden entry again and fires the hide event once; the show
    // count stays at one.
    EXPECT_EQ(popup->ItemLinks().VisibleLinks().size(), 0u);
    EXPECT_EQ(shows, 1);
    EXPECT_EQ(hides, 1);
}

TEST_F(CustomizingSwitchTest, OnlyAManagerThatMayCustomizeOpensAndNeverWhileAnotherCustomizes) {
    // A manager that may not customize gets no form and fires no show event.
    manager->SetCanCustomize(false);
    EXPECT_EQ(ShowCustomizingForm(*manager), nullptr);
    EXPECT_FALSE(manager->IsCustomizing());
    EXPECT_EQ(shows, 0);
    manager->SetCanCustomize(true);

    QWidget otherForm;
    TcbBarManager other(&otherForm);
    int otherShows = 0;
    other.OnShowCustomizingForm = [&](TcbBarManager&) { ++otherShows; };
    TcbBarCustomizingForm* dialog = ShowCustomizingForm(other);
    ASSERT_NE(dialog, nullptr);
    // While another manager's dialog is open, switching this manager on is ignored and fires
    // nothing.
    manager->SetCustomizing(true);
    EXPECT_FALSE(manager->IsCustomizing()) << "one customizing dialog at a time";
    EXPECT_EQ(shows, 0);
    EXPECT_EQ(otherShows, 1);
    CloseCustomizingForm();
    // Once that dialog is closed the same call succeeds; customizing is then switched off so the
    // destructor starts from a clean state.
    manager->SetCustomizing(true);
    EXPECT_TRUE(manager->IsCustomizing());
    manager->SetCustomizing(false);
}

}  // namespace
}  // namespace bars::testing

namespace bars::testing {
namespace {

TEST(GalleryCustomizing, TheCustomizeCommandOpensTheWindowAndTheFieldsAreThere) {
    // The gallery is held in a unique_ptr so it can be destroyed before the deferred deletes are
    // flushed at the end.
    auto owned = std::make_unique<gallery::BarsGallery>();
    gallery::BarsGallery& gallery = *owned;
    gallery.Show();
    EXPECT_NE(gallery.Manager().ItemByName("edFind"), nullptr);
    auto* game = dynamic_cast<TcbBarCombo*>(gallery.Manager().ItemByName("cbGame"));
    ASSERT_NE(game, nullptr);
    EXPECT_EQ(game->Text(), "Klondike");
    // The gallery's Customize button opens the process-wide dialog and puts its manager into
    // customizing.
    gallery.Button("btnCustomize").Click();
    TcbBarCustomizingForm* dialog = CustomizingForm();
    ASSERT_NE(dialog, nullptr);
    EXPECT_TRUE(gallery.Manager().IsCustomizing());
    // Its toolbar buttons are commands of the dialog: a press on the floating bar, then on a
    // docked one, moves the one selection and the dialog follows.
    const auto press = [](TcbBar& bar, int index) {
        // Dereferences the cast result, assuming every gallery bar window is a
        // TCustomcbBarControl.
        auto& window = *dynamic_cast<TCustomcbBarControl*>(bar.ItemLinks().Window());
        const platform::Rect r = bar.ItemLinks().Items(index)->ItemRect();
        const platform::Point centre{(r.left + r.right) / 2, (r.top + r.bottom) / 2};
        window.LButtonDown(centre);
        window.LButtonUp(centre);
        return &window;
    };
    TCustomcbBarControl* floating = press(gallery.Floating(), 1);
    EXPECT_EQ(dialog->SelectedCommand(), gallery.Floating().ItemLinks().Items(1)->Item());
    // The press on the docked bar moves the single selection from the floating bar, and the dialog
    // shows the command under it, which is the gallery's save button.
    TCustomcbBarControl* standard = press(gallery.Standard(), 2);
    EXPECT_EQ(floating->SelectedControl(), nullptr);
    EXPECT_EQ(standard->SelectedControl(), gallery.Manager().SelectedItemControl());
    EXPECT_EQ(dialog->SelectedCommand(), &gallery.Button("btnSave"));
    CloseCustomizingForm();
    // The gallery is destroyed, its deferred deletes are flushed, and then the popup, menu and
    // toolbar windows it created are removed.
    owned.reset();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    RemovePopupWindows();
    RemoveMenuWindows();
    RemoveToolbarWindows();
}

}  // namespace
}  // namespace bars::testing
