/*
 * Checks that the dock areas follow changes made while the manager's updates are locked, when a
 * layout is read from an INI file, and when a category's items are hidden. Bars are shown through
 * the `WindowsTest` helpers. `AreaSize` reads a side's dock-area size and `AreaCorner` its
 * top-left painted pixel, so a test can tell whether a relayout and a repaint happened. It also
 * checks that a floating bar keeps its given width and its new position.
 */
#include "bars/store/layout_store.h"
#include "platform/core/ini_file.h"
#include "tests/bars/windows_fixture.h"

#include <QTemporaryDir>

namespace bars::testing {
namespace {

// Dock areas after changes made while the manager's updates are locked: a lock held by the
// program, a layout read in, a category whose items go.
class DockRelayoutTest : public WindowsTest {
public:
    // The style is fixed before any bar is shown, so every size below is measured in the standard
    // style.
    DockRelayoutTest() { manager->SetStyle(bmsStandard); }
    // The size is 0 when no visible bar is docked on that side.
    int AreaSize(TcbBarDockingStyle side) const { return DockAreasOf(*manager).Area(side)->AreaSize(); }
    QColor AreaCorner(TcbBarDockingStyle side) const {
        return DockAreasOf(*manager).Area(side)->Surface().pixelColor(0, 0);
    }
};

// While the lock is held, neither the hidden bar nor the new dock colour changes the areas.
// Unlocking shrinks the top area to 0 and repaints the bottom area red.
TEST_F(DockRelayoutTest, WhatChangesUnderTheLockReachesTheAreasWhenItGoes) {
    TcbBar& top = ShowBar("Top", dsTop, 3);
    ShowBar("Bottom", dsBottom, 2);
    ASSERT_EQ(AreaSize(dsTop), 26);
    const QColor before = AreaCorner(dsBottom);
    manager->SetLockUpdate(true);
    top.SetVisible(false);
    manager->SetDockColor(platform::Rgb(200, 0, 0));
    // Nothing is laid out or drawn meanwhile.
    EXPECT_EQ(AreaSize(dsTop), 26);
    EXPECT_EQ(AreaCorner(dsBottom), before);
    manager->SetLockUpdate(false);
    EXPECT_EQ(AreaSize(dsTop), 0);
    EXPECT_EQ(AreaSize(dsBottom), 26);
    EXPECT_EQ(AreaCorner(dsBottom), QColor(200, 0, 0));
}

// The file is saved while the left bar is hidden and read back after it has been shown again.
// Loading must hide the bar and also shrink the left area to 0.
TEST_F(DockRelayoutTest, ABarTheLoadedLayoutHidesGivesItsAreaBack) {
    QTemporaryDir folder;
    const std::string file = folder.filePath("layout.ini").toStdString();
    form->setObjectName("DockForm");
    manager->SetName("Bars");
    TcbBar& left = ShowBar("Left", dsLeft, 3);
    ShowBar("Top", dsTop, 2);
    left.SetVisible(false);
    ASSERT_TRUE(SaveToIniFile(*manager, file));
    left.SetVisible(true);
    ASSERT_EQ(AreaSize(dsLeft), 27);
    LoadFromIniFile(*manager, file);
    FlushDeletes();
    EXPECT_FALSE(left.Visible());
    EXPECT_EQ(AreaSize(dsLeft), 0);
    EXPECT_EQ(AreaSize(dsTop), 26);
}

// With empty bars hidden automatically, hiding the category's items empties the bar and frees its
// area. Showing the items brings back both the bar and the area's size.
TEST_F(DockRelayoutTest, ABarEmptiedWithItsCategoryGivesItsAreaBack) {
    manager->Categories().Add("Tools");
    TcbBar& tools = ShowBar("Tools", dsTop, 2);
    for (int i = 0; i < tools.ItemLinks().Count(); ++i) tools.ItemLinks().Items(i)->Item()->SetCategory(1);
    manager->SetAutoHideEmptyBars(true);
    manager->SetCategoryItemsVisible(1, ivNever);
    FlushDeletes();
    EXPECT_FALSE(tools.Visible());
    EXPECT_EQ(AreaSize(dsTop), 0);
    manager->SetCategoryItemsVisible(1, ivAlways);
    EXPECT_TRUE(tools.Visible());
    EXPECT_EQ(AreaSize(dsTop), 26);
}

// A one-on-row menu bar inserted at the top pushes Tools down to row 1, 26 pixels down. Saving
// writes that place under the section named from the form, the manager and the bar index, and
// loading puts each bar back in its row.
TEST_F(DockRelayoutTest, ABarTheLayoutMovesSavesItsNewPlace) {
    QTemporaryDir folder;
    const std::string file = folder.filePath("layout.ini").toStdString();
    form->setObjectName("DockForm");
    manager->SetName("Bars");
    TcbBar& tools = ShowBar("Tools", dsTop, 3);
    ASSERT_EQ(tools.Row(), 0);
    // A bar of a row of its own comes in above it.
    TcbBar& menu = MakeBar("Menu", dsTop, 2);
    menu.SetOneOnRow(true);
    menu.SetVisible(true);
    const DockRows& rows = DockAreasOf(*manager).Area(dsTop)->Rows();
    ASSERT_EQ(rows.RowIndex(WindowOf(tools)), 1);
    EXPECT_EQ(tools.Row(), 1);
    EXPECT_EQ(tools.DockedTop(), 26);
    ASSERT_TRUE(SaveToIniFile(*manager, file));
    EXPECT_EQ(platform::IniFile(file).ReadInteger("DockForm.Bars.Bar0", "Row", -1), 1);
    EXPECT_EQ(platform::IniFile(file).ReadInteger("DockForm.Bars.Bar0", "DockedTop", -1), 26);
    // Read back, each bar is where it was.
    LoadFromIniFile(*manager, file);
    FlushDeletes();
    EXPECT_EQ(rows.RowIndex(WindowOf(menu)), 0);
    EXPECT_EQ(rows.RowIndex(WindowOf(tools)), 1);
    EXPECT_EQ(WindowOf(tools).Bounds().top, 26);
}

// Large icons change the floating window's size, but going back restores the original size and
// `FloatClientWidth` keeps the width it was given. Moving the window updates `FloatLeft` and
// `FloatTop`.
TEST_F(DockRelayoutTest, AFloatingBarKeepsTheWidthItWasGivenWhileTheButtonsGrowAndShrink) {
    TcbBar& tools = ShowFloating("Tools", 5, 200, 150, 3 * 23 + 6);
    TcbBarControl& window = WindowOf(tools);
    const QSize before = window.size();
    manager->SetLargeIcons(true);
    EXPECT_NE(window.size(), before);
    manager->SetLargeIcons(false);
    EXPECT_EQ(window.size(), before);
    EXPECT_EQ(tools.FloatClientWidth(), 3 * 23 + 6);
    // Moved, it keeps its new place.
    window.move(260, 170);
    EXPECT_EQ(tools.FloatLeft(), 260);
    EXPECT_EQ(tools.FloatTop(), 170);
}

}  // namespace
}  // namespace bars::testing
