/*
 * Tests TcbBarSpinEdit's value rules: limits, truncation toward zero, the 32-bit clamp, refusal of
 * NaN and infinities, the locale's decimal separator, switches of value type and the prefix. It
 * also checks that a manager installs a timer service and tests the pure spin button layout. The
 * SpinEditRules fixture builds a manager on a local form with one spin item. SpinEditWindow puts a
 * 60-pixel spin with maximum 100 on a top bar and checks hold-to-repeat timing, the text of the
 * open edit field and the painted arrows.
 */
#include "bars/extended/bar_spin_edit.h"
#include "bars/extended/spin_edit_control.h"
#include "platform/core/system_colours.h"
#include "platform/core/timer_service.h"
#include "tests/bars/windows_fixture.h"

#include <gtest/gtest.h>

#include <QLocale>
#include <QWidget>

#include <cmath>

namespace bars::testing {
namespace {

// Members initialise in declaration order, and each one needs the one before: the manager takes
// &form, and spin is created by the manager.
class SpinEditRules : public ::testing::Test {
protected:
    QWidget form;
    TcbBarManager manager{&form};
    TcbBarSpinEdit& spin = manager.CreateItem<TcbBarSpinEdit>("seCount");
};

TEST_F(SpinEditRules, StartsAtZeroAndKeepsTextsInsideTheLimits) {
    EXPECT_EQ(spin.Text(), "0");
    spin.SetMaxValue(10);
    spin.SetText("15");
    EXPECT_EQ(spin.Text(), "10");
    spin.SetText("abc");  // unreadable: the value stays
    EXPECT_EQ(spin.Text(), "10");
    // A minus sign is only accepted once the minimum goes below zero, and a decimal point never is
    // for an integer field.
    EXPECT_FALSE(spin.AcceptsChar('-'));
    spin.SetMinValue(-5);
    EXPECT_TRUE(spin.AcceptsChar('-'));
    EXPECT_FALSE(spin.AcceptsChar('.'));
    EXPECT_FALSE(spin.AcceptsChar('x'));
}

TEST_F(SpinEditRules, IntegersAreTruncatedTowardZero) {
    // 2.7 shows as 2 and -2.7 as -2, so rounding is toward zero, not down.
    spin.SetValue(2.7);
    EXPECT_EQ(spin.Text(), "2");
    spin.SetValue(-2.7);
    EXPECT_EQ(spin.Text(), "-2");
}

TEST_F(SpinEditRules, NumbersBeyondWhatTheFieldReadsAreClampedOrRefused) {
    // Integers are read in 32 bits: a larger value is the largest one the field reads back.
    spin.SetValue(1e12 + 0.5);
    EXPECT_EQ(spin.Text(), "2147483647");
    EXPECT_EQ(spin.Value(), 2147483647);
    // -1e300 clamps to the 32-bit minimum, and the text "1e300" is read and clamped to the maximum
    // the same way.
    spin.SetValue(-1e300);
    EXPECT_EQ(spin.Text(), "-2147483648");
    spin.SetText("1e300");
    EXPECT_EQ(spin.Text(), "2147483647");
    spin.SetValueType(svtFloat);
    spin.SetValue(1e300);
    EXPECT_EQ(spin.Text(), "1e+300");
    EXPECT_EQ(spin.Value(), 1e300);
    // NaN and both infinities are refused for value, maximum and increment alike, so the float
    // value, the default maximum of 0 and the default increment of 1 all stay.
    for (double bad : {std::nan(""), HUGE_VAL, -HUGE_VAL}) {
        spin.SetValue(bad);
        spin.SetMaxValue(bad);
        spin.SetIncrement(bad);
    }
    EXPECT_EQ(spin.Text(), "1e+300");
    EXPECT_EQ(spin.MaxValue(), 0);
    EXPECT_EQ(spin.Increment(), 1);
}

TEST_F(SpinEditRules, AFloatFieldShowsTypesAndReadsTheLocalesDecimalSeparator) {
    // The current default locale is kept so the end of the test can restore it for later tests.
    const QLocale previous;
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    spin.SetValueType(svtFloat);
    spin.SetValue(2.5);
    EXPECT_EQ(spin.Text(), "2,5");
    EXPECT_EQ(spin.Value(), 2.5);
    EXPECT_TRUE(spin.AcceptsChar(','));
    EXPECT_FALSE(spin.AcceptsChar('.'));
    spin.SetText("3,75");
    EXPECT_EQ(spin.Value(), 3.75);
    spin.SetText("1.5");  // no number in this locale: the value stays
    EXPECT_EQ(spin.Text(), "3,75");
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    // Value parses the shown text under the current locale, so "3,75" reads as 0 once the locale
    // is US English.
    EXPECT_EQ(spin.Value(), 0) << "3,75 is no number here";
    spin.SetText("3.75");
    EXPECT_EQ(spin.Text(), "3.75");
    EXPECT_TRUE(spin.AcceptsChar('.'));
    QLocale::setDefault(previous);
}

TEST(SpinEditTimers, AManagerBringsTheTimerServiceThatHoldToRepeatRunsOn) {
    // InstallTimerService returns the service it replaces; clearing it first shows that the
    // manager installs one itself, and the old one is put back afterwards.
    platform::ITimerService* before = platform::InstallTimerService(nullptr);
    {
        QWidget form;
        TcbBarManager manager(&form);
        EXPECT_NE(platform::InstalledTimerService(), nullptr);
    }
    platform::InstallTimerService(before);
}

TEST_F(SpinEditRules, SwitchingToIntegersMakesValueAndIncrementWhole) {
    spin.SetValueType(svtFloat);
    spin.SetText("2.5");
    spin.SetIncrement(0.5);
    EXPECT_EQ(spin.Text(), "2.5");
    // Switching to integers truncates 2.5 to 2 and raises the increment of 0.5 to 1; switching
    // back keeps both.
    spin.SetValueType(svtInteger);
    EXPECT_EQ(spin.Text(), "2");
    EXPECT_EQ(spin.Increment(), 1);
    spin.SetValueType(svtFloat);
    EXPECT_EQ(spin.Text(), "2");
    EXPECT_EQ(spin.Increment(), 1);
}

TEST_F(SpinEditRules, SwitchingAHalfToIntegersLeavesItsWholeNumberThoughItReadsAsTheMinimum) {
    for (const char* half : {"0.5", "-0.5"}) {
        spin.SetValueType(svtFloat);
        spin.SetText(half);
        ASSERT_EQ(spin.Text(), half);
        spin.SetValueType(svtInteger);
        EXPECT_EQ(spin.Text(), "0") << half;
    }
}

TEST_F(SpinEditRules, AMaximumBelowTheMinimumLowersIt) {
    spin.SetMinValue(5);
    spin.SetMaxValue(20);
    spin.SetValue(12);
    // A maximum of 3 below the minimum 5 lowers the minimum to 3 and clamps the value 12 down to
    // 3.
    spin.SetMaxValue(3);
    EXPECT_EQ(spin.MinValue(), 3);
    EXPECT_EQ(spin.Text(), "3");
}

TEST_F(SpinEditRules, PrefixIsShownAndReadBack) {
    // By default the prefix follows the number, as in "7 px", and Value reads 7 back past it;
    // ppStart moves it in front.
    spin.SetPrefix(" px");
    spin.SetValue(7);
    EXPECT_EQ(spin.Text(), "7 px");
    EXPECT_EQ(spin.Value(), 7);
    spin.SetPrefixPlace(ppStart);
    EXPECT_EQ(spin.Text(), " px7");
}

TEST(SpinButtons, A22PixelFieldGets19PixelButtonsFrom40PixelsWide) {
    // For a 40 by 22 field the strip is 19 wide, leaving the field 40 - 19 = 21; each button is 22
    // / 2 = 11 high. At 39 wide no buttons are shown.
    const SpinButtonsLayout wide = LayoutSpinButtons({0, 0, 40, 22});
    ASSERT_TRUE(wide.shown);
    EXPECT_EQ(wide.strip.Width(), 19);
    EXPECT_EQ(wide.arrowWidth, 7);
    EXPECT_EQ(wide.a, 4);
    EXPECT_EQ(wide.field.right, 21);
    EXPECT_EQ(wide.up.Height(), 11);
    EXPECT_FALSE(LayoutSpinButtons({0, 0, 39, 22}).shown);
    // A field too low or too narrow never gets a button rectangle turned inside out.
    for (const platform::Rect r : {platform::Rect{0, 0, 40, 0}, platform::Rect{0, 0, 10, 3}, platform::Rect{0, 0, 0, 0}}) {
        const SpinButtonsLayout none = LayoutSpinButtons(r);
        EXPECT_FALSE(none.shown);
        EXPECT_EQ(none.field, r);
    }
}

class SpinEditWindow : public WindowsTest {
protected:
    SpinEditWindow() {
        spin = &manager->CreateItem<TcbBarSpinEdit>("seSize");
        spin->SetWidth(60);
        spin->SetMaxValue(100);
        TcbBar& bar = MakeBar("Spin", dsTop, 0);
        bar.ItemLinks().Add().SetItem(spin);
        bar.SetVisible(true);
        // The control may be null if the link's control is not a spin edit control; the tests
        // assert on it before use.
        control = dynamic_cast<TcbBarSpinEditControl*>(bar.ItemLinks().Items(0)->Control());
        window = &WindowOf(bar);
        // Painting here fills the surface that the arrow pixel test reads.
        window->Repaint();
    }
    TcbBarSpinEdit* spin = nullptr;
    TcbBarSpinEditControl* control = nullptr;
    TcbBarControl* window = nullptr;
};

TEST_F(SpinEditWindow, HoldingUpStepsOnceThenAfterTheDoubleClickTimeLess100ThenEvery100) {
    ASSERT_NE(control, nullptr);
    const platform::Rect buttons = control->ButtonsRect();
    ASSERT_GT(buttons.Width(), 0);
    // The press lands 2 pixels inside the buttons' top-left corner, on the up button, and steps
    // once at once.
    ASSERT_TRUE(control->PressAt({buttons.left + 2, buttons.top + 2}));
    EXPECT_EQ(spin->Text(), "1");
    const unsigned first = TcbBarSpinEditControl::FirstRepeatDelay();
    // The second step comes at FirstRepeatDelay() + 100 milliseconds of holding; after that, 200
    // more milliseconds give two further steps, from 2 to 4.
    timers.Advance(first - 1);
    EXPECT_EQ(spin->Text(), "1");
    timers.Advance(1 + 99);
    EXPECT_EQ(spin->Text(), "1");
    timers.Advance(1);
    EXPECT_EQ(spin->Text(), "2");
    timers.Advance(200);
    EXPECT_EQ(spin->Text(), "4");
    // Held outside the button: the repeat waits.
    control->MouseMoveTo({buttons.left - 30, buttons.top + 2});
    EXPECT_FALSE(control->ShownPressed());
    timers.Advance(300);
    EXPECT_EQ(spin->Text(), "4");
    control->StopRepeat();
    EXPECT_EQ(control->PressedButton(), sbNone);
    EXPECT_EQ(timers.Count(), 0u);
}

TEST_F(SpinEditWindow, AnEmptyOpenFieldCountsAsMinValue) {
    spin->SetMinValue(5);
    spin->SetValue(9);
    control->Click(false);
    ASSERT_TRUE(control->Focused());
    // With the open field emptied, a step up starts from the minimum 5, giving 6 in the field
    // while the item's text keeps 9 until committed.
    control->SetText("");
    spin->Step(sbUp);
    EXPECT_EQ(control->GetText(), "6");
    EXPECT_EQ(spin->Text(), "9");  // not committed yet
}

TEST_F(SpinEditWindow, SwitchingToIntegersMakesTheOpenFieldWholeAndLeavesAnEmptyOneEmpty) {
    spin->SetValueType(svtFloat);
    control->Click(false);
    ASSERT_TRUE(control->Focused());
    control->SetText("0.5");
    spin->SetValueType(svtInteger);
    EXPECT_EQ(control->GetText(), "0");
    spin->SetValueType(svtFloat);
    control->SetText("");
    spin->SetValueType(svtInteger);
    EXPECT_EQ(control->GetText(), "");
}

TEST_F(SpinEditWindow, ArrowsPointAwayFromTheMiddleRow) {
    const platform::Rect buttons = control->ButtonsRect();
    // Ties the control's buttons to LayoutSpinButtons for a 60-wide field of the same height.
    ASSERT_EQ(buttons.Width(), LayoutSpinButtons({0, 0, 60, buttons.Height()}).buttons.Width());
    const QImage& surface = window->Surface();
    const platform::Point corner = window->ClientToScreenPoint({0, 0});
    const QPoint origin = window->mapFromGlobal(QPoint(corner.x, corner.y));
    // Maps a client point to the window's surface through screen coordinates and masks off the
    // alpha byte before comparing colours.
    const auto pixel = [&](platform::Point p) { return surface.pixel(origin.x() + p.x, origin.y() + p.y) & 0xFFFFFF; };
    // For 22-pixel buttons this gives (11 - 2) / 2 = 4, the same a the layout test expects.
    const int a = (buttons.Height() / 2 - 2) / 2;
    const platform::Rect up{buttons.left + 1, buttons.top + 1, buttons.right - 1, buttons.top + buttons.Height() / 2 - 1};
    const platform::Rect down{buttons.left + 1, buttons.top + buttons.Height() / 2 + 1, buttons.right - 1,
                              buttons.bottom - 1};
    const platform::Point upBase = SpinArrowOrigin(up, a, true);
    const platform::Point downBase = SpinArrowOrigin(down, a, false);
    const unsigned text = platform::SystemColour(platform::COLOR_BTNTEXT) & 0xFFFFFF;
    const unsigned face = platform::SystemColour(platform::COLOR_BTNFACE) & 0xFFFFFF;
    // The up arrow's base row is its widest, with the tip a - 1 rows above and button face just
    // above the base; the down arrow mirrors this below its base.
    EXPECT_EQ(pixel(upBase), text);
    EXPECT_EQ(pixel({upBase.x + a - 1, upBase.y - (a - 1)}), text) << "the up arrow's tip";
    EXPECT_EQ(pixel({upBase.x, upBase.y - 1}), face);
    EXPECT_EQ(pixel(downBase), text);
    EXPECT_EQ(pixel({downBase.x + a - 1, downBase.y + (a - 1)}), text) << "the down arrow's tip";
    EXPECT_EQ(pixel({downBase.x, downBase.y + 1}), face);
}

}  // namespace
}  // namespace bars::testing
