/*
 * Tests for the bar's text and combo items. Some tests check the item rules with no window: width
 * and length limits, the class registry order, the case-blind prefix lookup and where a drop-down
 * is placed. The EditFieldTest fixture puts one item on a bar docked at the top and counts its
 * OnChange events. It sends keys straight to the open control's QLineEdit, and the tests use this
 * to drive opening, committing, cancelling, the dropped list, painting and mouse handling.
 * FieldsBarTest puts a button, a text field and a combo on one bar and checks how they share the
 * mouse, the cursor shape and keyboard mode.
 */
#include "bars/edits/bar_custom_combo.h"
#include "bars/edits/drop_down.h"
#include "bars/edits/edit_controls.h"
#include "bars/controls/button_control.h"
#include "bars/hooks/shortcut_dispatch.h"
#include "bars/popups/drop_down_list.h"
#include "bars/registry/item_class_registry.h"
#include "platform/core/input_hooks.h"
#include "platform/core/virtual_keys.h"
#include "platform/qt/mouse_capture.h"
#include "platform/qt/window_handles.h"
#include "platform/qt/window_list.h"
#include "platform/qt/work_area.h"
#include "tests/bars/windows_fixture.h"

#include <QApplication>
#include <QCoreApplication>
#include <QMouseEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QWindow>

namespace bars::testing {
namespace {

// A negative length is clamped to 0, which means no limit. The width starts at 100 and is held
// between 20 and 600, so 5 becomes 20 and 900 becomes 600. A combo starts with its editor shown,
// and turning that off is reported through HidesEditor.
TEST(EditItemRules, LimitsWidthAndEditorFlag) {
    QWidget form;
    TcbBarManager manager(&form);
    auto& edit = manager.CreateItem<TcbBarEdit>("edFind");
    edit.SetMaxLength(-5);
    EXPECT_EQ(edit.MaxLength(), 0);
    edit.SetMaxLength(12);
    EXPECT_EQ(edit.MaxLength(), 12);
    EXPECT_EQ(edit.Width(), 100);
    edit.SetWidth(5);
    EXPECT_EQ(edit.Width(), 20);
    edit.SetWidth(900);
    EXPECT_EQ(edit.Width(), 600);
    auto& combo = manager.CreateItem<TcbBarCombo>("cbKind");
    EXPECT_TRUE(combo.ShowEditor());
    combo.SetShowEditor(false);
    EXPECT_TRUE(combo.HidesEditor());
}

// Index 3 is checked first so that the later dereferences of indexes 0 to 3 cannot crash. The
// button class comes first, then the edit, then the custom combo and the combo.
TEST(EditItemRules, RegisteredAfterTheButtonInTheFrameworkOrder) {
    const auto& registry = BarItemClasses();
    ASSERT_NE(registry.OfferedItemClass(3), nullptr);
    EXPECT_EQ(registry.OfferedItemClass(0)->className, "TcbBarButton");
    EXPECT_EQ(registry.OfferedItemClass(1)->className, "TcbBarEdit");
    EXPECT_EQ(registry.OfferedItemClass(2)->className, "TCustomcbBarCombo");
    EXPECT_EQ(registry.OfferedItemClass(3)->className, "TcbBarCombo");
    EXPECT_NE(registry.FindClass("TcbBarCombo")->makeControl, nullptr);
}

// One lookup case: name is the printed case name, text is the typed beginning, and found is the
// expected entry index, or -1 when there is none.
struct LookupCase {
    const char* name;
    const char* text;
    int found;
};
// Without this overload gtest would print the case as raw bytes; the case name is printed instead.
void PrintTo(const LookupCase& c, std::ostream* out) { *out << c.name; }

class PrefixLookupTest : public ::testing::TestWithParam<LookupCase> {};

// With Apple, Abacus, Abc: "ab" shares two letters with Abacus and Abc, and the first of them,
// index 1, wins. "abcd" still finds Abc, whose three shared letters are the longest match. "AP"
// finds Apple because case is ignored. An empty text, or one whose first letter matches no entry,
// gives -1.
TEST_P(PrefixLookupTest, FindsTheFirstEntryWithTheLongestCommonBeginning) {
    const std::vector<std::string> entries{"Apple", "Abacus", "Abc"};
    EXPECT_EQ(PrefixLookup(entries, GetParam().text), GetParam().found);
}

// The lambda names each instance after its case, so every name must be a valid gtest identifier,
// with no spaces.
INSTANTIATE_TEST_SUITE_P(AppleAbacusAbc, PrefixLookupTest,
                         ::testing::Values(LookupCase{"ab_finds_Abacus", "ab", 1}, LookupCase{"abc_finds_Abc", "abc", 2},
                                           LookupCase{"upper_case_AP_finds_Apple", "AP", 0},
                                           LookupCase{"longer_abcd_still_Abc", "abcd", 2},
                                           LookupCase{"no_common_first_letter", "xyz", -1},
                                           LookupCase{"empty_text", "", -1}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(DropDownFit, KeepsTheWindowOnTheWorkArea) {
    // The arguments read as position, list size, owner size, work area and toolbar-or-menu. On the
    // 800 by 600 area: above means 580 - 22 - 100 = 458. The right edge means 800 - 120 = 680. The
    // left of the menu means 750 - 200 - 120 = 430. The bottom edge means 600 - 100 = 500. A
    // 900-wide list would start at -100 and is clamped to 0.
    const platform::Rect area{0, 0, 800, 600};
    // Below a toolbar control near the bottom: more room above, so it opens above.
    EXPECT_EQ(FitDropDown({100, 580}, {120, 100}, {80, 22}, area, true), (platform::Point{100, 458}));
    // Near the bottom but with less room above than below: it stays below.
    EXPECT_EQ(FitDropDown({100, 50}, {120, 600}, {80, 22}, area, true), (platform::Point{100, 50}));
    // Past the right edge of a toolbar: moved left to the edge.
    EXPECT_EQ(FitDropDown({750, 100}, {120, 100}, {80, 22}, area, true), (platform::Point{680, 100}));
    // Beside a menu entry near the right edge: opens on the left side of the menu.
    EXPECT_EQ(FitDropDown({750, 100}, {120, 100}, {200, 20}, area, false), (platform::Point{430, 100}));
    // From a menu near the bottom: pulled up to the bottom edge.
    EXPECT_EQ(FitDropDown({100, 550}, {120, 100}, {200, 20}, area, false), (platform::Point{100, 500}));
    // Never negative.
    EXPECT_EQ(FitDropDown({750, 20}, {900, 100}, {80, 22}, area, true), (platform::Point{0, 20}));
}

// Each OnBar call makes a new bar, and Control always reads link 0, so each test works with a
// single item. Keys go straight to the edit window as presses only, with no release events.
class EditFieldTest : public WindowsTest {
public:
    template <class Item>
    Item& OnBar(const std::string& name) {
        bar = &NewBar("Fields");
        bar->SetDockingStyle(dsTop);
        Item& item = NewItem<Item>(name);
        Link(bar->ItemLinks(), item);
        bar->SetVisible(true);
        // The handler is attached after the item is created, so the item's later SetText calls are
        // counted too. Tests reset changes when they want only the field's own commits.
        item.OnChange = [this](platform::Component*) { ++changes; };
        return item;
    }
    // The dynamic_cast to a reference throws std::bad_cast if link 0's control is not a window
    // control.
    TcbBarWinControl& Control() const { return dynamic_cast<TcbBarWinControl&>(*bar->ItemLinks().Items(0)->Control()); }
    void Press(int qtKey, Qt::KeyboardModifiers modifiers = Qt::NoModifier, const QString& text = {}) {
        QKeyEvent press(QEvent::KeyPress, qtKey, modifiers, text);
        QCoreApplication::sendEvent(Control().EditWindow(), &press);
    }
    void Type(const QString& text) {
        // Qt::Key_A is 0x41, so the key code equals the upper-cased character code: 'x' gives
        // Qt::Key_X and '5' gives 0x35, Qt::Key_5. The character itself travels as the event's
        // text.
        for (QChar c : text) Press(Qt::Key_A + (c.toUpper().unicode() - 'A'), Qt::NoModifier, QString(c));
    }
    // Selecting the control on the bar's window and then clicking it is the order that opens the
    // field for editing.
    void Open() {
        WindowOf(*bar).SelectControl(&Control());
        Control().Click(false);
    }

    TcbBar* bar = nullptr;
    int changes = 0;
};

TEST_F(EditFieldTest, EscLeavesTheTextAndEnterCommitsOnlyAChange) {
    auto& edit = OnBar<TcbBarEdit>("edFind");
    edit.SetText("old");
    changes = 0;
    Open();
    ASSERT_TRUE(Control().Focused());
    EXPECT_TRUE(Control().EditWindow()->isVisible());
    EXPECT_EQ(Control().GetText(), "old");

    // Setting the QLineEdit's text changes only what the open field shows; the item's Text stays
    // "old" until a commit.
    Control().EditWindow()->setText("new");
    Press(Qt::Key_Escape);
    EXPECT_FALSE(Control().Focused());
    EXPECT_FALSE(Control().EditWindow()->isVisible());
    EXPECT_EQ(edit.Text(), "old");
    EXPECT_EQ(changes, 0);

    Open();
    Press(Qt::Key_Return);
    // Enter with the text unchanged closes the field but fires no OnChange.
    EXPECT_EQ(changes, 0) << "Enter on an unchanged text";

    Open();
    Control().EditWindow()->setText("new");
    Press(Qt::Key_Return);
    EXPECT_EQ(edit.Text(), "new");
    EXPECT_EQ(changes, 1);
    EXPECT_FALSE(Control().Focused());
}

TEST_F(EditFieldTest, OpeningTheFieldSelectsItsWholeTextSoThatTypingReplacesIt) {
    auto& edit = OnBar<TcbBarEdit>("edSize");
    edit.SetText("12 pt");
    Open();
    EXPECT_EQ(Control().EditWindow()->selectedText(), "12 pt");
    // The whole text is selected on opening, so the typed "5" replaces all of "12 pt".
    Type("5");
    EXPECT_EQ(Control().GetText(), "5");
    Press(Qt::Key_Return);
    EXPECT_EQ(edit.Text(), "5");
}

TEST_F(EditFieldTest, MaxLengthLimitsTypingButNeverCutsATextTheProgramSet) {
    auto& edit = OnBar<TcbBarEdit>("edSize");
    edit.SetMaxLength(2);
    // SetText ignores the limit of 2 and keeps all five characters. Because changes was not reset,
    // this SetText is the one change counted below.
    edit.SetText("12 pt");
    Open();
    EXPECT_EQ(Control().GetText(), "12 pt");
    Press(Qt::Key_Return);
    EXPECT_EQ(edit.Text(), "12 pt") << "opened and committed unchanged";
    EXPECT_EQ(changes, 1) << "only the program's own SetText";

    Open();
    // This moves the cursor to the end with no selection, so the typed character would have to be
    // added to a text already past the limit.
    Control().EditWindow()->end(false);
    Type("x");
    EXPECT_EQ(Control().GetText(), "12 pt") << "a text already at the limit takes nothing more";
    Control().EditWindow()->selectAll();
    // "a" replaces the selection, "b" fills the field to 2 characters, and "c" is refused, which
    // leaves "ab".
    Type("abc");
    EXPECT_EQ(Control().GetText(), "ab");
    Control().EditWindow()->home(false);
    // Home then del removes "a" and leaves "b". Inserting "xyz" into one free place keeps only
    // "x", so the text is "xb" with the cursor after x, at 1.
    Control().EditWindow()->del();
    Control().EditWindow()->insert("xyz");  // a paste keeps what fits
    EXPECT_EQ(Control().GetText(), "xb");
    EXPECT_EQ(Control().EditWindow()->cursorPosition(), 1);
    Press(Qt::Key_Return);
    EXPECT_EQ(edit.Text(), "xb");

    // A limit of 0 lifts the limit: "cde" added to "xb" gives five characters.
    edit.SetMaxLength(0);
    Open();
    Control().EditWindow()->end(false);
    Type("cde");
    EXPECT_EQ(Control().GetText(), "xbcde") << "no limit";
}

TEST_F(EditFieldTest, KeyHandlerThatZeroesTheKeyStopsTheFrameworksHandling) {
    auto& edit = OnBar<TcbBarEdit>("edFind");
    edit.OnKeyDown = [](TcbBarWindowItem&, int& key, unsigned) {
        // Setting the key to 0 means the framework does not see Enter: the field stays open and
        // nothing is committed, so Text keeps its empty start value.
        if (key == platform::VK_RETURN) key = 0;
    };
    Open();
    Control().EditWindow()->setText("kept open");
    Press(Qt::Key_Return);
    EXPECT_TRUE(Control().Focused());
    EXPECT_EQ(edit.Text(), "");
}

TEST_F(EditFieldTest, ReadOnlyFieldOpensReadOnlyAndCannotDropDown) {
    auto& combo = OnBar<TcbBarCombo>("cbKind");
    combo.SetItems({"One", "Two"});
    combo.SetReadOnly(true);
    Open();
    // The edit window opens read-only, and F4 does not drop the list down.
    EXPECT_TRUE(Control().EditWindow()->isReadOnly());
    Press(Qt::Key_F4);
    EXPECT_FALSE(combo.List().IsShown());
}

TEST_F(EditFieldTest, ItemIndexOnTheEntryEqualToTheTextStillFiresOnChangeOnce) {
    auto& combo = OnBar<TcbBarCombo>("cbKind");
    combo.SetItems({"Apple", "Abacus", "Abc"});
    // A text equal to an entry makes that entry current, here Abc at 2. Setting the same index
    // again still counts one change.
    combo.SetText("Abc");
    EXPECT_EQ(combo.ItemIndex(), 2);
    changes = 0;
    combo.SetItemIndex(2);
    EXPECT_EQ(changes, 1);
    // An index past the end, 7 of 3, clears both the index and the text, and that counts as a
    // second change.
    combo.SetItemIndex(7);
    EXPECT_EQ(combo.ItemIndex(), -1);
    EXPECT_EQ(combo.Text(), "");
    EXPECT_EQ(changes, 2);
    combo.SetItemIndex(0);
    // Replacing the entries keeps the index while it is still in range: 0 is valid for one entry,
    // but nothing is valid for an empty list.
    combo.SetItems({"Pear"});
    EXPECT_EQ(combo.ItemIndex(), 0) << "index still in range";
    combo.SetItemIndex(0);
    combo.SetItems({});
    EXPECT_EQ(combo.ItemIndex(), -1);
}

TEST_F(EditFieldTest, TypingCompletesFromTheOpenList) {
    auto& combo = OnBar<TcbBarCombo>("cbKind");
    combo.SetItems({"Apple", "Abacus", "Abc"});
    Open();
    auto& control = dynamic_cast<TcbBarComboControl&>(Control());
    Press(Qt::Key_F4);
    ASSERT_TRUE(control.DroppedDown());
    ASSERT_TRUE(combo.List().IsShown());
    Type("ab");
    // "ab" makes Abacus, index 1, current and scrolls it to the top, but the list marks no
    // selection because the text only begins that entry.
    EXPECT_EQ(control.CurrentIndex(), 1);
    EXPECT_EQ(combo.List().Selected(), -1) << "Abacus only begins with the text";
    EXPECT_EQ(combo.List().TopIndex(), 1);
    Type("c");
    EXPECT_EQ(control.CurrentIndex(), 2);
    // "abc" matches Abc apart from case and is selected in the list. After Enter, ItemIndex is -1,
    // so committing compares case exactly while the list's selection does not.
    EXPECT_EQ(combo.List().Selected(), 2);
    Press(Qt::Key_Return);
    EXPECT_FALSE(combo.List().IsShown());
    EXPECT_EQ(combo.Text(), "abc");
    EXPECT_EQ(combo.ItemIndex(), -1) << "the entry differs in case";
}

// The open list window of the combos (there is one at a time).
TcbBarDropDownListBox* OpenListBox() {
    for (QWidget* window : QApplication::topLevelWidgets())
        if (auto* box = dynamic_cast<TcbBarDropDownListBox*>(window); box && box->isVisible()) return box;
    return nullptr;
}

// Qt's mouse events come to the list at its native window, as the application's filter sees them.
void SendMouse(TcbBarDropDownListBox& box, QEvent::Type type, int line, Qt::MouseButtons held) {
    // The point is the middle of the given line: kFrame + line * ItemHeight + ItemHeight / 2. A
    // negative line puts the point above the list, outside it.
    const QPointF local(20, TcbBarDropDownListBox::kFrame + line * box.ItemHeight() + box.ItemHeight() / 2);
    // Moves carry no button of their own and other events carry the left button; held gives the
    // buttons down during the event.
    const Qt::MouseButton button = type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
    QMouseEvent event(type, local, box.mapToGlobal(local), button, held, Qt::NoModifier);
    QApplication::sendEvent(box.windowHandle(), &event);
}

TEST_F(EditFieldTest, TheOpenListFollowsTheMouseAndTheKeysAndTellsTheFieldWhatIsSelected) {
    auto& combo = OnBar<TcbBarCombo>("cbKind");
    combo.SetItems({"Apple", "Abacus", "Abc", "Banana", "Cherry"});
    combo.SetDropDownCount(3);
    Open();
    auto& control = dynamic_cast<TcbBarComboControl&>(Control());
    // The dropped list shows 3 lines. After "ab" its top line is Abacus, index 1, and nothing is
    // selected.
    Type("ab");  // nothing selected, Abacus at the top
    Press(Qt::Key_F4);
    TcbBarDropDownListBox* box = OpenListBox();
    ASSERT_NE(box, nullptr);
    ASSERT_EQ(combo.List().Selected(), -1);
    Press(Qt::Key_Down);
    // The first Down goes to the top visible entry, 1, and this step moves to 2. The field shows
    // the selected entry's text.
    EXPECT_EQ(combo.List().Selected(), 2) << "the top visible entry first, then one down";
    EXPECT_EQ(control.GetText(), "Abc");

    SendMouse(*box, QEvent::MouseMove, 2, Qt::NoButton);  // the line of Banana
    EXPECT_EQ(control.CurrentIndex(), 3);
    EXPECT_EQ(control.GetText(), "Banana");

    // The click that opened the list, still held: released outside, it leaves the list open.
    box->TrackMouse();
    // TrackMouse makes the list box hold the mouse capture for the click that opened it.
    EXPECT_EQ(platform::GetCapture(), platform::HandleOf(box));
    // Line -3 lies above the box. Moving there with the button held keeps the opening click alive,
    // and releasing there ends it and frees the capture without choosing anything.
    SendMouse(*box, QEvent::MouseMove, -3, Qt::LeftButton);
    EXPECT_TRUE(box->OpeningClick());
    SendMouse(*box, QEvent::MouseButtonRelease, -3, Qt::NoButton);
    EXPECT_FALSE(box->OpeningClick());
    EXPECT_EQ(platform::GetCapture(), platform::kNoWindow);
    // Another window taking the capture ends the opening click as well.
    box->TrackMouse();
    QWidget other;
    // The capture going to a window other than the box also ends the opening click.
    platform::SetCapture(platform::HandleOf(&other));
    EXPECT_FALSE(box->OpeningClick());
    platform::ReleaseCapture();

    // Held again and dragged into the list: the line where it comes up is chosen and the field closes.
    box->TrackMouse();
    SendMouse(*box, QEvent::MouseMove, 0, Qt::LeftButton);
    EXPECT_FALSE(box->OpeningClick());
    SendMouse(*box, QEvent::MouseButtonRelease, 0, Qt::NoButton);
    EXPECT_EQ(combo.ItemIndex(), 1);
    EXPECT_EQ(combo.Text(), "Abacus");
    EXPECT_FALSE(combo.List().IsShown());
    EXPECT_FALSE(box->isVisible());
    EXPECT_FALSE(Control().Focused());
}

// The list is drawn by the combo line by line, each line as high as the combo measures it;
// a release over no entry while nothing is selected still closes the list and the field.
TEST_F(EditFieldTest, TheListTakesEachEntrysMeasuredHeightAndAReleaseWithNothingSelectedCloses) {
    auto& combo = OnBar<TcbBarCombo>("cbKind");
    combo.SetItems({"Apple", "Abacus", "Abc", "Banana", "Cherry"});
    combo.SetDropDownCount(3);
    combo.SetItemIndex(4);
    // Each entry's height is given by index through OnMeasureItem.
    const int heights[] = {12, 18, 24, 12, 18};
    combo.OnMeasureItem = [&](TcbBarCustomCombo&, int index, int& height) { height = heights[index]; };
    Open();
    // "zz" begins no entry, so the list opens with nothing selected and the first three entries at
    // the top.
    Type("zz");
    Press(Qt::Key_F4);
    TcbBarDropDownListBox* box = OpenListBox();
    ASSERT_NE(box, nullptr);
    // The box is as tall as its three visible entries, 12 + 18 + 24 = 54, plus 4 pixels of frame.
    EXPECT_EQ(box->height(), 12 + 18 + 24 + 4);
    const auto send = [&](QEvent::Type type, int y, Qt::MouseButtons held) {
        const QPointF local(20, y);
        QMouseEvent event(type, local, box->mapToGlobal(local), type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton,
                          held, Qt::NoModifier);
        QApplication::sendEvent(box->windowHandle(), &event);
    };
    // The middle of the third line, Abc, lies below the first two lines' 30 pixels.
    send(QEvent::MouseMove, TcbBarDropDownListBox::kFrame + 30 + 12, Qt::NoButton);
    EXPECT_EQ(combo.List().Selected(), 2);
    // The selection is cleared so that the release below lands at y = 1, inside the frame, with
    // nothing selected.
    combo.List().SetSelected(-1);
    ASSERT_EQ(box->ItemIndex(), -1);
    send(QEvent::MouseButtonPress, 1, Qt::LeftButton);
    send(QEvent::MouseButtonRelease, 1, Qt::NoButton);
    EXPECT_FALSE(combo.List().IsShown());
    EXPECT_FALSE(box->isVisible());
    EXPECT_FALSE(Control().Focused());
    // Closing without a choice leaves the committed ItemIndex at the 4 that was set before
    // opening.
    EXPECT_EQ(combo.ItemIndex(), 4) << "nothing was chosen";
}

TEST_F(EditFieldTest, UpAndDownWalkTheClosedListAndEnterTakesTheEntry) {
    auto& combo = OnBar<TcbBarCombo>("cbKind");
    combo.SetItems({"One", "Two", "Three"});
    Open();
    // With no current entry, the first Down goes to index 0, One, and the second to index 1, Two.
    Press(Qt::Key_Down);
    Press(Qt::Key_Down);
    EXPECT_EQ(Control().GetText(), "Two");
    Press(Qt::Key_Return);
    EXPECT_EQ(combo.ItemIndex(), 1);
    EXPECT_EQ(changes, 1);
}

TEST_F(EditFieldTest, DropDownAtTheBottomOfTheScreenOpensAbove) {
    // The form is placed low so that the combo sits near the bottom of the screen.
    form->setGeometry(0, 400, 400, 300);
    auto& combo = OnBar<TcbBarCombo>("cbKind");
    combo.SetItems({"One", "Two", "Three", "Four"});
    TcbBarControl& window = WindowOf(*bar);
    const platform::Rect r = bar->ItemLinks().Items(0)->ItemRect();
    const platform::Point bottom = window.ClientToScreenPoint({r.left, r.bottom});
    // The work area is made to end 10 pixels below the combo and start 200 above it, so there is
    // more room above than below. The override is removed once F4 has placed the list, so later
    // tests see the real area.
    platform::OverrideWorkArea(platform::Rect{0, bottom.y - 200, 800, bottom.y + 10});
    Open();
    Press(Qt::Key_F4);
    platform::OverrideWorkArea(std::nullopt);
    const platform::Point top = window.ClientToScreenPoint({r.left, r.top});
    ASSERT_TRUE(combo.List().IsShown());
    // Opening above puts the list's bottom at the combo's top, with its left at the combo's left.
    EXPECT_EQ(combo.List().Position().y, top.y - combo.List().WindowSize().height);
    EXPECT_EQ(combo.List().Position().x, top.x);
}

TEST_F(EditFieldTest, BoxIsDrawnInTheWindowColourWithTheArrowPart) {
    auto& combo = OnBar<TcbBarCombo>("cbKind");
    combo.SetItems({"One"});
    TcbBarControl& window = WindowOf(*bar);
    window.Repaint();
    auto& control = dynamic_cast<TcbBarComboControl&>(Control());
    const platform::Rect value = control.EditRect();
    ASSERT_GT(value.Width(), 0);
    const QImage& surface = window.Surface();
    const platform::Point corner = window.ClientToScreenPoint({0, 0});
    const QPoint origin = window.mapFromGlobal(QPoint(corner.x, corner.y));
    // The mask drops the alpha byte, so 0xFFFFFF is opaque white and 0 is black.
    const auto pixel = [&](int x, int y) { return surface.pixel(origin.x() + x, origin.y() + y) & 0xFFFFFF; };
    EXPECT_EQ(pixel(value.right - 3, value.top + 1), 0xFFFFFFu) << "the value part in the window colour";
    const platform::Rect arrow = control.ArrowRect();
    // The arrow is 5 by 3 pixels, centred in the arrow part. The offset +2, +2 from its corner is
    // its middle column on its last row, the tip of a down arrow.
    EXPECT_EQ(pixel(arrow.left + (arrow.Width() - 5) / 2 + 2, arrow.top + (arrow.Height() - 3) / 2 + 2), 0u)
        << "the tip of the arrow";
}

TEST_F(EditFieldTest, AComboValueTooLongForItsBoxIsShortenedAndStaysOffTheFrame) {
    auto& combo = OnBar<TcbBarCombo>("cbKind");
    // A 40-pixel-wide box cannot hold 24 W's, so the value has to be shortened.
    combo.SetWidth(40);
    combo.SetItems({"WWWWWWWWWWWWWWWWWWWWWWWW"});
    combo.SetItemIndex(0);
    TcbBarControl& window = WindowOf(*bar);
    window.Repaint();
    const platform::Rect box = dynamic_cast<TCustomcbBarComboControl&>(Control()).Box();
    const platform::Point corner = window.ClientToScreenPoint({0, 0});
    const QPoint origin = window.mapFromGlobal(QPoint(corner.x, corner.y));
    const QRgb text = 0;  // the window-text colour, black
    int inked = 0;
    // The loop scans three columns, box.right - 2 to box.right, on every row of the box, which
    // covers the edge of the box and the pixel just past it.
    for (int y = box.top; y < box.bottom; ++y)
        for (int x = box.right - 2; x < box.right + 1; ++x)
            inked += (window.Surface().pixel(origin.x() + x, origin.y() + y) & 0xFFFFFF) == text ? 1 : 0;
    EXPECT_EQ(inked, 0) << "nothing of the text on the frame or just past the box";
}

TEST_F(EditFieldTest, AltCombinationsCloseTheFieldAndRunTheirShortcutAltAloneIsMarked) {
    OnBar<TcbBarEdit>("edFind");
    auto& save = NewItem<TcbBarButton>("bnSave");
    save.SetShortCut(platform::ShortCut(platform::VK_A + ('S' - 'A'), platform::kShiftAlt));
    int saves = 0;
    save.OnClick = [&](platform::Component*) { ++saves; };
    Link(bar->ItemLinks(), save);
    Open();
    // A press of Alt alone with Alt held is recorded by AltAlone and does not close the field.
    Press(Qt::Key_Alt, Qt::AltModifier);
    EXPECT_TRUE(AltAlone());
    EXPECT_TRUE(Control().Focused()) << "Alt alone leaves the field open";
    // The Alt+S combination leaves the field, runs the button's shortcut once and deactivates the
    // bar's window.
    Press(Qt::Key_S, Qt::AltModifier, "s");
    EXPECT_EQ(saves, 1);
    EXPECT_FALSE(Control().Focused());
    EXPECT_FALSE(WindowOf(*bar).IsActive());
}

TEST_F(EditFieldTest, MouseOutsideTheFieldIsSwallowedAndARightPressReachesTheBar) {
    OnBar<TcbBarEdit>("edFind");
    Open();
    TcbBarControl& window = WindowOf(*bar);
    QLineEdit& edit = *Control().EditWindow();
    const platform::Rect field = bar->ItemLinks().Items(0)->ItemRect();
    // This builds a mouse event at a client point of the bar's window, in the edit window's
    // coordinates, and returns EditEvent's result. true means the edit window did not keep the
    // event.
    const auto send = [&](QEvent::Type type, platform::Point client, Qt::MouseButton button) {
        const platform::Point screen = window.ClientToScreenPoint(client);
        const QPoint global(screen.x, screen.y);
        QMouseEvent event(type, edit.mapFromGlobal(global), global, button, button, Qt::NoModifier);
        return Control().EditEvent(event);
    };
    // A move inside the field is left to the edit window, while a move or a release outside the
    // field is swallowed.
    EXPECT_FALSE(send(QEvent::MouseMove, {field.left + 3, field.top + 3}, Qt::NoButton));
    EXPECT_TRUE(send(QEvent::MouseMove, {field.right + 40, field.top + 3}, Qt::NoButton));
    EXPECT_TRUE(send(QEvent::MouseButtonRelease, {field.left + 3, field.bottom + 30}, Qt::LeftButton));

    // The filter records where each press reaches the bar's window and returns false, so the
    // presses still get through.
    struct RightPresses : QObject {
        std::vector<QPoint> at;
        bool eventFilter(QObject*, QEvent* event) override {
            if (event->type() == QEvent::MouseButtonPress) at.push_back(static_cast<QMouseEvent*>(event)->position().toPoint());
            return false;
        }
    } presses;
    window.installEventFilter(&presses);
    // The right press is swallowed by the edit window, but the filter sees one press on the
    // window, at the same screen point in window coordinates.
    EXPECT_TRUE(send(QEvent::MouseButtonPress, {field.left + 5, field.top + 4}, Qt::RightButton));
    window.removeEventFilter(&presses);
    const platform::Point screen = window.ClientToScreenPoint({field.left + 5, field.top + 4});
    ASSERT_EQ(presses.at.size(), 1u);
    EXPECT_EQ(presses.at[0], window.mapFromGlobal(QPoint(screen.x, screen.y)));
}

TEST_F(EditFieldTest, FocusGoingToAnotherWindowClosesTheFieldAndLeavesTheFocusThere) {
    auto& edit = OnBar<TcbBarEdit>("edFind");
    int exits = 0;
    edit.OnExit = [&](platform::Component*) { ++exits; };
    QLineEdit other(form.get());
    other.setGeometry(300, 250, 60, 20);
    other.show();
    Open();
    ASSERT_TRUE(Control().Focused());
    other.setFocus();
    // The form is active, so the edit window hears of it; without that it is told here.
    if (QApplication::focusWidget() != &other) {
        QFocusEvent out(QEvent::FocusOut, Qt::MouseFocusReason);
        Control().EditEvent(out);
    }
    EXPECT_FALSE(Control().Focused());
    EXPECT_FALSE(WindowOf(*bar).IsActive());
    // Losing focus to another widget closes the field and deactivates the bar's window, but it
    // does not fire OnExit.
    EXPECT_EQ(exits, 0);
    if (QApplication::focusWidget()) {
        // When some widget has the focus, it must still be the other edit; the field does not take
        // the focus back.
        EXPECT_EQ(QApplication::focusWidget(), &other) << "not taken back";
    }
}

TEST_F(EditFieldTest, AClickIntoTheOpenFieldTakesItsWholeTextAndCurTextIsWhatIsTyped) {
    auto& edit = OnBar<TcbBarEdit>("edFind");
    edit.SetText("queen");
    std::vector<std::string> typed;
    edit.OnCurChange = [&](platform::Component*) { typed.push_back(edit.CurText()); };
    EXPECT_EQ(edit.CurText(), "queen");
    Open();
    QLineEdit* field = Control().EditWindow();
    // The cursor is put at 2 with nothing selected, so the selection seen after the click comes
    // from the click itself.
    field->setCursorPosition(2);
    ASSERT_FALSE(field->hasSelectedText());
    const QPoint inside(field->width() / 2, field->height() / 2);
    QMouseEvent press(QEvent::MouseButtonPress, inside, field->mapToGlobal(inside), Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    QCoreApplication::sendEvent(field, &press);
    EXPECT_EQ(field->selectedText(), "queen");
    Type("k");
    // OnCurChange fires for the typed "k", and CurText then returns the open field's text.
    EXPECT_EQ(typed, std::vector<std::string>{"k"});
    // While the field is open, SetCurText changes only what it shows. Once Escape has closed it,
    // SetCurText sets Text as well.
    edit.SetCurText("king");
    EXPECT_EQ(Control().GetText(), "king");
    EXPECT_EQ(edit.Text(), "queen") << "not committed";
    Press(Qt::Key_Escape);
    edit.SetCurText("jack");
    EXPECT_EQ(edit.Text(), "jack");
    EXPECT_EQ(edit.CurText(), "jack");
}

TEST(EditItemRules, ASortedListIsInTheOrderAReaderLooksNamesUp) {
    QWidget form;
    TcbBarManager manager(&form);
    auto& combo = manager.CreateItem<TcbBarCombo>("cbKind");
    combo.SetItems({"beta", "Alpha", "gamma", "Delta"});
    combo.SetText("gamma");
    combo.SetSorted(true);
    // Sorting ignores case, which gives Alpha, beta, Delta, gamma. The current entry follows its
    // text to index 3.
    EXPECT_EQ(combo.Items(), (std::vector<std::string>{"Alpha", "beta", "Delta", "gamma"}));
    EXPECT_EQ(combo.ItemIndex(), 3);
    // An added entry goes to its sorted place, between beta and Delta.
    combo.AddItem("charlie");
    EXPECT_EQ(combo.Items()[2], "charlie");
}

// Fields on a bar docked left or right that turns its captions would be drawn in the turned
// font: they show as buttons there, and as fields again wherever else the bar goes.
TEST_F(EditFieldTest, OnATurnedVerticalBarFieldsShowAsButtonsThatClickTheirItem) {
    // A waiting time of 0 lets the drag below dock the bar at once.
    manager->SetWaitForDockingTime(0);
    auto& combo = OnBar<TcbBarCombo>("cbKind");
    combo.SetCaption("Kind");
    combo.SetItems({"One", "Two"});
    int clicks = 0;
    combo.OnClick = [&](platform::Component*) { ++clicks; };
    auto& find = NewItem<TcbBarEdit>("edFind");
    find.SetCaption("Find");
    Link(bar->ItemLinks(), find);
    const auto controlOf = [this](int i) { return bar->ItemLinks().Items(i)->Control(); };
    // Docked left with turned captions, both items get button controls in place of window
    // controls.
    bar->SetDockingStyle(dsLeft);
    for (int i = 0; i < 2; ++i) {
        ASSERT_NE(controlOf(i), nullptr);
        EXPECT_FALSE(controlOf(i)->IsWindowControl()) << i;
        EXPECT_NE(dynamic_cast<TcbBarButtonControl*>(controlOf(i)), nullptr) << i;
    }
    const platform::Rect kind = bar->ItemLinks().Items(0)->ItemRect();
    EXPECT_GT(kind.Height(), kind.Width()) << "the caption runs down the bar";
    // Clicking the button form fires the item's OnClick and opens no field.
    Click(*bar, 0);
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(combo.OpenField(), nullptr);

    // Moved by the mouse to the top, the same window shows fields again.
    TcbBarControl& window = WindowOf(*bar);
    // The drag starts at client point (10, 4) of the bar's window and ends with a move and a
    // release at (200, 5) of the form, which docks the bar at the top. The same window is kept,
    // now with fields.
    ASSERT_TRUE(BarMove::Instance().Begin(window, platform::ClientToScreen(&window, {10, 4})));
    const platform::Point top = platform::ClientToScreen(form.get(), {200, 5});
    platform::OverrideCursorPos(top);
    platform::InputHooks::Instance().DispatchMouse({platform::WM_MOUSEMOVE, top});
    platform::InputHooks::Instance().DispatchMouse({platform::WM_LBUTTONUP, top});
    ASSERT_EQ(bar->DockingStyle(), dsTop);
    ASSERT_EQ(&WindowOf(*bar), &window);
    for (int i = 0; i < 2; ++i) EXPECT_TRUE(controlOf(i) && controlOf(i)->IsWindowControl()) << i;

    // Docked left without turning, they stay fields.
    bar->SetRotateWhenVertical(false);
    bar->SetDockingStyle(dsRight);
    for (int i = 0; i < 2; ++i) EXPECT_TRUE(controlOf(i) && controlOf(i)->IsWindowControl()) << i;
    // On the right side, turning captions alone decides the form: with no turning the items stay
    // fields, and with turning they become buttons again.
    bar->SetRotateWhenVertical(true);
    for (int i = 0; i < 2; ++i) EXPECT_FALSE(controlOf(i) && controlOf(i)->IsWindowControl()) << i;
}

// A bar of a button, a text field and a combo.
class FieldsBarTest : public EditFieldTest {
public:
    // Links are 0 the button, 1 the text field and 2 the combo; Field indexes and the tests below
    // rely on this order.
    void SetUp() override {
        bar = &NewBar("Fields");
        bar->SetDockingStyle(dsTop);
        Link(bar->ItemLinks(), NewItem("btnGo"));
        Link(bar->ItemLinks(), NewItem<TcbBarEdit>("edFind"));
        Link(bar->ItemLinks(), NewItem<TcbBarCombo>("cbKind"));
        bar->SetVisible(true);
    }
    TcbBarWinControl& Field(int index) const {
        return dynamic_cast<TcbBarWinControl&>(*bar->ItemLinks().Items(index)->Control());
    }
    // The point is 3 pixels in from the left edge, half-way down.
    static platform::Point Inside(const platform::Rect& r) { return {r.left + 3, (r.top + r.bottom) / 2}; }
    Qt::CursorShape Cursor() const { return WindowOf(*bar).cursor().shape(); }
};

TEST_F(FieldsBarTest, TextTypedInAFieldSurvivesTheMouseCrossingTheOtherControls) {
    TcbBarControl& window = WindowOf(*bar);
    // A click on item 1 opens the text field.
    Click(*bar, 1);
    ASSERT_TRUE(Field(1).Focused());
    Field(1).EditWindow()->setText("abc");
    window.MouseMove(Inside(Field(2).EditRect()));
    window.MouseMove(CentreOf(*bar, 0));
    window.MouseLeave();
    // Moving over the combo and the button, leaving the window and letting 1000 ms of timers run
    // neither closes the field nor loses its typed text.
    timers.Advance(1000);
    EXPECT_TRUE(Field(1).Focused());
    EXPECT_EQ(window.SelectedControl(), &Field(1));
    EXPECT_EQ(Field(1).GetText(), "abc");
}

TEST_F(FieldsBarTest, TheIBeamShowsOverTheTextOfAFieldUnlessAnotherIsBeingEdited) {
    TcbBarControl& window = WindowOf(*bar);
    window.MouseMove(Inside(Field(2).EditRect()));
    // The I-beam shows over the combo's text part, but the arrow part and a point after leaving
    // the window show the arrow cursor.
    EXPECT_EQ(Cursor(), Qt::IBeamCursor);
    // The combo's arrow part is not text.
    const platform::Rect arrow = dynamic_cast<TCustomcbBarComboControl&>(Field(2)).ArrowRect();
    window.MouseMove({(arrow.left + arrow.right) / 2, (arrow.top + arrow.bottom) / 2});
    EXPECT_EQ(Cursor(), Qt::ArrowCursor);
    window.MouseMove(Inside(Field(1).EditRect()));
    window.MouseLeave();
    EXPECT_EQ(Cursor(), Qt::ArrowCursor);
    window.SelectControl(&Field(1));
    // While the text field is being edited, the combo's text no longer shows the I-beam.
    Field(1).Click(false);
    window.MouseMove(Inside(Field(2).EditRect()));
    EXPECT_EQ(Cursor(), Qt::ArrowCursor);
}

TEST_F(FieldsBarTest, TabInKeyboardModeStartsEditingTheFieldItReaches) {
    TcbBarControl& window = WindowOf(*bar);
    window.BeginKeyboardMode();
    // In keyboard mode, Tab moves from the button at 0 to the field at 1 and opens it for editing,
    // and KeyDown reports that it handled the key.
    EXPECT_TRUE(window.KeyDown(platform::VK_TAB));
    EXPECT_EQ(window.SelectedControl(), &Field(1));
    EXPECT_TRUE(Field(1).Focused());
}

}  // namespace
}  // namespace bars::testing
