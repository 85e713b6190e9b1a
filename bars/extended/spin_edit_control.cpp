/*
 * Draws a spin edit's field with up and down buttons at its right end and handles pressing them. A
 * press steps the spin edit once. After a first delay the step repeats at kRepeatInterval for as
 * long as the mouse stays over the pressed button. m_pressed records which button is held, and
 * m_shownPressed records whether it is drawn sunken (the mouse still over it). While a button is
 * held, an event filter on the bar window forwards mouse moves and the release to MouseMoveTo and
 * StopRepeat. StopRepeat tears down the timer, the filter and the pressed state; deactivation,
 * focus loss and the destructor's timer kill all lead there.
 */
#include "bars/extended/spin_edit_control.h"

#include "bars/extended/extended_support.h"
#include "bars/popups/framework_timers.h"
#include "bars/windows/bar_window_base.h"
#include "platform/core/system_colours.h"
#include "platform/core/timer_service.h"
#include "platform/core/virtual_keys.h"
#include "platform/qt/canvas.h"
#include "platform/qt/classic_draw.h"

#include <QEvent>
#include <QGuiApplication>
#include <QMouseEvent>
#include <QStyleHints>

namespace bars {

namespace {

using platform::SystemColour;

// Follows the bar window's mouse while a button is held.
class HeldButtonFilter : public QObject {
public:
    explicit HeldButtonFilter(TcbBarSpinEditControl& control) : m_control(control) {}
    // Always returns false, so the bar window still handles every event itself.
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::MouseMove) {
            const QPoint p = static_cast<QMouseEvent*>(event)->position().toPoint();
            m_control.MouseMoveTo({p.x(), p.y()});
        } else if (event->type() == QEvent::MouseButtonRelease) {
            m_control.StopRepeat();
        }
        return false;
    }

private:
    TcbBarSpinEditControl& m_control;
};

}  // namespace

TcbBarSpinEditControl::TcbBarSpinEditControl(TcbBarItemLink& link) : TcbBarEditControl(link) {}

// The repeat timer's callback captures this.
TcbBarSpinEditControl::~TcbBarSpinEditControl() { KillTimer(); }

TcbBarSpinEdit* TcbBarSpinEditControl::SpinEdit() const { return dynamic_cast<TcbBarSpinEdit*>(Item()); }

unsigned TcbBarSpinEditControl::FirstRepeatDelay() {
    const int time = QGuiApplication::styleHints()->mouseDoubleClickInterval();
    // Takes the double-click interval less kFirstDelayLess, but never less than 1. For example,
    // 400 ms gives 300 ms, and 80 ms gives 1.
    return time > static_cast<int>(kFirstDelayLess) ? static_cast<unsigned>(time) - kFirstDelayLess : 1;
}

void TcbBarSpinEditControl::Draw(platform::Canvas& canvas, const platform::Rect& rect, int place) {
    const SpinButtonsLayout layout = LayoutSpinButtons(rect);
    // Kept for hit-testing between drawings; it is empty when no buttons are shown, so ButtonAt
    // then finds nothing.
    m_buttonsRect = layout.shown ? layout.buttons : platform::Rect{};
    TcbBarEditControl::Draw(canvas, layout.field, place);
    if (!layout.shown) return;
    // The bar's own background: a rarely used entry of a personalized menu is lighter.
    const platform::Colour background = Background();
    const platform::Rect& strip = layout.strip;
    // One-pixel columns of the bar's background at both ends of the strip set the buttons apart
    // from the field.
    canvas.FillSolidRect({strip.left, strip.top, strip.left + 1, strip.bottom}, background);
    canvas.FillSolidRect({strip.right - 1, strip.top, strip.right, strip.bottom}, background);
    DrawButton(canvas, layout.up, layout.a, layout.arrowWidth, true);
    DrawButton(canvas, layout.down, layout.a, layout.arrowWidth, false);
}

void TcbBarSpinEditControl::DrawButton(platform::Canvas& canvas, const platform::Rect& button, int a, int arrowWidth,
                                       bool up) {
    const platform::Colour background = Background();
    // A button is drawn sunken only while it is the pressed one and the mouse is still over it.
    const bool pressed = m_pressed == (up ? sbUp : sbDown) && m_shownPressed;
    platform::Rect inner = button;
    if (IsSelected())
        platform::DrawEdge(canvas, inner, pressed ? platform::BDR_SUNKENOUTER : platform::BDR_RAISEDINNER,
                           platform::BF_RECT);
    else
        FrameRectIn(canvas, inner, background);
    const platform::Rect filled{button.left + 1, button.top + 1, button.right - 1, button.bottom - 1};
    canvas.FillSolidRect(filled, background);
    platform::Point origin = SpinArrowOrigin(filled, a, up);
    if (pressed) origin = {origin.x + 1, origin.y + 1};
    // The arrow is a triangle of a rows, each row 2 pixels narrower than the one before, stacked
    // upward for up and downward for down. With arrowWidth 7 and a = 4 the rows are 7, 5, 3 and 1
    // pixels wide.
    const auto arrow = [&](platform::Point at, platform::Colour colour) {
        for (int k = 0; k < a; ++k) {
            const int y = up ? at.y - k : at.y + k;
            canvas.FillSolidRect({at.x + k, y, at.x + arrowWidth - k, y + 1}, colour);
        }
    };
    if (GetEnabled()) {
        arrow(origin, SystemColour(platform::COLOR_BTNTEXT));
    } else {
        // Disabled arrows are embossed: a highlight copy one pixel down and right, with the shadow
        // copy drawn over it.
        arrow({origin.x + 1, origin.y + 1}, SystemColour(platform::COLOR_BTNHIGHLIGHT));
        arrow(origin, SystemColour(platform::COLOR_BTNSHADOW));
    }
}

TcbBarSpinEditButton TcbBarSpinEditControl::ButtonAt(platform::Point p) const {
    const TcbBarSpinEdit* spin = SpinEdit();
    if (!spin || spin->ReadOnly() || !m_buttonsRect.Contains(p)) return sbNone;
    const int middle = (m_buttonsRect.top + m_buttonsRect.bottom) / 2;
    // The upper half is the up button, and the middle row belongs to down. With top 10 and bottom
    // 30, middle is 20: y = 19 is up and y = 20 is down.
    return p.y < middle ? sbUp : sbDown;
}

bool TcbBarSpinEditControl::PressAt(platform::Point p) {
    const TcbBarSpinEditButton button = ButtonAt(p);
    if (button == sbNone) return false;
    // Clears any earlier press, timer or filter before starting a new one.
    StopRepeat();
    m_pressed = button;
    m_shownPressed = true;
    if (auto* window = dynamic_cast<QWidget*>(BarWindow())) {
        // Filtering the whole bar window lets moves and the release arrive even after the mouse
        // leaves the buttons.
        m_mouseFilter = std::make_unique<HeldButtonFilter>(*this);
        window->installEventFilter(m_mouseFilter.get());
    }
    Repaint();
    const auto alive = AliveToken();
    if (TcbBarSpinEdit* spin = SpinEdit()) spin->Step(button);
    // Members are touched only if the token still reads true after Step. The timer starts only if
    // the press was not already ended during the step.
    if (*alive && m_pressed != sbNone) StartTimer(FirstRepeatDelay());
    return true;
}

void TcbBarSpinEditControl::MouseMoveTo(platform::Point p) {
    if (m_pressed == sbNone) return;
    const bool over = ButtonAt(p) == m_pressed;
    // Repaints only when the mouse crosses onto or off the pressed button.
    if (over == m_shownPressed) return;
    m_shownPressed = over;
    Repaint();
}

void TcbBarSpinEditControl::StartTimer(unsigned interval) {
    KillTimer();
    // The first firing only swaps in the steady interval and does not step; later firings step.
    // The first repeated step therefore comes FirstRepeatDelay + kRepeatInterval after the press:
    // with a 400 ms double-click time, that is 300 + 100 = 400 ms.
    m_timer = FrameworkTimers().SetTimer(interval, [this](unsigned) {
        if (!m_repeating) {
            m_repeating = true;
            StartTimer(kRepeatInterval);
            return;
        }
        // While the mouse is off the button, the timer keeps running but skips steps, so repeating
        // resumes when the mouse comes back.
        if (m_shownPressed)
            if (TcbBarSpinEdit* spin = SpinEdit()) spin->Step(m_pressed);
    });
}

void TcbBarSpinEditControl::KillTimer() {
    if (m_timer == 0) return;
    if (platform::ITimerService* timers = platform::InstalledTimerService()) timers->KillTimer(m_timer);
    m_timer = 0;
}

void TcbBarSpinEditControl::StopRepeat() {
    KillTimer();
    m_repeating = false;
    // The filter is detached from the window before it is destroyed.
    if (m_mouseFilter) {
        if (auto* window = dynamic_cast<QWidget*>(BarWindow())) window->removeEventFilter(m_mouseFilter.get());
        m_mouseFilter.reset();
    }
    if (m_pressed == sbNone) return;
    m_pressed = sbNone;
    m_shownPressed = false;
    Repaint();
}

void TcbBarSpinEditControl::BeforeClick(bool byMouse) {
    TcbBarEditControl::BeforeClick(byMouse);
    // PressAt ignores a press point that is not on a button, so clicks in the field only reach the
    // base class.
    if (byMouse && Window()) PressAt(Window()->LastPress());
}

void TcbBarSpinEditControl::Deactivate(bool immediate) {
    StopRepeat();
    TcbBarEditControl::Deactivate(immediate);
}

void TcbBarSpinEditControl::SetFocused(bool value) {
    if (!value) StopRepeat();
    TcbBarEditControl::SetFocused(value);
}

bool TcbBarSpinEditControl::ControlKeyDown(int key, unsigned shift) {
    TcbBarSpinEdit* spin = SpinEdit();
    // The up and down keys step the value instead of going to the edit; read-only spin edits let
    // them through.
    if (spin && !spin->ReadOnly() && (key == platform::VK_UP || key == platform::VK_DOWN)) {
        spin->Step(key == platform::VK_UP ? sbUp : sbDown);
        return true;
    }
    return TcbBarEditControl::ControlKeyDown(key, shift);
}

bool TcbBarSpinEditControl::ControlKeyPress(char32_t c) {
    const TcbBarSpinEdit* spin = SpinEdit();
    // Typed characters are filtered by the spin edit. Without one, every character is accepted.
    return !spin || spin->AcceptsChar(c);
}

}  // namespace bars
