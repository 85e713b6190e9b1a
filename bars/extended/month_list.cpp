/*
 * Shows a popup column of consecutive months, with the row under the mouse highlighted, for
 * picking a month. Months are plain ints handled through AddMonths, FirstOfMonth and DayOf; the
 * only state is the top row's month, the highlighted month and the scrolling timer. When the mouse
 * is above or below the box, a framework timer scrolls the list, faster the farther away the mouse
 * is. Every change goes through Repaint, which renders the whole list into m_surface; paintEvent
 * only copies that image to the widget.
 */
#include "bars/extended/month_list.h"
#include "bars/windows/popup_window.h"

#include "bars/extended/calendar_dates.h"
#include "bars/popups/framework_timers.h"
#include "platform/core/system_colours.h"
#include "platform/core/timer_service.h"
#include "platform/qt/canvas.h"

#include <QLocale>
#include <QPainter>

namespace bars {

TAMonthListBox::TAMonthListBox(int shownMonth, int rowHeight, int width, const platform::CanvasFont& font)
    : m_topMonth(AddMonths(FirstOfMonth(shownMonth), -kShownMonths / 2)),
      m_rowHeight(rowHeight),
      m_hot(kNoDate),
      m_font(font) {
    SetPopupWindow(*this, nullptr);
    // Rows start at y = 1 in Repaint, so the two extra pixels are a margin above and below the
    // rows.
    resize(width, rowHeight * kShownMonths + 2);
    Repaint();
}

// The timer's callback captures this, so the timer must be killed before the object goes.
TAMonthListBox::~TAMonthListBox() { StopScroll(); }

// Maps how far outside the box the mouse is, in pixels, to a scrolling period in milliseconds; 0
// means no scrolling. With rowHeight 16, a distance of 10 gives 500, 20 gives 250 and 40 gives
// 100.
unsigned TAMonthListBox::ScrollInterval(int distance, int rowHeight) {
    if (distance <= 0) return 0;
    if (distance <= rowHeight) return 500;
    if (distance <= 2 * rowHeight) return 250;
    return 100;
}

void TAMonthListBox::MouseMoveTo(platform::Point p) {
    const int bottom = height();
    // Above the box the distance is -y, so y = -5 gives 5. At or below the bottom it is y - bottom
    // + 1, so y == bottom already counts as 1.
    const int distance = p.y < 0 ? -p.y : (p.y >= bottom ? p.y - bottom + 1 : 0);
    const unsigned interval = ScrollInterval(distance, m_rowHeight);
    if (interval == 0) {
        StopScroll();
        // Rows begin one pixel down. Division truncates toward zero, so y = 0 still falls in row
        // 0.
        const int row = (p.y - 1) / m_rowHeight;
        const bool inside = p.x >= 0 && p.x < width() && row >= 0 && row < kShownMonths;
        // The bottom margin and any point left or right of the box give kNoDate.
        const int hot = inside ? AddMonths(m_topMonth, row) : kNoDate;
        if (hot != m_hot) {
            m_hot = hot;
            Repaint();
        }
        return;
    }
    m_hot = kNoDate;
    m_scrollBy = p.y < 0 ? -1 : 1;
    // At an unchanged speed with a timer running, the timer is kept so each small mouse move does
    // not restart its period. The direction is still picked up, because the callback reads
    // m_scrollBy when it fires.
    if (interval == m_interval && m_timer != 0) return;
    StopScroll();
    m_interval = interval;
    m_timer = FrameworkTimers().SetTimer(interval, [this](unsigned) { Scroll(m_scrollBy); });
    // One step right away, so the list moves as soon as the mouse crosses the edge.
    Scroll(m_scrollBy);
}

void TAMonthListBox::Scroll(int by) {
    m_topMonth = AddMonths(m_topMonth, by);
    Repaint();
}

void TAMonthListBox::StopScroll() {
    if (m_timer != 0)
        if (platform::ITimerService* timers = platform::InstalledTimerService()) timers->KillTimer(m_timer);
    m_timer = 0;
    // Clearing the interval makes the next move outside the box always create a new timer.
    m_interval = 0;
}

void TAMonthListBox::Repaint() {
    // A new image each time, sized to the widget. It is at least 1x1 so a widget with no size
    // still gets a valid image.
    m_surface = QImage(std::max(1, width()), std::max(1, height()), QImage::Format_RGB32);
    platform::Canvas canvas(m_surface);
    canvas.FillSolidRect({0, 0, width(), height()}, platform::SystemColour(platform::COLOR_WINDOW));
    canvas.SetFont(m_font);
    canvas.SetBrushStyle(platform::BrushStyle::Clear);
    const QLocale locale;
    for (int row = 0; row < kShownMonths; ++row) {
        const int month = AddMonths(m_topMonth, row);
        const CalendarDay day = DayOf(month);
        const bool hot = month == m_hot;
        // Rows run from x = 1 to width - 1, below the one-pixel top margin.
        const platform::Rect r{1, 1 + row * m_rowHeight, width() - 1, 1 + (row + 1) * m_rowHeight};
        canvas.FillSolidRect(r, platform::SystemColour(hot ? platform::COLOR_HIGHLIGHT : platform::COLOR_WINDOW));
        canvas.SetFontColour(platform::SystemColour(hot ? platform::COLOR_HIGHLIGHTTEXT : platform::COLOR_WINDOWTEXT));
        // The standalone month name in the default locale, followed by the year, centred in the
        // row.
        const std::string text = (locale.standaloneMonthName(day.month) + ' ' + QString::number(day.year)).toStdString();
        canvas.TextOut((width() - canvas.TextWidth(text)) / 2, r.top + (m_rowHeight - canvas.TextHeight(text)) / 2, text);
    }
    update();
}

void TAMonthListBox::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.drawImage(0, 0, m_surface);
}

}  // namespace bars
