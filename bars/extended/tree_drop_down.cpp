/*
 * Hosts a drop-down's content widget in a popup with a one-pixel frame and, optionally, a strip
 * holding a close button and a size grip. DropDownDirection encodes where the popup lies relative
 * to its field as 0 to 3. That code places the strip at the popup's top or bottom and the grip at
 * its left or right, always on the side away from the field. LayOutResizeStrip computes the
 * strip's rectangles in the area inside the frame, and LayOut places the strip widget and the
 * content from them. ResizeStripWidget paints through PaintStrip and passes its mouse events to
 * StripPress, StripMove, StripRelease and StripLeft, which track the close button's press and
 * hover and the grip's sizing drag.
 */
#include "bars/extended/tree_drop_down.h"
#include "bars/windows/popup_window.h"

#include "bars/extended/tree_view_nodes.h"

#include "platform/core/system_colours.h"
#include "platform/qt/canvas.h"
#include "platform/qt/classic_draw.h"

#include <QMouseEvent>
#include <QPainter>

#include <algorithm>

namespace bars {

namespace {

using platform::SystemColour;

// The classic size grip for the bottom-right corner: three ridges, each a highlight line
// above two shadow lines, running across the corner.
void DrawSizeGrip(platform::Canvas& canvas, int size) {
    // d counts diagonals away from the corner pixel, which itself stays unpainted. Each ridge
    // spans 4 diagonals: phases 0 and 1 are shadow, phase 2 is highlight and phase 3 is a gap. So
    // d = 1 and 2 are shadow, 3 is light and 4 is empty.
    constexpr int kRidges = 3, kRidgeStep = 4;
    const platform::Colour light = SystemColour(platform::COLOR_BTNHIGHLIGHT);
    const platform::Colour shadow = SystemColour(platform::COLOR_BTNSHADOW);
    // Stops after three ridges, or sooner when the square is too small to hold them.
    for (int d = 1; d <= kRidges * kRidgeStep && d < 2 * size; ++d) {
        const int phase = (d - 1) % kRidgeStep;
        if (phase == 3) continue;  // the gap between two ridges
        // x ranges over the pixels of diagonal d whose two coordinates both stay inside the size x
        // size square.
        const platform::Colour colour = phase == 2 ? light : shadow;
        // The pixels d steps from the corner along both axes together.
        for (int x = std::max(0, d - size + 1); x <= std::min(d, size - 1); ++x)
            canvas.SetPixel(size - 1 - x, size - 1 - (d - x), colour);
    }
}

}  // namespace

// Returns 0 or 1 when the popup's bottom is not below the field's, and 2 or 3 otherwise. The even
// codes mean the popup lies wholly left of the field. QRect::right() is left + width - 1, hence
// the + 1.
int DropDownDirection(const QRect& d, const QRect& f) {
    const bool left = d.right() + 1 <= f.left();
    const bool notLower = d.bottom() <= f.bottom();
    if (notLower) return left ? 0 : 1;
    return left ? 2 : 3;
}

ResizeStrip LayOutResizeStrip(QSize area, int direction, int stripHeight, int buttonWidth) {
    ResizeStrip s;
    s.direction = direction;
    // The strip sits at the popup's bottom when the popup lies below the field (codes 2 and 3).
    s.atBottom = direction >= 2;
    const int top = s.atBottom ? area.height() - stripHeight : 0;
    s.strip = QRect(0, top, area.width(), stripHeight);
    const bool gripLeft = direction == 0 || direction == 2;
    // The grip is a square one pixel shorter than the strip, leaving room for the separator line.
    // At the bottom that line is the strip's first row, so the grip starts one row lower.
    const int grip = stripHeight - 1;
    s.grip = QRect(gripLeft ? 0 : area.width() - grip, s.atBottom ? top + 1 : top, grip, grip);
    const int closeHeight = std::min(buttonWidth, stripHeight - 2);
    // The close button is centred vertically and also shifted past the separator when at the
    // bottom. With stripHeight 20 and buttonWidth 18, the height is 18 and the offset (20 - 18) /
    // 2 = 1, plus 1 at the bottom.
    const int closeTop = top + (stripHeight - closeHeight) / 2 + (s.atBottom ? 1 : 0);
    // The close button sits at the opposite end from the grip, with a one-pixel margin.
    s.close = QRect(gripLeft ? area.width() - buttonWidth - 1 : 1, closeTop, buttonWidth, closeHeight);
    return s;
}

int ResizeStripHeight() {
    // Takes the larger of the horizontal scroll bar height plus 2 and the small caption height,
    // plus one row for the separator. For example, 17 + 2 = 19 against 15 gives 20.
    return std::max(platform::SystemMetric(platform::SM_CYHSCROLL) + 2, platform::SystemMetric(platform::SM_CYSMCAPTION)) +
           1;
}

// The strip: it paints itself and hands its mouse to the window.
class ResizeStripWidget : public QWidget {
public:
    // Mouse tracking lets moves without a button pressed reach StripMove, so the close button's
    // hover state follows the mouse.
    explicit ResizeStripWidget(TreeDropDownWindow& window) : QWidget(&window), m_window(window) { setMouseTracking(true); }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        m_window.PaintStrip(painter);
    }
    void mousePressEvent(QMouseEvent* event) override {
        if (event->button() == ::Qt::LeftButton) m_window.StripPress(Inner(*event));
    }
    // Uses global coordinates because sizing moves the window under the mouse, which would shift
    // any local position.
    void mouseMoveEvent(QMouseEvent* event) override { m_window.StripMove(event->globalPosition().toPoint()); }
    void mouseReleaseEvent(QMouseEvent* event) override {
        if (event->button() == ::Qt::LeftButton) m_window.StripRelease(Inner(*event));
    }
    void leaveEvent(QEvent*) override { m_window.StripLeft(); }

private:
    QPoint Inner(const QMouseEvent& event) const {
        // Converts to the coordinates of the area inside the frame, which all m_strip rectangles
        // use.
        return event.position().toPoint() + pos() - QPoint(TreeDropDownWindow::kBorder, TreeDropDownWindow::kBorder);
    }
    TreeDropDownWindow& m_window;
};

TreeDropDownWindow::TreeDropDownWindow(QWidget& content) : m_content(content) {
    SetPopupWindow(*this, nullptr);
    setMinimumSize(kMinimumSize, kMinimumSize);
    const QSize size = content.size();
    // The content's own minimum is dropped so the window's layout can shrink it. The window takes
    // the content's earlier size, but never less than kMinimumSize.
    content.setMinimumSize(0, 0);
    content.setParent(this);
    content.show();
    resize(std::max(size.width(), kMinimumSize), std::max(size.height(), kMinimumSize));
    LayOut();
}

void TreeDropDownWindow::PlaceStrip(const QRect& field) {
    const QSize inner = size() - QSize(2 * kBorder, 2 * kBorder);
    // Takes the direction from where the window now stands relative to the field. The close button
    // is two pixels narrower than the strip is high.
    m_strip = LayOutResizeStrip(inner, DropDownDirection(geometry(), field), ResizeStripHeight(), ResizeStripHeight() - 2);
    LayOut();
}

void TreeDropDownWindow::RemoveStrip() {
    m_strip = {};
    LayOut();
}

void TreeDropDownWindow::LayOut() {
    const QRect inner = rect().adjusted(kBorder, kBorder, -kBorder, -kBorder);
    if (!HasStrip()) {
        if (m_stripWidget) m_stripWidget->hide();
        m_content.setGeometry(inner);
        return;
    }
    // Recomputed on every layout from the kept direction, so the strip follows the window's new
    // size.
    m_strip = LayOutResizeStrip(inner.size(), m_strip.direction, ResizeStripHeight(), ResizeStripHeight() - 2);
    // Created on first use as a child of this window, so Qt deletes it with the window.
    if (!m_stripWidget) m_stripWidget = new ResizeStripWidget(*this);
    m_stripWidget->setGeometry(m_strip.strip.translated(inner.topLeft()));
    m_stripWidget->show();
    const int h = m_strip.strip.height();
    // The content gets the inner area less the strip's height on the strip's side.
    m_content.setGeometry(inner.adjusted(0, m_strip.atBottom ? 0 : h, 0, m_strip.atBottom ? -h : 0));
    UpdateStrip();
}

void TreeDropDownWindow::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    LayOut();
}

void TreeDropDownWindow::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setPen(SystemQColor(platform::COLOR_WINDOWFRAME));
    // The - 1 keeps the one-pixel outline inside the widget, since drawRect covers one pixel
    // beyond the rectangle's right and bottom.
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
}

void TreeDropDownWindow::UpdateStrip() {
    if (m_stripWidget) m_stripWidget->update();
}

// p is in inner coordinates. Returns whether the press hit the close button or the grip.
bool TreeDropDownWindow::StripPress(QPoint p) {
    if (m_strip.close.contains(p)) {
        m_closePressed = m_closeOver = true;
        UpdateStrip();
        return true;
    }
    if (m_strip.grip.contains(p)) {
        m_sizing = true;
        // Adds the border back to get window coordinates before mapping to global coordinates.
        m_sizingFrom = mapToGlobal(p + QPoint(kBorder, kBorder));
        m_sizingStart = geometry();
        return true;
    }
    return false;
}

void TreeDropDownWindow::StripMove(QPoint global) {
    if (m_sizing) {
        // The grip's corner follows the mouse; the corner at the field stays.
        const QPoint by = global - m_sizingFrom;
        QRect r = m_sizingStart;
        // A grip on the left moves the left edge, clamped so the width stays at least
        // kMinimumSize. A grip on the right changes the width: from a width of 200, a drag of -250
        // gives max(kMinimumSize, -50), which is kMinimumSize.
        if (m_strip.direction == 0 || m_strip.direction == 2)
            r.setLeft(std::min(r.left() + by.x(), r.right() + 1 - kMinimumSize));
        else
            r.setWidth(std::max(kMinimumSize, r.width() + by.x()));
        if (m_strip.atBottom)
            r.setHeight(std::max(kMinimumSize, r.height() + by.y()));
        else
            r.setTop(std::min(r.top() + by.y(), r.bottom() + 1 - kMinimumSize));
        setGeometry(r);
        return;
    }
    // Outside a sizing drag, moves only update whether the mouse is over the close button.
    const bool over = m_strip.close.contains(mapFromGlobal(global) - QPoint(kBorder, kBorder));
    if (over != m_closeOver) {
        m_closeOver = over;
        UpdateStrip();
    }
}

void TreeDropDownWindow::StripRelease(QPoint p) {
    m_sizing = false;
    if (!m_closePressed) return;
    m_closePressed = false;
    // The close handler fires only when the press began on the close button and the release is
    // still over it.
    const bool close = m_strip.close.contains(p) && m_closeOver;
    UpdateStrip();
    if (close && OnClose) OnClose();
}

void TreeDropDownWindow::StripLeft() {
    // While the close button is held, its hover state is left to StripMove.
    if (!m_closeOver || m_closePressed) return;
    m_closeOver = false;
    UpdateStrip();
}

void TreeDropDownWindow::PaintStrip(QPainter& painter) const {
    QImage image(m_strip.strip.size(), QImage::Format_RGB32);
    platform::Canvas canvas(image);
    const int w = image.width(), h = image.height();
    canvas.FillSolidRect({0, 0, w, h}, SystemColour(platform::COLOR_BTNFACE));
    // The separator line lies on the strip's edge toward the content: the first row for a bottom
    // strip, the last row for a top strip.
    const int line = m_strip.atBottom ? 0 : h - 1;
    canvas.FillSolidRect({0, line, w, line + 1}, SystemColour(platform::COLOR_WINDOWFRAME));

    const QRect c = m_strip.close.translated(-m_strip.strip.topLeft());
    // platform::Rect uses exclusive right and bottom edges, while QRect::right() and bottom() are
    // inclusive, hence + 1.
    const platform::Rect close{c.left(), c.top(), c.right() + 1, c.bottom() + 1};
    const bool pushed = m_closePressed && m_closeOver;
    platform::DrawFrameControl(canvas, close, platform::DFC_CAPTION,
                               platform::DFCS_CAPTIONCLOSE | platform::DFCS_FLAT | (pushed ? platform::DFCS_PUSHED : 0u));
    // The flat control's ring gives way to the edge its state calls for.
    const platform::Colour face = SystemColour(platform::COLOR_BTNFACE);
    // These four lines cover the flat control's one-pixel border with button face, so that only
    // the edges drawn next remain.
    canvas.FillSolidRect({close.left, close.top, close.right, close.top + 1}, face);
    canvas.FillSolidRect({close.left, close.bottom - 1, close.right, close.bottom}, face);
    canvas.FillSolidRect({close.left, close.top, close.left + 1, close.bottom}, face);
    canvas.FillSolidRect({close.right - 1, close.top, close.right, close.bottom}, face);
    platform::Rect ring = close;
    // The close button is sunken when pressed with the mouse over it, and raised when pressed with
    // the mouse off it or merely hovered.
    if (pushed)
        platform::DrawEdge(canvas, ring, platform::BDR_SUNKENOUTER, platform::BF_RECT);
    else if (m_closePressed || m_closeOver)
        platform::DrawEdge(canvas, ring, platform::BDR_RAISEDINNER, platform::BF_RECT);

    const QRect g = m_strip.grip.translated(-m_strip.strip.topLeft());
    QImage grip(g.size(), QImage::Format_RGB32);
    platform::Canvas gripCanvas(grip);
    gripCanvas.FillSolidRect({0, 0, grip.width(), grip.height()}, face);
    DrawSizeGrip(gripCanvas, std::min(grip.width(), grip.height()));
    // Drawn for the bottom-right corner, turned to the corner away from the field.
    const bool left = m_strip.direction == 0 || m_strip.direction == 2;
    // The grip is drawn for the bottom-right corner, then flipped sideways for a left grip and
    // upside down for a top strip.
    grip = grip.mirrored(left, !m_strip.atBottom);
    canvas.BlockCopy(g.left(), g.top(), g.width(), g.height(), grip, 0, 0);
    painter.drawImage(0, 0, image);
}

}  // namespace bars
