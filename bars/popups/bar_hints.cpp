/*
 * Keeps one shared hint popup for bar controls and decides, through three one-shot framework
 * timers, when it appears and when it goes. Request is the entry point. A show request for a
 * hinted control starts the show delay, or shows at once when a hint is already up or the
 * quick-reshow period is running; any other request hides the hint. ShowNow builds the text from
 * the override or from the selected control's hint, places the window under the cursor and arms
 * the hide timer. ManagerGoing and FreeWindow clear the remembered manager, so a pending show
 * timer cannot reach that manager.
 */
#include "bars/popups/bar_hints.h"

#include "bars/controls/item_control.h"
#include "bars/edits/edit_controls.h"
#include "bars/items/bar_item.h"
#include "bars/manager/bar_manager.h"
#include "bars/popups/framework_timers.h"
#include "bars/popups/hint_window.h"
#include "bars/windows/bar_window_base.h"
#include "platform/core/action.h"
#include "platform/core/virtual_keys.h"
#include "platform/qt/application.h"
#include "platform/qt/cursor_position.h"

namespace bars {

namespace {

// Nor over a field's open drop-down list, calendar or tree.
bool TakesHints(const TcbBarManager& manager) {
    // All four conditions are checked on each request and again by ShowNow when the delayed show
    // fires.
    return manager.ShowHint() && !manager.IsCustomizing() && !manager.IsDesigning() &&
           !TCustomcbBarComboControl::AnyDroppedDown();
}

// A selected control without a hint counts as no control, so callers handle both cases the same
// way.
TcbBarItemControl* HintedControl(const TcbBarManager& manager) {
    TcbBarItemControl* control = manager.SelectedItemControl();
    return control && control->HasHint() ? control : nullptr;
}

// The active control is still the one under the mouse.
bool UnderCursor(const TcbBarItemControl& control) {
    // The cursor is turned into the bar window's client coordinates before the hit test: cursor
    // (500, 300) with client origin (480, 290) asks for the item at (20, 10).
    auto* window = dynamic_cast<TCustomcbBarControl*>(control.BarWindow());
    if (!window || !TCustomcbBarControl::IsLive(window) || !window->isVisible()) return false;
    const platform::Point screen = platform::CursorPos();
    const platform::Point origin = window->ClientToScreenPoint({0, 0});
    return window->ItemAtPos({screen.x - origin.x, screen.y - origin.y}) == &control;
}

}  // namespace

BarHints& BarHints::Instance() {
    // A function-local static, built on the first call and then shared by every manager.
    static BarHints hints;
    return hints;
}

TcbBarHintWindow& BarHints::Window() {
    // Created on first use; after FreeWindow, the next call builds a new one.
    if (!m_window) m_window = std::make_unique<TcbBarHintWindow>();
    return *m_window;
}

bool BarHints::IsShown() const { return m_window && m_window->isVisible(); }

void BarHints::StopTimer(unsigned& id) {
    // Zero marks that no timer is running, so a second stop kills nothing.
    if (id != 0) FrameworkTimers().KillTimer(id);
    id = 0;
}

void BarHints::StopTimers() {
    StopTimer(m_showTimer);
    StopTimer(m_hideTimer);
}

void BarHints::Request(TcbBarManager& manager, bool show, const std::string& overrideText) {
    if (!TakesHints(manager)) return;
    m_overrideText = overrideText;
    // The hint shows only when there is something to say: a hinted control or override text.
    if (show && (HintedControl(manager) || !overrideText.empty())) {
        StopTimer(m_hideTimer);
        // The show delay applies only when no hint is up and the quick-reshow period is over;
        // otherwise the text changes at once.
        if (!IsShown() && !m_quickReshow) {
            // The timer's callback reads the manager from here, so ManagerGoing can cut it off by
            // clearing it.
            m_manager = &manager;
            StopTimer(m_showTimer);
            m_showTimer = FrameworkTimers().SetTimer(kShowDelayMs, [this](unsigned) {
                StopTimer(m_showTimer);
                if (m_manager) ShowNow(*m_manager);
            });
        } else {
            ShowNow(manager);
        }
        return;
    }
    const bool wasShown = IsShown();
    StopTimers();
    if (wasShown) m_window->hide();
    // The mouse left a control: the next one shows its hint at once for a moment.
    if (show) {
        // This is set whenever a show request finds nothing to hint, even if no hint was up.
        m_quickReshow = true;
        StopTimer(m_quickTimer);
        m_quickTimer = FrameworkTimers().SetTimer(kQuickReshowMs, [this](unsigned) {
            StopTimer(m_quickTimer);
            m_quickReshow = false;
        });
    }
}

std::string BarHints::HintText(const TcbBarManager& manager) {
    TcbBarItemControl* control = HintedControl(manager);
    if (!control) return {};
    if (!control->GetEnabled() && !manager.ShowHintForDisabledItems()) return {};
    const std::string hint = control->GetHint();
    // Only the part before the first '|' is shown, or the whole hint when there is no '|':
    // 'Open|Opens a file' gives 'Open'.
    std::string text = hint.substr(0, hint.find('|'));
    // An action whose DoHint answers false suppresses the hint.
    if (const TcbBarItem* item = control->Item(); item && item->Action() && !item->Action()->DoHint(text)) return {};
    const platform::Application* application = platform::Application::Instance();
    const bool shortCuts = manager.ShowShortCutInHint() || (application && application->HintShortCuts());
    // A shortcut of zero means none; otherwise its text is appended after a space, in parentheses.
    if (shortCuts && control->GetShortCut() != 0)
        text += " (" + platform::ShortCutToText(static_cast<platform::ShortCutValue>(control->GetShortCut())) + ")";
    return text;
}

void BarHints::ShowNow(TcbBarManager& manager) {
    m_manager = &manager;
    // Hints may have been switched off while this one waited.
    if (!TakesHints(manager)) {
        Hide();
        return;
    }
    // Override text skips the control check and the cursor check.
    std::string text = m_overrideText;
    if (text.empty()) {
        TcbBarItemControl* control = HintedControl(manager);
        // The mouse has moved off the control; any hint already up is left alone.
        if (!control || !UnderCursor(*control)) return;
        text = HintText(manager);
    }
    if (text.empty()) {
        Hide();
        return;
    }
    const platform::Point cursor = platform::CursorPos();
    Window().ActivateHint({cursor.x, cursor.y + kBelowCursor}, text, manager);
    StopTimer(m_hideTimer);
    // Each shown hint goes after kHideDelayMs, unless another ShowNow restarts this timer first.
    m_hideTimer = FrameworkTimers().SetTimer(kHideDelayMs, [this](unsigned) { Hide(); });
}

void BarHints::Hide() {
    // A hint told to go does not come afterwards either.
    StopTimers();
    if (IsShown()) m_window->hide();
}

void BarHints::ManagerGoing(const TcbBarManager& manager) {
    // Only the manager the hints last served matters; for any other manager nothing changes.
    if (m_manager != &manager) return;
    StopTimers();
    if (IsShown()) m_window->hide();
    // Unlike Hide, this also ends the quick-reshow period.
    StopTimer(m_quickTimer);
    m_quickReshow = false;
    m_manager = nullptr;
}

void BarHints::FreeWindow() {
    StopTimers();
    StopTimer(m_quickTimer);
    m_quickReshow = false;
    m_manager = nullptr;
    // Destroys the window; the next Window() call creates a new one.
    m_window.reset();
}

}  // namespace bars
