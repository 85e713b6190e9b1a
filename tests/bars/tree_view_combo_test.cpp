/*
 * Checks the tree-view combo bar item: the drop-down's minimum size, node lookup that ignores
 * case, choosing a node by click, key or dialog, the veto events around expanding, collapsing and
 * changing, sorting, node images and branch drawing, and the resizing strip of the drop-down
 * window. TreeViewComboTest gives a combo on a bare manager a small tree (Fruit over Apple and
 * Pear, then Bread). TreeFieldTest docks a combo with a similar tree plus Berries on a bar and
 * drives it with key events sent to the field's edit window. ClickAt and PixelOf let tests click
 * the tree's viewport and compare drawn pixels with system colours.
 */
#include "bars/extended/extended_dialogs.h"
#include "bars/extended/tree_view_combo.h"
#include "bars/manager/bar_manager.h"
#include "platform/core/virtual_keys.h"
#include "platform/core/system_colours.h"
#include "platform/qt/image_list.h"
#include "platform/qt/work_area.h"
#include "tests/bars/windows_fixture.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QCoreApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPushButton>
#include <QScrollBar>
#include <QTimer>


namespace bars::testing {
namespace {

// Sends a left press and then a release straight to the viewport at one point, with the global
// position mapped from it; like a real release, the release carries no held buttons.
void ClickAt(QWidget* viewport, QPoint p) {
    const QPointF local(p);
    const QPointF global(viewport->mapToGlobal(p));
    QMouseEvent press(QEvent::MouseButtonPress, local, global, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(viewport, &press);
    QMouseEvent release(QEvent::MouseButtonRelease, local, global, Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(viewport, &release);
}

// The members are declared form, manager, combo, so each is built from the one before it; the
// constructor body fills the tree only after the combo exists.
class TreeViewComboTest : public ::testing::Test {
protected:
    TreeViewComboTest() {
        fruit = new QTreeWidgetItem(QStringList{"Fruit"});
        apple = new QTreeWidgetItem(fruit, QStringList{"Apple"});
        // Pear goes under Fruit with no pointer kept; tests reach it by its text or as Fruit's
        // child.
        new QTreeWidgetItem(fruit, QStringList{"Pear"});
        combo.Tree().addTopLevelItem(fruit);
        combo.Tree().addTopLevelItem(new QTreeWidgetItem(QStringList{"Bread"}));
    }
    QWidget form;
    TcbBarManager manager{&form};
    TcbBarTreeViewCombo& combo = manager.CreateItem<TcbBarTreeViewCombo>("tcKind");
    // The tree owns these nodes once they are added, and Fruit owns Apple; the pointers are kept
    // only for comparison.
    QTreeWidgetItem* fruit = nullptr;
    QTreeWidgetItem* apple = nullptr;
};

TEST_F(TreeViewComboTest, TheDropDownIsAtLeast100By100) {
    // The defaults are 200 by 150, and settings below 100 come back as 100.
    EXPECT_EQ(combo.DropDownWidth(), 200);
    EXPECT_EQ(combo.DropDownHeight(), 150);
    combo.SetDropDownWidth(40);
    combo.SetDropDownHeight(60);
    EXPECT_EQ(combo.DropDownWidth(), 100);
    EXPECT_EQ(combo.DropDownHeight(), 100);
    // Resizing the tree directly cannot take it under 100 either.
    combo.Tree().resize(10, 10);
    EXPECT_GE(combo.Tree().width(), 100);
    EXPECT_GE(combo.Tree().height(), 100);
}

TEST_F(TreeViewComboTest, NodesAreFoundDepthFirstIgnoringCase) {
    // Lookup ignores case and reaches children, so APPLE finds the node under Fruit.
    EXPECT_EQ(combo.FindNode("APPLE"), apple);
    EXPECT_EQ(combo.FindNode("bread"), combo.Tree().topLevelItem(1));
    EXPECT_EQ(combo.FindNode("Plum"), nullptr);
    // SetText makes the matching node current.
    combo.SetText("pear");
    EXPECT_EQ(combo.Tree().currentItem()->text(0), "Pear");
    // While loading the text waits for the tree.
    combo.SetLoading(true);
    combo.SetText("Bread");
    EXPECT_EQ(combo.Tree().currentItem()->text(0), "Pear");
    // Only Loaded applies the stored text, after loading has been switched off.
    combo.SetLoading(false);
    combo.Loaded();
    EXPECT_EQ(combo.Tree().currentItem()->text(0), "Bread");
}

TEST_F(TreeViewComboTest, AReleaseOnAnExpandButtonChoosesNothing) {
    // With single clicks choosing, the click below would choose if it hit a label.
    combo.SetChooseByDblClick(false);
    TcbBarTreeView& tree = combo.Tree();
    tree.show();
    tree.setCurrentItem(fruit);
    const QRect label = tree.visualItemRect(fruit);
    // Left of the label lie the indent and the expand button.
    ClickAt(tree.viewport(), QPoint(label.left() - 5, label.center().y()));
    EXPECT_EQ(combo.ChosenNode(), nullptr);
    EXPECT_EQ(tree.NodeLabelAt(QPoint(label.left() - 5, label.center().y())), nullptr);
    // NodeLabelAt answers only over the label itself: 3 pixels into the rectangle finds Fruit, and
    // 2 pixels from its right end finds nothing.
    EXPECT_EQ(tree.NodeLabelAt(QPoint(label.right() - 2, label.center().y())), nullptr) << "right of the label";
    EXPECT_EQ(tree.NodeLabelAt(QPoint(label.left() + 3, label.center().y())), fruit);
    // In drop-down mode, a single click on the label chooses the node and copies its text into the
    // combo.
    tree.SetDropDownMode(true);
    ClickAt(tree.viewport(), QPoint(label.left() + 3, label.center().y()));
    EXPECT_EQ(combo.ChosenNode(), fruit);
    EXPECT_EQ(combo.Text(), "Fruit");
}

TEST_F(TreeViewComboTest, ATextMatchingNoNodeDropsDownOnTheFirstNode) {
    combo.SetText("Plum");
    // No current node, and a text that matches none.
    combo.Tree().setCurrentItem(nullptr);
    combo.SetFullExpand(true);
    // Dropping down picks the first node, Fruit, and full expand opens it.
    combo.DropDown({10, 10}, {{80, 22}, true}, nullptr);
    EXPECT_TRUE(combo.Tree().IsShown());
    EXPECT_EQ(combo.Tree().currentItem(), fruit);
    EXPECT_TRUE(fruit->isExpanded());
    combo.CloseUp();
    EXPECT_FALSE(combo.Tree().IsShown());
}

TEST_F(TreeViewComboTest, OnCanSelectNodeMayRefuse) {
    // Only leaves may be chosen.
    combo.OnCanSelectNode = [](TcbBarTreeViewCombo&, QTreeWidgetItem* node, bool& allow) {
        allow = node->childCount() == 0;
    };
    TcbBarTreeView& tree = combo.Tree();
    tree.SetDropDownMode(true);
    tree.setCurrentItem(fruit);
    // Choose returns false for Fruit, which has children, and true for the leaf Apple.
    EXPECT_FALSE(tree.Choose());
    tree.setCurrentItem(apple);
    EXPECT_TRUE(tree.Choose());
    EXPECT_EQ(combo.Text(), "Apple");
    // The chosen node goes with the tree's node.
    delete fruit;
    EXPECT_EQ(combo.ChosenNode(), nullptr);
}

// Each direction number is twice "below the field" plus "not wholly left of it": the box at x 300
// starting at y 122, just under the 22-high field at y 100, gives 2 + 1 = 3; at x 100 its right
// edge, 299, is left of 300, giving 2.
TEST(ResizeStrip, LiesAwayFromTheFieldWithTheGripInTheFarCorner) {
    const QRect field(300, 100, 80, 22);
    EXPECT_EQ(DropDownDirection(QRect(300, 122, 200, 150), field), 3);  // below, not wholly left
    EXPECT_EQ(DropDownDirection(QRect(100, 122, 200, 150), field), 2);  // below, wholly left
    EXPECT_EQ(DropDownDirection(QRect(300, -50, 200, 150), field), 1);  // above
    EXPECT_EQ(DropDownDirection(QRect(100, -50, 200, 150), field), 0);
    // For a 200 by 150 box dropping below, an 18-pixel strip fills the bottom from y 150 - 18 =
    // 132, with the grip at its right end (x 199) and the close button near its left.
    const ResizeStrip below = LayOutResizeStrip({200, 150}, 3, 18, 16);
    EXPECT_TRUE(below.atBottom);
    EXPECT_EQ(below.strip, QRect(0, 132, 200, 18));
    EXPECT_EQ(below.grip.right(), 199);
    EXPECT_LT(below.close.left(), 20);
    // Above and wholly left, everything mirrors: the strip at the top, the grip at the left, the
    // close button towards the right.
    const ResizeStrip above = LayOutResizeStrip({200, 150}, 0, 18, 16);
    EXPECT_EQ(above.strip.top(), 0);
    EXPECT_EQ(above.grip.left(), 0);
    EXPECT_GT(above.close.left(), 150);
}

// Reads a pixel without its alpha as a platform colour, so that it compares directly with the
// system colours.
platform::Colour PixelOf(const QImage& image, QPoint p) {
    const QRgb c = image.pixel(p);
    return platform::Rgb(qRed(c), qGreen(c), qBlue(c));
}

TEST(TreeDropDown, TheCloseButtonHasClassicEdgesAndTheGripTurnsToTheCornerAwayFromTheField) {
    using platform::SystemColour;
    auto* content = new QWidget;  // the window's child from now on
    content->resize(200, 150);
    TreeDropDownWindow window(*content);
    const QRect field(300, 100, 80, 22);
    window.move(300, 122);  // below the field: the strip at the bottom, the grip on the right
    window.PlaceStrip(field);
    window.show();
    // Strip rectangles lie inside the window's border, so reading pixels adds kBorder on both
    // axes.
    const QPoint border(TreeDropDownWindow::kBorder, TreeDropDownWindow::kBorder);
    // at grabs the window afresh on each call, so each check sees the latest drawing.
    const auto at = [&](QPoint inner) { return PixelOf(window.grab().toImage(), inner + border); };
    const QRect close = window.Strip().close;
    const platform::Colour face = SystemColour(platform::COLOR_BTNFACE);
    const platform::Colour light = SystemColour(platform::COLOR_BTNHIGHLIGHT);
    const platform::Colour shadow = SystemColour(platform::COLOR_BTNSHADOW);
    EXPECT_EQ(at(close.topLeft()), face) << "no edge";
    // StripMove takes a global point: here the close button's centre, shifted past the border.
    window.StripMove(window.mapToGlobal(close.center() + border));
    EXPECT_EQ(at(close.topLeft()), light) << "raised while the mouse is over it";
    EXPECT_EQ(at(close.bottomRight()), shadow);
    int closes = 0;
    window.OnClose = [&] { ++closes; };
    // StripPress and StripRelease take the strip's own coordinates, unlike StripMove; a press and
    // release on the close button fires OnClose once.
    window.StripPress(close.center());
    EXPECT_EQ(at(close.topLeft()), shadow) << "sunken while pressed";
    EXPECT_EQ(at(close.bottomRight()), light);
    window.StripRelease(close.center());
    EXPECT_EQ(closes, 1);

    QRect grip = window.Strip().grip;
    // The grip ends flush with the strip's right end.
    EXPECT_EQ(grip.right() + 1, window.Strip().strip.right() + 1);
    EXPECT_EQ(at({grip.right() - 1, grip.bottom()}), shadow) << "the ridges in the bottom-right corner";
    EXPECT_EQ(at({grip.left() + 1, grip.top()}), face);
    window.move(100, -50);  // wholly left of the field and above it
    // PlaceStrip works out the strip again from the window's new place against the same field.
    window.PlaceStrip(field);
    grip = window.Strip().grip;
    EXPECT_EQ(window.Strip().strip.top(), 0);
    EXPECT_EQ(grip.left(), 0);
    EXPECT_EQ(at({grip.left() + 1, grip.top()}), shadow) << "mirrored into the top-left corner";
    EXPECT_EQ(at({grip.right() - 1, grip.bottom()}), face);
}

TEST_F(TreeViewComboTest, ExpandingCollapsingAndChangingAskFirstAndARefusalUndoesThem) {
    std::vector<std::string> log;
    // note makes a handler that logs the event name with the node's text.
    const auto note = [&log](const char* what) {
        return [&log, what](TcbBarTreeViewCombo&, QTreeWidgetItem* node) {
            log.push_back(std::string(what) + " " + node->text(0).toStdString());
        };
    };
    bool allow = false;
    // ask makes a veto handler that logs like note and answers with the shared allow flag, so the
    // test switches the answer by setting allow.
    const auto ask = [&](const char* what) {
        return [&, what](TcbBarTreeViewCombo& item, QTreeWidgetItem* node, bool& allowed) {
            note(what)(item, node);
            allowed = allow;
        };
    };
    combo.OnExpanding = ask("expanding");
    combo.OnExpanded = note("expanded");
    combo.OnCollapsing = ask("collapsing");
    combo.OnCollapsed = note("collapsed");
    combo.OnChanging = ask("changing");
    combo.OnTreeViewChange = note("change");
    // Refused: only expanding is logged, and Fruit stays collapsed.
    fruit->setExpanded(true);
    EXPECT_FALSE(fruit->isExpanded());
    allow = true;
    // Allowed: both expanding and expanded are logged.
    fruit->setExpanded(true);
    EXPECT_TRUE(fruit->isExpanded());
    allow = false;
    // A refused collapse leaves Fruit open.
    fruit->setExpanded(false);
    EXPECT_TRUE(fruit->isExpanded());
    // A refused change keeps the current node off Apple; once the change is allowed, both changing
    // and change are logged.
    combo.Tree().setCurrentItem(apple);
    EXPECT_NE(combo.Tree().currentItem(), apple);
    allow = true;
    combo.Tree().setCurrentItem(apple);
    EXPECT_EQ(combo.Tree().currentItem(), apple);
    EXPECT_EQ(log, (std::vector<std::string>{"expanding Fruit", "expanding Fruit", "expanded Fruit", "collapsing Fruit",
                                             "changing Apple", "changing Apple", "change Apple"}));
}

TEST_F(TreeViewComboTest, SortingTheTextsOrThroughOnCompareKeepsTheCurrentNode) {
    combo.Tree().setCurrentItem(apple);
    // Banana is added after Pear, so the text sort has something to move.
    fruit->addChild(new QTreeWidgetItem(QStringList{"Banana"}));
    // Text sorting orders both levels: Bread before Fruit, and Apple, Banana, Pear under Fruit.
    combo.SetSortType(stText);
    ASSERT_EQ(combo.Items().childCount(), 2);
    EXPECT_EQ(combo.Items().child(0)->text(0), "Bread");
    EXPECT_EQ(fruit->child(0)->text(0), "Apple");
    EXPECT_EQ(fruit->child(1)->text(0), "Banana");
    // Comparing b with a reverses the order, so AlphaSort puts Fruit first and Pear first among
    // its children.
    combo.OnCompare = [](TcbBarTreeViewCombo&, QTreeWidgetItem* a, QTreeWidgetItem* b, int, int& compare) {
        compare = b->text(0).compare(a->text(0));
    };
    combo.AlphaSort();
    EXPECT_EQ(combo.Items().child(0), fruit);
    EXPECT_EQ(fruit->child(0)->text(0), "Pear");
    // Apple stays current through both sorts.
    EXPECT_EQ(combo.Tree().currentItem(), apple);
}

TEST_F(TreeViewComboTest, NodesShowTheImagesTheirIndexesNameAndTheBranchesAsAsked) {
    platform::ImageList images(16, 16), states(8, 8);
    // A 32 by 16 strip, red on the left half and blue on the right, so that as 16 by 16 images
    // index 0 is red and index 1 blue.
    QImage strip(32, 16, QImage::Format_RGB32);
    strip.fill(Qt::red);
    for (int y = 0; y < 16; ++y)
        for (int x = 16; x < 32; ++x) strip.setPixel(x, y, qRgb(0, 0, 255));
    images.AddStrip(strip, platform::Rgb(255, 0, 255));
    // The state list takes one 8 by 8 image from the red corner.
    states.AddStrip(strip.copy(0, 0, 8, 8), platform::Rgb(255, 0, 255));
    combo.SetImages(&images);
    combo.SetStateImages(&states);
    // Nodes with children get image 0 and leaves image 1: Fruit shows red, Apple blue.
    combo.OnGetImageIndex = [](TcbBarTreeViewCombo&, QTreeWidgetItem* node) {
        SetNodeImageIndex(*node, node->childCount() > 0 ? 0 : 1);
    };
    EXPECT_EQ(combo.NodeImage(*fruit, false).toImage().pixel(4, 4) & 0xFFFFFF, 0xFF0000u);
    EXPECT_EQ(combo.NodeImage(*apple, false).toImage().pixel(4, 4) & 0xFFFFFF, 0x0000FFu);
    EXPECT_TRUE(combo.NodeImage(*apple, true).isNull()) << "no selected index yet";
    SetNodeSelectedIndex(*apple, 0);
    EXPECT_FALSE(combo.NodeImage(*apple, true).isNull());
    // Only Fruit has a state index, so only Fruit gets an 8-pixel state image.
    SetNodeStateIndex(*fruit, 0);
    EXPECT_EQ(combo.NodeStateImage(*fruit).width(), 8);
    EXPECT_TRUE(combo.NodeStateImage(*apple).isNull());

    // The dotted lines through a child's row, and the plus box a click opens.
    combo.SetImages(nullptr);
    TcbBarTreeView& tree = combo.Tree();
    tree.show();
    const platform::Colour shadow = platform::SystemColour(platform::COLOR_BTNSHADOW);
    // branchInk counts the button-shadow pixels left of a row's label, where the branch lines are
    // drawn.
    const auto branchInk = [&](QTreeWidgetItem* node) {
        const QImage shot = tree.viewport()->grab().toImage();
        const QRect row = tree.visualItemRect(node);
        int n = 0;
        for (int y = row.top(); y <= row.bottom(); ++y)
            for (int x = 0; x < row.left(); ++x) n += PixelOf(shot, {x, y}) == shadow ? 1 : 0;
        return n;
    };
    const QRect label = tree.visualItemRect(fruit);
    // Half an indent left of the label is the plus box, and a click there opens Fruit.
    ClickAt(tree.viewport(), QPoint(label.left() - tree.indentation() / 2, label.center().y()));
    ASSERT_TRUE(fruit->isExpanded()) << "the box opens the node";
    EXPECT_GT(branchInk(apple), 0);
    combo.SetShowLines(false);
    EXPECT_EQ(branchInk(apple), 0);
    // With buttons off, the same click no longer toggles Fruit.
    combo.SetShowButtons(false);
    ClickAt(tree.viewport(), QPoint(label.left() - tree.indentation() / 2, label.center().y()));
    EXPECT_TRUE(fruit->isExpanded()) << "without buttons a click there does nothing";
}

// Counts the bar relayouts the item asks for.
class RelayoutCountingTreeCombo : public TcbBarTreeViewCombo {
public:
    using TcbBarTreeViewCombo::TcbBarTreeViewCombo;
    void RelayoutBars() override { ++relayouts; }
    int relayouts = 0;
};

TEST(TreeViewComboImages, AnImageListSizesTheIconsAndRelaysTheBarsOncePerChange) {
    QWidget form;
    TcbBarManager manager{&form};
    // The counting subclass is created through the manager like any other item.
    auto& combo = manager.CreateItem<RelayoutCountingTreeCombo>("tcImages");
    platform::ImageList images(20, 18);
    combo.SetImages(&images);
    // Setting a list relays out the bars once and sizes the tree's icons to the list's 20 by 18.
    EXPECT_EQ(combo.relayouts, 1);
    EXPECT_EQ(combo.Tree().iconSize(), QSize(20, 18));
    // Setting the same list again asks for no relayout; clearing it does.
    combo.SetImages(&images);
    EXPECT_EQ(combo.relayouts, 1);
    combo.SetImages(nullptr);
    EXPECT_EQ(combo.relayouts, 2);
    EXPECT_EQ(combo.Images(), nullptr);
}

TEST_F(TreeViewComboTest, TheSelectItemDialogAsksAboutTheCombosOwnNodeAndChoosesIt) {
    ResetDialogs();
    std::vector<QTreeWidgetItem*> asked;
    // Records each node the dialog asks about; only leaves pass.
    combo.OnCanSelectNode = [&](TcbBarTreeViewCombo&, QTreeWidgetItem* node, bool& allow) {
        asked.push_back(node);
        allow = node->childCount() == 0;
    };
    // Whatever happens below, no dialog is left waiting.
    QTimer::singleShot(5000, [] {
        if (QWidget* modal = QApplication::activeModalWidget()) modal->close();
    });
    // Runs inside the dialog's modal loop, which DoClick starts: it picks Fruit and presses OK,
    // which is refused, then picks Apple and presses OK again.
    QTimer::singleShot(0, [] {
        auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        if (!dialog) return ADD_FAILURE() << "no dialog";
        // The dialog's tree holds the combo's own nodes: the nodes asked about are the very
        // pointers fruit and apple.
        auto* tree = dialog->findChild<TcbBarTreeView*>();
        QPushButton* ok = dialog->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok);
        tree->setCurrentItem(tree->topLevelItem(0));
        ok->click();
        EXPECT_TRUE(dialog->isVisible()) << "a refused node leaves the dialog open";
        tree->setCurrentItem(tree->topLevelItem(0)->child(0));
        ok->click();
    });
    // DoClick returns once the second OK has closed the dialog.
    combo.DoClick();
    EXPECT_EQ(asked, (std::vector<QTreeWidgetItem*>{fruit, apple}));
    EXPECT_EQ(combo.ChosenNode(), apple);
    EXPECT_EQ(combo.Text(), "Apple");
}

// Puts a combo with Fruit (Apple, Pear), Bread and Berries on a docked bar as its only link, and
// keeps its control and bar window for the key and click tests.
class TreeFieldTest : public WindowsTest {
protected:
    TreeFieldTest() {
        combo = &manager->CreateItem<TcbBarTreeViewCombo>("tcFood");
        QTreeWidgetItem* fruit = new QTreeWidgetItem(QStringList{"Fruit"});
        new QTreeWidgetItem(fruit, QStringList{"Apple"});
        new QTreeWidgetItem(fruit, QStringList{"Pear"});
        combo->Tree().addTopLevelItem(fruit);
        combo->Tree().addTopLevelItem(new QTreeWidgetItem(QStringList{"Bread"}));
        combo->Tree().addTopLevelItem(new QTreeWidgetItem(QStringList{"Berries"}));
        TcbBar& bar = MakeBar("Food", dsTop, 0);
        bar.ItemLinks().Add().SetItem(combo);
        bar.SetVisible(true);
        // Null when the link's control is not a tree combo control.
        control = dynamic_cast<TcbBarTreeViewComboControl*>(bar.ItemLinks().Items(0)->Control());
        window = &WindowOf(bar);
    }
    // Press sends a key press straight to the field's edit window; text is the character the key
    // types, empty for keys that type none.
    void Press(int qtKey, const QString& text = {}) {
        QKeyEvent press(QEvent::KeyPress, qtKey, Qt::NoModifier, text);
        QCoreApplication::sendEvent(control->EditWindow(), &press);
    }
    // Current reads the text of the tree's current node, so a node must be current.
    std::string Current() const { return combo->Tree().currentItem()->text(0).toStdString(); }

    TcbBarTreeViewCombo* combo = nullptr;
    TcbBarTreeViewComboControl* control = nullptr;
    TcbBarControl* window = nullptr;
};

TEST_F(TreeFieldTest, TheSizingStripLiesOutsideTheScrollBarsOnTheSideAwayFromTheField) {
    // Thirty long names in a 100 by 100 drop-down force both scroll bars to show.
    for (int i = 0; i < 30; ++i)
        combo->Tree().addTopLevelItem(new QTreeWidgetItem(QStringList{QString("A rather long name for node %1").arg(i)}));
    combo->SetDropDownWidth(100);
    combo->SetDropDownHeight(100);
    // check selects and clicks the field, opens the drop-down with F4, asserts that the strip is
    // on the expected side and that neither scroll bar nor the tree overlaps it, and closes it
    // again with Escape.
    const auto check = [this](bool below) {
        window->SelectControl(control);
        control->Click(false);
        Press(Qt::Key_F4);
        TreeDropDownWindow* dropDown = combo->Tree().DropDownWindow();
        ASSERT_NE(dropDown, nullptr);
        ASSERT_TRUE(dropDown->isVisible());
        // The scroll bars come with the tree's delayed layout, shown or hidden by a queued call.
        combo->Tree().doItemsLayout();
        QCoreApplication::sendPostedEvents(&combo->Tree(), QEvent::MetaCall);
        ASSERT_TRUE(dropDown->HasStrip());
        EXPECT_EQ(dropDown->Strip().atBottom, below);
        // The strip is in the drop-down's inner coordinates; kBorder moves it into the window's
        // own, where the scroll bars are mapped.
        const QRect strip = dropDown->Strip().strip.translated(TreeDropDownWindow::kBorder, TreeDropDownWindow::kBorder);
        const QWidget* bars[] = {combo->Tree().verticalScrollBar(), combo->Tree().horizontalScrollBar()};
        for (const QWidget* bar : bars) {
            ASSERT_TRUE(bar->isVisible()) << (bar == bars[0] ? "vertical" : "horizontal");
            const QRect place(bar->mapTo(dropDown, QPoint(0, 0)), bar->size());
            EXPECT_FALSE(place.intersects(strip)) << "a scroll bar over the strip, below " << below;
        }
        EXPECT_FALSE(combo->Tree().geometry().intersects(strip));
        Press(Qt::Key_Escape);
    };
    check(true);
    // Near the bottom of the screen the tree drops up, and the strip goes to its top.
    form->move(0, 400);
    const platform::Rect r = window->GetItemRect(control);
    // The work area ends 20 pixels below the field, too little room for the 100-pixel tree
    // underneath.
    platform::OverrideWorkArea(platform::Rect{0, 0, 800, window->ClientToScreenPoint({0, r.bottom}).y + 20});
    check(false);
    // The override is lifted so that later tests see the real work area.
    platform::OverrideWorkArea(std::nullopt);
}

TEST_F(TreeFieldTest, TheOpenFieldHandsEveryKeyButEscEnterAndTabToTheTree) {
    ASSERT_NE(control, nullptr);
    window->SelectControl(control);
    control->Click(false);
    // F4 opens the tree on its first node, Fruit.
    Press(Qt::Key_F4);
    ASSERT_TRUE(combo->Tree().IsShown());
    EXPECT_EQ(Current(), "Fruit");
    // Right expands Fruit, so Down moves into it, to Apple.
    Press(Qt::Key_Right);
    EXPECT_TRUE(combo->Tree().topLevelItem(0)->isExpanded());
    Press(Qt::Key_Down);
    EXPECT_EQ(Current(), "Apple");
    EXPECT_EQ(control->GetText(), "Apple") << "the field shows the selected node";
    // End and Up move among the five visible rows: Fruit, Apple, Pear, Bread, Berries.
    Press(Qt::Key_End);
    EXPECT_EQ(Current(), "Berries");
    Press(Qt::Key_Up);
    EXPECT_EQ(Current(), "Bread");
    // A letter's key goes to the tree, which does nothing with it; its character is typed
    // into the field, over the node's text.
    Press(Qt::Key_B, "b");
    Press(Qt::Key_R, "r");
    EXPECT_EQ(Current(), "Bread");
    EXPECT_EQ(control->GetText(), "br");
    // Escape, Enter and Tab stay with the field rather than going to the tree.
    for (int key : {platform::VK_ESCAPE, platform::VK_RETURN, platform::VK_TAB})
        EXPECT_FALSE(combo->CheckKeyForDropDownWindow(key, 0));
    // From Bread, Up goes to Pear, and Pear's text replaces the typed text in the field.
    Press(Qt::Key_Up);
    EXPECT_EQ(control->GetText(), "Pear") << "the next node chosen by keys writes its text";
    // Enter commits Pear to the combo and closes the tree.
    Press(Qt::Key_Return);
    EXPECT_EQ(combo->Text(), "Pear");
    EXPECT_FALSE(combo->Tree().IsShown());
}

}  // namespace
}  // namespace bars::testing
