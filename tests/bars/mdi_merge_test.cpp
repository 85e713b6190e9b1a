/*
 * Tests how an MDI child's main menu joins the menu bar of the parent form's manager and leaves it
 * again. The fixture gives the parent a File menu, puts a QMdiArea on the form and adds one
 * sub-window whose form has its own manager with a Window menu on its main bar. Some tests run a
 * merge pass by hand with MdiMergeStep after each change of the child's state; others rely on the
 * hooks reacting alone. Checks read the parent bar's captions, the child bar's visibility, where
 * keys go, the caption buttons and activation.
 */
#include "bars/hooks/mdi_merge.h"
#include "platform/qt/input_event_filter.h"
#include "tests/bars/menus_fixture.h"

#include "platform/qt/mouse_capture.h"

#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMouseEvent>

namespace bars::testing {
namespace {

// The form is an MDI parent with File on its menu bar; its one child has Window on its own.
class MdiMergeTest : public MenusTest {
public:
    // The parent's menu bar is shown before the MDI area is made, the area is set 40 pixels down
    // the form, and the child is made the active sub-window last, so each test starts from a
    // restored, active child.
    void SetUp() override {
        // The child's window events reach the framework's hooks through the application's filter.
        platform::InputEventFilter::Connect();
        // The third argument is the number of entries the sub item gets; File's one entry is not
        // looked at here.
        auto& file = NewSubItem("File", "&File", 1);
        Link(MenuBar().ItemLinks(), file);
        ShowMenuBar();
        area = new QMdiArea(form.get());
        area->setGeometry(0, 40, 400, 260);
        area->show();
        // The child form stays with the unique_ptr until addSubWindow takes it, so it is freed if
        // set-up ends before then.
        auto childForm = std::make_unique<QWidget>();
        // The child's manager is created on the child form; the fixture holds it and its main menu
        // bar only through raw pointers.
        child = new TcbBarManager(childForm.get());
        auto& window = child->CreateItem<TcbBarSubItem>("ChildWindow");
        window.SetCaption("&Window");
        childBar = &child->Bars().Add();
        childBar->SetCaption("Child Menu");
        // Marked as the main menu, this bar is what the child's MainMenuBar returns; the switching
        // test's handler takes its first entry from there.
        childBar->SetIsMainMenu(true);
        childBar->ItemLinks().Add().SetItem(&window);
        // release hands the form to the new sub-window, which Qt makes its parent; activation
        // comes after show so sub is the active child.
        sub = area->addSubWindow(childForm.release());
        sub->show();
        area->setActiveSubWindow(sub);
    }
    // Captions are read as stored, accelerator ampersands included, in the order of the parent's
    // main menu bar, so a merged Window after File reads {"&File", "&Window"}.
    std::vector<std::string> ParentMenus() const {
        std::vector<std::string> captions;
        const TcbBarItemLinks& links = manager->MainMenuBar()->ItemLinks();
        for (int i = 0; i < links.Count(); ++i) captions.push_back(links.Items(i)->Caption());
        return captions;
    }
    // The area is a child widget of the form and sub a sub-window of the area; the fixture deletes
    // neither.
    QMdiArea* area = nullptr;
    QMdiSubWindow* sub = nullptr;
    TcbBarManager* child = nullptr;
    TcbBar* childBar = nullptr;
};

// The child's bar is made visible first so the test can see it hidden while its menus are merged
// and shown again once unmerged; while the child is normal, a merge pass adds nothing.
TEST_F(MdiMergeTest, AMaximizedChildsMenusJoinTheParentsBarUntilItIsRestored) {
    childBar->SetVisible(true);
    MdiMergeStep(*manager);
    EXPECT_EQ(ParentMenus(), std::vector<std::string>{"&File"});
    sub->showMaximized();
    MdiMergeStep(*manager);
    EXPECT_EQ(ParentMenus(), (std::vector<std::string>{"&File", "&Window"}));
    EXPECT_FALSE(childBar->Visible());
    sub->showNormal();
    MdiMergeStep(*manager);
    EXPECT_EQ(ParentMenus(), std::vector<std::string>{"&File"});
    EXPECT_TRUE(childBar->Visible());
}

// With AlwaysMerge the child's menus stay on the parent's bar whether it is maximized or restored.
TEST_F(MdiMergeTest, WithAlwaysMergeTheActiveChildStaysMerged) {
    manager->SetAlwaysMerge(true);
    // The switch counts from the child's next activation on.
    QMdiSubWindow* other = area->addSubWindow(new QWidget);
    // Activating another child and then sub again gives the activation from which the switch
    // counts.
    other->show();
    area->setActiveSubWindow(other);
    area->setActiveSubWindow(sub);
    MdiMergeStep(*manager);
    EXPECT_EQ(ParentMenus(), (std::vector<std::string>{"&File", "&Window"}));
    sub->showMaximized();
    MdiMergeStep(*manager);
    sub->showNormal();
    MdiMergeStep(*manager);
    EXPECT_EQ(ParentMenus(), (std::vector<std::string>{"&File", "&Window"}));
}

// The handler runs once, for the merge only: it puts Window before File, and the unmerge still
// takes out the link it inserted, leaving File alone and the child's bar visible.
TEST_F(MdiMergeTest, AMergeHandlerDoesTheMergeAndTheUnmergeTakesItsLinksOut) {
    int calls = 0;
    // The handler is checked to get the form's manager as parent and the child's manager as the
    // merged one.
    manager->OnMenuMerge = [&](TcbBarManager& parent, TcbBarManager& merged) {
        EXPECT_EQ(&parent, manager);
        EXPECT_EQ(&merged, child);
        ++calls;
        // The handler's own way: the child's menu goes first.
        TcbBarItemLinks& links = parent.MainMenuBar()->ItemLinks();
        links.Insert(0).SetItem(merged.ItemByName("ChildWindow"));
    };
    sub->showMaximized();
    MdiMergeStep(*manager);
    EXPECT_EQ(ParentMenus(), (std::vector<std::string>{"&Window", "&File"}));
    sub->showNormal();
    MdiMergeStep(*manager);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(ParentMenus(), std::vector<std::string>{"&File"});
    EXPECT_TRUE(childBar->Visible());
}

// A second child with an Edit menu is added while sub is made active and maximized; the hooks
// merge Window without a merge pass, as the assertion below shows.
TEST_F(MdiMergeTest, SwitchingMaximizedChildrenTradesTheirMenusUnderOneLock) {
    auto secondForm = std::make_unique<QWidget>();
    auto* second = new TcbBarManager(secondForm.get());
    auto& edit = second->CreateItem<TcbBarSubItem>("SecondEdit");
    edit.SetCaption("&Edit");
    TcbBar& secondBar = second->Bars().Add();
    secondBar.SetIsMainMenu(true);
    secondBar.ItemLinks().Add().SetItem(&edit);
    QMdiSubWindow* other = area->addSubWindow(secondForm.release());
    other->show();
    area->setActiveSubWindow(sub);
    sub->showMaximized();
    ASSERT_EQ(ParentMenus(), (std::vector<std::string>{"&File", "&Window"}));
    // The handler records whether the parent's updates were locked at each call, then adds the
    // merged manager's first main-menu entry at the end.
    std::vector<bool> lockedWhileMerging;
    manager->OnMenuMerge = [&](TcbBarManager& parent, TcbBarManager& merged) {
        lockedWhileMerging.push_back(parent.IsUpdateLocked());
        parent.MainMenuBar()->ItemLinks().Add().SetItem(merged.MainMenuBar()->ItemLinks().Items(0)->Item());
    };
    // Activating the other child while sub is maximized: the assertion below checks the new child
    // came up maximized, so its Edit replaces sub's Window.
    area->setActiveSubWindow(other);
    MdiMergeStep(*manager);
    ASSERT_TRUE(other->isMaximized());
    EXPECT_EQ(ParentMenus(), (std::vector<std::string>{"&File", "&Edit"}));
    // One call, made under the lock, and no lock left after the pass.
    EXPECT_EQ(lockedWhileMerging, std::vector<bool>{true});
    EXPECT_FALSE(manager->IsUpdateLocked());
    // Laid out once the lock went.
    EXPECT_GT(manager->MainMenuBar()->ItemLinks().Items(1)->ItemRect().Width(), 0);
}

// No MdiMergeStep here: the hooks alone merge on maximize and unmerge on restore.
TEST_F(MdiMergeTest, TheHookMergesAsTheChildIsMaximizedAndRestored) {
    childBar->SetVisible(true);
    sub->showMaximized();
    EXPECT_EQ(ParentMenus(), (std::vector<std::string>{"&File", "&Window"}));
    EXPECT_FALSE(childBar->Visible());
    sub->showNormal();
    EXPECT_EQ(ParentMenus(), std::vector<std::string>{"&File"});
    EXPECT_TRUE(childBar->Visible());
}

TEST_F(MdiMergeTest, AMaximizedChildsKeysReachTheMenusOfTheParentsBar) {
    childBar->SetVisible(true);
    // The child's Window menu gets a Tile entry with F5 as its short cut, counted by tiles.
    auto& window = dynamic_cast<TcbBarSubItem&>(*child->ItemByName("ChildWindow"));
    auto& tile = child->CreateItem<TcbBarButton>("ChildTile");
    tile.SetCaption("&Tile");
    tile.SetShortCut(platform::VK_F5);
    int tiles = 0;
    tile.OnClick = [&](platform::Component*) { ++tiles; };
    window.ItemLinks().Add().SetItem(&tile);
    sub->showMaximized();
    ASSERT_EQ(ParentMenus(), (std::vector<std::string>{"&File", "&Window"}));
    auto* file = dynamic_cast<TcbBarSubItem*>(manager->ItemByName("File"));
    // Letter keys are taken as offsets from VK_A: 'W' - 'A' is 22, so w is VK_A + 22.
    const int w = platform::VK_A + ('W' - 'A'), f = platform::VK_A + ('F' - 'A');
    // The child's title, merged, and the frame's own answer their letters on the frame's bar.
    EXPECT_TRUE(Press(w, {platform::VK_MENU}));
    EXPECT_NE(MenuOf(window), nullptr);
    // The first Escape closes the open menu, the second leaves the bar's keyboard mode.
    Press(platform::VK_ESCAPE);
    Press(platform::VK_ESCAPE);
    EXPECT_TRUE(Press(f, {platform::VK_MENU}));
    EXPECT_NE(MenuOf(*file), nullptr);
    Press(platform::VK_ESCAPE);
    Press(platform::VK_ESCAPE);
    // Nothing may be left in menu mode before Alt alone is tried.
    ASSERT_EQ(TCustomcbBarControl::ActiveBarControl(), nullptr);
    // Alt alone enters the bar that shows the menus.
    KeyDown(platform::VK_MENU);
    EXPECT_TRUE(KeyUp(platform::VK_MENU));
    EXPECT_EQ(manager->KeyboardBar(), &WindowOf(*manager->MainMenuBar()));
    Press(platform::VK_ESCAPE);
    // F5 reaches the merged Tile entry and runs its OnClick once.
    EXPECT_TRUE(Press(platform::VK_F5));
    EXPECT_EQ(tiles, 1);
    // Restored, the child's keys go to its own bar again.
    sub->showNormal();
    EXPECT_TRUE(Press(w, {platform::VK_MENU}));
    EXPECT_NE(MenuOf(window), nullptr);
    EXPECT_EQ(TCustomcbBarControl::ActiveBarControl(), MenuOf(window));
}

// A press or release of the left button over caption button `index` of the parent's menu bar.
void CaptionMouse(TcbBarControl& bar, QEvent::Type type, int index) {
    const platform::Rect r = bar.CaptionButtonRect(index);
    const QPoint at((r.left + r.right) / 2 + bar.Insets().left, (r.top + r.bottom) / 2 + bar.Insets().top);
    QMouseEvent event(type, QPointF(at), QPointF(bar.mapToGlobal(at)), Qt::LeftButton,
                      type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(&bar, &event);
}

// Three enabled buttons appear only while the child is maximized, and go when it is restored or
// closed.
TEST_F(MdiMergeTest, AMaximizedChildsButtonsEndTheParentsMenuBarAndRunItsCommands) {
    using Kind = CaptionButtonKind;
    TcbBarControl& bar = WindowOf(*manager->MainMenuBar());
    EXPECT_TRUE(bar.CaptionButtons().empty());
    sub->showMaximized();
    EXPECT_EQ(bar.CaptionButtons(),
              (std::vector<CaptionButton>{{Kind::Minimize, true}, {Kind::Restore, true}, {Kind::Close, true}}));
    const platform::Size button = bar.CaptionButtonSize();
    // The buttons take three widths plus a gap of 2 between Restore and Close: with 16-pixel
    // buttons, 50 wide.
    EXPECT_EQ(bar.CaptionButtonsSize(), (platform::Size{3 * button.width + 2, button.height}));
    const platform::Rect client = bar.ClientRect();
    // Close ends at the client area's right edge, Minimize and Restore touch, the row is centred
    // vertically, and the last title ends at or before Minimize.
    EXPECT_EQ(bar.CaptionButtonRect(2).right, client.right);
    EXPECT_EQ(bar.CaptionButtonRect(2).left, bar.CaptionButtonRect(1).right + 2);
    EXPECT_EQ(bar.CaptionButtonRect(1).left, bar.CaptionButtonRect(0).right);
    EXPECT_EQ(bar.CaptionButtonRect(0).top, (client.Height() - button.height) / 2);
    EXPECT_LE(manager->MainMenuBar()->ItemLinks().Items(1)->ItemRect().right, bar.CaptionButtonRect(0).left);
    // Released over another button, the pressed one does nothing.
    CaptionMouse(bar, QEvent::MouseButtonPress, 1);
    EXPECT_TRUE(bar.CaptionButtonHeld());
    CaptionMouse(bar, QEvent::MouseButtonRelease, 0);
    EXPECT_TRUE(sub->isMaximized());
    // A press and release on Restore restore the child, and its buttons go with its maximized
    // state.
    CaptionMouse(bar, QEvent::MouseButtonPress, 1);
    CaptionMouse(bar, QEvent::MouseButtonRelease, 1);
    EXPECT_FALSE(sub->isMaximized());
    EXPECT_TRUE(bar.CaptionButtons().empty());
    sub->showMaximized();
    // Button 0 is Minimize: a full click on it minimizes the child.
    CaptionMouse(bar, QEvent::MouseButtonPress, 0);
    CaptionMouse(bar, QEvent::MouseButtonRelease, 0);
    EXPECT_TRUE(sub->isMinimized());
    // A cancelled mode lets the held button go without its command.
    sub->showMaximized();
    // Pressing Close takes the mouse capture for the bar; WM_CANCELMODE drops both the held button
    // and the capture, so the release after runs nothing and the child stays visible.
    CaptionMouse(bar, QEvent::MouseButtonPress, 2);
    ASSERT_EQ(platform::GetCapture(), bar.Handle());
    platform::MessageRouter::Instance().Send(bar.Handle(), platform::WM_CANCELMODE);
    EXPECT_FALSE(bar.CaptionButtonHeld());
    EXPECT_EQ(platform::GetCapture(), platform::kNoWindow);
    CaptionMouse(bar, QEvent::MouseButtonRelease, 2);
    EXPECT_TRUE(sub->isVisible());
    // A modal window coming up cancels it too.
    CaptionMouse(bar, QEvent::MouseButtonPress, 2);
    {
        QWidget modal;
        modal.setWindowModality(Qt::ApplicationModal);
        modal.show();
        // Showing the application-modal widget lets the held button go by itself; the widget is
        // destroyed at the end of the block.
        EXPECT_FALSE(bar.CaptionButtonHeld());
    }
    // A full click on Close closes the child; FlushDeletes runs the deferred deletion, so the
    // area's list is empty after it.
    CaptionMouse(bar, QEvent::MouseButtonPress, 2);
    CaptionMouse(bar, QEvent::MouseButtonRelease, 2);
    FlushDeletes();
    EXPECT_TRUE(area->subWindowList().isEmpty());
    EXPECT_TRUE(bar.CaptionButtons().empty());
}

TEST_F(MdiMergeTest, AMergedTitleLeftSelectedGoesFromTheParentWhenTheChildCloses) {
    sub->showMaximized();
    TcbBarControl& bar = WindowOf(*manager->MainMenuBar());
    const TcbBarItemLinks& links = manager->MainMenuBar()->ItemLinks();
    ASSERT_EQ(ParentMenus(), (std::vector<std::string>{"&File", "&Window"}));
    // The child's title, opened and closed again, stays selected on the parent's bar.
    ClickAt(bar, Centre(links, 1));
    Press(platform::VK_ESCAPE);
    ASSERT_NE(manager->SelectedItemControl(), nullptr);
    EXPECT_EQ(manager->SelectedItemControl(), ControlAt(links, 1));
    CaptionMouse(bar, QEvent::MouseButtonPress, 2);
    CaptionMouse(bar, QEvent::MouseButtonRelease, 2);
    FlushDeletes();
    ASSERT_TRUE(area->subWindowList().isEmpty());
    EXPECT_EQ(ParentMenus(), std::vector<std::string>{"&File"});
    EXPECT_EQ(manager->SelectedItemControl(), nullptr);
    // File lights up as the mouse comes over it.
    bar.MouseMove(Centre(links, 0));
    EXPECT_EQ(manager->SelectedItemControl(), ControlAt(links, 0));
}

TEST_F(MdiMergeTest, AChildWithoutAManagerBringsItsButtonsAsItIsMaximized) {
    TcbBarControl& bar = WindowOf(*manager->MainMenuBar());
    const QImage before = bar.Surface().copy();
    QMdiSubWindow* plain = area->addSubWindow(new QWidget);
    plain->show();
    area->setActiveSubWindow(plain);
    plain->showMaximized();
    ASSERT_EQ(bar.CaptionButtons().size(), 3u);
    const platform::Rect close = bar.CaptionButtonRect(2);
    // The button's rectangle is moved from client to widget coordinates by the insets before both
    // images are cut to it.
    const QRect drawn(close.left + bar.Insets().left, close.top + bar.Insets().top, close.Width(), close.Height());
    EXPECT_NE(bar.Surface().copy(drawn), before.copy(drawn));
}

TEST_F(MdiMergeTest, ACommandTheChildsSystemMenuGreysIsAButtonThatCannotBePressed) {
    using Kind = CaptionButtonKind;
    // These flags leave out the minimize and maximize hints, so the Minimize button comes up
    // disabled.
    sub->setWindowFlags(Qt::SubWindow | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    sub->showMaximized();
    TcbBarControl& bar = WindowOf(*manager->MainMenuBar());
    ASSERT_EQ(bar.CaptionButtons().size(), 3u);
    EXPECT_EQ(bar.CaptionButtons()[0], (CaptionButton{Kind::Minimize, false}));
    // A press on the disabled button neither holds it nor starts a bar move, and its release
    // leaves the child maximized.
    CaptionMouse(bar, QEvent::MouseButtonPress, 0);
    EXPECT_FALSE(bar.CaptionButtonHeld());
    EXPECT_FALSE(BarMove::Instance().IsMoving());
    CaptionMouse(bar, QEvent::MouseButtonRelease, 0);
    EXPECT_TRUE(sub->isMaximized());
    // Without a system menu the child shows no buttons at all.
    sub->setSystemMenu(nullptr);
    EXPECT_TRUE(bar.CaptionButtons().empty());
}

TEST_F(MdiMergeTest, TheChildHearsOfActivationThroughItsFrameAndAmongTheChildren) {
    TcbBar& tools = child->Bars().Add();
    tools.SetCaption("Child Tools");
    tools.SetFloatLeft(500);
    tools.SetFloatTop(300);
    tools.ItemLinks().Add().SetItem(&child->CreateItem<TcbBarButton>("ChildButton"));
    tools.SetVisible(true);
    // The floating bar's window is the control of its links; the cast gives null for any other
    // window, which the assertion catches.
    auto* floating = dynamic_cast<TcbBarControl*>(tools.ItemLinks().Window());
    ASSERT_NE(floating, nullptr);
    floating->show();
    const auto frame = [this](int state) {
        // The frame's WM_ACTIVATE is fed through the call-window hook, with the activation state
        // in the first parameter.
        platform::InputHooks::Instance().DispatchCallWindow(
            {platform::HandleOf(form.get()), platform::WM_ACTIVATE, state, 0});
    };
    frame(platform::WA_INACTIVE);
    EXPECT_FALSE(floating->isVisible());
    frame(platform::WA_ACTIVE);
    EXPECT_TRUE(floating->isVisible());
    QMdiSubWindow* other = area->addSubWindow(new QWidget);
    other->show();
    area->setActiveSubWindow(other);
    EXPECT_FALSE(floating->isVisible());
    area->setActiveSubWindow(sub);
    EXPECT_TRUE(floating->isVisible());
    // The child's own minimizing and restoring, as for any form.
    sub->showMinimized();
    EXPECT_FALSE(floating->isVisible());
    sub->showNormal();
    EXPECT_TRUE(floating->isVisible());
}

}  // namespace
}  // namespace bars::testing
