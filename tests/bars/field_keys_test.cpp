// Fields driven by keys as the window system delivers them: each key, with its text, goes to
// the form's window, which hands it to the field that has the focus.
#include "bars/edits/bar_custom_combo.h"
#include "bars/edits/edit_controls.h"
#include "bars/extended/bar_date_combo.h"
#include "bars/extended/bar_spin_edit.h"
#include "bars/extended/extended_support.h"
#include "bars/extended/tree_view_combo.h"
#include "bars/toolbars/bar.h"
#include "platform/core/virtual_keys.h"
#include "platform/qt/canvas.h"
#include "tests/bars/windows_fixture.h"

#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QWindow>

namespace bars::testing {
namespace {

// Unlike EditFieldTest, several items can share one bar, in link order. Every key goes to the
// form's window as a press followed by a release, and each item's OnCurChange is counted.
class FieldKeysTest : public WindowsTest {
public:
    template <class Item>
    Item& OnBar(const std::string& name) {
        // The bar is created only on the first call, so each later item is linked after the
        // earlier ones.
        if (!bar) {
            bar = &NewBar("Fields");
            bar->SetDockingStyle(dsTop);
        }
        Item& item = NewItem<Item>(name);
        Link(bar->ItemLinks(), item);
        bar->SetVisible(true);
        item.OnCurChange = [this](platform::Component*) { ++curChanges; };
        return item;
    }
    template <class Control = TcbBarWinControl>
    Control& ControlOf(int index) const {
        return dynamic_cast<Control&>(*bar->ItemLinks().Items(index)->Control());
    }
    template <class Control = TcbBarWinControl>
    Control& Open(int index = 0) {
        Control& control = ControlOf<Control>(index);
        WindowOf(*bar).SelectControl(&control);
        control.Click(false);
        return control;
    }
    void Key(int qtKey, const QString& text = {}, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        QWindow* window = form->windowHandle();
        QKeyEvent press(QEvent::KeyPress, qtKey, modifiers, text);
        QCoreApplication::sendEvent(window, &press);
        QKeyEvent release(QEvent::KeyRelease, qtKey, modifiers, text);
        QCoreApplication::sendEvent(window, &release);
    }
    // Each character with the key the window system reports for it: a Latin letter or digit
    // its own key, any other character its upper case.
    void Type(const QString& text) {
        for (const char32_t c : text.toUcs4()) {
            const QString character = QString::fromUcs4(&c, 1);
            // The key is the character's upper-case code, so 'ж' is reported with the code of 'Ж'.
            // Shift is held only for A to Z.
            int key = static_cast<int>(QChar::toUpper(c));
            if (c == U' ') key = Qt::Key_Space;
            Key(key, character, c >= U'A' && c <= U'Z' ? Qt::ShiftModifier : Qt::NoModifier);
        }
    }
    // This turns a char8_t literal into a std::string for comparison with the field's UTF-8 text.
    static std::string Utf8(const char8_t* text) { return reinterpret_cast<const char*>(text); }

    TcbBar* bar = nullptr;
    int curChanges = 0;
};

TEST_F(FieldKeysTest, LettersBeyondAsciiReachTheFieldAndOnKeyPressAndOnlyAZeroedKeyStops) {
    auto& edit = OnBar<TcbBarEdit>("edFind");
    int keyDowns = 0;
    std::u32string pressed;
    edit.OnKeyDown = [&](TcbBarWindowItem&, int&, unsigned) { ++keyDowns; };
    edit.OnKeyPress = [&](TcbBarWindowItem&, char32_t& c) { pressed += c; };
    TcbBarWinControl& field = Open();
    ASSERT_EQ(QApplication::focusWidget(), field.EditWindow()) << "keys of the form's window reach the field";
    Type(QString::fromUtf8(u8"aäßéж"));
    EXPECT_EQ(field.GetText(), Utf8(u8"aäßéж"));
    // Each of the five characters fires OnKeyDown once and arrives in OnKeyPress as one full code
    // point.
    EXPECT_EQ(keyDowns, 5);
    EXPECT_EQ(pressed, U"aäßéж");

    // A handler that zeroes a key stops it, a character it zeroes stays out of the field, and
    // one it changes goes in changed.
    edit.OnKeyDown = [](TcbBarWindowItem&, int& key, unsigned) {
        // VK_A + ('Q' - 'A') is the key of Q. Zeroing it keeps "q" out of the field entirely.
        if (key == platform::VK_A + ('Q' - 'A')) key = 0;
    };
    edit.OnKeyPress = [](TcbBarWindowItem&, char32_t& c) {
        if (c == U'ö') c = 0;
        if (c == U'e') c = U'ë';
    };
    Type("qöe");
    // "q" stopped at its key, "ö" zeroed as a character and "e" changed to "ë" add only "ë" to the
    // text.
    EXPECT_EQ(field.GetText(), Utf8(u8"aäßéжë"));
    Key(Qt::Key_Return, "\r");
    EXPECT_EQ(edit.Text(), Utf8(u8"aäßéжë"));
}

TEST_F(FieldKeysTest, ASpinFieldDiscardsEveryCharacterButDigitsWhateverItsScript) {
    auto& spin = OnBar<TcbBarSpinEdit>("seSize");
    spin.SetMaxValue(1000);
    TcbBarWinControl& field = Open();
    // Only 0 to 9 are kept. Letters, the minus sign and the Arabic-Indic digit are all dropped,
    // which leaves "12".
    Type(QString::fromUtf8(u8"1á2ü-x٣"));
    EXPECT_EQ(field.GetText(), "12");
    // Characters an input method composes (a dead key and a letter) go through the same sieve.
    QInputMethodEvent composed;
    composed.setCommitString(QString::fromUtf8(u8"3é"));
    QCoreApplication::sendEvent(field.EditWindow(), &composed);
    EXPECT_EQ(field.GetText(), "123");
    Key(Qt::Key_Backspace, "\b");
    EXPECT_EQ(field.GetText(), "12");
}

TEST_F(FieldKeysTest, UndoGivesBackATextLongerThanMaxLengthWhole) {
    auto& edit = OnBar<TcbBarEdit>("edFind");
    // The limit of 12 is below the 18 characters SetText stores. OnChange is attached afterwards,
    // so that SetText is not counted.
    edit.SetMaxLength(12);
    edit.SetText("Aces up, two decks");
    int changes = 0;
    edit.OnChange = [&](platform::Component*) { ++changes; };
    TcbBarWinControl& field = Open();
    // The field opens with its whole text selected, so "xyz" replaces it.
    Type("xyz");
    ASSERT_EQ(field.GetText(), "xyz");
    // Ctrl+Z restores all 18 characters despite the limit of 12, and Ctrl+Shift+Z brings "xyz"
    // back.
    Key(Qt::Key_Z, QString(QChar(0x1A)), Qt::ControlModifier);
    EXPECT_EQ(field.GetText(), "Aces up, two decks");
    Key(Qt::Key_Z, QString(QChar(0x1A)), Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(field.GetText(), "xyz") << "redone";
    // The Undo of the edit's own menu as well.
    QContextMenuEvent request(QContextMenuEvent::Keyboard, QPoint(2, 2), field.EditWindow()->mapToGlobal(QPoint(2, 2)));
    QCoreApplication::sendEvent(field.EditWindow(), &request);
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    ASSERT_NE(menu, nullptr);
    // The first action of the edit window's own context menu is taken to be Undo, and it too
    // restores the whole text.
    menu->actions().front()->trigger();
    menu->close();
    EXPECT_EQ(field.GetText(), "Aces up, two decks");
    // Typing is still held to the limit.
    field.EditWindow()->end(false);
    Type("!");
    EXPECT_EQ(field.GetText(), "Aces up, two decks");
    Key(Qt::Key_Return, "\r");
    EXPECT_EQ(edit.Text(), "Aces up, two decks");
    // The committed text equals the text set before, so Enter counts no change.
    EXPECT_EQ(changes, 0);
}

TEST_F(FieldKeysTest, TheDateFieldTakesCharactersWhileItsCalendarIsDownAndTheCalendarFollowsThem) {
    auto& date = OnBar<TcbBarDateCombo>("dcWhen");
    const int start = DateOf(2026, 3, 14);
    date.SetDate(start);
    auto& field = Open<TCustomcbBarComboControl>();
    Key(Qt::Key_F4);
    TcbBarDateNavigator& calendar = date.Calendar();
    ASSERT_TRUE(calendar.IsShown());
    ASSERT_EQ(calendar.SelStart(), start);
    // "2" alone reads as no date, so the calendar keeps its day. Emptying the field sets the
    // calendar to kNoDate.
    Type("2");
    EXPECT_EQ(field.GetText(), "2");
    EXPECT_TRUE(calendar.IsShown());
    EXPECT_EQ(calendar.SelStart(), start) << "a text that reads as no date is ignored";
    Key(Qt::Key_Backspace, "\b");
    EXPECT_EQ(field.GetText(), "");
    EXPECT_EQ(calendar.SelStart(), kNoDate) << "an empty field is no date";

    const int typed = DateOf(2026, 5, 20);
    Type(QString::fromStdString(TcbBarDateCombo::DateToText(typed)));
    EXPECT_EQ(field.GetText(), TcbBarDateCombo::DateToText(typed));
    // A full date typed in the field moves the calendar to that day and shows its month.
    EXPECT_EQ(calendar.SelStart(), typed);
    EXPECT_EQ(DayOf(calendar.FirstDate()).month, 5);
    // The calendar's keys move its day and leave the field as typed.
    Key(Qt::Key_Right);
    // Right moves the calendar one day on without touching the field's text, and Enter commits the
    // calendar's day, typed + 1.
    EXPECT_EQ(calendar.SelStart(), typed + 1);
    EXPECT_EQ(field.GetText(), TcbBarDateCombo::DateToText(typed));
    Key(Qt::Key_Return, "\r");
    EXPECT_FALSE(calendar.IsShown());
    EXPECT_EQ(date.Date(), typed + 1);
}

TEST_F(FieldKeysTest, TheCalendarAndTheTreeTakeTheFontOfTheBarTheirFieldIsOn) {
    auto& date = OnBar<TcbBarDateCombo>("dcWhen");
    auto& tree = OnBar<TcbBarTreeViewCombo>("tcGame");
    tree.Tree().addTopLevelItem(new QTreeWidgetItem(QStringList{"Spider"}));
    platform::CanvasFont large = manager->Font();
    large.size = 20;
    large.height = 0;
    bar->SetFont(large);
    // A column is taken as 3 widths of "0". The assert makes sure the large font really measures
    // differently from the manager's font.
    const auto columnWidth = [](const platform::CanvasFont& font) { return 3 * TextSizeIn(font, "0").width; };
    ASSERT_NE(columnWidth(large), columnWidth(manager->Font()));

    auto& dateField = Open<TCustomcbBarComboControl>(0);
    dateField.SetDroppedDown(true);
    EXPECT_EQ(date.Calendar().GetMetrics().columnWidth, columnWidth(large));
    // A later change of the bar's font reaches the calendar when it drops down again.
    platform::CanvasFont larger = large;
    larger.size = 26;
    bar->SetFont(larger);
    // Changing the bar's font rebuilds the bar, which closes the drop-down, so the field has to be
    // opened and dropped down again.
    EXPECT_FALSE(date.Calendar().IsShown()) << "the bar built anew closes the drop-down";
    Open<TCustomcbBarComboControl>(0).SetDroppedDown(true);
    EXPECT_EQ(date.Calendar().GetMetrics().columnWidth, columnWidth(larger));
    Key(Qt::Key_Escape, "\x1b");

    Open<TCustomcbBarComboControl>(1).SetDroppedDown(true);
    ASSERT_TRUE(tree.Tree().IsShown());
    // The dropped tree uses the bar's current font, compared by pixel size.
    EXPECT_EQ(tree.Tree().font().pixelSize(), platform::QtFontOf(larger).pixelSize());
    Key(Qt::Key_Escape, "\x1b");
}

TEST_F(FieldKeysTest, EveryChangeOfAnOpenFieldsTextFiresOnCurChangeButTheTextItOpensWith) {
    auto& spin = OnBar<TcbBarSpinEdit>("seSize");
    auto& combo = OnBar<TcbBarCombo>("cbKind");
    combo.SetItems({"One", "Two", "Three"});
    combo.SetItemIndex(0);
    auto& tree = OnBar<TcbBarTreeViewCombo>("tcGame");
    for (const char* node : {"Spider", "Golf"}) tree.Tree().addTopLevelItem(new QTreeWidgetItem(QStringList{node}));

    Open(0);
    EXPECT_EQ(curChanges, 0) << "opening";
    Key(Qt::Key_Up);  // a step
    spin.SetFieldValue(5);
    spin.SetCurText("7");
    Type("8");
    // Opening counts nothing. The Up step, SetFieldValue, SetCurText and the typed "8" each count
    // one, for 4 in all.
    EXPECT_EQ(curChanges, 4);
    Key(Qt::Key_Escape, "\x1b");

    Open(1);
    Key(Qt::Key_Down);  // through the closed list
    Key(Qt::Key_F4);
    combo.ListPicked(2);  // a choice in the dropped list
    EXPECT_EQ(combo.Text(), "Three");
    // Down through the closed list and the pick from the dropped list add one each, 6 in all; F4
    // alone counts nothing.
    EXPECT_EQ(curChanges, 6);

    Open(2);
    Key(Qt::Key_F4);
    const int dropped = curChanges;
    Key(Qt::Key_Down);  // a node chosen in the dropped tree
    EXPECT_EQ(ControlOf(2).GetText(), "Golf");
    // Once the tree is down, a Down that picks the node Golf counts exactly one more change.
    EXPECT_EQ(curChanges, dropped + 1);
    Key(Qt::Key_Escape, "\x1b");
}

}  // namespace
}  // namespace bars::testing
