/*
 * Drives the customizing drag of bar links and commands and checks the bars afterwards. Each
 * fixture shows a Tools bar of three links, Tools0 to Tools2, and turns customizing on. Most tests
 * start a drag, from a pressed link moved far enough or from DesignDragLoop with an item, and run
 * the second callback of WhileDragging while the drag is live, calling MouseMoved and Drop on the
 * single TcbBarCustomizingDrag instance. The drag, the message recorder, the customizing site, the
 * designer flag and the key states are shared across tests, so the destructor resets each of them.
 */
#include "bars/customize/customizing_drag.h"
#include "bars/customize/customizing_site.h"
#include "bars/services/framework_services.h"
#include "platform/core/input_hooks.h"
#include "platform/core/messages.h"
#include "platform/core/virtual_keys.h"
#include "platform/qt/mouse_capture.h"
#include "platform/qt/window_list.h"
#include "tests/bars/drag_loop.h"
#include "tests/bars/recorded_messages.h"
#include "tests/bars/menus_fixture.h"
#include "tests/bars/windows_fixture.h"

#include <QTimer>

namespace bars::testing {
namespace {


// A dialog with a category list in a strip of the screen.
class FakeSite : public ICustomizingSite {
public:
    // Covers the screen strip x 1000 to 1299. CategoryAt splits its top 100 pixels into rows of
    // 20, so y 30 gives category 1, and anything else gives −1. The public fields record what the
    // drag asked of the dialog.
    explicit FakeSite(TcbBarManager& manager) : m_manager(manager) {}
    TcbBarManager& Manager() const override { return m_manager; }
    bool ContainsScreenPoint(platform::Point p) const override { return p.x >= 1000 && p.x < 1300; }
    int CategoryAt(platform::Point p) const override { return ContainsScreenPoint(p) && p.y < 100 ? p.y / 20 : -1; }
    void SelectCategory(int index) override { selected = index; }
    void Refresh() override { ++refreshes; }
    void ShowCommand(const TcbBarItem* item) override { commands.push_back(item); }
    int selected = -1;
    int refreshes = 0;
    std::vector<const TcbBarItem*> commands;

private:
    TcbBarManager& m_manager;
};

class CustomizingDragTest : public WindowsTest {
public:
    // Messages are hooked before the bar is shown, and customizing comes on only once the bar
    // exists.
    CustomizingDragTest() {
        SetCustomizingMessages(&messages);
        tools = &ShowBar("Tools", dsTop, 3);
        manager->SetCustomizing(true);
    }
    // Cancelling the drag comes first, so a test that failed mid-drag does not hand a live drag,
    // site or held key to the next test.
    ~CustomizingDragTest() override {
        Drag().Cancel();
        SetCustomizingMessages(nullptr);
        SetCustomizingSite(nullptr);
        SetDesignerActive(false);
        platform::KeyStates::Instance().Clear();
    }
    static TcbBarCustomizingDrag& Drag() { return TcbBarCustomizingDrag::Instance(); }
    platform::Point Screen(const TcbBar& bar, platform::Point client) const {
        return WindowOf(bar).ClientToScreenPoint(client);
    }
    // Presses on a link, moves by the offset through the bar window and releases there.
    void DragLink(TcbBar& bar, int index, platform::Point offset) {
        TcbBarControl& window = WindowOf(bar);
        const platform::Point from = CentreOf(bar, index);
        const platform::Point to{from.x + offset.x, from.y + offset.y};
        window.LButtonDown(from);
        bool dragged = false;
        WhileDragging([&] { window.MouseMove(to); },
                      [&] {
                          dragged = true;
                          Drag().MouseMoved(Screen(bar, to));
                          Drag().Drop();
                      });
        // A move too small to start a drag never runs the second callback, so the press is ended
        // with a plain release.
        if (!dragged) window.LButtonUp(to);
    }
    std::vector<std::string> Names(const TcbBar& bar) const {
        std::vector<std::string> names;
        for (int i = 0; i < bar.ItemLinks().Count(); ++i) names.push_back(bar.ItemLinks().Items(i)->Item()->Name());
        return names;
    }

    RecordedMessages messages;
    TcbBar* tools = nullptr;
};

// 2 pixels start no drag. 5 pixels right drop the link in its own place and give it a group line,
// and 5 left take the line away again. The order never changes, and no drag link is left behind.
TEST_F(CustomizingDragTest, SmallMovesLeaveTheLinkAndFivePixelsRightGiveAGroupLine) {
    DragLink(*tools, 1, {2, 0});
    EXPECT_FALSE(Drag().IsDragging());
    EXPECT_EQ(Names(*tools), (std::vector<std::string>{"Tools0", "Tools1", "Tools2"}));
    EXPECT_FALSE(tools->ItemLinks().Items(1)->BeginGroup());

    DragLink(*tools, 1, {5, 0});
    EXPECT_EQ(Names(*tools), (std::vector<std::string>{"Tools0", "Tools1", "Tools2"}));
    EXPECT_TRUE(tools->ItemLinks().Items(1)->BeginGroup());
    EXPECT_EQ(manager->DragLink(), nullptr);

    DragLink(*tools, 1, {-5, 0});
    EXPECT_FALSE(tools->ItemLinks().Items(1)->BeginGroup());
}

// The point (700, 700) lies off every bar, so the cursor shows no drop. With Ctrl the link stays;
// without it the link goes from the bar, but its item stays in the manager and the capture is
// released.
TEST_F(CustomizingDragTest, LinkDroppedOffEveryBarGoesUnlessCtrlIsHeld) {
    TcbBarControl& window = WindowOf(*tools);
    const platform::Point below{CentreOf(*tools, 0).x, 40};
    window.LButtonDown(CentreOf(*tools, 0));
    bool dragged = false;
    WhileDragging([&] { window.MouseMove(below); },
                  [&] {
                      dragged = true;
                      Drag().CopyKey(true);
                      Drag().MouseMoved({700, 700});
                      EXPECT_EQ(Drag().Cursor(), kNoDropCursor);
                      Drag().Drop();
                  });
    ASSERT_TRUE(dragged);
    EXPECT_EQ(tools->ItemLinks().Count(), 3) << "Ctrl keeps the link";

    window.LButtonDown(CentreOf(*tools, 0));
    WhileDragging([&] { window.MouseMove(below); },
                  [&] {
                      Drag().MouseMoved({700, 700});
                      Drag().Drop();
                  });
    EXPECT_EQ(Names(*tools), (std::vector<std::string>{"Tools1", "Tools2"}));
    EXPECT_NE(manager->ItemByName("Tools0"), nullptr) << "the item stays";
    EXPECT_FALSE(Drag().IsDragging());
    EXPECT_EQ(platform::GetCapture(), platform::kNoWindow);
}

// DispatchKey returning true shows that the drag takes the key. Ctrl swaps the cursor at once,
// with no mouse move. Esc ends the drag without a drop, and turning customizing off during a drag
// ends it and clears the drag link.
TEST_F(CustomizingDragTest, CtrlSwitchesToTheCopyCursorWithoutAMove) {
    TcbBarItem& item = *manager->ItemByName("Tools2");
    const auto start = [&] {
        DesignDragLoop(*manager, item, tools->ItemLinks().Items(2), Screen(*tools, CentreOf(*tools, 2)));
    };
    WhileDragging(start, [&] {
        Drag().MouseMoved(Screen(*tools, CentreOf(*tools, 0)));
        EXPECT_EQ(Drag().Cursor(), kDragCursor);
        EXPECT_TRUE(Drag().MarkShown());
        platform::KeyHookMessage ctrl{platform::WM_KEYDOWN, platform::VK_CONTROL, 1};
        EXPECT_TRUE(platform::InputHooks::Instance().DispatchKey(ctrl)) << "keys go to the drag only";
        EXPECT_EQ(Drag().Cursor(), kDragCopyCursor);
        ctrl.message = platform::WM_KEYUP;
        ctrl.keyData |= platform::kKeyDataUp;
        platform::InputHooks::Instance().DispatchKey(ctrl);
        EXPECT_EQ(Drag().Cursor(), kDragCursor);
        platform::KeyHookMessage esc{platform::WM_KEYDOWN, platform::VK_ESCAPE, 1};
        platform::InputHooks::Instance().DispatchKey(esc);
    });
    EXPECT_FALSE(Drag().IsDragging());
    EXPECT_EQ(Names(*tools), (std::vector<std::string>{"Tools0", "Tools1", "Tools2"})) << "Esc drops nothing";

    // Customizing ending under a running drag (the manager going) ends the drag first.
    WhileDragging(start, [&] { manager->SetCustomizing(false); });
    EXPECT_FALSE(Drag().IsDragging());
    EXPECT_EQ(manager->DragLink(), nullptr);
}

// 2 pixels inside link 1's left edge lands before it. The new link takes over link 1's group line,
// the moved link loses it, and the new link becomes the selected control.
TEST_F(CustomizingDragTest, CommandDroppedBeforeALinkTakesItsPlaceAndItsGroupLine) {
    tools->ItemLinks().Items(1)->SetBeginGroup(true);
    TcbBarButton& extra = NewItem("Extra");
    WhileDragging([&] { DesignDragLoop(*manager, extra, nullptr, {700, 700}); },
                  [&] {
                      const platform::Rect r = tools->ItemLinks().Items(1)->ItemRect();
                      Drag().MouseMoved(Screen(*tools, {r.left + 2, (r.top + r.bottom) / 2}));
                      EXPECT_EQ(Drag().Position().link, tools->ItemLinks().Items(1));
                      EXPECT_FALSE(Drag().Position().after);
                      Drag().Drop();
                  });
    EXPECT_EQ(Names(*tools), (std::vector<std::string>{"Tools0", "Extra", "Tools1", "Tools2"}));
    EXPECT_TRUE(tools->ItemLinks().Items(1)->OwnBeginGroup());
    EXPECT_FALSE(tools->ItemLinks().Items(2)->OwnBeginGroup());
    EXPECT_EQ(manager->SelectedItemControl(), tools->ItemLinks().Items(1)->Control());
}

// 2 pixels inside the right edge of Other's only link lands after it. The moved link keeps its
// user caption on the new bar.
TEST_F(CustomizingDragTest, LinkMovesToAnotherBarAndCopiesItsOwnValues) {
    TcbBar& other = ShowBar("Other", dsTop, 1, 1);
    tools->ItemLinks().Items(0)->SetUserCaption("Mine");
    TcbBarControl& window = WindowOf(*tools);
    window.LButtonDown(CentreOf(*tools, 0));
    WhileDragging([&] { window.MouseMove({CentreOf(*tools, 0).x + 8, CentreOf(*tools, 0).y}); },
                  [&] {
                      const platform::Rect r = other.ItemLinks().Items(0)->ItemRect();
                      Drag().MouseMoved(Screen(other, {r.right - 2, (r.top + r.bottom) / 2}));
                      Drag().Drop();
                  });
    EXPECT_EQ(Names(*tools), (std::vector<std::string>{"Tools1", "Tools2"}));
    EXPECT_EQ(Names(other), (std::vector<std::string>{"Other0", "Tools0"}));
    EXPECT_EQ(other.ItemLinks().Items(1)->UserCaption(), "Mine");
}

// The drag runs until it ends: the user's moves and release come in while it runs, and what
// its caller does after the return finds the drop done. A quit of the application ends the
// drag without a drop, and the application's loop still ends.
TEST_F(CustomizingDragTest, TheDragReturnsOnceItHasEndedWithItsDropDone) {
    auto& hooks = platform::InputHooks::Instance();
    // Queues a step to run once an event loop is turning, so the moves reach the drag's own loop
    // while DesignDragLoop has not yet returned.
    const auto later = [](std::function<void()> step) {
        QMetaObject::invokeMethod(QCoreApplication::instance(), std::move(step), Qt::QueuedConnection);
    };
    TcbBarButton& extra = NewItem("Extra");
    const platform::Rect r = tools->ItemLinks().Items(1)->ItemRect();
    const platform::Point over = Screen(*tools, {r.left + 2, (r.top + r.bottom) / 2});
    later([&] {
        hooks.DispatchMouse({platform::WM_MOUSEMOVE, over});
        hooks.DispatchMouse({platform::WM_LBUTTONUP, over});
    });
    DesignDragLoop(*manager, extra, nullptr, {700, 700});
    EXPECT_FALSE(Drag().IsDragging());
    EXPECT_EQ(Names(*tools), (std::vector<std::string>{"Tools0", "Extra", "Tools1", "Tools2"}));
    EXPECT_EQ(platform::GetCapture(), platform::kNoWindow);

    // From a link on a bar: the move that starts the drag returns after the drop.
    TcbBarControl& window = WindowOf(*tools);
    window.LButtonDown(CentreOf(*tools, 3));
    later([&] {
        hooks.DispatchMouse({platform::WM_MOUSEMOVE, {700, 700}});
        hooks.DispatchMouse({platform::WM_LBUTTONUP, {700, 700}});
    });
    // This move is far enough to start the drag. The release at (700, 700) lands off every bar, so
    // index 3, Tools2, is gone once the call returns.
    window.MouseMove({CentreOf(*tools, 3).x, 40});
    EXPECT_EQ(Names(*tools), (std::vector<std::string>{"Tools0", "Extra", "Tools1"}));

    bool returned = false;
    // The outer step starts a drag inside exec. The inner step quits with 3 while that drag runs,
    // so the drag must return without a drop and exec must still return 3.
    later([&] {
        later([&] {
            hooks.DispatchMouse({platform::WM_MOUSEMOVE, over});
            QCoreApplication::exit(3);
        });
        DesignDragLoop(*manager, extra, nullptr, {700, 700});
        returned = true;
    });
    QTimer safety;  // never reached when it works
    // Exits with −1 after 5 seconds, so a drag that never ends fails the check on exec instead of
    // hanging the run.
    safety.callOnTimeout([] { QCoreApplication::exit(-1); });
    safety.start(5000);
    EXPECT_EQ(QCoreApplication::exec(), 3);
    EXPECT_TRUE(returned);
    EXPECT_FALSE(Drag().IsDragging());
    EXPECT_EQ(Names(*tools), (std::vector<std::string>{"Tools0", "Extra", "Tools1"})) << "a quit drops nothing";
}

// A click selects link 1, and the dialog is shown its item. Clearing the selection then sends null
// as well.
TEST_F(CustomizingDragTest, TheDialogHearsOfEverySelectionOnTheBarsNoneIncluded) {
    FakeSite site(*manager);
    SetCustomizingSite(&site);
    WindowOf(*tools).LButtonDown(CentreOf(*tools, 1));
    WindowOf(*tools).LButtonUp(CentreOf(*tools, 1));
    ASSERT_NE(manager->SelectedItemControl(), nullptr);
    manager->SetSelectedItemControl(nullptr);
    EXPECT_EQ(site.commands, (std::vector<const TcbBarItem*>{tools->ItemLinks().Items(1)->Item(), nullptr}));
}

TEST_F(CustomizingDragTest, DesignTimeDropOnTheCategoryListMovesTheItem) {
    manager->Categories().Add("Second");
    TcbBarButton& command = NewItem("Command", 0);
    NewItem("SecondOne", 1);
    FakeSite site(*manager);
    SetCustomizingSite(&site);

    // The drag starts at (1100, 300), inside the dialog's strip but below its categories. The move
    // to y 30 reaches category 1.
    const auto start = [&] { DesignDragLoop(*manager, command, nullptr, {1100, 300}); };
    WhileDragging(start, [&] {
        Drag().MouseMoved({1100, 30});
        EXPECT_EQ(site.selected, -1) << "at run time the list is no target";
        Drag().Drop();
    });
    EXPECT_EQ(command.Category(), 0);

    // With the designer active the list takes drops. The item moves to category 1, directly after
    // SecondOne in the manager's order, and the bar still holds its three links.
    SetDesignerActive(true);
    WhileDragging(start, [&] {
        Drag().MouseMoved({1100, 30});
        EXPECT_EQ(site.selected, 1);
        Drag().Drop();
    });
    EXPECT_EQ(command.Category(), 1);
    EXPECT_EQ(manager->IndexOfItem(command), manager->IndexOfItem(*manager->ItemByName("SecondOne")) + 1);
    EXPECT_EQ(Names(*tools).size(), 3u);
}

// A menu-like window that shows a sub item's links and takes drops.
class SubMenuWindow : public TCustomcbBarControl {
public:
    // A frameless tool window at screen (600, 100), 120 by 60, that takes over the links' window
    // and gives it back in its destructor. BringToTop puts it first in the window list.
    SubMenuWindow(TcbBarManager& manager, TcbBarItemLinks& links) : TCustomcbBarControl(manager) {
        setWindowFlags(Qt::Tool | Qt::FramelessWindowHint);
        SetItemLinks(&links);
        links.SetWindow(this);
        setGeometry(600, 100, 120, 60);
        show();
        platform::WindowList::Instance().BringToTop(this);
    }
    ~SubMenuWindow() override {
        if (ItemLinks()) ItemLinks()->SetWindow(nullptr);
    }
    bool IsMenu() const override { return true; }
    bool CanCustomizeHere() const override { return true; }
    void Release() override {}
};

// (650, 120) lies inside the menu window, so the drop targets File's own menu. It is refused with
// the recursion message, and File keeps its one link with its item still set.
TEST_F(CustomizingDragTest, SubItemDroppedIntoItsOwnMenuIsRefusedAndLeavesNoEmptyLink) {
    auto& file = NewItem<TcbBarSubItem>("mnuFile");
    Link(file.ItemLinks(), *manager->ItemByName("Tools0"));
    SubMenuWindow menu(*manager, file.ItemLinks());
    WhileDragging([&] { DesignDragLoop(*manager, file, nullptr, {700, 700}); },
                  [&] {
                      Drag().MouseMoved({650, 120});
                      EXPECT_EQ(Drag().Target(), &menu);
                      Drag().Drop();
                  });
    EXPECT_EQ(messages.shown, (std::vector<std::string>{"You cannot create recursive subitems"}));
    ASSERT_EQ(file.ItemLinks().Count(), 1);
    EXPECT_NE(file.ItemLinks().Items(0)->Item(), nullptr);
    EXPECT_FALSE(Drag().IsDragging());
    EXPECT_EQ(manager->DragLink(), nullptr);
}

// The menu bar's File menu, with the Tools bar's commands to drop into it.
class NestedMenuDragTest : public MenusTest {
public:
    // File starts with two links of its own and is the only link on the menu bar. Tools sits at
    // the bottom with two links.
    NestedMenuDragTest() : file(NewSubItem("mnuFile", "&File", 2)) {
        tools = &ShowBar("Tools", dsBottom, 2);
        Link(MenuBar().ItemLinks(), file);
        ShowMenuBar();
        manager->SetCustomizing(true);
    }
    ~NestedMenuDragTest() override { TcbBarCustomizingDrag::Instance().Cancel(); }
    // Drags the command from the list to the File title, where its menu opens, and goes on
    // from there with the menu.
    void DragOntoFile(TcbBarItem& command, const std::function<void(TcbBarSubMenuControl&)>& then) {
        WhileDragging([&] { DesignDragLoop(*manager, command, nullptr, {700, 700}); },
                      [&] {
                          // The pointer goes to the centre of the menu bar's first link, File.
                          // Hovering there is what opens File's menu.
                          Drag().MouseMoved(WindowOf(MenuBar()).ClientToScreenPoint(CentreOf(MenuBar(), 0)));
                          TcbBarSubMenuControl* menu = MenuOf(file);
                          EXPECT_NE(menu, nullptr);
                          if (menu) then(*menu);
                      });
    }
    static TcbBarCustomizingDrag& Drag() { return TcbBarCustomizingDrag::Instance(); }

    TcbBarSubItem& file;
    TcbBar* tools = nullptr;
};

// The drop goes 2 pixels below the middle of entry 1, so it lands at index 1 or 2; either side is
// accepted. The menu that took the drop stays the same open one.
TEST_F(NestedMenuDragTest, CommandDraggedOverASubItemOpensItsMenuAndDropsIntoIt) {
    TcbBarItem& command = *manager->ItemByName("Tools1");
    TcbBarSubMenuControl* opened = nullptr;
    DragOntoFile(command, [&](TcbBarSubMenuControl& menu) {
        opened = &menu;
        EXPECT_TRUE(menu.isVisible());
        const platform::Point entry = Centre(file.ItemLinks(), 1);
        Drag().MouseMoved(menu.ClientToScreenPoint({entry.x, entry.y + 2}));
        EXPECT_EQ(Drag().Target(), &menu);
        Drag().Drop();
    });
    ASSERT_EQ(file.ItemLinks().Count(), 3);
    EXPECT_EQ(MenuOf(file), opened) << "the drop's own menu stays open";
    const bool inMenu = file.ItemLinks().Items(1)->Item() == &command || file.ItemLinks().Items(2)->Item() == &command;
    EXPECT_TRUE(inMenu);
}

// 3 pixels left of the first link's centre lands before it, at index 0. The menu opened on the way
// is closed or hidden, and the new link is the selected control.
TEST_F(NestedMenuDragTest, DropOnABarClosesTheMenuOpenedOnTheWayAndKeepsTheNewLinkSelected) {
    TcbBarItem& command = *manager->ItemByName("Tools1");
    DragOntoFile(command, [&](TcbBarSubMenuControl&) {
        const platform::Point first = CentreOf(*tools, 0);
        Drag().MouseMoved(WindowOf(*tools).ClientToScreenPoint({first.x - 3, first.y}));
        EXPECT_EQ(Drag().Target(), &WindowOf(*tools));
        Drag().Drop();
    });
    const TcbBarSubMenuControl* menu = MenuOf(file);
    EXPECT_TRUE(menu == nullptr || !menu->isVisible());
    ASSERT_EQ(tools->ItemLinks().Count(), 3);
    EXPECT_EQ(tools->ItemLinks().Items(0)->Item(), &command);
    EXPECT_EQ(manager->SelectedItemControl(), tools->ItemLinks().Items(0)->Control());
}

}  // namespace
}  // namespace bars::testing
