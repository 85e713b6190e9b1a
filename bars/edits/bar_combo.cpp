/*
 * Implements the base drop-down combo item: which keys of the open field reach its drop-down
 * window, how the closed value is drawn, and how the window is opened and closed. The window
 * itself comes from the program through OnGetDropDownWindow. DropDown fits it to the work area,
 * fires OnDropDown, shows it without activation, ties it to the bar window of the editing control
 * and then calls AfterDropDown. CloseUp hides the window, unties it and fires OnCloseUp.
 */
#include "bars/edits/bar_combo.h"

#include "bars/controls/bar_window.h"
#include "bars/controls/win_control.h"
#include "bars/services/captions.h"
#include "bars/services/framework_services.h"
#include "platform/core/system_colours.h"
#include "platform/core/virtual_keys.h"
#include "platform/qt/canvas.h"
#include "platform/qt/window_owner.h"

#include <QWidget>

namespace bars {

TCustomcbBarCombo::TCustomcbBarCombo(TcbBarManager* manager, QWidget* owner) : TcbBarEdit(manager, owner) {}

bool TCustomcbBarCombo::CheckKeyForDropDownWindow(int key, unsigned shift) {
    // Escape, Enter and Tab stay with the field so it can close or commit; the handler may flip
    // allow either way for any key.
    bool allow = key != platform::VK_ESCAPE && key != platform::VK_RETURN && key != platform::VK_TAB;
    if (OnCheckKeyForDropDownWindow) OnCheckKeyForDropDownWindow(*this, key, shift, allow);
    return allow;
}

void TCustomcbBarCombo::DrawValue(platform::Canvas& canvas, const platform::Rect& rect, const TcbBarWinControl* control) {
    canvas.FillSolidRect(rect, platform::SystemColour(platform::COLOR_WINDOW));
    const platform::Rect inner{rect.left + 1, rect.top, rect.right - 2, rect.bottom};
    // While a control edits, its typed text is not yet in Text, so that text is drawn instead.
    const std::string text = control && control->Focused() ? control->GetText() : Text();
    const std::string shown = FitText(canvas, text, inner.Width());
    canvas.SetFontColour(platform::SystemColour(platform::COLOR_WINDOWTEXT));
    canvas.SetBrushStyle(platform::BrushStyle::Clear);
    // Centred on the height of "Qq": an inner height of 20 with a text height of 14 draws at top +
    // 3.
    canvas.TextOut(inner.left, inner.top + (inner.Height() - canvas.TextHeight("Qq")) / 2, shown);
}

IComboDropDown* TCustomcbBarCombo::GetDropDownWindow() {
    IComboDropDown* window = nullptr;
    if (OnGetDropDownWindow) OnGetDropDownWindow(*this, window);
    return window;
}

namespace {
// A drop-down that is a window of its own (a calendar, a tree) belongs to the field's bar
// window while it shows: a click in it is a click in that bar's chain, not one elsewhere.
void SetDropDownOwner(IComboDropDown& window, QWidget* owner) {
    auto* widget = dynamic_cast<QWidget*>(&window);
    // Nothing happens for a drop-down that is not a widget, or one already in the owner's window;
    // a null owner unties it again.
    if (widget && (!owner || widget->window() != owner->window())) platform::SetOwnerWindow(*widget->window(), owner);
}
}  // namespace

void TCustomcbBarCombo::DropDown(platform::Point screen, const DropDownAnchor& anchor, TcbBarWinControl* control) {
    IComboDropDown* window = GetDropDownWindow();
    if (!window) return;
    // The position is computed before OnDropDown runs, so that handler cannot change where the
    // window lands.
    const platform::Point at = FitDropDown(screen, window->WindowSize(), anchor.control, GetWorkArea(screen),
                                           anchor.horizontalBar);
    OnDropDown(this);
    window->MoveTo(at);
    window->ShowWithoutActivation();
    if (auto* bar = control ? dynamic_cast<QWidget*>(control->BarWindow()) : nullptr) SetDropDownOwner(*window, bar);
    AfterDropDown();
}

void TCustomcbBarCombo::CloseUp() {
    if (IComboDropDown* window = GetDropDownWindow()) {
        window->HideWindow();
        // Untied on close, so the hidden window no longer belongs to that bar's chain.
        SetDropDownOwner(*window, nullptr);
    }
    OnCloseUp(this);
}

}  // namespace bars
