/*
 * Implements the hint popup, a top-level window that takes no focus and lets mouse input pass
 * through. ActivateHint wraps the text to the work area's width and sizes the window to the widest
 * line and the line count, plus kExtra. It then moves the window inside the work area, paints it
 * into an offscreen image and shows it; paintEvent only copies that image.
 */
#include "bars/popups/hint_window.h"
#include "bars/windows/popup_window.h"

#include "bars/manager/bar_manager.h"
#include "platform/core/system_colours.h"
#include "platform/qt/canvas.h"
#include "platform/qt/classic_draw.h"
#include "platform/qt/logical_fonts.h"
#include "platform/qt/text_draw.h"
#include "platform/qt/window_list.h"
#include "platform/qt/work_area.h"

#include <QPainter>

#include <algorithm>
#include <sstream>

namespace bars {

namespace {

// DT_NOCLIP lets a line draw past its rectangle instead of being cut off.
constexpr unsigned kTextFormat = platform::DT_LEFT | platform::DT_NOPREFIX | platform::DT_NOCLIP;

}  // namespace

TcbBarHintWindow::TcbBarHintWindow() {
    // A disabled window: a click on it goes to the window below, a menu entry it lies over.
    SetPopupWindow(*this, nullptr, Qt::WindowTransparentForInput);
    setAttribute(Qt::WA_OpaquePaintEvent);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
}

// Greedy wrapping: each '\n' starts a paragraph, a trailing '\r' is dropped, and words split on
// whitespace. An empty paragraph gives an empty line, and a word wider than width stands alone
// unbroken.
std::vector<std::string> TcbBarHintWindow::WrapLines(const std::string& text, const platform::CanvasFont& font,
                                                     int width) {
    QImage scratch(1, 1, QImage::Format_RGB32);
    platform::Canvas canvas(scratch);
    canvas.SetFont(font);
    std::vector<std::string> lines;
    std::istringstream paragraphs(text);
    for (std::string paragraph; std::getline(paragraphs, paragraph);) {
        if (!paragraph.empty() && paragraph.back() == '\r') paragraph.pop_back();
        std::istringstream words(paragraph);
        std::string line;
        for (std::string word; words >> word;) {
            const std::string longer = line.empty() ? word : line + ' ' + word;
            // A line's first word is always taken, so a wrapped line is never empty.
            if (!line.empty() && canvas.TextWidth(longer) > width) {
                lines.push_back(line);
                line = word;
            } else {
                line = longer;
            }
        }
        lines.push_back(line);
    }
    return lines;
}

void TcbBarHintWindow::ActivateHint(platform::Point point, const std::string& text, const TcbBarManager& manager) {
    m_text = text;
    m_font = manager.UseSystemFont() ? platform::StatusFont() : manager.Font();
    m_font.colour = platform::clInfoText;
    const platform::Rect work = platform::WorkArea(point);
    // Lines are wrapped to the full width of the work area that holds the point.
    m_lines = WrapLines(text, m_font, work.Width());
    QImage scratch(1, 1, QImage::Format_RGB32);
    platform::Canvas canvas(scratch);
    canvas.SetFont(m_font);
    int width = 0;
    for (const std::string& line : m_lines) width = std::max(width, canvas.TextWidth(line));
    // The same line height Paint uses for stacking.
    const int lineHeight = canvas.TextHeight("0");
    width += kExtra;
    const int height = lineHeight * static_cast<int>(m_lines.size()) + kExtra;

    int left = point.x, top = point.y;
    // Shifted left so the right edge stays inside the work area.
    if (left + width > work.right) left = work.right - width;
    // Too low, the hint is placed kRaiseAboveBottom above the point instead.
    if (top + height > work.bottom) top = point.y - kRaiseAboveBottom;
    // Clamped last, so the top-left corner stays inside the work area even when the hint is wider
    // or taller than it.
    left = std::max(left, work.left);
    top = std::max(top, work.top);
    // Geometry is set before Paint, which sizes the surface from it.
    setGeometry(left, top, width, height);
    Paint();
    show();
    platform::WindowList::Instance().BringToTop(this);
}

void TcbBarHintWindow::Paint() {
    if (width() <= 0 || height() <= 0) return;
    m_surface = QImage(width(), height(), QImage::Format_RGB32);
    platform::Canvas canvas(m_surface);
    platform::Rect rect{0, 0, width(), height()};
    canvas.FillSolidRect(rect, platform::SystemColour(platform::COLOR_INFOBK));
    platform::DrawEdge(canvas, rect, platform::BDR_RAISEDOUTER, platform::BF_RECT);
    canvas.SetFont(m_font);
    const int lineHeight = canvas.TextHeight("0");
    // Inside the edge, then two more pixels at the left and top.
    platform::Rect text{1 + 2, 1 + 2, width() - 1, height() - 1};
    for (const std::string& line : m_lines) {
        platform::Rect lineRect = text;
        platform::DrawText(canvas, line, lineRect, kTextFormat);
        // Lines stack by font height, matching the height computed in ActivateHint.
        text.top += lineHeight;
    }
    update();
}

void TcbBarHintWindow::paintEvent(QPaintEvent*) {
    if (m_surface.size() != size()) Paint();
    QPainter painter(this);
    painter.drawImage(0, 0, m_surface);
}

}  // namespace bars
