/*
 * Runs the window of one toolbar, which sits in a dock area of the manager's form or floats as a
 * framework pop-up window. It builds item controls from the bar's links, asks the bar-size helpers
 * for its length, thickness and floating size from their metrics, and places each link's rectangle
 * in CalcLayout. Moves and resizes write its place back into the bar, and ShowAtStoredPlace reads
 * it again after Reparent has moved the window between floating and docked. Release tears it down
 * in a fixed order and frees it. Keyboard mode lets keys drive the bars and hands the focus back
 * at its end; end-mark states go to a handler set elsewhere.
 */
#include "bars/windows/toolbar_window.h"
#include "bars/windows/popup_window.h"

#include "bars/controls/button_control.h"
#include "bars/controls/item_control.h"
#include "bars/customize/customizing_site.h"
#include "bars/hooks/mdi_merge.h"
#include "bars/items/bar_button.h"
#include "bars/items/bar_item.h"
#include "bars/links/item_link.h"
#include "bars/links/item_links.h"
#include "bars/manager/bar_manager.h"
#include "bars/popups/bar_hints.h"
#include "bars/popups/framework_timers.h"
#include "bars/services/bar_window_chain.h"
#include "bars/services/framework_services.h"
#include "bars/services/mouse_leave_tracking.h"
#include "bars/toolbars/bar.h"
#include "bars/windows/bar_move.h"
#include "bars/windows/bar_sizes.h"
#include "bars/windows/dock_control.h"
#include "platform/core/bar_strings.h"
#include "platform/core/system_colours.h"
#include "platform/core/virtual_keys.h"
#include "platform/core/window_messages.h"
#include "platform/qt/cursor_position.h"
#include "platform/qt/input_event_filter.h"
#include "platform/qt/mouse_capture.h"
#include "platform/qt/window_handles.h"
#include "platform/qt/window_list.h"
#include "platform/qt/work_area.h"

#include <QApplication>
#include <QMdiArea>
#include <QMdiSubWindow>

#include <algorithm>
#include <utility>

namespace bars {

namespace {

// The font escapement FontHandle gives a bar on a left or right dock that rotates its captions.
constexpr int kRotatedEscapement = -900;

bool IsVertical(TcbBarDockingStyle side) { return side == dsLeft || side == dsRight; }

// The active window, or the active child of the MDI parent that is.
bool IsActiveForm(const QWidget& form) {
    if (!form.isActiveWindow()) return false;
    if (!platform::IsMdiChild(form)) return true;
    // IsMdiChild lets the parent be read as the QMdiSubWindow frame; the form counts only while
    // that frame is its area's active sub window.
    const auto* frame = static_cast<const QMdiSubWindow*>(form.parentWidget());
    return frame->mdiArea() && frame->mdiArea()->activeSubWindow() == frame;
}

MarkHandler& MarkSlot() {
    static MarkHandler handler;
    return handler;
}

}  // namespace

const MarkHandler& EndMarkHandler() { return MarkSlot(); }
void SetEndMarkHandler(MarkHandler handler) { MarkSlot() = std::move(handler); }

TcbBarControl::TcbBarControl(TcbBarManager& manager, TcbBar& bar) : TCustomcbBarControl(manager), m_bar(bar) {
    SetItemLinks(&bar.ItemLinks());
    // The controls take their window from the links when they are made.
    bar.ItemLinks().SetWindow(this);
    CreateControls();
    setWindowTitle(QString::fromStdString(bar.Caption()));
}

TcbBarControl::~TcbBarControl() {
    StopMarkPoll();
    if (m_captionButtonTracking) platform::MessageRouter::Instance().Unregister(Handle());
    // A window Release already handled has m_destroying set and skips the rest, as does one whose
    // manager is gone, since the steps below reach into the manager.
    const bool released = m_destroying;
    m_destroying = true;
    if (released || !ManagerAlive()) return;
    BarMove::Instance().Forget(*this);
    EndKeyboardMode();
    if (TcbDockControl* area = DockArea()) area->RemoveBar(*this, false);
    DestroyControls();
}

BarOrientation TcbBarControl::Orientation() const {
    if (m_dockingStyle == dsNone) return BarOrientation::Floating;
    return IsVertical(m_dockingStyle) ? BarOrientation::Vertical : BarOrientation::Horizontal;
}

TcbDockControl* TcbBarControl::DockArea() const {
    // Never makes the areas: a floating bar, a manager that has gone or one whose areas were never
    // built gives none.
    if (m_dockingStyle == dsNone || !ManagerAlive() || !HasDockAreas(Manager())) return nullptr;
    return DockAreasOf(Manager()).Area(m_dockingStyle);
}

// ---- showing, hiding, places ----------------------------------------------------------

void TcbBarControl::Reparent(TcbBarDockingStyle side) {
    const bool wasVisible = isVisible();
    // Hiding and reparenting send move and resize events; the flag keeps PlaceChanged from saving
    // them as the bar's place.
    m_reparenting = true;
    hide();
    if (side == dsNone) {
        SetPopupWindow(*this, Manager().OwnerForm());
    } else {
        // DockAreasOf builds the areas if this is the first docked bar of the manager.
        setParent(DockAreasOf(Manager()).Area(side), Qt::Widget);
    }
    // Only the member changes here; fonts, metrics and controls follow in SetDockingStyle.
    m_dockingStyle = side;
    m_reparenting = false;
    if (wasVisible) show();
}

void TcbBarControl::ShowAtStoredPlace() {
    const TcbBarDockingStyle side = m_bar.DockingStyle();
    Reparent(side);
    SetDockingStyle(side);
    if (side != dsNone) {
        TcbDockControl* area = DockArea();
        DockInsert how;
        how.restoring = true;
        how.storedRow = m_bar.Row();
        how.storedOneOnRow = m_bar.OneOnRow();
        how.loading = Manager().IsLoading();
        // The stored docked place is in the area's client coordinates while InsertBar takes a
        // screen point, so it is converted through the area.
        area->InsertBar(*this, area->ClientToScreenPoint({m_bar.DockedLeft(), m_bar.DockedTop()}), how);
        show();
        return;
    }
    const platform::Size size = SizeForSide(dsNone);
    // The work area is the one holding the rectangle's centre: a 200x30 bar stored at (100,50)
    // looks up the area at (200,65).
    const platform::Rect stored{m_bar.FloatLeft(), m_bar.FloatTop(), m_bar.FloatLeft() + size.width,
                                m_bar.FloatTop() + size.height};
    // A place stored on a screen that has gone, or off every screen, comes back within reach.
    const platform::Rect placed =
        KeepReachable(stored, platform::WorkArea({(stored.left + stored.right) / 2, (stored.top + stored.bottom) / 2}));
    // Only the position comes from the reachable rectangle; the size stays the one computed from
    // the links.
    setGeometry(placed.left, placed.top, size.width, size.height);
    CalcLayout();
    // Shown for the form the user works in, and while the customizing window is open (which
    // is then the active window, not the form); while another program is active, the form's
    // activation shows it.
    QWidget* form = Manager().OwnerForm();
    if (form && form->isVisible() && (IsActiveForm(*form) || CustomizingSite() != nullptr)) {
        show();
        platform::WindowList::Instance().BringToTop(this);
    }
}

void TcbBarControl::SavePlace() {
    if (m_dockingStyle != dsNone) {
        TcbDockControl* area = DockArea();
        m_bar.SetDockedDockingStyle(m_dockingStyle);
        // Row, one-on-row and bounds are saved only while the rows hold this bar; the docking
        // style is saved regardless.
        if (area && area->Rows().RowIndex(*this) >= 0) {
            m_bar.SetRow(area->Rows().RowIndex(*this));
            m_bar.SetOneOnRow(area->Rows().OneOnRow(*this));
            const platform::Rect r = Bounds();
            m_bar.SetDockedLeft(r.left);
            m_bar.SetDockedTop(r.top);
        }
    } else {
        // A floating bar stores its screen position and its client size without the frame.
        m_bar.SetFloatLeft(geometry().x());
        m_bar.SetFloatTop(geometry().y());
        const platform::Rect client = ClientRect();
        m_bar.SetFloatClientWidth(client.Width());
        m_bar.SetFloatClientHeight(client.Height());
    }
}

void TcbBarControl::moveEvent(QMoveEvent* event) {
    TCustomcbBarControl::moveEvent(event);
    PlaceChanged(true);
}

void TcbBarControl::resizeEvent(QResizeEvent* event) {
    TCustomcbBarControl::resizeEvent(event);
    PlaceChanged(false);
}

void TcbBarControl::PlaceChanged(bool moved) {
    // The more-buttons drop-down shows a private bar whose place is nobody's.
    if (m_destroying || m_reparenting || !m_captionPresent || !ManagerAlive() || Manager().IsDestroying()) return;
    if (m_dockingStyle != dsNone) {
        SavePlace();
        return;
    }
    // A floating window's size follows the manager's metrics (large icons, the font): the
    // client width the user gave it stays in the bar until the user sizes it again or hides it.
    if (!moved) return;
    m_bar.SetFloatLeft(geometry().x());
    m_bar.SetFloatTop(geometry().y());
}

void TcbBarControl::Release() {
    if (m_destroying) return;
    StopMarkPoll();
    EndCaptionButtonHold();
    // The drop-down of the mark goes with the window.
    if (m_markState == 2) {
        m_markState = 0;
        if (EndMarkHandler()) EndMarkHandler()(*this, 0);
    }
    // Saved before the bar leaves its area, while its row can still be found.
    SavePlace();
    BarMove::Instance().Forget(*this);
    EndKeyboardMode();
    // Set before the area and controls are touched, so the moves, resizes and relayouts their
    // removal causes are ignored by PlaceChanged, Relayout and CalcLayout.
    m_destroying = true;
    if (TcbDockControl* area = DockArea()) area->RemoveBar(*this, true);
    DestroyControls();
    if (ItemLinks() && ItemLinks()->Window() == this) ItemLinks()->SetWindow(nullptr);
    // The links may be going (a deleted bar releases its window): the window outlives them
    // until its deferred delete, so it must not reach them again.
    SetItemLinks(nullptr);
    LiveBarWindows::Instance().Remove(this);
    hide();
    if (Manager().IsDestroying()) {
        // The destructor then finds m_destroying set and skips the teardown already done here.
        delete this;
        return;
    }
    // The release may come from this window's own click: it goes once the event is over.
    deleteLater();
}

void TcbBarControl::SetDockingStyle(TcbBarDockingStyle side) {
    TCustomcbBarControl::SetDockingStyle(side);
    UpdateFont();
    CalcMetrics();
    // Edits and combos show as buttons on a side that turns captions, and as fields elsewhere.
    if (!ItemLinks()) return;
    for (TcbBarItemLink* link : ItemLinks()->VisibleLinks()) {
        // A window control where the link shows as a button, or the reverse, is the wrong kind:
        // one mismatch rebuilds every control and ends the scan.
        if (link->Control() && link->Control()->IsWindowControl() == link->ShowsAsButton()) {
            DestroyControls();
            CreateControls();
            return;
        }
    }
}

// ---- sizes ----------------------------------------------------------------------------

FrameInsets TcbBarControl::Insets() const {
    // The small caption counts only when the window has a caption; docked bars take the grip
    // instead of a frame.
    if (m_dockingStyle == dsNone)
        return FloatingInsets(FrameWidth(), FrameHeight(), m_captionPresent ? SmallCaptionHeight() : 0);
    return DockedInsets(IsVertical(m_dockingStyle), Manager().GripSize());
}

platform::Rect TcbBarControl::ClientArea() const { return bars::ClientRect({width(), height()}, Insets()); }

bool TcbBarControl::ShowsEndMark() const {
    return Manager().Style() == bmsEnhanced && m_bar.AllowQuickCustomizing();
}

// A docked bar shows the mark when some links are hidden, even where ShowsEndMark is false.
bool TcbBarControl::HasEndMark() const { return m_dockingStyle != dsNone && (m_linksHidden || ShowsEndMark()); }

std::vector<LinkMetrics> TcbBarControl::Metrics(bool visibleLinks) const {
    std::vector<LinkMetrics> metrics;
    if (!ItemLinks()) return metrics;
    // Visible links size a docked bar; all shown links make the floating size.
    const auto& links = visibleLinks ? ItemLinks()->VisibleLinks() : ItemLinks()->ShownLinks();
    for (TcbBarItemLink* link : links) {
        // Missing controls are made here; a link that still has none is left out of the metrics.
        if (!link->Control()) link->CreateControl();
        const TcbBarItemControl* control = link->Control();
        if (!control) continue;
        metrics.push_back({control->GetWidth(), control->GetHeight(), link->BeginGroup(), false});
    }
    return metrics;
}

BarSizeInput TcbBarControl::SizeInput(const std::vector<LinkMetrics>& metrics) const {
    BarSizeInput input;
    // A floating bar's orientation counts as horizontal here; SizeForSide sets it for the side it
    // is asked about.
    input.orientation = IsVertical(m_dockingStyle) ? BarOrientation::Vertical : BarOrientation::Horizontal;
    input.links = metrics;
    input.captionButtons = CaptionButtonsSize();
    input.endMark = HasEndMark();
    input.button = {Manager().ButtonWidth(), Manager().ButtonHeight()};
    return input;
}

int TcbBarControl::MinLength() const {
    const auto metrics = Metrics(true);
    return MinimumLength(SizeInput(metrics));
}

int TcbBarControl::PreferredLength() const {
    const auto metrics = Metrics(true);
    return bars::PreferredLength(SizeInput(metrics));
}

int TcbBarControl::PreferredThickness() const {
    const auto metrics = Metrics(true);
    return bars::PreferredThickness(SizeInput(metrics));
}

int TcbBarControl::ThicknessFor(int length) const {
    const auto metrics = Metrics(true);
    BarSizeInput input = SizeInput(metrics);
    // The dock asks before it hides links: the length alone decides whether the mark shows.
    input.endMark = ShowsEndMark();
    return ThicknessForLength(input, length);
}

bool TcbBarControl::WholeRow() const { return m_bar.WholeRow(); }

bool TcbBarControl::UseRestSpace() const { return m_bar.UseRestSpace(); }

void TcbBarControl::SetLinksHidden(bool hidden) {
    m_linksHidden = hidden;
    if (!hidden && ItemLinks() && ItemLinks()->ShownLimit() != -1) ItemLinks()->SetShownLimit(-1);
}

// Docked bounds are in the area's client coordinates (inside its sunken border).
platform::Rect TcbBarControl::Bounds() const {
    const TcbDockControl* area = DockArea();
    const platform::Rect client = area ? area->ClientRect() : platform::Rect{};
    // Bounds and SetBounds shift by the area's client offset: with a sunken border a bar at widget
    // (11,1) has bounds starting at (10,0), and SetBounds adds the 1 back.
    return {x() - client.left, y() - client.top, x() - client.left + width(), y() - client.top + height()};
}

void TcbBarControl::SetBounds(const platform::Rect& bounds) {
    const TcbDockControl* area = DockArea();
    const platform::Rect client = area ? area->ClientRect() : platform::Rect{};
    setGeometry(bounds.left + client.left, bounds.top + client.top, bounds.Width(), bounds.Height());
    CalcLayout();
    Repaint();
}

platform::Size TcbBarControl::FloatingClientSize(int clientWidth) const {
    return FloatingSizeForWidth(Metrics(false), clientWidth);
}

platform::Size TcbBarControl::SizeForSide(TcbBarDockingStyle side) const {
    const platform::Size extra = Manager().BarExtraSize(side);
    if (side == dsNone) {
        platform::Size client = FloatingClientSize(m_bar.FloatClientWidth());
        // An empty floating layout (width 0) falls back to the size of one button.
        if (client.width == 0) client = {Manager().ButtonWidth(), Manager().ButtonHeight()};
        return {client.width + extra.width, client.height + extra.height};
    }
    const auto metrics = Metrics(true);
    BarSizeInput input = SizeInput(metrics);
    // SizeInput takes the orientation of the present side, so it is replaced with that of the side
    // asked.
    input.orientation = IsVertical(side) ? BarOrientation::Vertical : BarOrientation::Horizontal;
    const int length = bars::PreferredLength(input), thickness = bars::PreferredThickness(input);
    // On a side dock the thickness is the width: length 200, thickness 26 and extra (4,4) give
    // 30x204, and 204x30 on top or bottom.
    return IsVertical(side) ? platform::Size{thickness + extra.width, length + extra.height}
                            : platform::Size{length + extra.width, thickness + extra.height};
}

// ---- layout ---------------------------------------------------------------------------

void TcbBarControl::CalcLayout() {
    if (!ItemLinks() || m_destroying) return;
    // Every link's rectangle is cleared first, so links not placed this time, hidden or without a
    // control, keep an empty one.
    for (int i = 0; i < ItemLinks()->Count(); ++i) ItemLinks()->Items(i)->SetItemRect({});
    const auto& shown = ItemLinks()->ShownLinks();
    std::vector<LinkMetrics> metrics;
    std::vector<TcbBarItemLink*> placed;
    for (TcbBarItemLink* link : shown) {
        if (!link->Control()) link->CreateControl();
        if (!link->Control()) continue;
        metrics.push_back({link->Control()->GetWidth(), link->Control()->GetHeight(), link->BeginGroup(), false});
        // placed stays index-aligned with metrics and with the layout's places, which the loop
        // below relies on.
        placed.push_back(link);
    }
    const platform::Rect client = ClientRect();
    BarLayoutInput input;
    input.orientation = Orientation();
    input.client = {client.Width(), client.Height()};
    input.endMark = HasEndMark();
    input.captionButtons = CaptionButtonsSize();
    const BarLayout layout = CalcBarLayout(input, metrics);
    for (std::size_t i = 0; i < placed.size(); ++i) {
        placed[i]->SetItemRect(layout.places[i].rect);
        placed[i]->SetRowHeight(layout.places[i].lineBreadth);
    }
}

void TcbBarControl::Relayout() {
    if (m_destroying) return;
    // The desktop names a floating bar by its caption.
    setWindowTitle(QString::fromStdString(m_bar.Caption()));
    if (m_dockingStyle != dsNone && !Manager().IsUpdateLocked()) {
        if (TcbDockControl* area = DockArea()) {
            const platform::Rect before = Bounds();
            // The area's layout can release this window, so m_destroying is read again before the
            // bounds are compared.
            area->Relayout();
            // The area lays out only the bars it moves or sizes.
            if (!m_destroying && Bounds() == before) TCustomcbBarControl::Relayout();
            return;
        }
    }
    // A floating bar takes the size its links now need for its client width, unless the user
    // is sizing it; the more-buttons drop-down, without a caption, places itself.
    if (m_dockingStyle == dsNone && m_captionPresent && m_sizing == SizingEdge::None && !Manager().IsUpdateLocked()) {
        const platform::Size size = SizeForSide(dsNone);
        if (size.width != width() || size.height != height()) resize(size.width, size.height);
    }
    TCustomcbBarControl::Relayout();
}

void TcbBarControl::FontChanged() {
    CalcMetrics();
    Rebuild();
}

void TcbBarControl::Rebuild() {
    if (m_destroying || Manager().IsUpdateLocked()) return;
    // Controls are made again first, so the area or the floating size works from the new controls'
    // metrics.
    RecreateControls();
    if (m_dockingStyle != dsNone) {
        if (TcbDockControl* area = DockArea()) area->Relayout();
    } else {
        const platform::Size size = SizeForSide(dsNone);
        resize(size.width, size.height);
    }
    CalcLayout();
    Repaint();
}

platform::Rect TcbBarControl::GetItemRect(const TcbBarItemControl* control) const {
    if (!control) return {};
    platform::Rect r = control->Link().ItemRect();
    // An empty or unplaced rectangle is returned as it is.
    if (r.Width() <= 0 || r.Height() <= 0) return r;
    const platform::Rect client = ClientRect();
    // Docked items stretch across the whole breadth of the bar's client area.
    switch (Orientation()) {
    case BarOrientation::Vertical: r.left = 0, r.right = client.Width(); break;
    case BarOrientation::Horizontal: r.top = 0, r.bottom = client.Height(); break;
    case BarOrientation::Floating: {
        const int line = control->Link().RowHeight();
        // A floating item is centred on its line: a 16-high item at top 10 on a 22-high line spans
        // 7 to 29.
        const int top = r.top - (line - r.Height()) / 2;
        r.top = top;
        r.bottom = top + line;
        break;
    }
    }
    return r;
}

int TcbBarControl::DrawPlace() const { return IsVertical(m_dockingStyle) ? 2 : 0; }

bool TcbBarControl::CanCustomizeHere() const {
    return TCustomcbBarControl::CanCustomizeHere() || m_bar.AllowCustomizing();
}

platform::CanvasFont TcbBarControl::FontHandle() const {
    platform::CanvasFont font = m_bar.UseOwnFont() ? m_bar.Font() : Manager().Font();
    // Captions on a left or right dock read from top to bottom.
    if (IsVertical(m_dockingStyle) && m_bar.RotateWhenVertical()) font.escapement = kRotatedEscapement;
    return font;
}

bool TcbBarControl::IsSamePos(platform::Point screen) const {
    // Docked bars light up only for the form the user works in: not under a dialog of it,
    // nor while another program is active.
    if (m_dockingStyle != dsNone) {
        const QWidget* form = Manager().OwnerForm();
        const bool mdiFrame = form && MdiAreaOf(*form) != nullptr;
        const bool active = mdiFrame ? QApplication::activeWindow() != nullptr : form && form->isActiveWindow();
        // An inactive form answers true before the base is asked; in an MDI frame any active
        // window of the program is enough.
        if (!active) return true;
    }
    return TCustomcbBarControl::IsSamePos(screen);
}

// ---- keyboard and activity ------------------------------------------------------------

void TcbBarControl::SelectControl(TcbBarItemControl* control) {
    const bool changes = control != SelectedControl();
    TCustomcbBarControl::SelectControl(control);
    // Only a change to a new control, outside customizing, that is not yet active: a sub item gets
    // BeforeClick, any other control is activated.
    if (changes && control && !IsCustomizing() && !control->IsActive()) {
        if (control->IsSubItemControl())
            control->BeforeClick(false);
        else
            control->Activate(true);
    }
}

bool TcbBarControl::KeyDown(int key) {
    // Keys are taken only while some bar window is active.
    if (!ActiveBarControl()) return false;
    TcbBarItemControl* selected = SelectedControl();
    switch (key) {
    case platform::VK_ESCAPE: CloseAll(); return true;
    case platform::VK_RETURN:
    case platform::VK_UP:
    case platform::VK_DOWN: {
        auto* button = dynamic_cast<TcbBarButtonControl*>(selected);
        // Up or Down on a drop-down button opens its drop-down; Return falls through to a click.
        if (key != platform::VK_RETURN && button && button->Button() &&
            button->Button()->ButtonStyle() == bsDropDown) {
            button->DropDown(false);
            return true;
        }
        if (selected && selected->IsSubItemControl() && selected->GetEnabled()) {
            // Opening a sub item by key sets the keyboard-opened and menu-mode flags, both reset
            // by SetActive(false).
            m_keyboardOpened = true;
            m_menuMode = true;
            selected->Click(false);
            return true;
        }
        // Return clicks any other selected item; the three keys are taken even with nothing
        // selected or a disabled item.
        if (selected && key == platform::VK_RETURN) selected->Click(false);
        return true;
    }
    default: break;
    }
    return TCustomcbBarControl::KeyDown(key);
}

void TcbBarControl::BeginKeyboardMode(TcbBarItemControl* control) {
    TcbBarItemLink* first = ItemLinks() ? ItemLinks()->FirstSelectable() : nullptr;
    // Without a selectable link that has a control, keyboard mode does not start.
    if (!first || !first->Control()) return;
    // The keyboard has the bars now: another bar under the mouse stops following it and lets
    // its hot item go.
    if (TcbBarControl* under = ToolbarUnderCursor(); under && under != this) {
        if (IsTrackingMouseLeave(under->Handle())) EndMouseLeaveTracking(under->Handle());
        under->MouseLeave();
    }
    QWidget* form = Manager().OwnerForm();
    if (form) {
        // Whatever the form was tracking with the mouse stops.
        const platform::WindowHandle handle = platform::HandleOf(form);
        platform::MessageRouter::Instance().Send(handle, platform::WM_CANCELMODE);
        if (platform::GetCapture() == handle) platform::ReleaseCapture();
    }
    // The focused widget is kept so EndKeyboardMode can hand the focus back.
    m_keyboardFocus = QApplication::focusWidget();
    if (form && !IsCustomizing()) {
        form->raise();
        platform::WindowList::Instance().BringToTop(form);
    }
    // Selects the given control or the first selectable one, then registers this bar as the
    // manager's keyboard bar.
    SelectControl(control ? control : first->Control());
    SetActive(true);
    Manager().SetKeyboardBar(this);
}

void TcbBarControl::EndKeyboardMode() {
    if (Manager().KeyboardBar() != this) return;
    // Cleared before SelectControl and SetActive: SetActive(false) calls back into here and
    // returns at once, since this is no longer the keyboard bar.
    Manager().SetKeyboardBar(nullptr);
    SelectControl(nullptr);
    SetActive(false);
    // (-1,-1) is the value a new window starts with, so the next cursor position seen differs from
    // it.
    m_lastCursor = platform::Point{-1, -1};
    // Hot-tracking resumes at once where the mouse rests, without waiting for it to move.
    if (TcbBarControl* under = ToolbarUnderCursor()) {
        under->m_lastCursor = platform::Point{-1, -1};
        const QPointer<TcbBarControl> target = under;
        // Queued, it runs after the current event; the guarded pointer, IsLive and m_destroying
        // stop it for a window that went meanwhile.
        QMetaObject::invokeMethod(
            under,
            [target] {
                if (!target || !IsLive(target) || target->m_destroying) return;
                target->WindowMove(platform::ScreenToClient(target, platform::CursorPos()));
            },
            Qt::QueuedConnection);
    }
    // The kept widget is cleared in any case and gets the focus only if it is still visible while
    // the program is active.
    const QPointer<QWidget> focus = std::exchange(m_keyboardFocus, nullptr);
    if (focus && focus->isVisible() && QApplication::activeWindow() != nullptr) focus->setFocus();
}

TcbBarControl* TcbBarControl::ToolbarUnderCursor() {
    const platform::Point cursor = platform::CursorPos();
    // Our floating windows first, then the forms with their docked bars.
    QWidget* at = platform::WindowList::Instance().WindowFromPoint(cursor);
    if (!at) at = QApplication::widgetAt(cursor.x, cursor.y);
    // The first bar found up the parent chain decides: one that is not live gives none rather than
    // a bar further up.
    for (QWidget* w = at; w; w = w->parentWidget())
        if (auto* bar = dynamic_cast<TcbBarControl*>(w)) return IsLive(bar) ? bar : nullptr;
    return nullptr;
}

void TcbBarControl::SetActive(bool active) {
    if (!active) {
        // While customizing, the selection is dropped without SelectControl and keyboard mode
        // stays on.
        if (IsCustomizing()) m_selected = nullptr;
        auto* dropped = dynamic_cast<TcbBarButtonControl*>(SelectedControl());
        // A button left dropped down by the active window closes with it.
        if (IsActive() && dropped && dropped->DroppedDown()) dropped->Deactivate(true);
        m_keyboardOpened = false;
        m_menuMode = false;
        if (!IsCustomizing()) EndKeyboardMode();
    }
    TCustomcbBarControl::SetActive(active);
}

void TcbBarControl::CloseAll() {
    EndKeyboardMode();
    TCustomcbBarControl::CloseAll();
}

void TcbBarControl::SetMarkState(int state) {
    // Ignored while customizing and for the state already set, so nothing below runs twice for one
    // state.
    if (IsCustomizing() || state == m_markState) return;
    StopMarkPoll();
    TCustomcbBarControl::SetMarkState(state);
    // The poll timer runs only for state 1 on a floating bar; every change stops it first.
    if (state == 1 && IsFloating())
        FrameworkTimers().SetWindowTimer(Handle(), kMarkPollTimer, kMarkPollMs, [this](unsigned) { PollMark(); });
    // State 1 asks for the more-buttons hint, 0 withdraws it only when no item is selected, and 2
    // hides it.
    if (state == 1)
        BarHints::Instance().Request(Manager(), true, std::string(platform::BarString(platform::bar_string::kMoreButtons)));
    else if (state == 0 && !SelectedControl())
        BarHints::Instance().Request(Manager(), false);
    // The mark pressed opens its drop-down, over which its hint has nothing left to tell.
    else if (state == 2)
        BarHints::Instance().Hide();
    const MarkHandler& handler = EndMarkHandler();
    // The handler hears every change that passes the checks above, after the hints are settled.
    if (handler) handler(*this, state);
    Repaint();
}

}  // namespace bars
