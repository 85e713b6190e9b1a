/*
 * Draws and drives a month calendar widget. TcbBarCustomCalendar keeps the first shown date and a
 * selection with a start and a finish. Repaint renders everything into an off-screen surface, and
 * paintEvent only copies that surface. Qt mouse events are moved into client coordinates and
 * handed to the virtual LButtonDown, MouseMove and LButtonUp. TcbBarDateNavigator fills the client
 * with a header, day letters, a six-by-seven grid of days and an optional Today/Clear strip, all
 * sized from metrics measured on its font. Arrow presses repeat through a framework timer, the
 * month name opens a month list, and drop-down mode adds a dialog frame and keys.
 */
#include "bars/extended/bar_calendar.h"
#include "bars/windows/popup_window.h"

#include "bars/extended/extended_support.h"
#include "bars/extended/month_list.h"
#include "bars/popups/framework_timers.h"
#include "platform/core/bar_strings.h"
#include "platform/core/system_colours.h"
#include "platform/core/timer_service.h"
#include "platform/core/virtual_keys.h"
#include "platform/qt/cursor_position.h"
#include "platform/qt/canvas.h"
#include "platform/qt/classic_draw.h"

#include <QLocale>
#include <QMouseEvent>
#include <QPainter>

#include <algorithm>
#include <cmath>

namespace bars {

namespace {
using platform::SystemColour;
constexpr platform::Colour kTodayFrame = 0x000080;  // dark red

// Copies the framework string with this id into a std::string, so it can be measured and drawn.
std::string BarText(int id) { return std::string(platform::BarString(id)); }
}  // namespace

// ---- base calendar --------------------------------------------------------------------

TcbBarCustomCalendar::TcbBarCustomCalendar(QWidget* parent) : QWidget(parent) {
    // A new calendar shows today and selects it as a one-day selection, with start and finish
    // equal.
    const int today = Today();
    m_firstDate = today;
    m_selStart = m_selFinish = today;
}

// The finish is the lower end only when it is set and not after the start. With start 100 and
// finish 95 this gives 95. With no finish it gives the start, and after a Clear, where both ends
// are kNoDate, it gives kNoDate, which Paint and KeyDown test for.
int TcbBarCustomCalendar::SelLower() const {
    return m_selFinish != kNoDate && m_selFinish <= m_selStart ? m_selFinish : m_selStart;
}

int TcbBarCustomCalendar::SelUpper() const { return std::max(m_selStart, m_selFinish); }

void TcbBarCustomCalendar::SetBorder(bool value) {
    m_border = value;
    Repaint();
}

// The base only clamps to the valid range. The navigator's override also snaps the value to the
// first of its month.
void TcbBarCustomCalendar::SetFirstDate(int value) { m_firstDate = std::clamp(value, kFirstValidDate, kLastValidDate); }

// Invalid dates are ignored silently. The finish is cleared first so that the equality test in
// SetSelFinish cannot skip the new date. For kNoDate that test does return early, so clearing
// leaves both ends empty without a repaint from here.
void TcbBarCustomCalendar::SelectDate(int date) {
    if (date != kNoDate && !IsValidDate(date)) return;
    m_selStart = date;
    m_selFinish = kNoDate;
    SetSelFinish(date);
}

// The navigator keeps a one-day selection: moving the finish drags the start along, so a drag
// moves the day instead of spanning a range. The second MakeSelectionVisible scrolls the grid to
// the new date after it is stored.
void TcbBarCustomCalendar::SetSelFinish(int date) {
    if (date == m_selFinish || (date != kNoDate && !IsValidDate(date))) return;
    MakeSelectionVisible();
    m_selFinish = date;
    if (dynamic_cast<TcbBarDateNavigator*>(this)) m_selStart = date;
    MakeSelectionVisible();
    Repaint();
}

// Goes back to the date recorded at the press. When SetSelFinish changes nothing, it did not
// repaint, so the repaint here makes sure the restored state is drawn.
void TcbBarCustomCalendar::RestoreSelection(int recorded) {
    if (recorded == kNoDate || recorded == SelUpper()) return;
    const int before = m_selFinish;
    SetSelFinish(recorded);
    if (m_selFinish == before) Repaint();
}

void TcbBarCustomCalendar::DateChosen() {
    if (OnDateChosen) OnDateChosen(*this);
}

// Tracking starts even on a double click, but the selection is left alone, since the first press
// of the pair already selected the day. m_recordedLower is what a drag that leaves the window, or
// a release off the grid, goes back to.
void TcbBarCustomCalendar::LButtonDown(platform::Point p, bool doubleClick) {
    m_pressWasDouble = doubleClick;
    m_tracking = true;
    if (doubleClick) return;
    m_recordedLower = SelLower();
    const int date = DateAtPos(p);
    if (date != kNoDate) SelectDate(date);
}

// Only a drag with the left button held changes anything. On a day the finish follows the mouse.
// Outside the client area the selection reverts to the press. Over the header or the margins it
// stays as it is.
void TcbBarCustomCalendar::MouseMove(platform::Point p, bool leftDown) {
    if (!leftDown || !m_tracking) return;
    const int date = DateAtPos(p);
    if (date != kNoDate)
        SetSelFinish(date);
    else if (!InClient(p))
        RestoreSelection(m_recordedLower);
    Repaint();
}

void TcbBarCustomCalendar::LButtonUp(platform::Point, bool) { m_tracking = false; }

// Sends a release at a point off the grid through the virtual LButtonUp, so a subclass ends its
// own tracking as if the mouse had been let go elsewhere.
void TcbBarCustomCalendar::CancelTracking() {
    if (m_tracking) LButtonUp({-1, -1}, false);
}

// Paint draws only the client into an image of ClientSize, at least 1×1, inside a block that ends
// the canvas before the image is read. The frame then goes on a surface of the whole widget. In
// drop-down mode this is a raised dialog edge on button face, then a sunken edge: a thin one when
// one pixel of inset is left, a full one otherwise. The client image is copied in at the inset,
// and update() schedules the paint event.
void TcbBarCustomCalendar::Repaint() {
    const platform::Point client = ClientSize();
    QImage clientImage(std::max(1, client.x), std::max(1, client.y), QImage::Format_RGB32);
    {
        platform::Canvas canvas(clientImage);
        Paint(canvas);
    }
    m_surface = QImage(std::max(1, width()), std::max(1, height()), QImage::Format_RGB32);
    if (FrameInset() > 0) {
        platform::Canvas canvas(m_surface);
        platform::Rect frame{0, 0, width(), height()};
        if (const int dialog = DialogFrame(); dialog > 0) {
            // A raised edge, then button face up to the frame's width.
            canvas.FillSolidRect(frame, SystemColour(platform::COLOR_BTNFACE));
            platform::DrawEdge(canvas, frame, platform::EDGE_RAISED, platform::BF_RECT);
            frame = {dialog, dialog, width() - dialog, height() - dialog};
        }
        const int inset = FrameInset() - DialogFrame();
        platform::DrawEdge(canvas, frame, inset == 1 ? platform::BDR_SUNKENOUTER : platform::EDGE_SUNKEN, platform::BF_RECT);
    }
    QPainter(&m_surface).drawImage(FrameInset(), FrameInset(), clientImage);
    update();
}

// All drawing happens in Repaint. A change of state that only calls update() shows the old
// surface.
void TcbBarCustomCalendar::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.drawImage(0, 0, m_surface);
}

// Subtracting FrameInset gives the handlers client coordinates, with (0,0) just inside the frame.
// Only the left button is handled.
void TcbBarCustomCalendar::mousePressEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) return;
    const platform::Point p = platform::EventPoint(*event);
    LButtonDown({p.x - FrameInset(), p.y - FrameInset()}, false);
}

// Qt sends the second press of a double click as its own event. It reaches LButtonDown with
// doubleClick set.
void TcbBarCustomCalendar::mouseDoubleClickEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) return;
    const platform::Point p = platform::EventPoint(*event);
    LButtonDown({p.x - FrameInset(), p.y - FrameInset()}, true);
}

void TcbBarCustomCalendar::mouseMoveEvent(QMouseEvent* event) {
    const platform::Point p = platform::EventPoint(*event);
    MouseMove({p.x - FrameInset(), p.y - FrameInset()}, (event->buttons() & Qt::LeftButton) != 0);
}

// The release carries whether its press was a double click, which is how the navigator tells a day
// double click apart.
void TcbBarCustomCalendar::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) return;
    const platform::Point p = platform::EventPoint(*event);
    LButtonUp({p.x - FrameInset(), p.y - FrameInset()}, m_pressWasDouble);
}

// ---- navigator ------------------------------------------------------------------------

TcbBarDateNavigator::TcbBarDateNavigator(QWidget* parent) : TcbBarCustomCalendar(parent) {
    // The navigator stays hidden with a placeholder size until CalcMetrics computes the real size
    // through UpdateSize.
    hide();
    resize(20, 20);
    TcbBarCustomCalendar::SetFirstDate(FirstOfMonth(Today()));
    CalcMetrics();
}

// The repeat timer's callback captures this, so the timer is killed before the object goes.
TcbBarDateNavigator::~TcbBarDateNavigator() { StopTimer(); }

// The mode changes DialogFrame, and so the frame inset and the wanted size. It also decides
// whether KeyDown and the button strip handling apply.
void TcbBarDateNavigator::SetDropDownMode(bool value) {
    if (value == m_dropDownMode) return;
    m_dropDownMode = value;
    if (value) {
        SetPopupWindow(*this, nullptr);
    }
    UpdateSize();
}

int TcbBarDateNavigator::DialogFrame() const {
    return m_dropDownMode ? platform::SystemMetric(platform::SM_CXDLGFRAME) : 0;
}

void TcbBarDateNavigator::SetShowToday(bool value) {
    m_showToday = value;
    UpdateSize();
}

void TcbBarDateNavigator::SetShowClear(bool value) {
    m_showClear = value;
    UpdateSize();
}

// Days are numbered from 0, and Paint passes 0 to QLocale as 7, so 0 is Sunday. With 1, the
// columns run Monday to Sunday, and column 6 gives (1+6)%7 = 0, Sunday.
void TcbBarDateNavigator::SetFirstDay(int value) {
    m_firstDay = std::clamp(value, 0, 6);
    Repaint();
}

// Every size derives from the font, so the metrics and the widget size are recomputed. The text
// colour is always set to window text.
void TcbBarDateNavigator::SetCalendarFont(const platform::CanvasFont& font) {
    m_font = font;
    m_font.colour = SystemColour(platform::COLOR_WINDOWTEXT);
    CalcMetrics();
}

// The border adds a pixel to the header height, so the metrics change with it.
void TcbBarDateNavigator::SetBorder(bool value) {
    TcbBarCustomCalendar::SetBorder(value);
    CalcMetrics();
}

// Measures "0" on a scratch image, so the result does not depend on the widget being shown. With a
// zero of 7×13, a font size of 8 and a border: column 21, margin 14, row 15, header 18, day names
// 16, gap 4, button 20, strip 6+4+20 = 30.
void TcbBarDateNavigator::CalcMetrics() {
    QImage scratch(1, 1, QImage::Format_RGB32);
    platform::Canvas canvas(scratch);
    canvas.SetFont(m_font);
    const platform::Size zero = canvas.TextExtent("0");
    Metrics& m = m_metrics;
    m.columnWidth = 3 * zero.width;
    m.sideMargin = 2 * zero.width;
    m.rowHeight = zero.height + 2;
    m.headerHeight = m.rowHeight + 2 + (Border() ? 1 : 0);
    m.dayNameHeight = m.rowHeight + 1;
    m.todayWidth = canvas.TextWidth(BarText(platform::bar_string::kToday)) + m.columnWidth;
    m.clearWidth = canvas.TextWidth(BarText(platform::bar_string::kClear)) + m.columnWidth;
    m.buttonGap = m_font.size / 2;
    m.buttonHeight = static_cast<int>(std::lround(m_font.size * 5.0 / 2.0));
    m.stripHeight = m_font.size * 3 / 4 + m.buttonGap + m.buttonHeight;
    UpdateSize();
}

// Width is two margins plus seven columns: 2·14 + 7·21 = 175 with the metrics above. The border
// flag moves one pixel between the header and the line under it, so the height is the same either
// way: 18+0 or 17+1, then 16 + 6·15 + 1, giving 125, or 155 with the strip.
platform::Size TcbBarDateNavigator::WantedSize() const {
    const Metrics& m = m_metrics;
    const int frame = 2 * FrameInset();
    const int b = Border() ? 0 : 1;
    int h = frame + b + m.headerHeight + m.dayNameHeight + 6 * m.rowHeight + 1;
    if (HasButtonStrip()) h += m.stripHeight;
    return {frame + 2 * m.sideMargin + 7 * m.columnWidth, h};
}

void TcbBarDateNavigator::UpdateSize() {
    const platform::Size size = WantedSize();
    resize(size.width, size.height);
    Repaint();
}

int TcbBarDateNavigator::FirstShownDate() const { return bars::FirstShownDate(FirstDate(), m_firstDay); }

// The navigator's first date is always the first of a month.
void TcbBarDateNavigator::SetFirstDate(int value) { TcbBarCustomCalendar::SetFirstDate(FirstOfMonth(value)); }

void TcbBarDateNavigator::SetSelFinish(int date) { TcbBarCustomCalendar::SetSelFinish(date); }

// A start before the grid shows the month before the start's month. A start after the grid shows
// the start's own month. Without a start nothing scrolls.
void TcbBarDateNavigator::MakeSelectionVisible() {
    const int start = SelStart();
    if (start == kNoDate) return;
    if (start < FirstShownDate()) SetFirstDate(AddMonths(start, -1));
    if (start > LastShownDate()) SetFirstDate(start);
}

// Without a border, the header's dark bottom line pushes the day names down one pixel.
int TcbBarDateNavigator::BlockTop() const { return m_metrics.headerHeight + (Border() ? 0 : 1); }
int TcbBarDateNavigator::CellsTop() const { return BlockTop() + m_metrics.dayNameHeight; }

// The arrows take the first and last columns of the header, inside its one-pixel edge. The right
// one loses the border line's pixel when there is no border, and the month name lies between them.
platform::Rect TcbBarDateNavigator::LeftArrowRect() const {
    return {1, 1, m_metrics.columnWidth - 1, m_metrics.headerHeight - 1};
}

platform::Rect TcbBarDateNavigator::RightArrowRect() const {
    const int b = Border() ? 0 : 1;
    return {ClientSize().x - m_metrics.columnWidth, 1, ClientSize().x - 1 - b, m_metrics.headerHeight - 1};
}

platform::Rect TcbBarDateNavigator::MonthNameRect() const {
    const int b = Border() ? 0 : 1;
    return {m_metrics.columnWidth, 1, ClientSize().x - b - m_metrics.columnWidth, m_metrics.headerHeight - 1};
}

platform::Rect TcbBarDateNavigator::CellRect(int row, int column) const {
    const int x = m_metrics.sideMargin + column * m_metrics.columnWidth;
    const int y = CellsTop() + row * m_metrics.rowHeight;
    return {x, y, x + m_metrics.columnWidth, y + m_metrics.rowHeight};
}

// Empty when the strip or the button is hidden. With both buttons, the spare width makes three
// equal gaps. With w 175, Today 60 and Clear 55, spare is 60, Today spans 20 to 80 and Clear spans
// 100 to 155. Alone, a button is centred.
platform::Rect TcbBarDateNavigator::TodayButtonRect() const {
    if (!HasButtonStrip() || !m_showToday) return {};
    const int top = ClientSize().y - m_metrics.stripHeight + m_metrics.buttonGap;
    const int spare = ClientSize().x - m_metrics.todayWidth - (m_showClear ? m_metrics.clearWidth : 0);
    const int left = m_showClear ? spare / 3 : spare / 2;
    return {left, top, left + m_metrics.todayWidth, top + m_metrics.buttonHeight};
}

platform::Rect TcbBarDateNavigator::ClearButtonRect() const {
    if (!HasButtonStrip() || !m_showClear) return {};
    const int top = ClientSize().y - m_metrics.stripHeight + m_metrics.buttonGap;
    const int spare = ClientSize().x - m_metrics.clearWidth - (m_showToday ? m_metrics.todayWidth : 0);
    const int right = m_showToday ? ClientSize().x - spare / 3 : (spare / 2) + m_metrics.clearWidth;
    return {right - m_metrics.clearWidth, top, right, top + m_metrics.buttonHeight};
}

// Returns kNoDate outside the client area, in the side margins, above the cells, below six rows,
// or when a metric is zero, which would divide by zero. With margin 14, column 21, cells top 34
// and row 15, the point (60,70) gives row 2 and column 2, so first shown + 16. Grey days of the
// next or previous month count too.
int TcbBarDateNavigator::DateAtPos(platform::Point p) const {
    if (!InClient(p)) return kNoDate;
    const int top = CellsTop();
    if (p.x < m_metrics.sideMargin || p.x >= ClientSize().x - m_metrics.sideMargin || p.y < top ||
        p.y >= top + 6 * m_metrics.rowHeight || m_metrics.columnWidth <= 0 || m_metrics.rowHeight <= 0)
        return kNoDate;
    const int row = (p.y - top) / m_metrics.rowHeight;
    const int column = (p.x - m_metrics.sideMargin) / m_metrics.columnWidth;
    return FirstShownDate() + 7 * row + column;
}

// The strip is tested first, since it lies below the grid. A click in the strip but off both
// buttons is its own part, and drop-down mode ignores it.
TcbBarDateNavigator::Part TcbBarDateNavigator::PartAt(platform::Point p) const {
    if (HasButtonStrip()) {
        if (TodayButtonRect().Contains(p)) return Part::TodayButton;
        if (ClearButtonRect().Contains(p)) return Part::ClearButton;
        if (p.y >= ClientSize().y - m_metrics.stripHeight && InClient(p)) return Part::ButtonStrip;
    }
    if (LeftArrowRect().Contains(p)) return Part::LeftArrow;
    if (RightArrowRect().Contains(p)) return Part::RightArrow;
    if (MonthNameRect().Contains(p)) return Part::MonthName;
    return DateAtPos(p) != kNoDate ? Part::Day : Part::None;
}

void TcbBarDateNavigator::StepMonth(int by) {
    SetFirstDate(AddMonths(FirstDate(), by));
    Repaint();
}

// The id is zeroed even without a timer service. MouseMove and LButtonUp treat m_timer == 0 as "no
// arrow repeat running".
void TcbBarDateNavigator::StopTimer() {
    if (m_timer != 0)
        if (platform::ITimerService* timers = platform::InstalledTimerService()) timers->KillTimer(m_timer);
    m_timer = 0;
}

// In drop-down mode, Today and Clear act as push buttons: pressed and under the mouse, drawn sunk,
// with no change to the selection until release.
void TcbBarDateNavigator::LButtonDown(platform::Point p, bool doubleClick) {
    m_lastMouse = p;
    const Part part = PartAt(p);
    if (m_dropDownMode) {
        if (part == Part::TodayButton || part == Part::ClearButton) {
            (part == Part::TodayButton ? m_todayPressed : m_clearPressed) = true;
            (part == Part::TodayButton ? m_todayOver : m_clearOver) = true;
            m_tracking = true;
            Repaint();
            return;
        }
        if (part == Part::ButtonStrip) return;
    }
    // Only the day under the mouse waits for a single press: a quick second press on an
    // arrow steps again.
    TcbBarCustomCalendar::LButtonDown(p, doubleClick);
    switch (part) {
    case Part::MonthName: {
        const platform::Rect r = MonthNameRect();
        // The list is moved up by half of kShownMonths rows from the month name, and it follows
        // the drag through MouseMove until the release.
        m_monthList = std::make_unique<TAMonthListBox>(FirstDate(), m_metrics.rowHeight, r.Width(), m_font);
        const QPoint at = ClientToGlobal({r.left, r.top});
        m_monthList->move(at.x(), at.y() - m_metrics.rowHeight * (TAMonthListBox::kShownMonths / 2));
        m_monthList->show();
        break;
    }
    case Part::LeftArrow:
    case Part::RightArrow: {
        // One step happens at once. The timer then repeats the step only while the last mouse
        // position is still over the same arrow. A single timer runs at a time.
        const int by = part == Part::LeftArrow ? -1 : 1;
        StepMonth(by);
        if (m_timer == 0) {
            m_timerDirection = by;
            m_timer = FrameworkTimers().SetTimer(kArrowRepeat, [this](unsigned) {
                const platform::Rect arrow = m_timerDirection < 0 ? LeftArrowRect() : RightArrowRect();
                if (arrow.Contains(m_lastMouse)) StepMonth(m_timerDirection);
            });
        }
        break;
    }
    default: break;
    }
}

// While an arrow repeats, only the position is kept for the timer. An open month list gets the
// position in its own coordinates. A pressed button toggles its sunk look as the mouse leaves or
// re-enters it, repainting only on a change.
void TcbBarDateNavigator::MouseMove(platform::Point p, bool leftDown) {
    m_lastMouse = p;
    if (m_timer != 0) return;
    if (m_monthList) {
        const QPoint global = ClientToGlobal(p);
        const QPoint local = m_monthList->mapFromGlobal(global);
        m_monthList->MouseMoveTo({local.x(), local.y()});
        return;
    }
    if (m_todayPressed || m_clearPressed) {
        bool& over = m_todayPressed ? m_todayOver : m_clearOver;
        const bool now = (m_todayPressed ? TodayButtonRect() : ClearButtonRect()).Contains(p);
        if (now != over) {
            over = now;
            Repaint();
        }
        return;
    }
    TcbBarCustomCalendar::MouseMove(p, leftDown);
}

// The order matters. Ending an arrow repeat or closing the month list consumes the release. A
// button acts only when released over itself. After Clear, a second repaint is needed because
// SelectDate(kNoDate) does not repaint.
void TcbBarDateNavigator::LButtonUp(platform::Point p, bool doubleClick) {
    m_tracking = false;
    if (m_timer != 0) {
        StopTimer();
        return;
    }
    if (m_monthList) {
        const int month = m_monthList->Month();
        m_monthList.reset();
        if (month != kNoDate) {
            SetFirstDate(month);
            Repaint();
        }
        return;
    }
    bool chosen = false;
    if (m_todayPressed) {
        m_todayPressed = false;
        const bool over = m_todayOver;
        m_todayOver = false;
        Repaint();
        if (!over) return;
        SelectDate(Today());
        chosen = true;
    } else if (m_clearPressed) {
        m_clearPressed = false;
        const bool over = m_clearOver;
        m_clearOver = false;
        Repaint();
        if (!over) return;
        SelectDate(kNoDate);
        Repaint();
        chosen = true;
    }
    if (doubleClick) {
        // A double click on a day closes the "Select the date" dialog.
        if (!m_dropDownMode && DateAtPos(p) != kNoDate && OnDayDoubleClick) OnDayDoubleClick(*this);
        return;
    }
    // A release on a day, or on a button that acted, reports the choice. Anywhere else the
    // selection goes back to the date recorded at the press.
    if (chosen || DateAtPos(p) != kNoDate) {
        DateChosen();
        return;
    }
    RestoreSelection(m_recordedLower);
}

// Clearing the timer, list and button state first means the base's synthetic release falls through
// to RestoreSelection, since its point lies left of the side margin.
void TcbBarDateNavigator::CancelTracking() {
    StopTimer();
    m_monthList.reset();
    m_todayPressed = m_clearPressed = false;
    m_todayOver = m_clearOver = false;
    TcbBarCustomCalendar::CancelTracking();
}

// Keys are used only in drop-down mode, and the return value says whether a key was consumed.
// Enter is consumed even while the month list is open, without choosing. Unmapped keys return
// false for the caller.
bool TcbBarDateNavigator::KeyDown(int key, unsigned shift) {
    if (!m_dropDownMode) return false;
    if (key == platform::VK_RETURN) {
        if (!m_monthList) DateChosen();
        return true;
    }
    CalendarKey move;
    switch (key) {
    case platform::VK_LEFT: move = CalendarKey::Left; break;
    case platform::VK_RIGHT: move = CalendarKey::Right; break;
    case platform::VK_UP: move = CalendarKey::Up; break;
    case platform::VK_DOWN: move = CalendarKey::Down; break;
    case platform::VK_HOME: move = CalendarKey::Home; break;
    case platform::VK_END: move = CalendarKey::End; break;
    case platform::VK_PRIOR: move = CalendarKey::PageUp; break;
    case platform::VK_NEXT: move = CalendarKey::PageDown; break;
    default: return false;
    }
    // Without a selected date (after "Clear") the keys start from today.
    const int from = SelLower() == kNoDate ? Today() : SelLower();
    // The third argument is true only when shift is exactly kShiftCtrl. KeyTarget computes the new
    // day from the current one, the move and the first weekday.
    SelectDate(KeyTarget(from, move, shift == platform::kShiftCtrl, m_firstDay));
    return true;
}

void TcbBarDateNavigator::MoveTo(platform::Point screen) { move(screen.x, screen.y); }

// Repaint runs before show, so the first paint event copies a current surface.
void TcbBarDateNavigator::ShowWithoutActivation() {
    m_shown = true;
    Repaint();
    show();
}

// Cancelling first means no repeat timer, month list or pressed button outlives the hidden window.
void TcbBarDateNavigator::HideWindow() {
    m_shown = false;
    CancelTracking();
    hide();
}

// ---- painting -------------------------------------------------------------------------

void TcbBarDateNavigator::PaintButton(platform::Canvas& canvas, const platform::Rect& r, const std::string& caption,
                                      bool pressed) {
    // A pressed button gets a sunken edge. A raised one is drawn by hand, from the outside in: a
    // dark bottom and right line, face at top and left, shadow inside the dark line, and highlight
    // inside the face. The top-right highlight pixel is set back to face.
    const platform::Colour face = SystemColour(platform::COLOR_BTNFACE);
    if (pressed) {
        platform::Rect edge = r;
        platform::DrawEdge(canvas, edge, platform::EDGE_SUNKEN, platform::BF_RECT);
    } else {
        const platform::Colour text = SystemColour(platform::COLOR_BTNTEXT);
        canvas.FillSolidRect({r.left, r.bottom - 1, r.right, r.bottom}, text);
        canvas.FillSolidRect({r.right - 1, r.top, r.right, r.bottom}, text);
        canvas.FillSolidRect({r.left, r.top, r.right - 1, r.top + 1}, face);
        canvas.FillSolidRect({r.left, r.top, r.left + 1, r.bottom - 1}, face);
        const platform::Colour shadow = SystemColour(platform::COLOR_BTNSHADOW);
        canvas.FillSolidRect({r.left + 1, r.bottom - 2, r.right - 1, r.bottom - 1}, shadow);
        canvas.FillSolidRect({r.right - 2, r.top + 1, r.right - 1, r.bottom - 1}, shadow);
        const platform::Colour light = SystemColour(platform::COLOR_BTNHIGHLIGHT);
        canvas.FillSolidRect({r.left + 1, r.top + 1, r.right - 2, r.top + 2}, light);
        canvas.FillSolidRect({r.left + 1, r.top + 1, r.left + 2, r.bottom - 2}, light);
        canvas.SetPixel(r.right - 2, r.top + 1, face);
    }
    // The inner area, two pixels in, is filled over whatever the edges left. The caption is
    // centred on it and nudged one pixel right and down when pressed.
    const platform::Rect inside{r.left + 2, r.top + 2, r.right - 2, r.bottom - 2};
    canvas.FillSolidRect(inside, face);
    canvas.SetFontColour(SystemColour(platform::COLOR_BTNTEXT));
    const platform::Size size = canvas.TextExtent(caption);
    const int shift = pressed ? 1 : 0;
    canvas.TextOut(inside.left + (inside.Width() - size.width) / 2 + shift,
                   inside.top + (inside.Height() - size.height) / 2 + shift, caption);
}

void TcbBarDateNavigator::Paint(platform::Canvas& canvas) {
    const int w = ClientSize().x, h = ClientSize().y;
    const Metrics& m = m_metrics;
    canvas.SetFont(m_font);
    // Every text lies on a fill of its own: none may paint a box behind its letters.
    canvas.SetBrushStyle(platform::BrushStyle::Clear);
    canvas.FillSolidRect({0, 0, w, h}, SystemColour(platform::COLOR_WINDOW));
    const platform::Colour face = SystemColour(platform::COLOR_BTNFACE);
    const platform::Colour buttonText = SystemColour(platform::COLOR_BTNTEXT);
    // Header with its arrows and the month's name.
    platform::Rect header{0, 0, w, m.headerHeight};
    // Without a border, a dark line is drawn under and to the right of the header, and the header
    // is narrowed by one pixel to leave room for it.
    if (!Border()) {
        canvas.FillSolidRect({0, header.bottom, w, header.bottom + 1}, buttonText);
        canvas.FillSolidRect({w - 1, 0, w, header.bottom}, buttonText);
        header.right -= 1;
    }
    canvas.FillSolidRect(header, face);
    platform::Rect edge = header;
    platform::DrawEdge(canvas, edge, platform::BDR_RAISEDINNER, platform::BF_RECT);
    // The arrow height is forced odd so each triangle has a one-pixel tip on the centre row. With
    // header 18, arrow 9 and centre 9, column k=0 spans rows 5 to 13, and k=4 is a single pixel.
    // The left triangle narrows leftwards from the side margin, the right one rightwards.
    int arrow = (m.headerHeight - 2) / 2;
    if (arrow % 2 == 0) arrow += 1;
    const int centre = m.headerHeight / 2;
    for (int k = 0; k <= arrow / 2; ++k) {
        const int left = 1 + m.sideMargin - 1 - k;
        canvas.FillSolidRect({left, centre - (arrow / 2 - k), left + 1, centre + (arrow / 2 - k) + 1}, buttonText);
        const int right = w - 1 - m.sideMargin + k;
        canvas.FillSolidRect({right, centre - (arrow / 2 - k), right + 1, centre + (arrow / 2 - k) + 1}, buttonText);
    }
    // The caption is the locale's standalone month name and the year of the first shown date,
    // centred in the whole header width.
    const CalendarDay shown = DayOf(FirstDate());
    const QLocale locale;
    const std::string caption = (locale.standaloneMonthName(shown.month) + ' ' + QString::number(shown.year)).toStdString();
    canvas.SetFontColour(buttonText);
    const platform::Size captionSize = canvas.TextExtent(caption);
    canvas.TextOut((w - captionSize.width) / 2, (m.headerHeight - captionSize.height) / 2, caption);
    // Day names, first letters, from the first day of the week.
    const int block = BlockTop();
    canvas.SetFontColour(SystemColour(platform::COLOR_WINDOWTEXT));
    for (int c = 0; c < 7; ++c) {
        const int weekday = (m_firstDay + c) % 7;
        const QString name = locale.dayName(weekday == 0 ? 7 : weekday, QLocale::ShortFormat).left(1);
        const std::string letter = name.toStdString();
        const platform::Size size = canvas.TextExtent(letter);
        const int right = m.sideMargin + (c + 1) * m.columnWidth - 3;
        canvas.TextOut(right - size.width, block + (m.dayNameHeight - size.height) / 2, letter);
    }
    // A shadow line on the last pixel row of the day-name block separates it from the cells.
    const int line = block + m.dayNameHeight - 1;
    canvas.FillSolidRect({m.sideMargin, line, w - m.sideMargin, line + 1}, SystemColour(platform::COLOR_BTNSHADOW));
    // The cells.
    const int first = FirstShownDate(), today = Today();
    const int lower = SelLower(), upper = SelUpper();
    for (int row = 0; row < 6; ++row) {
        for (int column = 0; column < 7; ++column) {
            const int date = first + 7 * row + column;
            const platform::Rect cell = CellRect(row, column);
            // Selected cells are filled with button face when there is a border and with the
            // highlight colour otherwise. Today's cell is framed, and days outside the shown month
            // are grey.
            const bool selected = lower != kNoDate && lower <= date && date <= upper;
            canvas.FillSolidRect(cell, selected ? (Border() ? face : SystemColour(platform::COLOR_HIGHLIGHT))
                                                : SystemColour(platform::COLOR_WINDOW));
            if (date == today) FrameRectIn(canvas, cell, kTodayFrame);
            const bool inMonth = date >= FirstDate() && date <= LastDate();
            canvas.SetFontColour(SystemColour(selected  ? platform::COLOR_HIGHLIGHTTEXT
                                              : inMonth ? platform::COLOR_WINDOWTEXT
                                                        : platform::COLOR_GRAYTEXT));
            const std::string day = std::to_string(DayOf(date).day);
            const platform::Size size = canvas.TextExtent(day);
            canvas.TextOut(cell.right - 3 - size.width, cell.top + (cell.Height() - size.height) / 2, day);
        }
    }
    // The strip has a shadow line one pixel above it. A button is drawn sunk only while it is both
    // pressed and under the mouse.
    if (!HasButtonStrip()) return;
    const int stripTop = h - m.stripHeight;
    canvas.FillSolidRect({m.sideMargin, stripTop - 1, w - m.sideMargin, stripTop},
                         SystemColour(platform::COLOR_BTNSHADOW));
    if (m_showToday)
        PaintButton(canvas, TodayButtonRect(), BarText(platform::bar_string::kToday), m_todayPressed && m_todayOver);
    if (m_showClear)
        PaintButton(canvas, ClearButtonRect(), BarText(platform::bar_string::kClear), m_clearPressed && m_clearOver);
}

}  // namespace bars
