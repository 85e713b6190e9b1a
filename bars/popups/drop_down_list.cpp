/*
 * Implements a combo item's drop-down list as a top-level widget that paints itself into an
 * offscreen image, which paintEvent only copies. Its state is the entries, optional per-entry
 * heights, the top line and the selected line; SetTopIndex and SetItemIndex keep these in range
 * and scroll the selection into view. Mouse handling starts with TrackMouse, which takes the
 * capture for the opening click that is still held. MouseMove, LButtonDown and DragScroll then
 * follow the button, with a timer that keeps scrolling past the edges, and LButtonUp or Enter
 * reports the choice through OnChoose. The scroll bar mirrors the top line, and its signals are
 * blocked whenever this code moves it.
 */
#include "bars/popups/drop_down_list.h"
#include "bars/windows/popup_window.h"

#include "bars/edits/drop_down.h"
#include "platform/core/system_colours.h"
#include "platform/core/virtual_keys.h"
#include "platform/core/window_messages.h"
#include "platform/qt/classic_draw.h"
#include "platform/qt/cursor_position.h"
#include "platform/qt/logical_fonts.h"
#include "platform/qt/mouse_capture.h"
#include "platform/qt/text_draw.h"
#include "platform/qt/timer_service_qt.h"
#include "platform/qt/window_handles.h"
#include "platform/qt/window_list.h"

#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <QWheelEvent>

#include <algorithm>

namespace bars {

namespace {
// Pixels added to the font's text height to give the default line height.
constexpr int kLineGap = 2;
}  // namespace

TcbBarDropDownListBox::TcbBarDropDownListBox() {
    SetPopupWindow(*this, nullptr);
    setAttribute(Qt::WA_OpaquePaintEvent);
    setFocusPolicy(Qt::NoFocus);
    // The line under the mouse is selected without a button down, as in a menu.
    setMouseTracking(true);
    SetListFont(platform::MenuFont());
    m_scrollBar = new QScrollBar(Qt::Vertical, this);
    m_scrollBar->setFocusPolicy(Qt::NoFocus);
    m_scrollBar->hide();
    // A scroll bar move becomes the new top line; the equality check skips values that SetTopIndex
    // has already applied.
    QObject::connect(m_scrollBar, &QScrollBar::valueChanged, this, [this](int value) {
        if (value != m_topIndex) SetTopIndex(value);
    });
    // Capture-change and hit-test messages reach Message through the router; the destructor
    // unregisters the handler.
    platform::MessageRouter::Instance().Register(platform::HandleOf(this), [this](const platform::WindowMessage& m) {
        return Message(m.message, m.lParam);
    });
}

TcbBarDropDownListBox::~TcbBarDropDownListBox() {
    // The drag timer's callback captures this, so the timer must stop before the object goes.
    StopDragScroll();
    platform::MessageRouter::Instance().Unregister(platform::HandleOf(this));
    // The capture is released only if this list still holds it.
    if (platform::GetCapture() == platform::HandleOf(this)) platform::ReleaseCapture();
}

std::intptr_t TcbBarDropDownListBox::Message(unsigned message, std::intptr_t lParam) {
    switch (message) {
    case platform::WM_CAPTURECHANGED: CaptureChanged(); return 0;
    case platform::WM_NCHITTEST: {
        // The frame is the non-client part.
        const QPoint p = mapFromGlobal(QPoint(platform::LowWord(lParam), platform::HighWord(lParam)));
        const bool client = p.x() >= kFrame && p.x() < width() - kFrame && p.y() >= kFrame && p.y() < height() - kFrame;
        return client ? platform::HTCLIENT : platform::HTBORDER;
    }
    default: return 0;
    }
}

void TcbBarDropDownListBox::SetItems(std::vector<std::string> items) {
    m_items = std::move(items);
    // Keeps the selection in range without calling OnSelectionChange: index 5 with 3 new entries
    // becomes 2, and an empty list gives -1.
    m_itemIndex = std::min(m_itemIndex, static_cast<int>(m_items.size()) - 1);
    m_topIndex = 0;
    UpdateScrollBar();
    Paint();
}

void TcbBarDropDownListBox::SetListFont(const platform::CanvasFont& font) {
    m_font = font;
    m_font.colour = platform::clWindowText;
    // A 1×1 scratch image exists only to measure the font.
    QImage scratch(1, 1, QImage::Format_RGB32);
    platform::Canvas canvas(scratch);
    canvas.SetFont(m_font);
    // For example, a text height of 13 gives lines of 15.
    m_itemHeight = canvas.TextHeight("0") + kLineGap;
}

void TcbBarDropDownListBox::SetItemHeights(std::vector<int> heights) {
    m_heights = std::move(heights);
    UpdateScrollBar();
    Paint();
}

int TcbBarDropDownListBox::LineHeight(int index) const {
    const bool own = index >= 0 && index < static_cast<int>(m_heights.size());
    // At least 1, so every loop that adds heights moves forward. Entries beyond m_heights use
    // m_itemHeight.
    return std::max(1, own ? m_heights[static_cast<std::size_t>(index)] : m_itemHeight);
}

int TcbBarDropDownListBox::LinesFrom(int top) const {
    // Only whole lines count. With room 60 and lines of 15, four fit and the fifth (75) breaks the
    // loop. An empty list or an over-tall first line still gives 1.
    const int room = height() - 2 * kFrame;
    int lines = 0;
    for (int i = top, used = 0; i < static_cast<int>(m_items.size()); ++i, ++lines)
        if ((used += LineHeight(i)) > room) break;
    return std::max(1, lines);
}

int TcbBarDropDownListBox::LastTop() const {
    const int room = height() - 2 * kFrame;
    int top = static_cast<int>(m_items.size());
    // Walks back from the end while the lines still fit. With 10 lines of 15 and room 60, top goes
    // 10, 9, 8, 7, 6 and stops at 75.
    for (int used = 0; top > 0 && (used += LineHeight(top - 1)) <= room;) --top;
    // A last line taller than the room leaves top at the count; this caps it at the last index. An
    // empty list gives 0.
    return std::min(top, std::max(0, static_cast<int>(m_items.size()) - 1));
}

int TcbBarDropDownListBox::LinesRight() const {
    // The bar's width is taken off only while it is shown inside this widget.
    return width() - kFrame - (m_scrollBar->isVisibleTo(this) ? m_scrollBar->width() : 0);
}

void TcbBarDropDownListBox::UpdateScrollBar() {
    const int count = static_cast<int>(m_items.size());
    // The bar is hidden when every entry fits from the first line.
    if (count <= LinesFrom(0)) {
        m_scrollBar->hide();
        return;
    }
    const int breadth = platform::SystemMetric(platform::SM_CXVSCROLL);
    m_scrollBar->setGeometry(width() - kFrame - breadth, kFrame, breadth, height() - 2 * kFrame);
    // Signals are blocked so that setting the range and value does not call back into SetTopIndex.
    const QSignalBlocker quiet(m_scrollBar);
    m_scrollBar->setRange(0, LastTop());
    // Page step is the number of whole lines visible from the current top.
    m_scrollBar->setPageStep(VisibleLines());
    m_scrollBar->setValue(m_topIndex);
    m_scrollBar->show();
}

void TcbBarDropDownListBox::SetTopIndex(int index) {
    // Clamped to 0..LastTop, so the list never scrolls past its last full page.
    m_topIndex = std::clamp(index, 0, LastTop());
    if (m_scrollBar->value() != m_topIndex) {
        const QSignalBlocker quiet(m_scrollBar);
        m_scrollBar->setValue(m_topIndex);
    }
    Paint();
}

void TcbBarDropDownListBox::SetItemIndex(int index) {
    // -1 (no selection) is allowed. Out-of-range or unchanged indexes return early, so
    // OnSelectionChange fires only on a real change.
    if (index < -1 || index >= static_cast<int>(m_items.size()) || index == m_itemIndex) return;
    m_itemIndex = index;
    // Moving above the view puts the entry on the top line.
    if (index >= 0 && index < m_topIndex) SetTopIndex(index);
    if (index >= m_topIndex + VisibleLines()) {
        // The entry comes in as the last whole line.
        int top = index;
        // Same walk as LastTop, starting with the entry's own height: lines of 15, room 60 and
        // index 12 give top 9.
        for (int used = LineHeight(index); top > 0 && (used += LineHeight(top - 1)) <= height() - 2 * kFrame;) --top;
        SetTopIndex(top);
    }
    Paint();
    if (OnSelectionChange) OnSelectionChange(index);
}

void TcbBarDropDownListBox::DropDown(platform::Point screen, int width, int visibleLines) {
    // Between 1 and the entry count: asking for 8 with 3 lines of 15 gives a height of 4 + 45 =
    // 49.
    const int lines = std::clamp(visibleLines, 1, std::max(1, static_cast<int>(m_items.size())));
    int tall = 2 * kFrame;
    for (int i = 0; i < lines; ++i) tall += LineHeight(i);
    // Geometry comes first, because UpdateScrollBar measures the new height.
    setGeometry(screen.x, screen.y, width, tall);
    UpdateScrollBar();
    show();
    platform::WindowList::Instance().BringToTop(this);
    Paint();
}

void TcbBarDropDownListBox::TrackMouse() {
    if (!isVisible()) return;
    platform::SetCapture(platform::HandleOf(this));
    // Cleared again by a capture change, by the mouse entering a line, or by the button's release.
    m_openingClick = true;
}

int TcbBarDropDownListBox::IndexAt(platform::Point client) const {
    // Anything over the frame, the scroll bar or the space below the last line is no line.
    if (client.x < kFrame || client.x >= LinesRight() || client.y < kFrame || client.y >= height() - kFrame)
        return -1;
    const int last = std::min(static_cast<int>(m_items.size()), m_topIndex + VisibleLines());
    for (int i = m_topIndex, bottom = kFrame; i < last; ++i)
        if (client.y < (bottom += LineHeight(i))) return i;
    return -1;
}

void TcbBarDropDownListBox::CaptureChanged() { m_openingClick = false; }

void TcbBarDropDownListBox::MouseMove(platform::Point client) {
    // The click that opened the list becomes the list's own once the mouse enters it.
    if (m_openingClick && IndexAt(client) >= 0) {
        m_openingClick = false;
        LButtonDown(client);
    }
    if (const int index = IndexAt(client); index >= 0) {
        // Back over a line, automatic scrolling stops.
        StopDragScroll();
        SetItemIndex(index);
        return;
    }
    // Outside the lines, scrolling happens only while the button that went down in the list is
    // held.
    if (m_dragging) DragScroll(client);
}

void TcbBarDropDownListBox::LButtonDown(platform::Point client) {
    if (const int index = IndexAt(client); index >= 0) {
        m_dragging = true;
        SetItemIndex(index);
    }
}

void TcbBarDropDownListBox::DragScroll(platform::Point client) {
    const bool above = client.y < kFrame;
    const bool below = client.y >= height() - kFrame;
    // Beside the list, but level with the lines, the scrolling ends.
    if (!above && !below) {
        StopDragScroll();
        return;
    }
    const int top = m_topIndex + (above ? -1 : 1);
    SetTopIndex(top);
    // Scrolling up selects the new top line; scrolling down selects the last visible one, capped
    // at the last entry.
    SetItemIndex(above ? m_topIndex : std::min(static_cast<int>(m_items.size()), m_topIndex + VisibleLines()) - 1);
    // Held still past the edge, the list goes on scrolling.
    if (m_dragTimer == 0)
        m_dragTimer = platform::Timers().SetTimer(kAutoScrollMs, [this](unsigned) {
            // The timer ends itself once the button is released or the list is hidden, and
            // otherwise rereads the cursor.
            if (!m_dragging || !isVisible()) {
                StopDragScroll();
                return;
            }
            DragScroll(platform::ScreenToClient(this, platform::CursorPos()));
        });
}

void TcbBarDropDownListBox::StopDragScroll() {
    if (m_dragTimer != 0) platform::Timers().KillTimer(m_dragTimer);
    m_dragTimer = 0;
}

// Positive notches scroll up: 2 notches move the top back 6 lines, clamped at 0.
void TcbBarDropDownListBox::Wheel(int notches) { SetTopIndex(m_topIndex - notches * kWheelLines); }

void TcbBarDropDownListBox::LButtonUp() {
    m_dragging = false;
    StopDragScroll();
    // Releasing the opening click before the mouse reached a line keeps the list open and only
    // gives up the capture.
    if (m_openingClick) {
        m_openingClick = false;
        platform::ReleaseCapture();
        return;
    }
    // With nothing selected the release still closes the list and the menus: -1 chooses nothing.
    if (OnChoose) OnChoose(m_itemIndex);
}

bool TcbBarDropDownListBox::KeyDown(int key) {
    // With nothing selected the top line is taken first, then the key does its part.
    if (m_itemIndex == -1 && !m_items.empty()) SetItemIndex(m_topIndex);
    // An empty list claims no key.
    if (m_itemIndex == -1) return false;
    if (key == platform::VK_RETURN) {
        if (OnChoose) OnChoose(m_itemIndex);
        return true;
    }
    const int count = static_cast<int>(m_items.size());
    // A negative step answers that the key was not the list's.
    const int index = ListKeyStep(key, m_itemIndex, m_topIndex, count, VisibleLines() - 1);
    if (index >= 0) SetItemIndex(index);
    return index >= 0;
}

void TcbBarDropDownListBox::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) LButtonDown(platform::EventPoint(*event));
}

void TcbBarDropDownListBox::mouseMoveEvent(QMouseEvent* event) { MouseMove(platform::EventPoint(*event)); }

void TcbBarDropDownListBox::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) LButtonUp();
}

void TcbBarDropDownListBox::wheelEvent(QWheelEvent* event) {
    constexpr int kNotch = 120;
    // 120 units make a notch, and smaller deltas are dropped by the division: 60 gives 0 and no
    // scroll. The event is accepted either way.
    if (const int notches = event->angleDelta().y() / kNotch; notches != 0) Wheel(notches);
    event->accept();
}

void TcbBarDropDownListBox::hideEvent(QHideEvent* event) {
    // Hiding ends any drag and its timer.
    m_dragging = false;
    StopDragScroll();
    QWidget::hideEvent(event);
}

void TcbBarDropDownListBox::Paint() {
    if (width() <= 0 || height() <= 0) return;
    // The whole surface is redrawn each time; paintEvent only copies it.
    m_surface = QImage(width(), height(), QImage::Format_RGB32);
    platform::Canvas canvas(m_surface);
    platform::Rect frame{0, 0, width(), height()};
    canvas.FillSolidRect(frame, platform::SystemColour(platform::COLOR_WINDOW));
    platform::DrawEdge(canvas, frame, platform::EDGE_RAISED, platform::BF_RECT);
    canvas.SetFont(m_font);
    const int last = std::min(static_cast<int>(m_items.size()), m_topIndex + VisibleLines());
    // Each line starts where the previous line's height ends.
    for (int i = m_topIndex, top = kFrame; i < last; top += LineHeight(i), ++i) {
        const platform::Rect line{kFrame, top, LinesRight(), top + LineHeight(i)};
        const bool selected = i == m_itemIndex;
        if (OnDrawItem) {
            // The owner draws the whole line, background included.
            OnDrawItem(canvas, i, line, selected);
            continue;
        }
        canvas.FillSolidRect(line, platform::SystemColour(selected ? platform::COLOR_HIGHLIGHT : platform::COLOR_WINDOW));
        canvas.SetFontColour(selected ? platform::clHighlightText : platform::clWindowText);
        // Text is indented 2 pixels inside the line.
        platform::Rect text{line.left + 2, line.top, line.right, line.bottom};
        platform::DrawText(canvas, m_items[static_cast<std::size_t>(i)], text,
                           platform::DT_LEFT | platform::DT_VCENTER | platform::DT_SINGLELINE | platform::DT_NOPREFIX);
    }
    update();
}

void TcbBarDropDownListBox::paintEvent(QPaintEvent*) {
    // After a resize the surface is stale, so it is repainted before copying.
    if (m_surface.size() != size()) Paint();
    QPainter painter(this);
    painter.drawImage(0, 0, m_surface);
}

}  // namespace bars
