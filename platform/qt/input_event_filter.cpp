/*
 * Watches every event of the application and turns key, mouse and window events into InputHooks
 * messages with desktop message numbers, keeping KeyStates in step with the keyboard and mouse
 * buttons. Key and mouse events are taken where they reach a native window and mapped to its
 * top-level widget; window events are taken from top-level widgets and MDI frames. The filter
 * stays installed only while hooks are present or Acquire calls outnumber Release calls, and
 * Update alone installs or removes it. The free functions at the end translate single events and
 * build the messages the filter dispatches.
 */
#include "platform/qt/input_event_filter.h"

#include "platform/core/virtual_keys.h"
#include "platform/qt/key_map.h"
#include "platform/qt/key_target.h"
#include "platform/qt/mouse_capture.h"
#include "platform/qt/mouse_leave.h"
#include "platform/qt/window_handles.h"
#include "platform/qt/window_list.h"

#include <QApplication>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMdiSubWindow>
#include <QMouseEvent>
#include <QScreen>
#include <QWheelEvent>
#include <QWidget>
#include <QWindow>

#include <algorithm>
#include <iterator>
#include <vector>

namespace platform {

namespace {

// The top-level widget that a native window shows.
QWidget* WidgetOfWindow(QObject* object) {
    // Only native window objects qualify, so key and mouse events are handled once, where they
    // reach the window; their widget-level copies fall through the switch.
    if (object == nullptr || !object->isWindowType()) return nullptr;
    auto* window = static_cast<QWindow*>(object);
    // A widget's native window carries the widget's id: every pointer move asks, and a
    // lookup by id costs less than a walk over the application's widgets.
    if (window->handle() != nullptr) {
        QWidget* widget = QWidget::find(window->winId());
        // The windowHandle check turns away a widget that has the id but is shown through another
        // window.
        if (widget != nullptr && widget->windowHandle() == window) return widget;
    }
    // The walk also finds a window that has no platform handle yet, which the lookup skips.
    for (QWidget* widget : QApplication::topLevelWidgets())
        if (widget->windowHandle() == window) return widget;
    return nullptr;
}

int VirtualKeyOfButton(Qt::MouseButton button) {
    switch (button) {
        case Qt::LeftButton: return VK_LBUTTON;
        case Qt::RightButton: return VK_RBUTTON;
        case Qt::MiddleButton: return VK_MBUTTON;
        default: return 0;
    }
}

// The messages of the left button; the right and middle ones follow at +3 and +6.
constexpr unsigned kRightOffset = WM_RBUTTONDOWN - WM_LBUTTONDOWN;
constexpr unsigned kMiddleOffset = WM_MBUTTONDOWN - WM_LBUTTONDOWN;

// Picks the base message from the event type, then shifts it by button: a right-button release
// gives WM_LBUTTONUP + kRightOffset. Other buttons and other event types give nothing.
std::optional<unsigned> ButtonMessage(QEvent::Type type, Qt::MouseButton button) {
    unsigned base = 0;
    switch (type) {
        case QEvent::MouseButtonPress: base = WM_LBUTTONDOWN; break;
        case QEvent::MouseButtonRelease: base = WM_LBUTTONUP; break;
        case QEvent::MouseButtonDblClick: base = WM_LBUTTONDBLCLK; break;
        default: return std::nullopt;
    }
    switch (button) {
        case Qt::LeftButton: return base;
        case Qt::RightButton: return base + kRightOffset;
        case Qt::MiddleButton: return base + kMiddleOffset;
        default: return std::nullopt;
    }
}

// Global positions can be fractional; they are rounded to the nearest pixel, so 99.6 becomes 100.
Point ScreenPoint(const QPointF& global) { return {qRound(global.x()), qRound(global.y())}; }

constexpr int kKeyCount = 256;

bool IsMouseButton(int key) { return key == VK_LBUTTON || key == VK_RBUTTON || key == VK_MBUTTON; }

// Shift, Ctrl and Alt, each with its left and right key.
struct ModifierKeys {
    Qt::KeyboardModifier flag;
    int keys[3];
};
// Each row lists the shared key first, then its left and right keys.
constexpr ModifierKeys kModifierKeys[] = {{Qt::ShiftModifier, {VK_SHIFT, VK_LSHIFT, VK_RSHIFT}},
                                          {Qt::ControlModifier, {VK_CONTROL, VK_LCONTROL, VK_RCONTROL}},
                                          {Qt::AltModifier, {VK_MENU, VK_LMENU, VK_RMENU}}};

// A modifier the keyboard no longer holds is up, whatever became of its release: the window
// manager keeps the releases of its own keys (Alt+F4) and a window that closes under a held
// key never gets its release. `except` is the key being reported, whose own state comes next.
void ForgetReleasedModifiers(Qt::KeyboardModifiers held, int except = 0) {
    KeyStates& states = KeyStates::Instance();
    for (const ModifierKeys& modifier : kModifierKeys) {
        if (held.testFlag(modifier.flag)) continue;
        // The whole group of the key being reported is skipped, so pressing left Shift while the
        // reported modifiers lack Shift does not clear VK_LSHIFT just before it is set down. If
        // Ctrl was released unseen, a later press of A clears VK_CONTROL, VK_LCONTROL and
        // VK_RCONTROL.
        if (std::find(std::begin(modifier.keys), std::end(modifier.keys), except) != std::end(modifier.keys)) continue;
        for (const int key : modifier.keys) states.SetDown(key, false);
    }
}

// The size message of a window in these states: minimized, maximized or restored, and its size.
CallWindowMessage SizeMessageOf(const QWidget& window, Qt::WindowStates states) {
    // Minimized is tested first, so a state with both flags counts as minimized.
    const int state = (states & Qt::WindowMinimized)   ? SIZE_MINIMIZED
                      : (states & Qt::WindowMaximized) ? SIZE_MAXIMIZED
                                                       : SIZE_RESTORED;
    return {HandleOf(&window), WM_SIZE, state, MakeParam(window.width(), window.height())};
}

}  // namespace

InputEventFilter& InputEventFilter::Instance() {
    static InputEventFilter* filter = new InputEventFilter;  // lives as long as the process
    return *filter;
}

void InputEventFilter::Connect() {
    InputEventFilter& filter = Instance();
    // Whenever hooks come or go, the listener installs or removes the filter.
    InputHooks::Instance().SetPresenceListener([&filter](bool present) {
        filter.m_hooksPresent = present;
        filter.Update();
    });
    // Read once here as well, since hooks may already be present when the listener is set.
    filter.m_hooksPresent = InputHooks::Instance().Count() > 0;
    filter.Update();
}

void InputEventFilter::Acquire() {
    InputEventFilter& filter = Instance();
    // Acquire calls nest: only the first one connects, and Release never takes the count below
    // zero.
    if (filter.m_acquired++ == 0) Connect();
    filter.Update();
}

void InputEventFilter::Release() {
    InputEventFilter& filter = Instance();
    if (filter.m_acquired > 0) --filter.m_acquired;
    filter.Update();
}

void InputEventFilter::Update() {
    // Nothing is installed before an application object exists; m_installed stays false then, so a
    // later call installs the filter.
    const bool wanted = (m_hooksPresent || m_acquired > 0) && QCoreApplication::instance() != nullptr;
    if (wanted == m_installed) return;
    if (wanted) {
        QCoreApplication::instance()->installEventFilter(this);
        WatchScreens();
    }
    else
        QCoreApplication::instance()->removeEventFilter(this);
    m_installed = wanted;
}

// Returning true swallows the event; every path not handled below lets it through.
bool InputEventFilter::eventFilter(QObject* watched, QEvent* event) {
    switch (event->type()) {
        case QEvent::KeyPress:
        case QEvent::KeyRelease:
            if (QWidget* window = WidgetOfWindow(watched)) return HandleKey(window, event);
            break;
        case QEvent::MouseButtonRelease:
            if (QWidget* window = WidgetOfWindow(watched)) {
                // A release that reaches the native window is never stopped there. Whether the
                // hooks swallowed it is remembered, and the widget-level copy of that release,
                // which comes next, is stopped instead.
                m_releaseSwallowed = HandleMouse(window, event);
                return false;
            }
            if (m_releaseSwallowed && watched->isWidgetType()) {
                m_releaseSwallowed = false;
                return true;
            }
            break;
        case QEvent::MouseMove:
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick:
        case QEvent::Wheel:
            if (QWidget* window = WidgetOfWindow(watched)) {
                // Any other pointer event drops a pending swallow, so it cannot catch a later,
                // unrelated release.
                m_releaseSwallowed = false;
                return HandleMouse(window, event);
            }
            break;
        case QEvent::Leave:
            if (watched->isWindowType()) MouseLeaveTracker::Instance().Check();
            break;
        case QEvent::ContextMenu:
            // When set, the context-menu filter alone decides whether a widget's menu request goes
            // through.
            if (m_contextMenuFilter && watched->isWidgetType()) return m_contextMenuFilter(*static_cast<QWidget*>(watched));
            break;
        case QEvent::ApplicationStateChange:
            if (watched == QCoreApplication::instance()) HandleApplicationState(event);
            break;
        // Other events matter only for widgets. A top-level widget passes every event to
        // HandleTopLevel, which picks the ones it maps, and an MDI frame is hooked up at the first
        // event seen for it.
        default:
            if (!watched->isWidgetType()) break;
            if (static_cast<QWidget*>(watched)->isWindow())
                HandleTopLevel(static_cast<QWidget*>(watched), event);
            else if (auto* child = qobject_cast<QMdiSubWindow*>(watched))
                WatchMdiChild(*child);
            break;
    }
    return false;
}

bool InputEventFilter::HandleKey(QWidget* window, QEvent* event) {
    std::optional<KeyHookMessage> message = KeyMessageOf(*static_cast<QKeyEvent*>(event));
    if (!message) return false;
    const auto* key = static_cast<QKeyEvent*>(event);
    // Only a press clears modifiers that were released unseen, and it keeps its own key's group.
    if (!message->IsUp()) ForgetReleasedModifiers(key->modifiers(), message->key);
    KeyStates::Instance().SetDown(message->key, !message->IsUp());
    // An autorepeat carries the flag for a key that was already down.
    if (key->isAutoRepeat()) message->keyData |= kKeyDataWasDown;
    QWidget* focus = QApplication::focusWidget();
    // The message goes to the focused widget when that widget belongs to this window, otherwise to
    // the window itself.
    message->window = HandleOf(focus != nullptr && focus->window() == window ? focus : window);
    if (InputHooks::Instance().DispatchKey(*message)) return true;
    // F1 that no hook took asks the window for help, as the desktop's help key does.
    if (message->key == VK_F1 && !message->IsUp() && !key->isAutoRepeat() &&
        KeyStates::Instance().Modifiers() == kShiftNone)
        InputHooks::Instance().DispatchCallWindow({HandleOf(window), WM_HELP, 0, 0});
    return DeliverToKeyTarget(*window, *key);
}

bool InputEventFilter::HandleMouse(QWidget* window, QEvent* event) {
    if (event->type() != QEvent::Wheel) {
        const auto* mouse = static_cast<QMouseEvent*>(event);
        // Button states are set before the hooks run, so a hook reading KeyStates sees this press
        // or release; wheel events change no state.
        if (const int vk = VirtualKeyOfButton(mouse->button()); vk != 0)
            KeyStates::Instance().SetDown(vk, event->type() != QEvent::MouseButtonRelease);
    }
    const auto* input = static_cast<QSinglePointEvent*>(event);
    const QPoint local = input->position().toPoint();
    // childAt gives the visible child under the point; an empty spot counts as the window.
    QWidget* under = window->childAt(local);
    if (under == nullptr) under = window;
    // Leaving is judged by the window under the pointer, whoever holds the capture.
    MouseLeaveTracker::Instance().Check(HandleOf(under));
    std::optional<MouseHookMessage> message = MouseMessageOf(under, *event);
    if (!message) return false;
    // A window holding the capture gets the message, whatever lies under the pointer.
    if (const WindowHandle capture = GetCapture(); capture != kNoWindow) message->window = capture;
    ApplyHitTest(*message);
    return InputHooks::Instance().DispatchMouse(*message);
}

void InputEventFilter::HandleTopLevel(QWidget* window, QEvent* event) {
    if (event->type() == QEvent::WindowBlocked) {
        ReleaseWithheldKeys();
        // A modal window cancels whatever the mouse was holding down.
        if (const WindowHandle capture = GetCapture(); capture != kNoWindow)
            MessageRouter::Instance().Send(capture, WM_CANCELMODE);
    }
    // Activation reads the keyboard's real modifiers again, catching releases made while another
    // window had the focus.
    if (event->type() == QEvent::WindowActivate) ForgetReleasedModifiers(QGuiApplication::queryKeyboardModifiers());
    if (event->type() == QEvent::Show || event->type() == QEvent::WindowActivate) {
        // Watch runs on each show and activation but hooks up each window once; hiding takes the
        // window off the window list.
        Watch(window);
        WindowList::Instance().BringToTop(window);
    } else if (event->type() == QEvent::Hide) {
        WindowList::Instance().Remove(window);
    }
    // Each event, these included, is then offered as a call-window message if CallWindowMessageOf
    // maps it.
    if (std::optional<CallWindowMessage> message = CallWindowMessageOf(window, *event))
        InputHooks::Instance().DispatchCallWindow(*message);
}

// Qt drops the key events of a window that a modal window blocks, so the release of a key
// that opened the modal window (a menu letter, a shortcut) would never come and the key
// would stay down, or stay swallowed, for good. Each key still down is released to the
// hooks now, addressed to the modal window, where its release would have gone.
void InputEventFilter::ReleaseWithheldKeys() {
    QWidget* modal = WidgetOfWindow(QGuiApplication::modalWindow());
    KeyStates& states = KeyStates::Instance();
    // The other keys go up before Shift, Ctrl and Alt, as they went down after them.
    std::vector<int> keys;
    // There are two passes: ordinary keys first, then modifiers in key-code order. So after Ctrl+O
    // opens a modal dialog, O is released before the Ctrl keys.
    for (const bool modifiers : {false, true})
        for (int key = 0; key < kKeyCount; ++key)
            if (states.IsDown(key) && !IsMouseButton(key) && IsModifierKey(key) == modifiers) keys.push_back(key);
    for (int key : keys) {
        KeyHookMessage message;
        message.key = key;
        message.keyData = 1 | kKeyDataUp;
        // Alt is read again for each key. Keys released while VK_MENU is still down go out as
        // WM_SYSKEYUP with the Alt flag; keys after its own release go out as WM_KEYUP.
        const bool alt = states.IsDown(VK_MENU);
        if (alt) message.keyData |= kKeyDataAlt;
        message.message = alt ? WM_SYSKEYUP : WM_KEYUP;
        message.window = HandleOf(modal);
        // The state goes up before dispatch, so hooks that read KeyStates already see the key
        // released.
        states.SetDown(key, false);
        InputHooks::Instance().DispatchKey(message);
    }
}

void InputEventFilter::HandleApplicationState(QEvent* event) {
    // Every visible top-level window hears of the change: 1 for activation, 0 for deactivation.
    const bool active = static_cast<QApplicationStateChangeEvent*>(event)->applicationState() == Qt::ApplicationActive;
    for (QWidget* window : QApplication::topLevelWidgets())
        if (window->isVisible())
            InputHooks::Instance().DispatchCallWindow({HandleOf(window), WM_ACTIVATEAPP, active ? 1 : 0, 0});
}

void InputEventFilter::WatchScreens() {
    auto* application = qobject_cast<QGuiApplication*>(QCoreApplication::instance());
    // Screens are watched once per filter, and only in a GUI application.
    if (m_watchingScreens || application == nullptr) return;
    m_watchingScreens = true;
    for (QScreen* screen : QGuiApplication::screens()) WatchScreen(screen);
    // A new screen gets its own watch as well as the notice.
    connect(application, &QGuiApplication::screenAdded, this, [this](QScreen* screen) {
        WatchScreen(screen);
        TellTopLevels(WM_DISPLAYCHANGE, 0);
    });
    // Told once the screen has left the list, so the windows see the desktop that remains.
    connect(application, &QGuiApplication::screenRemoved, this, [] { TellTopLevels(WM_DISPLAYCHANGE, 0); },
            Qt::QueuedConnection);
}

void InputEventFilter::WatchScreen(QScreen* screen) {
    // A moved or resized screen reports a display change; a change of the screen's available area
    // reports a work-area setting change.
    connect(screen, &QScreen::geometryChanged, this, [] { TellTopLevels(WM_DISPLAYCHANGE, 0); });
    connect(screen, &QScreen::availableGeometryChanged, this, [] { TellTopLevels(WM_SETTINGCHANGE, SPI_SETWORKAREA); });
}

void InputEventFilter::TellTopLevels(unsigned message, std::intptr_t wParam) {
    for (QWidget* window : QApplication::topLevelWidgets())
        if (window->isVisible()) InputHooks::Instance().DispatchCallWindow({HandleOf(window), message, wParam, 0});
}

void InputEventFilter::Watch(QWidget* window) {
    constexpr const char* kWatched = "corvanetWatched";
    // A dynamic property marks the window, so repeated shows and activations connect only once.
    if (window->property(kWatched).toBool()) return;
    window->setProperty(kWatched, true);
    const WindowHandle handle = HandleOf(window);
    // The handle is taken now because the widget is already being torn down when destroyed is
    // emitted.
    connect(window, &QObject::destroyed, this,
            [handle] { InputHooks::Instance().DispatchCallWindow({handle, WM_DESTROY, 0, 0}); });
}

void InputEventFilter::WatchMdiChild(QMdiSubWindow& child) {
    constexpr const char* kWatched = "corvanetMdiWatched";
    if (child.property(kWatched).toBool()) return;
    child.setProperty(kWatched, true);
    // The lambda holds a reference to the frame. Qt drops the connection when the frame, its
    // sender, is destroyed, so the lambda never runs on a dead frame. The form inside the frame is
    // what gets watched and messaged.
    connect(&child, &QMdiSubWindow::windowStateChanged, this, [this, &child](Qt::WindowStates before, Qt::WindowStates now) {
        QWidget* form = child.widget();
        if (form == nullptr) return;
        Watch(form);
        for (const CallWindowMessage& message : MdiMessagesOf(*form, before, now))
            InputHooks::Instance().DispatchCallWindow(message);
    });
}

bool IsMdiChild(const QWidget& widget) { return qobject_cast<const QMdiSubWindow*>(widget.parentWidget()) != nullptr; }

std::vector<CallWindowMessage> MdiMessagesOf(const QWidget& form, Qt::WindowStates before, Qt::WindowStates now) {
    std::vector<CallWindowMessage> messages;
    const WindowHandle handle = HandleOf(&form);
    // Only flags that differ matter. From active to active and maximized, changed holds only
    // Maximized, which gives WM_SIZE with SIZE_MAXIMIZED and WM_CHILDACTIVATE but no
    // WM_MDIACTIVATE.
    const Qt::WindowStates changed = before ^ now;
    // The last parameter is 1 when the form became active and 0 when it lost activation.
    if (changed & Qt::WindowActive) messages.push_back({handle, WM_MDIACTIVATE, 0, (now & Qt::WindowActive) ? 1 : 0});
    if (changed & (Qt::WindowMinimized | Qt::WindowMaximized)) {
        // The child form is minimized, maximized or restored with its frame.
        messages.push_back(SizeMessageOf(form, now));
        messages.push_back({handle, WM_CHILDACTIVATE, 0, 0});
    }
    return messages;
}

std::optional<MouseHookMessage> MouseMessageOf(QWidget* widget, const QEvent& event) {
    MouseHookMessage message;
    message.window = HandleOf(widget);
    // Every message starts in the client area; ApplyHitTest may change that later.
    message.hitTest = HTCLIENT;
    switch (event.type()) {
        case QEvent::MouseMove: {
            const auto& mouse = static_cast<const QMouseEvent&>(event);
            message.message = WM_MOUSEMOVE;
            message.point = ScreenPoint(mouse.globalPosition());
            return message;
        }
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick: {
            const auto& mouse = static_cast<const QMouseEvent&>(event);
            const std::optional<unsigned> number = ButtonMessage(event.type(), mouse.button());
            if (!number) return std::nullopt;
            message.message = *number;
            message.point = ScreenPoint(mouse.globalPosition());
            return message;
        }
        case QEvent::Wheel: {
            const auto& wheel = static_cast<const QWheelEvent&>(event);
            message.message = WM_MOUSEWHEEL;
            message.point = ScreenPoint(wheel.globalPosition());
            // Only the vertical wheel is read; purely horizontal scrolling gives a delta of 0.
            message.wheelDelta = wheel.angleDelta().y();
            return message;
        }
        default: return std::nullopt;
    }
}

bool SendMouseMessage(QWidget& widget, unsigned message, Point screen) {
    // Non-client messages are first turned into their client forms, so both ranges reach the same
    // widget event; anything else outside the client mouse range is refused.
    if (message >= WM_NCMOUSEMOVE && message <= WM_NCMBUTTONDBLCLK) message += kNonClientToClientOffset;
    if (message < WM_MOUSEMOVE || message > WM_MBUTTONDBLCLK) return false;
    QEvent::Type type = QEvent::MouseMove;
    Qt::MouseButton button = Qt::NoButton;
    if (message != WM_MOUSEMOVE) {
        const unsigned offset = message - WM_LBUTTONDOWN;
        // The offset picks the button, and its remainder picks the event. WM_RBUTTONUP is offset
        // 4: right button, remainder 1, a release. WM_MBUTTONDBLCLK is offset 8: middle button,
        // remainder 2, a double click.
        button = offset >= kMiddleOffset ? Qt::MiddleButton : offset >= kRightOffset ? Qt::RightButton : Qt::LeftButton;
        constexpr QEvent::Type kTypes[] = {QEvent::MouseButtonPress, QEvent::MouseButtonRelease, QEvent::MouseButtonDblClick};
        type = kTypes[offset % kRightOffset];
    }
    const KeyStates& keys = KeyStates::Instance();
    // Held buttons come from KeyStates, not the hardware, and only Shift and Ctrl are passed on as
    // modifiers.
    Qt::MouseButtons buttons;
    for (const Qt::MouseButton held : {Qt::LeftButton, Qt::RightButton, Qt::MiddleButton})
        if (keys.IsDown(VirtualKeyOfButton(held))) buttons |= held;
    Qt::KeyboardModifiers modifiers;
    if (keys.IsDown(VK_SHIFT)) modifiers |= Qt::ShiftModifier;
    if (keys.IsDown(VK_CONTROL)) modifiers |= Qt::ControlModifier;
    const QPointF global(screen.x, screen.y);
    QMouseEvent event(type, widget.mapFromGlobal(global), global, button, buttons, modifiers);
    // Delivery happens at once, and the result is true whether or not the widget accepted the
    // event.
    QCoreApplication::sendEvent(&widget, &event);
    return true;
}

void ApplyHitTest(MouseHookMessage& message) {
    MessageRouter& router = MessageRouter::Instance();
    // Windows the router does not know keep HTCLIENT.
    if (!router.IsRegistered(message.window)) return;
    message.hitTest = static_cast<int>(router.Send(message.window, WM_NCHITTEST, 0, PointParam(message.point)));
    // A hit outside the client area turns a client message into its non-client form, the reverse
    // of the shift in SendMouseMessage; wheel messages keep their number.
    if (message.hitTest != HTCLIENT && message.message != WM_MOUSEWHEEL)
        message.message -= kNonClientToClientOffset;
}

std::optional<CallWindowMessage> CallWindowMessageOf(QWidget* window, const QEvent& event) {
    if (window == nullptr || !window->isWindow()) return std::nullopt;
    CallWindowMessage message{HandleOf(window), WM_NULL, 0, 0};
    switch (event.type()) {
        case QEvent::Show: message = {message.window, WM_SHOWWINDOW, 1, 0}; break;
        case QEvent::Hide: message = {message.window, WM_SHOWWINDOW, 0, 0}; break;
        case QEvent::WindowActivate: message = {message.window, WM_ACTIVATE, WA_ACTIVE, 0}; break;
        case QEvent::WindowDeactivate: message = {message.window, WM_ACTIVATE, WA_INACTIVE, 0}; break;
        case QEvent::Close: message = {message.window, WM_CLOSE, 0, 0}; break;
        case QEvent::FontChange: message = {message.window, CM_FONTCHANGED, 0, 0}; break;
        case QEvent::ApplicationFontChange:
        case QEvent::ApplicationPaletteChange:
        case QEvent::StyleChange:
        case QEvent::ThemeChange: message = {message.window, WM_SETTINGCHANGE, SPI_SETNONCLIENTMETRICS, 0}; break;
        // A state change reports the window's current state and size, not the state carried by the
        // event.
        case QEvent::WindowStateChange: message = SizeMessageOf(*window, window->windowState()); break;
        default: return std::nullopt;
    }
    return message;
}

}  // namespace platform
