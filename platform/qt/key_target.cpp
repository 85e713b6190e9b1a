/*
 * Keeps one program-wide key target: a field widget that receives keys typed while another window
 * of the program is active. SetKeyTarget stores the field in shared state, sends focus-out and
 * focus-in events to the old and new fields, and installs a single mouse hook while a field is
 * set. The hook clears the target when a button press lands on a window that is neither the
 * field's window nor one it owns. DeliverToKeyTarget forwards a copy of a key event to the field
 * only when the event arrived at some other window.
 */
#include "platform/qt/key_target.h"

#include "platform/core/input_hooks.h"
#include "platform/qt/window_handles.h"
#include "platform/qt/window_owner.h"

#include <QCoreApplication>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QPointer>
#include <QWidget>

#include <memory>

namespace platform {

namespace {

struct KeyTargetState {
    QPointer<QWidget> field;
    InputHooks::HookId pressWatch = 0;
};

KeyTargetState& State() {
    static KeyTargetState state;
    return state;
}

bool IsButtonDown(unsigned message) {
    // Each entry also matches down + 2, the matching double-click message in the Win32 numbering,
    // so a double-click counts as a press too.
    for (unsigned down : {WM_LBUTTONDOWN, WM_RBUTTONDOWN, WM_MBUTTONDOWN, WM_NCLBUTTONDOWN, WM_NCRBUTTONDOWN,
                          WM_NCMBUTTONDOWN})
        if (message == down || message == down + 2) return true;
    return false;
}

void Tell(QWidget* field, QEvent::Type type) {
    QFocusEvent event(type, Qt::OtherFocusReason);
    QCoreApplication::sendEvent(field, &event);
}

void StopWatching() {
    KeyTargetState& state = State();
    if (state.pressWatch) InputHooks::Instance().Remove(state.pressWatch);
    state.pressWatch = 0;
}

// The window, or a window it owns (the list the field dropped down), holds the widget.
bool WithinWindow(const QWidget* widget, const QWidget* window) {
    for (const QWidget* w = widget ? widget->window() : nullptr; w; w = OwnerWindow(*w) ? OwnerWindow(*w)->window() : nullptr)
        if (w == window) return true;
    return false;
}

// A press outside the field's window moves the focus away from the field.
void WatchPresses() {
    KeyTargetState& state = State();
    // A hook is already in place, and a second one is not added.
    if (state.pressWatch) return;
    state.pressWatch = InputHooks::Instance().AddMouseHook([](const MouseHookMessage& message) {
        QWidget* field = State().field;
        if (!field || !IsButtonDown(message.message)) return false;
        if (!WithinWindow(WidgetOf(message.window), field->window())) SetKeyTarget(nullptr);
        return false;
    });
}

}  // namespace

void SetKeyTarget(QWidget* field) {
    KeyTargetState& state = State();
    if (state.field == field) return;
    // A guarded pointer, so the focus-out is skipped if the old field has been destroyed
    // meanwhile.
    const QPointer<QWidget> previous = state.field;
    state.field = field;
    if (field)
        WatchPresses();
    else
        StopWatching();
    if (previous) Tell(previous, QEvent::FocusOut);
    // The previous field's focus-out handler may itself change the target; the focus-in goes only
    // to a field that is still the target.
    if (field && state.field == field) Tell(field, QEvent::FocusIn);
}

QWidget* KeyTarget() { return State().field; }

bool DeliverToKeyTarget(const QWidget& window, const QKeyEvent& event) {
    QWidget* field = State().field;
    // Keys typed in the field's own window already reach it through Qt, so the caller is told to
    // handle them itself.
    if (!field || !field->isVisible() || field->window() == &window) return false;
    // The event is cloned because sendEvent takes a non-const event and the caller's event is
    // const.
    const std::unique_ptr<QKeyEvent> copy(event.clone());
    QCoreApplication::sendEvent(field, copy.get());
    return true;
}

}  // namespace platform
