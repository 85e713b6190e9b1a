/*
 * Checks the bar windows of a bar manager built by the WindowsTest and MenusTest fixtures: where
 * docked and floating bars sit and how large their dock areas grow, how dock colours, captions,
 * close buttons and end marks are painted, how mouse clicks and keyboard mode select and click
 * buttons, and what happens when a click hides its own bar or frees its own item. Each test makes
 * bars through fixture helpers such as ShowBar, MakeBar and ShowFloating, acts on the bar or its
 * window, and then reads geometry, selection or pixels. FlushDeletes is called after hiding or
 * re-docking, before the resulting state is read.
 */
#include "tests/bars/menus_fixture.h"
#include "tests/bars/windows_fixture.h"

#include "bars/design/manager_description.h"
#include "platform/core/action.h"
#include "platform/core/system_colours.h"
#include "platform/core/virtual_keys.h"
#include "platform/qt/canvas.h"
#include "platform/qt/input_event_filter.h"
#include "bars/registry/item_class_registry.h"
#include "bars/popups/bar_hints.h"
#include "bars/popups/drop_down_list.h"
#include "bars/popups/hint_window.h"
#include "platform/core/window_messages.h"
#include "platform/qt/window_handles.h"
#include "platform/qt/window_list.h"

#include <QApplication>
#include <QEventLoop>
#include <QTimer>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMouseEvent>

namespace bars::testing {
namespace {

using platform::Rect;

TEST_F(WindowsTest, DockedBarSitsInItsAreaWithGripAndBorders) {
    manager->SetStyle(bmsStandard);
    TcbBar& bar = ShowBar("Tools", dsTop, 3);
    TcbBarControl& window = WindowOf(bar);
    EXPECT_EQ(window.parentWidget(), DockAreasOf(*manager).Area(dsTop));
    // Three 23 x 22 buttons, the grip (9) and the 2-pixel borders around them.
    EXPECT_EQ(window.Bounds(), (Rect{0, 0, 3 * 23 + 9 + 4, 22 + 4}));
    // The area is exactly as high as the bar: 22 for the buttons plus 2 + 2 of border gives 26.
    EXPECT_EQ(DockAreasOf(*manager).Area(dsTop)->AreaSize(), 26);
    // Item rectangles leave out the grip and the borders: the second button starts where the first
    // ends, at 23, and spans 23 pixels.
    EXPECT_EQ(bar.ItemLinks().Items(1)->ItemRect(), (Rect{23, 0, 46, 22}));
    // Under bmsStandard there is no end mark, so the width checked above has no room for one.
    EXPECT_FALSE(window.HasEndMark());
}

TEST_F(WindowsTest, ALeftDockedBarRunsDownWithItsGripOnTop) {
    manager->SetStyle(bmsStandard);
    TcbBar& bar = ShowBar("Tools", dsLeft, 3);
    TcbBarControl& window = WindowOf(bar);
    TcbDockControl& area = *DockAreasOf(*manager).Area(dsLeft);
    EXPECT_EQ(window.parentWidget(), &area);
    // The 9-pixel grip joins the 2-pixel border in the second entry, the top side, because a left
    // bar runs downwards.
    EXPECT_EQ(window.Insets(), (FrameInsets{2, 2 + 9, 2, 2}));
    // Width 23 + 4 = 27 for one column of buttons with borders; height 3 * 22 + 9 + 4 = 79.
    EXPECT_EQ(window.Bounds(), (Rect{0, 0, 23 + 4, 3 * 22 + 9 + 4}));
    // The left area is exactly as wide as its bar, 27.
    EXPECT_EQ(area.AreaSize(), 27);
    // The buttons follow each other downwards, centred across.
    EXPECT_EQ(bar.ItemLinks().Items(1)->ItemRect(), (Rect{0, 22, 23, 44}));
    // The left area starts below the top one and spans the rest of the form's height.
    EXPECT_EQ(area.geometry(), QRect(0, 0, 27, form->height()));
}

TEST_F(WindowsTest, BarsOfADescriptionKeepTheirRowsAndTheAreaSizesOnceLoaded) {
    // A description with two items and two top bars, listed with row 2 first, then loaded onto a
    // fresh widget.
    auto description = std::make_shared<TcbBarManagerDescription>();
    description->categories = {"Default"};
    // The third entry is the top area's stored height, 23; once bars lay the area out, it must not
    // remain.
    description->dockControlHeights = {0, 0, 23, 0};
    for (const char* name : {"btnA", "btnB"}) {
        TcbBarItemDescription item;
        item.name = name;
        item.category = 0;
        description->items.push_back(item);
    }
    // Row 2 is added before row 0, so the order of rows has to come from the row numbers and not
    // from the list order.
    for (int row : {2, 0}) {
        TcbBarDescription bar;
        bar.name = bar.caption = "Row" + std::to_string(row);
        bar.dockingStyle = dsTop;
        bar.row = row;
        // Each bar claims a whole row.
        bar.oneOnRow = true;
        bar.visible = true;
        bar.links = {{row == 0 ? "btnA" : "btnB"}};
        description->bars.push_back(bar);
    }
    QWidget designed;
    designed.setGeometry(0, 0, 300, 200);
    TcbBarManager& loaded = BuildBarManager(&designed, description);
    const DockRows& rows = DockAreasOf(loaded).Area(dsTop)->Rows();
    // The empty row kept for row 2 while loading goes with the first layout.
    EXPECT_EQ(rows.RowCount(), 2);
    // Row numbers 0 and 2 close up into indexes 0 and 1.
    EXPECT_EQ(rows.RowIndex(WindowOf(*loaded.BarByName("Row0"))), 0);
    EXPECT_EQ(rows.RowIndex(WindowOf(*loaded.BarByName("Row2"))), 1);
    // Two rows of 26 pixels each (22-pixel buttons with 2 + 2 of border) give 52, replacing the
    // stored 23.
    EXPECT_EQ(loaded.Bars().DockControlSize(dsTop), 2 * 26);
}

TEST_F(WindowsTest, LoadingLaysOutEveryDockAreaEvenOneLeftEmpty) {
    auto description = std::make_shared<TcbBarManagerDescription>();
    description->categories = {"Default"};
    description->dockControlHeights = {0, 0, 23, 0};
    description->items = {{.name = "btnA", .category = 0}};
    description->bars = {{.name = "Side", .caption = "Side", .dockingStyle = dsLeft, .visible = true,
                          .links = {{.item = "btnA"}}}};
    QWidget designed;
    designed.setGeometry(0, 0, 300, 200);
    TcbBarManager& loaded = BuildBarManager(&designed, description);
    // The stored top height holds only until the first layout: no bar is there.
    EXPECT_EQ(DockAreasOf(loaded).Area(dsTop)->AreaSize(), 0);
    // With the top area empty, the left area and its bar begin at y = 0 rather than below a
    // 23-pixel strip.
    EXPECT_EQ(DockAreasOf(loaded).Area(dsLeft)->y(), 0);
    EXPECT_EQ(WindowOf(*loaded.BarByName("Side")).y(), 0);
}

TEST_F(WindowsTest, LargeIconsGiveAFloatingBarRoomForItsLargerButtons) {
    // The last argument, 3 * 23, matches three small buttons side by side.
    TcbBar& bar = ShowFloating("Float", 3, 300, 200, 3 * 23);
    TcbBarControl& window = WindowOf(bar);
    // With large icons each button grows to 39 pixels, so three of them, 117, no longer fit the
    // first width; the loop asks only that every button stays inside the client rectangle, however
    // the bar makes room.
    manager->SetLargeIcons(true);
    const platform::Rect client = window.ClientRect();
    for (int i = 0; i < 3; ++i) {
        const platform::Rect r = bar.ItemLinks().Items(i)->ItemRect();
        EXPECT_EQ(r.Width(), 39) << i;
        EXPECT_LE(r.right, client.right) << i;
        EXPECT_LE(r.bottom, client.bottom) << i;
    }
}

TEST_F(WindowsTest, DockAreasTakeTheirFormsColourUntilTheyAreGivenOne) {
    // paint changes the form's window colour through its palette, which the dock area follows
    // while the manager's dock colour is automatic.
    const auto paint = [this](QColor colour) {
        QPalette palette = form->palette();
        palette.setColor(QPalette::Window, colour);
        form->setPalette(palette);
    };
    paint(QColor(0, 128, 128));
    ShowBar("Tools", dsTop, 2);
    TcbDockControl& area = *DockAreasOf(*manager).Area(dsTop);
    // The top-left pixel of the area's own drawn surface stands for the area's colour.
    const auto corner = [&] { return area.Surface().pixelColor(0, 0); };
    EXPECT_EQ(manager->DockColor(), platform::Rgb(0, 128, 128));
    EXPECT_EQ(corner(), QColor(0, 128, 128));
    // A later palette change is picked up too, without any call on the manager.
    paint(QColor(128, 0, 128));
    EXPECT_EQ(corner(), QColor(128, 0, 128));
    // An explicit colour turns automatic colouring off and wins over the form's palette.
    manager->SetDockColor(platform::Rgb(200, 0, 0));
    EXPECT_FALSE(manager->AutoDockColor());
    EXPECT_EQ(corner(), QColor(200, 0, 0));
    manager->SetAutoDockColor(true);
    // Turning automatic colouring back on takes the form's present colour, the second one painted,
    // not the first.
    EXPECT_EQ(manager->DockColor(), platform::Rgb(128, 0, 128));
}

TEST_F(WindowsTest, AssigningABarTakesItsPropertiesAndShowsItWhereTheSourceIs) {
    TcbBar& source = ShowFloating("Source", 3, 300, 200, 50);
    source.SetAllowClose(false);
    TcbBar& target = MakeBar("Target", dsTop, 1);
    // Assign copies caption, closing permission and links from a floating source onto a bar made
    // for the top area.
    target.Assign(source);
    EXPECT_EQ(target.Caption(), "Source");
    EXPECT_FALSE(target.AllowClose());
    ASSERT_EQ(target.ItemLinks().Count(), 3);
    // The links point to the same item objects as the source's links.
    EXPECT_EQ(target.ItemLinks().Items(2)->Item(), source.ItemLinks().Items(2)->Item());
    ASSERT_TRUE(target.Visible());
    TcbBarControl& window = WindowOf(target);
    // The target ends up floating at the source's place, overriding the dsTop it was made with.
    EXPECT_TRUE(window.IsFloating());
    EXPECT_EQ(window.geometry(), WindowOf(source).geometry());
}

TEST_F(WindowsTest, HidingAndShowingBringsABarBackToItsRowAndPlace) {
    TcbBar& first = ShowBar("First", dsTop, 2, 0);
    TcbBar& second = ShowBar("Second", dsTop, 2, 1);
    WindowOf(second).SetBounds(WindowOf(second).Bounds());  // as laid out
    const Rect before = WindowOf(second).Bounds();
    // Hiding the second bar empties its row.
    second.SetVisible(false);
    FlushDeletes();
    // While hidden, the bar still remembers row 1, although the area is down to one row.
    EXPECT_EQ(second.Row(), 1);
    EXPECT_EQ(DockAreasOf(*manager).Area(dsTop)->Rows().RowCount(), 1);
    // Showing it again brings back a row below the first bar and puts the bar at its old bounds.
    second.SetVisible(true);
    EXPECT_EQ(DockAreasOf(*manager).Area(dsTop)->Rows().RowIndex(WindowOf(second)), 1);
    EXPECT_EQ(WindowOf(second).Bounds(), before);
    EXPECT_EQ(DockAreasOf(*manager).Area(dsTop)->Rows().RowIndex(WindowOf(first)), 0);
}

TEST_F(WindowsTest, ClickOnACheckButtonTogglesDownBeforeOnClick) {
    TcbBar& bar = ShowBar("Tools", dsTop, 2);
    TcbBarButton& button = ButtonOf(bar, 1);
    button.SetButtonStyle(bsChecked);
    std::vector<bool> seen;
    // Each click records Down as OnClick sees it; a checked button has already toggled by then, so
    // the first click sees true and the second false.
    button.OnClick = [&](platform::Component*) { seen.push_back(button.Down()); };
    Click(bar, 1);
    Click(bar, 1);
    EXPECT_EQ(seen, (std::vector<bool>{true, false}));
}

TEST_F(WindowsTest, DisabledButtonsAndReleasesElsewhereDoNotClick) {
    TcbBar& bar = ShowBar("Tools", dsTop, 3);
    int clicks = 0;
    for (int i = 0; i < 3; ++i) ButtonOf(bar, i).OnClick = [&](platform::Component*) { ++clicks; };
    TcbBarControl& window = WindowOf(bar);
    // Hovering the first button selects it.
    window.MouseMove(CentreOf(bar, 0));
    ASSERT_EQ(window.SelectedControl(), bar.ItemLinks().Items(0)->Control());
    // A press and release on the disabled third button neither clicks it nor moves the selection
    // away from the first.
    ButtonOf(bar, 2).SetEnabled(false);
    window.LButtonDown(CentreOf(bar, 2));
    window.LButtonUp(CentreOf(bar, 2));
    EXPECT_EQ(clicks, 0);
    EXPECT_EQ(window.SelectedControl(), bar.ItemLinks().Items(0)->Control());
    // Pressed on the first, released outside the client area: no click.
    window.LButtonDown(CentreOf(bar, 0));
    EXPECT_EQ(window.PressedControl(), bar.ItemLinks().Items(0)->Control());
    window.LButtonUp({-5, 200});
    EXPECT_EQ(clicks, 0);
    EXPECT_EQ(window.PressedControl(), nullptr);
    // A full click on the enabled second button still counts, so the handlers themselves do fire.
    Click(bar, 1);
    EXPECT_EQ(clicks, 1);
}

TEST_F(WindowsTest, AClickThatHidesItsOwnBarTouchesNothingAfterwards) {
    TcbBar& bar = ShowBar("Tools", dsTop, 2);
    // The click handler hides the very bar whose button is being clicked.
    ButtonOf(bar, 0).OnClick = [&](platform::Component*) { bar.SetVisible(false); };
    Click(bar, 0);
    // The links lose their window at once, during the click; reaching this line without a crash is
    // part of what the test checks.
    EXPECT_EQ(bar.ItemLinks().Window(), nullptr);
    FlushDeletes();
    EXPECT_FALSE(bar.Visible());
}

TEST_F(WindowsTest, KeyboardModeWalksAndSharedAcceleratorsSelectInTurn) {
    TcbBar& bar = ShowBar("Menu", dsTop, 3);
    ButtonOf(bar, 0).SetCaption("&Game");
    ButtonOf(bar, 1).SetCaption("&Options");
    ButtonOf(bar, 2).SetCaption("&Guide");
    for (int i = 0; i < 3; ++i) ButtonOf(bar, i).SetPaintStyle(psCaption);
    int clicks = 0;
    for (int i = 0; i < 3; ++i) ButtonOf(bar, i).OnClick = [&](platform::Component*) { ++clicks; };
    TcbBarControl& window = WindowOf(bar);
    // Keyboard mode makes this window the manager's keyboard bar and selects the first button.
    window.BeginKeyboardMode();
    EXPECT_EQ(manager->KeyboardBar(), &window);
    EXPECT_EQ(window.SelectedControl(), bar.ItemLinks().Items(0)->Control());
    EXPECT_TRUE(window.KeyDown(platform::VK_RIGHT));
    EXPECT_EQ(window.SelectedControl(), bar.ItemLinks().Items(1)->Control());
    // End jumps to the last button, Guide.
    EXPECT_TRUE(window.KeyDown(platform::VK_END));
    EXPECT_EQ(window.SelectedControl(), bar.ItemLinks().Items(2)->Control());
    EXPECT_TRUE(window.KeyDown('G'));  // the first "G" after the selection wraps to Game
    EXPECT_EQ(window.SelectedControl(), bar.ItemLinks().Items(0)->Control());
    // The search for G starts after the present selection, so from Game it reaches Guide; while
    // two buttons share G, the key only moves the selection and never clicks.
    EXPECT_TRUE(window.KeyDown('G'));
    EXPECT_EQ(window.SelectedControl(), bar.ItemLinks().Items(2)->Control());
    EXPECT_EQ(clicks, 0);
    // Escape leaves keyboard mode and clears the selection and the active bar control.
    EXPECT_TRUE(window.KeyDown(platform::VK_ESCAPE));
    EXPECT_EQ(manager->KeyboardBar(), nullptr);
    EXPECT_EQ(window.SelectedControl(), nullptr);
    EXPECT_EQ(TCustomcbBarControl::ActiveBarControl(), nullptr);
}

TEST_F(WindowsTest, AUniqueAcceleratorClicksInKeyboardMode) {
    TcbBar& bar = ShowBar("Menu", dsTop, 2);
    ButtonOf(bar, 1).SetCaption("&Options");
    ButtonOf(bar, 1).SetPaintStyle(psCaption);
    int clicks = 0;
    ButtonOf(bar, 1).OnClick = [&](platform::Component*) { ++clicks; };
    WindowOf(bar).BeginKeyboardMode();
    // O belongs to one button only, so it clicks that button and ends keyboard mode at once.
    EXPECT_TRUE(WindowOf(bar).KeyDown('O'));
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(manager->KeyboardBar(), nullptr);
}

TEST_F(WindowsTest, ADisabledSelectedButtonLosesTheSelection) {
    TcbBar& bar = ShowBar("Tools", dsTop, 2);
    TcbBarControl& window = WindowOf(bar);
    window.MouseMove(CentreOf(bar, 1));
    ASSERT_EQ(window.SelectedControl(), bar.ItemLinks().Items(1)->Control());
    // Disabling the hovered button takes the selection away from it.
    ButtonOf(bar, 1).SetEnabled(false);
    EXPECT_EQ(window.SelectedControl(), nullptr);
}

TEST_F(WindowsTest, FloatingBarWrapsItsLinksAndDrawsItsCaption) {
    TcbBar& bar = MakeBar("Floating", dsNone, 5);
    // The fourth link starts a group.
    bar.ItemLinks().Items(3)->SetBeginGroup(true);
    bar.SetFloatLeft(100);
    bar.SetFloatTop(120);
    // A 70-pixel client width holds three 23-pixel buttons (69) but not four.
    bar.SetFloatClientWidth(70);
    bar.SetVisible(true);
    TcbBarControl& window = WindowOf(bar);
    EXPECT_TRUE(window.isWindow());
    // The fourth button wraps to a second row, which starts 6 pixels below the first row's 22
    // because the button begins a group.
    EXPECT_EQ(bar.ItemLinks().Items(3)->ItemRect().top, 22 + 6);
    // The client shrinks to the 69 pixels the buttons use and is 22 + 6 + 22 = 50 high for the two
    // rows and the group gap.
    EXPECT_EQ(window.ClientRect(), (Rect{0, 0, 69, 50}));
    EXPECT_EQ(window.x(), 100);
    // The caption strip in the active-caption colour, the close button at its right.
    QImage surface = window.Surface();
    platform::Canvas canvas(surface);
    const platform::Rect close = window.CloseButtonRect();
    // Four pixels left of the close button is still the caption strip; the close button's own
    // top-left pixel is its light edge.
    EXPECT_EQ(canvas.Pixel(close.left - 4, close.top + 1), platform::SystemColour(platform::COLOR_ACTIVECAPTION));
    EXPECT_EQ(canvas.Pixel(close.left, close.top), platform::SystemColour(platform::COLOR_3DLIGHT));
}


// A menu-bar title: as high as the bar's text row, as the sub-item entries of a menu bar are.
class MenuTitle : public TcbBarButton {
public:
    static constexpr const char* kClassName = "MenuTitle";
    using TcbBarButton::TcbBarButton;
};

// Control for MenuTitle links: always 40 pixels wide, and as high as its bar window's item height,
// or 0 when the window is not a TCustomcbBarControl.
class MenuTitleControl : public TcbBarItemControl {
public:
    using TcbBarItemControl::TcbBarItemControl;
    int GetWidth() const override { return 40; }
    int GetHeight() const override {
        auto* window = dynamic_cast<TCustomcbBarControl*>(BarWindow());
        return window ? window->ItemHeight() : 0;
    }
};

TEST_F(WindowsTest, AOneRowMenuBarMakesTheTopArea23PixelsWithTheDefaultFont) {
    // A function-local static registers MenuTitle only once per process, even when the test runs
    // repeatedly.
    static const bool registered = [] {
        BarItemClasses().RegisterBarItemClass<MenuTitle>(
            [](TcbBarItemLink& link) { return std::make_unique<MenuTitleControl>(link); }, false);
        return true;
    }();
    (void)registered;
    manager->SetStyle(bmsStandard);
    TcbBar& bar = NewBar("Main Menu");
    // The bar becomes the main menu before its titles are linked and before it is shown.
    bar.SetIsMainMenu(true);
    bar.SetDockingStyle(dsTop);
    for (const char* name : {"mnuGame", "mnuOptions", "mnuHelp"}) Link(bar.ItemLinks(), NewItem<MenuTitle>(name));
    bar.SetVisible(true);
    TcbBarControl& window = WindowOf(bar);
    // The default font gives an item height of 19, and the area adds 2 + 2 of border: 23, which
    // the manager also reports as the top dock's size.
    EXPECT_EQ(window.ItemHeight(), 19);
    EXPECT_EQ(DockAreasOf(*manager).Area(dsTop)->AreaSize(), 19 + 4);
    EXPECT_EQ(manager->Bars().DockControlSize(dsTop), 23);
    // The whole row is the bar's; the titles follow each other from the left without gaps.
    EXPECT_EQ(window.width(), form->width());
    EXPECT_FALSE(window.HasEndMark());
    // The second 40-pixel title starts where the first ends and takes the full item height.
    EXPECT_EQ(bar.ItemLinks().Items(1)->ItemRect(), (Rect{40, 0, 80, 19}));
}

TEST_F(WindowsTest, ARightClickOnADockAreaOpensTheToolbarsPopupOutsideCustomizing) {
    std::vector<platform::Point> opened;
    // Each opening of the toolbars popup is recorded with the point it was asked for.
    SetToolbarsPopupHandler([&](TcbBarManager&, platform::Point at) { opened.push_back(at); });
    TcbDockControl& area = *DockAreasOf(*manager).Area(dsTop);
    area.RightClick({30, 5});
    // While customizing, a right-click on the area opens nothing, so only the first point is
    // recorded.
    manager->SetCustomizing(true);
    area.RightClick({40, 5});
    manager->SetCustomizing(false);
    // Clearing the handler keeps a handler that refers to this test's vector from outliving it.
    SetToolbarsPopupHandler(nullptr);
    EXPECT_EQ(opened, (std::vector<platform::Point>{{30, 5}}));
}

TEST_F(WindowsTest, DoubleClickOnTheGripFloatsADockedBarAndDocksItAgain) {
    TcbBar& bar = ShowBar("Tools", dsTop, 3);
    // The first toggle floats the docked bar in a window of its own.
    WindowOf(bar).ToggleDocking();
    FlushDeletes();
    EXPECT_EQ(bar.DockingStyle(), dsNone);
    EXPECT_TRUE(WindowOf(bar).isWindow());
    // The second toggle docks it again on the top area it came from.
    WindowOf(bar).ToggleDocking();
    FlushDeletes();
    EXPECT_EQ(bar.DockingStyle(), dsTop);
    // Floating refused: nothing changes.
    manager->SetNotDocking({dsNone});
    WindowOf(bar).ToggleDocking();
    EXPECT_EQ(bar.DockingStyle(), dsTop);
}

TEST_F(WindowsTest, ButtonsWithoutUnclickAfterDoingStayReleasedDuringOnClick) {
    TcbBar& bar = ShowBar("Tools", dsTop, 2);
    std::vector<bool> pushed;
    for (int i = 0; i < 2; ++i) {
        // The first button is released only after its click has run, so it still holds during
        // OnClick; the second, without that switch, is already released (false) by then.
        ButtonOf(bar, i).SetUnclickAfterDoing(i == 0);
        ButtonOf(bar, i).OnClick = [&, i](platform::Component*) {
            pushed.push_back(bar.ItemLinks().Items(i)->Control()->ClickHold());
        };
    }
    Click(bar, 0);
    Click(bar, 1);
    EXPECT_EQ(pushed, (std::vector<bool>{true, false}));
    // After its click has run, the first button is released as well.
    EXPECT_FALSE(bar.ItemLinks().Items(0)->Control()->ClickHold());
}


TEST_F(WindowsTest, AClickThatFreesItsOwnItemTouchesNothingOfItAfterwards) {
    TcbBar& bar = ShowBar("Tools", dsTop, 3);
    TcbBarButton& doomed = ButtonOf(bar, 1);
    // The handler frees the very item whose control is being clicked.
    doomed.OnClick = [&](platform::Component*) { manager->FreeItem(doomed); };
    Click(bar, 1);
    EXPECT_EQ(bar.ItemLinks().Count(), 2);
    // The freed second button goes by the name Tools1; the link count drops from 3 to 2, and no
    // pressed control is left pointing at it.
    EXPECT_EQ(manager->ItemByName("Tools1"), nullptr);
    EXPECT_EQ(WindowOf(bar).PressedControl(), nullptr);
}

TEST_F(WindowsTest, TheManagersLookSwitchesShowOnTheAreasAndBarsAtOnce) {
    TcbBar& bar = MakeBar("Main Menu", dsTop, 3);
    bar.SetIsMainMenu(true);
    bar.SetVisible(true);
    TcbBarControl& window = WindowOf(bar);
    TcbDockControl& area = *DockAreasOf(*manager).Area(dsTop);
    const auto corner = [&] { return area.Surface().pixelColor(0, 0); };
    // The face colour drawn while the dock colour is automatic, kept for comparison.
    const QColor face = corner();
    manager->SetDockColor(platform::Rgb(200, 0, 0));
    EXPECT_EQ(corner(), QColor(200, 0, 0));
    manager->SetAutoDockColor(true);
    EXPECT_EQ(corner(), face);
    const QPoint place = window.pos();
    // A sunken border shifts the bar by one pixel each way and changes how the area itself is
    // drawn.
    manager->SetSunkenBorder(true);
    EXPECT_EQ(window.pos(), place + QPoint(1, 1));
    EXPECT_NE(corner(), face);

    const QImage drawn = window.Surface().copy();
    window.MarkSurface().fill(Qt::black);
    manager->SetImageListBkColor(platform::Rgb(0, 255, 0));
    EXPECT_EQ(window.Surface(), drawn);

    // The last 24 pixels of the bar, where the close button's drawing shows up once it is shown.
    const auto farEnd = [&] { return window.Surface().copy(window.width() - 24, 0, 24, window.height()); };
    window.BeginKeyboardMode();
    // Showing the close button clears the keyboard-mode selection and changes the far end's
    // drawing; making it flat changes the drawing again.
    manager->SetShowCloseButton(true);
    EXPECT_EQ(window.SelectedControl(), nullptr);
    const QImage raised = farEnd();
    EXPECT_NE(raised, drawn.copy(window.width() - 24, 0, 24, window.height()));
    manager->SetFlatCloseButton(true);
    EXPECT_NE(farEnd(), raised);
}

TEST_F(WindowsTest, BecomingTheMenuBarDocksABarOnARowOfItsOwn) {
    TcbBar& menu = ShowBar("Menu", dsTop, 2);
    TcbBar& tools = MakeBar("Tools", dsTop, 3);
    // Tools shares the top row with the menu, 200 pixels from the left.
    tools.SetOneOnRow(false);
    tools.SetDockedLeft(200);
    tools.SetVisible(true);
    TcbDockControl& area = *DockAreasOf(*manager).Area(dsTop);
    ASSERT_EQ(area.Rows().RowCount(), 1);
    const int width = WindowOf(tools).width();
    // Becoming the main menu moves the menu onto a row of its own as wide as the area, and Tools
    // keeps its width on the other row.
    menu.SetIsMainMenu(true);
    EXPECT_EQ(area.Rows().RowCount(), 2);
    EXPECT_TRUE(area.Rows().OneOnRow(WindowOf(menu)));
    EXPECT_EQ(WindowOf(menu).width(), area.width());
    EXPECT_EQ(WindowOf(tools).width(), width);
}

TEST_F(WindowsTest, TheQuickCustomizeMarkAndTurnedCaptionsFollowTheirSwitchesAtOnce) {
    TcbBar& bar = ShowBar("Tools", dsTop, 3);
    TcbBarControl& window = WindowOf(bar);
    ASSERT_TRUE(window.HasEndMark());
    const int width = window.width();
    // Turning quick customizing off removes the end mark and narrows the bar by exactly its
    // length.
    bar.SetAllowQuickCustomizing(false);
    EXPECT_FALSE(window.HasEndMark());
    EXPECT_EQ(window.width(), width - kEndMarkLength);
    // A caption down a side bar reads across it once it is no longer turned.
    TcbBar& side = ShowBar("Side", dsLeft, 1);
    ButtonOf(side, 0).SetPaintStyle(psCaption);
    const int across = WindowOf(side).width();
    // Once it is no longer turned, the caption lies across the side bar, which widens for it, and
    // the bar's font has escapement 0.
    side.SetRotateWhenVertical(false);
    EXPECT_GT(WindowOf(side).width(), across);
    EXPECT_EQ(WindowOf(side).FontHandle().escapement, 0);
}

TEST_F(WindowsTest, TheEndMarkTellsOfMoreButtonsInAHint) {
    TcbBar& bar = ShowBar("Tools", dsTop, 2);
    TcbBarControl& window = WindowOf(bar);
    const FrameInsets frame = window.Insets();
    const platform::Rect mark = window.EndMarkRect();
    // moveTo overrides the reported cursor position and sends a mouse-move event to the same
    // point, so both agree on where the mouse is.
    const auto moveTo = [&](platform::Point at) {
        platform::OverrideCursorPos(platform::ClientToScreen(&window, at));
        QMouseEvent event(QEvent::MouseMove, QPointF(at.x, at.y), QPointF(window.mapToGlobal(QPoint(at.x, at.y))),
                          Qt::NoButton, Qt::NoButton, Qt::NoModifier);
        QCoreApplication::sendEvent(&window, &event);
    };
    // EndMarkRect is shifted by the frame insets into the window's own coordinates, which the
    // event uses; 5 pixels in lands inside the mark.
    moveTo({mark.left + frame.left + 5, mark.top + frame.top + 5});
    ASSERT_EQ(window.MarkState(), 1);
    // Advancing the fixture's timers by the hint delay shows the hint without waiting.
    timers.Advance(BarHints::kShowDelayMs);
    ASSERT_TRUE(BarHints::Instance().IsShown());
    EXPECT_EQ(BarHints::Instance().Window().Text(), "More Buttons");
    // Leaving the mark hides the hint.
    moveTo({3, 3});
    EXPECT_FALSE(BarHints::Instance().IsShown());
}

TEST_F(WindowsTest, DockedBarsHotTrackOnlyWhileTheirFormIsTheActiveOne) {
    TcbBar& bar = ShowBar("Tools", dsTop, 2);
    TcbBarControl& window = WindowOf(bar);
    QApplication::setActiveWindow(nullptr);  // another program is active
    // With no active window, hovering selects nothing; once the form is active, it does.
    window.MouseMove(CentreOf(bar, 0));
    EXPECT_EQ(window.SelectedControl(), nullptr);
    QApplication::setActiveWindow(form.get());
    window.MouseMove(CentreOf(bar, 1));
    EXPECT_EQ(window.SelectedControl(), bar.ItemLinks().Items(1)->Control());
}

// A bar that comes while another program is active (a layout loads, say) keeps off that
// program's window; the form's activation brings it. An MDI child's bar waits until its child
// is the active one.
TEST_F(MenusTest, AFloatingBarShowsOverItsActiveFormOnlyAndComesWithTheActivation) {
    platform::InputEventFilter::Connect();
    QApplication::setActiveWindow(nullptr);  // another program is active
    TcbBarControl& tools = WindowOf(ShowFloating("Tools", 3, 100, 100, 3 * 23));
    // Shown while another program is active, the floating bar stays hidden until the form is
    // activated.
    EXPECT_FALSE(tools.isVisible());
    QApplication::setActiveWindow(form.get());
    EXPECT_TRUE(tools.isVisible());
    // Showing the bar leaves the activation with the form.
    EXPECT_EQ(QApplication::activeWindow(), form.get());

    auto* area = new QMdiArea(form.get());
    area->setGeometry(0, 0, 400, 300);
    area->show();
    auto* childForm = new QWidget;
    // A second manager for the MDI child's form, which the sub-window below takes into the MDI
    // area.
    TcbBarManager child(childForm);
    QMdiSubWindow* sub = area->addSubWindow(childForm);
    sub->show();
    QMdiSubWindow* other = area->addSubWindow(new QWidget);
    other->show();
    // Another sub-window is active, so the child's floating bar stays hidden.
    area->setActiveSubWindow(other);
    TcbBar& childBar = child.Bars().Add();
    childBar.SetCaption("Child tools");
    childBar.ItemLinks().Add().SetItem(&child.CreateItem<TcbBarButton>("ChildButton"));
    childBar.SetDockingStyle(dsNone);
    childBar.SetVisible(true);
    auto* childWindow = dynamic_cast<TcbBarControl*>(childBar.ItemLinks().Window());
    ASSERT_NE(childWindow, nullptr);
    EXPECT_FALSE(childWindow->isVisible());
    // The bar is hidden and shown again after its sub-window becomes active, and now it shows.
    childBar.SetVisible(false);
    area->setActiveSubWindow(sub);
    childBar.SetVisible(true);
    EXPECT_TRUE(dynamic_cast<TcbBarControl*>(childBar.ItemLinks().Window())->isVisible());
    childBar.SetVisible(false);
}

// Whenever the application has nothing left to do, the bars' commands take the present
// states of their actions: a button bound to an action shows it disabled as soon as the
// action says so. A hidden bar's commands are not asked.
TEST_F(WindowsTest, TheApplicationGoingIdleBringsTheVisibleBarsCommandsUpToDateWithTheirActions) {
    platform::Action play, tool, unseen;
    bool canPlay = true;
    int toolAsked = 0, unseenAsked = 0;
    // play's update handler takes its enabled state from canPlay, so changing canPlay changes the
    // action on the next idle pass.
    play.SetOnUpdate([&](platform::Component*) { play.SetEnabled(canPlay); });
    tool.SetOnUpdate([&](platform::Component*) { ++toolAsked; });
    unseen.SetOnUpdate([&](platform::Component*) { ++unseenAsked; });
    TcbBar& docked = ShowBar("Standard", dsTop, 2);
    ButtonOf(docked, 1).SetAction(&play);
    TcbBar& floating = ShowFloating("Tools", 1, 100, 100, 23);
    ButtonOf(floating, 0).SetAction(&tool);
    // Made but not shown, so its action's update handler must never run.
    TcbBar& hidden = MakeBar("Hidden", dsTop, 1, 1);
    ButtonOf(hidden, 0).SetAction(&unseen);
    // idle runs a nested event loop for 20 ms, which gives the application the chance to go idle.
    const auto idle = [] {
        QEventLoop loop;
        QTimer::singleShot(20, &loop, &QEventLoop::quit);
        loop.exec();
    };
    idle();
    EXPECT_TRUE(docked.ItemLinks().Items(1)->Control()->GetEnabled());
    EXPECT_GT(toolAsked, 0);
    canPlay = false;
    idle();
    // Both the button item and its control in the bar take on the action's disabled state.
    EXPECT_FALSE(ButtonOf(docked, 1).Enabled());
    EXPECT_FALSE(docked.ItemLinks().Items(1)->Control()->GetEnabled());
    EXPECT_EQ(unseenAsked, 0);
}

TEST_F(WindowsTest, AFloatingBarStoredOutOfReachComesBackWithinTheWorkArea) {
    // Stored far left of the screen and far below it.
    TcbBar& bar = ShowFloating("Tools", 3, -500, 5000, 3 * 23);
    const platform::Rect placed = platform::ScreenRect(&WindowOf(bar));
    // The bar is pulled back so that its left edge is at 0 and its bottom at 600, inside the work
    // area.
    EXPECT_EQ(placed.left, 0);
    EXPECT_EQ(placed.bottom, 600);
    // One still partly on the desktop stays where it was stored.
    TcbBar& edge = ShowFloating("Edge", 3, -20, 100, 3 * 23);
    EXPECT_EQ(platform::ScreenRect(&WindowOf(edge)).left, -20);
}

TEST_F(MenusTest, KeyboardModeStopsTheMouseAndItsEndHotTracksAndGivesTheFocusBack) {
    // A File menu on the menu bar and a Tools bar on row 1.
    auto& file = NewSubItem("File", "&File", 2);
    Link(MenuBar().ItemLinks(), file);
    ShowMenuBar();
    TcbBar& tools = ShowBar("Tools", dsTop, 2, 1);
    auto* typing = new QLineEdit(form.get());
    auto* other = new QLineEdit(form.get());
    typing->show();
    other->show();
    // typing has the focus when keyboard mode begins, and it is the edit that must get it back.
    typing->setFocus();
    std::vector<unsigned> formMessages;
    const platform::WindowHandle handle = platform::HandleOf(form.get());
    // Records every message routed to the form's handle.
    platform::MessageRouter::Instance().Register(handle, [&](const platform::WindowMessage& message) {
        formMessages.push_back(message.message);
        return std::intptr_t{0};
    });
    // The mouse rests on a Tools button, which lights up.
    TcbBarControl& toolsWindow = WindowOf(tools);
    platform::OverrideCursorPos(toolsWindow.ClientToScreenPoint(CentreOf(tools, 1)));
    toolsWindow.MouseMove(CentreOf(tools, 1));
    ASSERT_NE(toolsWindow.SelectedControl(), nullptr);
    // Alt puts the menu bar into keyboard mode; the form gets a WM_CANCELMODE and nothing else,
    // and the mouse's selection on Tools is dropped.
    Press(platform::VK_MENU);
    ASSERT_EQ(manager->KeyboardBar(), &WindowOf(MenuBar()));
    EXPECT_EQ(formMessages, std::vector<unsigned>{platform::WM_CANCELMODE});
    EXPECT_EQ(toolsWindow.SelectedControl(), nullptr);
    // Moving the focus to another edit in the meantime does not change where Escape returns it.
    other->setFocus();
    Press(platform::VK_ESCAPE);
    EXPECT_EQ(manager->KeyboardBar(), nullptr);
    EXPECT_TRUE(typing->hasFocus());
    // The button under the resting mouse lights up again without a move.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::MetaCall);
    EXPECT_EQ(toolsWindow.SelectedControl(), tools.ItemLinks().Items(1)->Control());
    // Unregistered so that the handler capturing this test's vector is not called later.
    platform::MessageRouter::Instance().Unregister(handle);
}


// A program ends with its form: a floating bar, a hint or a drop-down still on the screen as
// the form closes (they go with its deactivation, which can come later) keeps nothing running.
TEST_F(WindowsTest, ClosingTheFormEndsTheProgramWhateverBarWindowsStillShow) {
    TcbBar& bar = ShowFloating("Float", 3, 300, 200, 3 * 23);
    // A hint window and a drop-down list box, shown on their own next to the floating bar.
    TcbBarHintWindow hint;
    hint.show();
    TcbBarDropDownListBox list;
    list.show();
    ASSERT_TRUE(WindowOf(bar).isVisible());
    // The form closes from within the event loop that exec starts.
    QTimer::singleShot(0, form.get(), [this] { form->close(); });
    // Only reached when something keeps the program running.
    QTimer::singleShot(5000, qApp, [] { QCoreApplication::exit(1); });
    // A result of 0 means that closing the form ended the program before the safety timer's
    // exit(1).
    EXPECT_EQ(QApplication::exec(), 0);
}

}  // namespace
}  // namespace bars::testing
