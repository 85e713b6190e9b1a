/*
 * Implements a date field whose drop-down is a lazily built month calendar. The date is kept in
 * m_date as a day count and shown as a short weekday, a blank, then the locale's short date.
 * Dropping the calendar down sets its buttons and font, remembers the dropping control in a guard,
 * and seeds the calendar from the field's text. While the calendar is open, typing in that field
 * moves it. When the calendar reports a choice, the dropping control closes if it still exists,
 * and then the date is set. A click outside the drop-down can run a date dialog instead.
 */
#include "bars/extended/bar_date_combo.h"

#include "bars/controls/win_control.h"
#include "bars/edits/edit_controls.h"
#include "bars/extended/extended_dialogs.h"
#include "bars/extended/extended_items.h"
#include "bars/extended/extended_support.h"
#include "bars/extended/item_glyphs.h"
#include "bars/links/item_link.h"
#include "bars/links/item_links.h"
#include "bars/manager/bar_manager.h"
#include "bars/windows/bar_window_base.h"
#include "platform/core/virtual_keys.h"

#include <QDate>
#include <QLocale>

namespace bars {

TcbBarDateCombo::TcbBarDateCombo(TcbBarManager* manager, QWidget* owner)
    : TCustomcbBarCombo(manager, owner), m_date(Today()) {
    SetGlyph(ItemGlyph("CBBARDATECOMBO"));
    TCustomcbBarCombo::SetText(DateToText(m_date));
}

TcbBarDateCombo::~TcbBarDateCombo() = default;

std::string TcbBarDateCombo::DateToText(int date) {
    // Any date that is not valid, kNoDate included, gives an empty text.
    if (!IsValidDate(date)) return {};
    const CalendarDay day = DayOf(date);
    const QDate qdate(day.year, day.month, day.day);
    return (QLocale().dayName(qdate.dayOfWeek(), QLocale::ShortFormat) + ' ').toStdString() + ShortDateText(date);
}

int TcbBarDateCombo::TextToDate(const std::string& text) {
    const auto blank = text.find(' ');
    // Everything up to and including the first blank, the weekday, is dropped. A text with no
    // blank is read whole, so a bare typed date also reads.
    return ReadShortDate(blank == std::string::npos ? text : text.substr(blank + 1));
}

void TcbBarDateCombo::SetDate(int value) {
    // A day count outside the range of dates names no day: it is refused.
    if (value != kNoDate && !IsValidDate(value)) return;
    m_date = value;
    TCustomcbBarCombo::SetText(DateToText(value));
}

void TcbBarDateCombo::SetText(const std::string& value) {
    const int date = TextToDate(value);
    // An empty text clears the date; a text that does not read as a date is ignored.
    if (date == kNoDate && !value.empty()) return;
    SetDate(date);
}

TcbBarDateNavigator& TcbBarDateCombo::Calendar() {
    // Built on first use with the first day of the week, the bar font and drop-down mode. Later
    // calls return the same calendar.
    if (!m_calendar) {
        m_calendar = std::make_unique<TcbBarDateNavigator>();
        m_calendar->SetFirstDay(ExtendedFirstDayOfWeek());
        if (BarManager()) m_calendar->SetCalendarFont(BarManager()->BarFont());
        m_calendar->SetDropDownMode(true);
    }
    return *m_calendar;
}

bool TcbBarDateCombo::CheckKeyForDropDownWindow(int key, unsigned shift) {
    // Enter is handed to the open calendar instead of being handled by the field.
    if (key == platform::VK_RETURN) return true;
    return TCustomcbBarCombo::CheckKeyForDropDownWindow(key, shift);
}

IComboDropDown* TcbBarDateCombo::GetDropDownWindow() {
    IComboDropDown* window = TCustomcbBarCombo::GetDropDownWindow();
    // A drop-down window from the base class takes precedence; the calendar is used only when
    // there is none.
    return window ? window : &Calendar();
}

void TcbBarDateCombo::DropDown(platform::Point screen, const DropDownAnchor& anchor, TcbBarWinControl* control) {
    TcbBarDateNavigator& calendar = Calendar();
    calendar.SetShowToday(m_showTodayButton);
    calendar.SetShowClear(m_showClearButton);
    calendar.SetCalendarFont(DropDownFontOf(control, BarManager()));
    // The guard lets CalendarChose tell whether the dropping control still exists when a date is
    // picked.
    m_dropControl = GuardedControl<TCustomcbBarComboControl>(dynamic_cast<TCustomcbBarComboControl*>(control));
    calendar.OnDateChosen = [this](TcbBarCustomCalendar&) { CalendarChose(); };
    // The calendar starts from the field's date as typed.
    CalendarTakes(control && control->Focused() ? control->GetText() : Text());
    TCustomcbBarCombo::DropDown(screen, anchor, control);
}

void TcbBarDateCombo::OpenFieldChanged(TcbBarWinControl& control) {
    // Only applies while the calendar is shown and only to the control that dropped it down; other
    // fields of the same item do not move it.
    if (m_calendar && m_calendar->IsShown() && m_dropControl.Get() == &control) CalendarTakes(control.GetText());
}

void TcbBarDateCombo::CalendarTakes(const std::string& field) {
    const int date = TextToDate(field);
    if (!(date == kNoDate && !field.empty())) Calendar().SelectDate(date);
}

void TcbBarDateCombo::CalendarChose() {
    // Without a calendar, the current date is kept.
    const int date = m_calendar ? m_calendar->SelStart() : m_date;
    // The field that dropped the calendar may have gone meanwhile (the item hidden, the bar
    // rebuilt): the date is still taken.
    if (TCustomcbBarComboControl* control = m_dropControl.Get()) {
        TcbBarItemLink& source = control->Link().RepresentedLink();
        if (source.Collection()) source.Collection()->UseLink(source, true);
        // The control closes before SetDate, so the new text is written after the field has
        // closed.
        control->CloseOnChoice();
    }
    SetDate(date);
}

void TcbBarDateCombo::DoClick() {
    TCustomcbBarCombo::DoClick();
    if (OnClick || ReadOnly() || !Dialogs().selectDate) return;
    int date = m_date;
    // The date is set only when the dialog returns true.
    if (Dialogs().selectDate(date)) SetDate(date);
}

}  // namespace bars
