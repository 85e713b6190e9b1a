/*
 * Drives a drop-down menu window for one link collection. It lays the shown links out as rows,
 * with scroll arrows and a personalized menu's expand row where needed, places itself by the
 * opener, and may grow into place frame by frame on a window timer. ShowMenu sets the shown limit,
 * creates controls (expanding container items into their listed links), places, and then animates
 * or paints. Expand and Rebuild redo that sequence, and Release undoes the expansion before the
 * window is deleted later. Only one menu animates at a time, tracked in a file-wide pointer.
 */
#include "bars/menus/sub_menu_window.h"
#include "bars/windows/popup_window.h"

#include "bars/controls/button_control.h"
#include "bars/controls/item_control.h"
#include "bars/items/bar_button.h"
#include "bars/items/bar_sub_item.h"
#include "bars/items/container_items.h"
#include "bars/links/item_link.h"
#include "bars/links/item_links.h"
#include "bars/manager/bar_manager.h"
#include "bars/menus/sub_item_control.h"
#include "bars/popups/bar_hints.h"
#include "bars/services/bar_window_chain.h"
#include "bars/services/framework_services.h"
#include "bars/services/menu_sounds.h"
#include "bars/windows/toolbar_window.h"
#include "platform/core/bar_strings.h"
#include "platform/core/input_hooks.h"
#include "platform/core/random.h"
#include "platform/core/system_colours.h"
#include "platform/core/timer_service.h"
#include "platform/qt/timer_service_qt.h"
#include "platform/core/virtual_keys.h"
#include "platform/qt/classic_draw.h"
#include "platform/qt/cursor_position.h"
#include "platform/qt/window_list.h"

#include <QPainter>

#include <algorithm>

namespace bars {

namespace {

// Frame width on each side; the client area is inset by it, and the animated window adds twice it
// to each frame's size.
constexpr int kFrame = 1;
// Added to each colour channel of the button face, capped at 255, to shade rarely used entries.
constexpr int kRarelyUsedLift = 20;

// The menu that is animating now; a new animation stops it first, and FinishAnimation and the
// destructor clear it.
TcbBarSubMenuControl* g_animated = nullptr;
// Set through SetRandomGenerator; when it is unset, a generator seeded with 1 picks the animation,
// so the picks repeat from one run to the next.
platform::RandomGenerator* g_random = nullptr;

platform::RandomGenerator& Random() {
    static platform::RandomGenerator own(1);
    return g_random ? *g_random : own;
}

platform::Colour Face() { return platform::SystemColour(platform::COLOR_BTNFACE); }

// Example: a face of 0xC0C0C0 gives 0xD4D4D4 (192 + 20 = 212 per channel), and a channel of 250
// stops at 255.
platform::Colour RarelyUsedColour() {
    const platform::Colour face = Face();
    auto lift = [](unsigned channel) { return std::min(255u, channel + kRarelyUsedLift); };
    return lift(face & 0xFF) | lift((face >> 8) & 0xFF) << 8 | lift((face >> 16) & 0xFF) << 16;
}

platform::ITimerService* Timers() { return &platform::Timers(); }

// A solid triangle centred in the row, apex up or down: a - 1 rows over a base of
// 2(a - 1) + 1 pixels.
void DrawMenuArrow(platform::Canvas& canvas, const platform::Rect& row, int itemHeight, bool up) {
    // Example: an item height of 18 gives a = 5, so four rows of 3, 5, 7 and 9 pixels; below an
    // item height of 9 the height is zero or less and nothing is drawn.
    const int a = itemHeight / 3 - 1;
    const int height = a - 1;
    if (height <= 0) return;
    const int cx = (row.left + row.right) / 2;
    const int top = row.top + (row.Height() - height) / 2;
    const platform::Colour colour = platform::SystemColour(platform::COLOR_BTNTEXT);
    for (int k = 0; k < height; ++k) {
        const int half = (up ? k : height - 1 - k) + 1;
        canvas.FillSolidRect({cx - half, top + k, cx + half + 1, top + k + 1}, colour);
    }
}

// Two downward chevrons, one above the other.
void DrawChevrons(platform::Canvas& canvas, const platform::Rect& r) {
    const platform::Colour colour = platform::SystemColour(platform::COLOR_BTNTEXT);
    const int cx = (r.left + r.right) / 2;
    const int top = r.top + (r.Height() - 6) / 2;
    // Each chevron is three rows whose pixels start two to the left and right of centre and meet
    // at the centre; the second chevron starts four rows lower, giving seven rows in all, centred
    // by (Height - 6) / 2.
    for (int chevron = 0; chevron < 2; ++chevron)
        for (int k = 0; k < 3; ++k) {
            const int y = top + chevron * 4 + k;
            canvas.SetPixel(cx - 2 + k, y, colour);
            canvas.SetPixel(cx + 2 - k, y, colour);
        }
}

}  // namespace

// The window is made a pop-up of the manager's owner form.
TcbBarSubMenuControl::TcbBarSubMenuControl(TcbBarManager& manager) : TCustomcbBarControl(manager) {
    QWidget* owner = manager.OwnerForm();
    SetPopupWindow(*this, owner);
}

// The timers go with the window, so no callback reaches a deleted menu.
TcbBarSubMenuControl::~TcbBarSubMenuControl() {
    if (g_animated == this) g_animated = nullptr;
    if (Timers()) Timers()->KillWindowTimers(Handle());
}

TcbBarSubMenuControl* TcbBarSubMenuControl::AnimatedMenu() { return g_animated; }
void TcbBarSubMenuControl::SetRandomGenerator(platform::RandomGenerator* random) { g_random = random; }

// A child menu that has begun Release no longer counts, even while the pointer to it is still set.
TcbBarSubMenuControl* TcbBarSubMenuControl::ChildMenu() const {
    return IsLive(m_childMenu) && !m_childMenu->IsDestroying() ? m_childMenu : nullptr;
}

TcbBarItemLink* TcbBarSubMenuControl::OpenerLink() const {
    TcbBarItemControl* opener = OpeningControl();
    return opener ? &opener->Link() : nullptr;
}

// The control's alive token is stored next to the pointer and is reset along with it.
void TcbBarSubMenuControl::SetOpeningControl(TcbBarItemControl* control) {
    m_openingControl = control;
    m_openerAlive = control ? control->AliveToken() : nullptr;
}

platform::Rect TcbBarSubMenuControl::ClientArea() const { return {kFrame, kFrame, width() - kFrame, height() - kFrame}; }

// Besides the base rule, a sub item that allows customizing, or a pop-up menu owner, lets this
// menu be customized.
bool TcbBarSubMenuControl::CanCustomizeHere() const {
    if (TCustomcbBarControl::CanCustomizeHere()) return true;
    auto* sub = ItemLinks() ? dynamic_cast<TcbBarSubItem*>(ItemLinks()->Owner().AsSubItem()) : nullptr;
    return (sub && sub->AllowCustomizing()) || (ItemLinks() && ItemLinks()->Owner().IsPopupMenu());
}

// Order of choice: the owner's own font, then the parent bar window's font with its escapement
// cleared, then the manager's font when no parent is live.
platform::CanvasFont TcbBarSubMenuControl::FontHandle() const {
    if (const platform::CanvasFont* own = ItemLinks() ? ItemLinks()->Owner().OwnFont() : nullptr) return *own;
    const TCustomcbBarControl* parent = ParentBarWindow();
    if (!IsLive(parent)) return Manager().Font();
    // A menu opened from a bar that turns its captions reads across all the same.
    platform::CanvasFont font = parent->FontHandle();
    font.escapement = 0;
    return font;
}

int TcbBarSubMenuControl::ExpandButtonHeight() const {
    // Example: an item height of 22 gives 17, and since (17 - 6) / 2 = 5 is odd, it becomes 6 + 2
    // * 4 = 14; an item height of 20 gives 15, where 9 / 2 = 4 is even, so 15 stays.
    int height = ItemHeight() - 6 + 1;
    if (((height - 6) / 2) % 2 == 1) height = 6 + 2 * ((height - 6) / 2 - 1);
    return height;
}

bool TcbBarSubMenuControl::HasExpandRow() const {
    // The row appears only in personalized menus where the shown limit hides some visible links.
    return ItemLinks() && Manager().PersonalizedMenus() &&
           ItemLinks()->ShownLinks().size() < ItemLinks()->VisibleLinks().size();
}

bool TcbBarSubMenuControl::RarelyUsed(const TcbBarItemLink& link) const {
    if (!Manager().PersonalizedMenus() || !FullMenus() || !ItemLinks()) return false;
    // A threshold of -1 makes every visible link recent, so nothing is shaded.
    int recent = ItemLinks()->RecentThreshold();
    if (recent == -1) recent = static_cast<int>(ItemLinks()->VisibleLinks().size());
    return ItemLinks()->RecentIndexOf(link) >= recent;
}

// ---- layout ---------------------------------------------------------------------------

MenuLayoutInput TcbBarSubMenuControl::LayoutInput(bool measuring) const {
    MenuLayoutInput input;
    const platform::Rect client = ClientRect();
    input.clientWidth = client.Width();
    input.itemHeight = ItemHeight();
    input.expandRow = HasExpandRow();
    input.upArrow = !measuring && UpArrowShown();
    // Measuring lays out every row from the first, with no up arrow and no height limit (-1); a
    // real layout starts at the top index and stops above the inset and the expand row.
    input.limit = measuring ? -1 : client.Height() - kMenuInset - (input.expandRow ? ItemHeight() : 0);
    if (!ItemLinks()) return input;
    const auto& shown = ItemLinks()->ShownLinks();
    // The top index is -1 between ShowMenu's reset and SetTopIndex(0), so it is clamped here.
    const int from = measuring ? 0 : std::max(0, m_topIndex);
    for (int i = from; i < static_cast<int>(shown.size()); ++i) {
        TcbBarItemLink* link = shown[static_cast<std::size_t>(i)];
        // Controls are created on demand because each row's size comes from its control; a link
        // still without one gets a zero-size row.
        if (!link->Control()) link->CreateControl();
        const TcbBarItemControl* control = link->Control();
        input.rows.push_back({control ? control->GetWidth() : 0, control ? control->GetHeight() : 0, link->BeginGroup(),
                              RarelyUsed(*link)});
    }
    return input;
}

// The size of the whole list, which Place uses before any scrolling is known.
platform::Size TcbBarSubMenuControl::MeasuredSize() { return LayoutMenu(LayoutInput(true)).measured; }

void TcbBarSubMenuControl::ApplyLayout(const MenuLayout& layout) {
    if (!ItemLinks()) return;
    // Every link's rectangle is emptied first, so links that are not laid out now keep no stale
    // rectangle for painting or hit tests.
    for (int i = 0; i < ItemLinks()->Count(); ++i) ItemLinks()->Items(i)->SetItemRect({});
    const auto& shown = ItemLinks()->ShownLinks();
    const int from = std::max(0, m_topIndex);
    m_laidCount = layout.Count();
    for (int i = 0; i < m_laidCount; ++i)
        shown[static_cast<std::size_t>(from + i)]->SetItemRect(layout.rects[static_cast<std::size_t>(i)]);
    // The down arrow shows while shown links remain after the laid rows.
    m_downArrow = from + m_laidCount < static_cast<int>(shown.size());
}

void TcbBarSubMenuControl::CalcLayout() {
    if (m_destroying || !ItemLinks()) return;
    ApplyLayout(LayoutMenu(LayoutInput(false)));
}

platform::Rect TcbBarSubMenuControl::GetItemRect(const TcbBarItemControl* control) const {
    if (!control || !ItemLinks()) return {};
    const int index = ItemLinks()->ShownIndexOf(control->Link());
    // Rows under the arrows belong to the arrows.
    if (UpArrowShown() && index == m_topIndex) return {};
    if (m_downArrow && index == std::max(0, m_topIndex) + m_laidCount - 1) return {};
    return control->Link().ItemRect();
}

platform::Rect TcbBarSubMenuControl::UpArrowRect() const {
    if (!UpArrowShown() || !ItemLinks() || m_topIndex >= static_cast<int>(ItemLinks()->ShownLinks().size())) return {};
    return ItemLinks()->ShownLinks()[static_cast<std::size_t>(m_topIndex)]->ItemRect();
}

platform::Rect TcbBarSubMenuControl::DownArrowRect() const {
    if (!m_downArrow || m_laidCount == 0) return {};
    const int last = std::max(0, m_topIndex) + m_laidCount - 1;
    platform::Rect r = ItemLinks()->ShownLinks()[static_cast<std::size_t>(last)]->ItemRect();
    // The down arrow takes the last laid row's rectangle, stretched to the bottom of the item area
    // above the inset and the expand row.
    r.bottom = ClientRect().Height() - kMenuInset - (HasExpandRow() ? ItemHeight() : 0);
    return r;
}

platform::Rect TcbBarSubMenuControl::ExpandButtonRect() const {
    if (!HasExpandRow()) return {};
    const platform::Rect client = ClientRect();
    // The button sits at the foot of the client, inside the inset, ExpandButtonHeight tall.
    return {kMenuInset, client.bottom - kMenuInset - ExpandButtonHeight(), client.right - kMenuInset,
            client.bottom - kMenuInset};
}

bool TcbBarSubMenuControl::TakesDropAt(platform::Point client) const {
    if (UpArrowRect().Contains(client) || DownArrowRect().Contains(client)) return false;
    // A drop counts only away from the arrows and above the full item height that the expand row
    // reserves at the bottom.
    return !HasExpandRow() || client.y < ClientRect().bottom - kMenuInset - ItemHeight();
}

void TcbBarSubMenuControl::SetTopIndex(int index) {
    // Negative indexes clamp to 0; an unchanged index neither lays out nor repaints, which is why
    // callers set -1 first to force a layout.
    index = std::max(0, index);
    if (index == m_topIndex) return;
    m_topIndex = index;
    CalcLayout();
    Repaint();
}

// ---- showing --------------------------------------------------------------------------

void TcbBarSubMenuControl::Place() {
    // The menu is measured at full length and fitted by PlaceMenu into the work area of the
    // requested point; the bounds and flip flags it returns serve the animation and Rebuild.
    const MenuPlacementInput input{MeasuredSize(), m_requested, GetWorkArea(m_requested), m_openerWidth, m_openerHeight,
                                   m_rightward, m_downward};
    m_placement = PlaceMenu(input);
    const platform::Rect& r = m_placement.bounds;
    setGeometry(r.left, r.top, r.Width(), r.Height());
}

void TcbBarSubMenuControl::ShowMenu() {
    if (!ItemLinks()) return;
    // Font and metrics come first because every row size depends on them; SetActive then arms the
    // untouched-menu expansion.
    UpdateFont();
    CalcMetrics();
    SetActive(true);
    const bool personalized = Manager().PersonalizedMenus() && !FullMenus();
    // A personalized menu that is not yet expanded shows only the links up to the recent
    // threshold; this limit must be set before the controls are created.
    ItemLinks()->SetShownLimit(personalized ? ItemLinks()->RecentThreshold() : -1);
    CreateControls();
    // Setting -1 first makes SetTopIndex(0) always lay out and repaint after Place has sized the
    // window.
    m_topIndex = -1;
    Place();
    SetTopIndex(0);
    PlayMenuSound(kMenuSoundPopup);
    const TcbBarMenuAnimations kind = ChainAnimation();
    // An animation that is not allowed here clears the request, so the menu paints at once.
    if (!Animates(kind)) m_animate = false;
    show();
    platform::WindowList::Instance().BringToTop(this);
    if (m_animate) {
        m_animationKind = kind;
        StartAnimation();
    } else {
        Repaint();
    }
    if (OnPopup) OnPopup();
}

TcbBarMenuAnimations TcbBarSubMenuControl::ChainAnimation() const {
    // The animation setting comes from the manager of the chain's root, so a menu of another
    // manager opened from a bar animates like that bar.
    const TCustomcbBarControl* root = ChainRoot(static_cast<const TCustomcbBarControl*>(this));
    return (root ? root->Manager() : Manager()).MenuAnimations();
}

bool TcbBarSubMenuControl::Animates(TcbBarMenuAnimations kind) const {
    // There is no animation for empty menus, while customizing, or at design time.
    return kind != maNone && ItemLinks() && !ItemLinks()->VisibleLinks().empty() && !IsCustomizing() &&
           !Manager().IsCustomizing() && !Manager().IsDesigning();
}

void TcbBarSubMenuControl::StartAnimation() {
    // Only one menu animates; any other one jumps to its final state first.
    if (g_animated && g_animated != this) g_animated->StopAnimation();
    m_animationKind = ResolveMenuAnimation(m_animationKind, Random());
    const platform::Rect client = ClientRect();
    m_frames = AnimationFrames(m_animationKind, {client.Width(), client.Height()});
    // A kind without frames ends at once, laying out and painting normally.
    if (m_frames.empty()) {
        FinishAnimation();
        return;
    }
    // The full picture is painted once and copied; paintEvent shows parts of this copy while the
    // window grows.
    Repaint();
    m_animationImage = m_surface.copy();
    // Reversed when the menu actually opens leftward, that is, when rightward was asked for but
    // flipped, or leftward was asked for and not flipped; the vertical flag likewise marks an
    // upward opening.
    m_reverseHorizontally = m_rightward == m_placement.flippedHorizontally;
    m_reverseVertically = m_downward == m_placement.flippedVertically;
    m_animating = true;
    g_animated = this;
    m_frame = 0;
    const platform::Rect r = FrameBounds(m_placement.bounds, m_frames[0], {2 * kFrame, 2 * kFrame},
                                         m_reverseHorizontally, m_reverseVertically);
    setGeometry(r.left, r.top, r.Width(), r.Height());
    // The timer is armed again after each frame with that frame's delay, rather than left running
    // at one rate.
    if (Timers())
        Timers()->SetWindowTimer(Handle(), kMenuAnimationTimer, AnimationFrameDelayMs(0),
                                 [this](unsigned) { AnimationTick(); });
    update();
}

void TcbBarSubMenuControl::AnimationTick() {
    if (!m_animating) return;
    // Past the last frame, the window takes its final bounds.
    if (++m_frame >= m_frames.size()) {
        FinishAnimation();
        return;
    }
    const platform::Rect r = FrameBounds(m_placement.bounds, m_frames[m_frame], {2 * kFrame, 2 * kFrame},
                                         m_reverseHorizontally, m_reverseVertically);
    setGeometry(r.left, r.top, r.Width(), r.Height());
    update();
    if (Timers())
        Timers()->SetWindowTimer(Handle(), kMenuAnimationTimer, AnimationFrameDelayMs(m_frame),
                                 [this](unsigned) { AnimationTick(); });
}

void TcbBarSubMenuControl::FinishAnimation() {
    if (Timers()) Timers()->KillWindowTimer(Handle(), kMenuAnimationTimer);
    // The final bounds are set only if frames ran or the window stands anywhere else.
    const bool was = m_animating;
    m_animating = false;
    if (g_animated == this) g_animated = nullptr;
    m_animationImage = QImage();
    // A menu in Release keeps its geometry and skips the layout.
    if (m_destroying) return;
    const platform::Rect& r = m_placement.bounds;
    if (was || geometry() != QRect(r.left, r.top, r.Width(), r.Height())) setGeometry(r.left, r.top, r.Width(), r.Height());
    m_animate = false;
    CalcLayout();
    Repaint();
}

void TcbBarSubMenuControl::StopAnimation() {
    if (m_animating) FinishAnimation();
}

void TcbBarSubMenuControl::paintEvent(QPaintEvent* event) {
    if (!m_animating) {
        TCustomcbBarControl::paintEvent(event);
        return;
    }
    // The growing window shows the part of the finished picture at its moving edge.
    QPainter painter(this);
    const int x = m_reverseHorizontally ? width() - m_animationImage.width() : 0;
    const int y = m_reverseVertically ? 0 : height() - m_animationImage.height();
    painter.drawImage(x, y, m_animationImage);
}

// ---- closing --------------------------------------------------------------------------

void TcbBarSubMenuControl::Release() {
    if (m_destroying) return;
    // Timers stop first, so no tick, scroll or expansion runs into the teardown.
    StopAnimation();
    StopScroll(false);
    StopExpandTimer();
    // A sub-menu closing with its menu leaves the chain to whoever closes that menu: the bar
    // moving on to its next menu keeps its keyboard mode.
    if (TcbBarSubMenuControl* child = ChildMenu()) {
        child->SetOpeningControl(nullptr);
        child->Release();
    }
    // While the menu is being recreated, its opener and active state are left as they are.
    TcbBarItemControl* opener = m_recreating ? nullptr : OpeningControl();
    if (!m_recreating) {
        SetActive(false);
        if (opener) {
            opener->Repaint();
            TCustomcbBarControl* openerWindow = dynamic_cast<TCustomcbBarControl*>(opener->BarWindow());
            const auto& keys = platform::KeyStates::Instance();
            // Closing by a command or a click elsewhere closes every menu; Esc one level.
            if (IsLive(openerWindow) && !keys.IsDown(platform::VK_ESCAPE) && !keys.IsDown(platform::VK_LBUTTON))
                openerWindow->CloseAll();
        }
    }
    // Set before the teardown, so layout, mouse moves and FinishAnimation return early and a
    // second Release does nothing.
    m_destroying = true;
    if (Timers()) Timers()->KillWindowTimers(Handle());
    // Container links go back before the controls are destroyed, so the collection is whole again
    // for the next opening.
    UndoContainerExpansion();
    DestroyControls();
    // The parent menu forgets this one as its child only if it still points here.
    if (TCustomcbBarControl* parent = ParentBarWindow(); IsLive(parent))
        if (auto* menu = dynamic_cast<TcbBarSubMenuControl*>(parent); menu && menu->m_childMenu == this)
            menu->m_childMenu = nullptr;
    if (ItemLinks()) {
        if (ItemLinks()->Window() == this) ItemLinks()->SetWindow(nullptr);
        // The collection leaves behind the personalized limit this menu set.
        if (ItemLinks()->ShownLimit() != -1) ItemLinks()->SetShownLimit(-1);
    }
    SetItemLinks(nullptr);
    LiveBarWindows::Instance().Remove(this);
    hide();
    if (OnCloseUp) OnCloseUp();
    // Deletion is deferred, so callers further up the stack that still hold this menu stay valid
    // until the event loop runs.
    deleteLater();
}

void TcbBarSubMenuControl::CloseAll() {
    // Inside a chain, the base closes every window; a menu without a live parent bar closes only
    // itself.
    if (IsLive(ParentBarWindow())) {
        // While customizing, a window that leaves the chain keeps its selection, and the
        // selected control keeps this menu open: the menu closes through that control, as
        // a second click on it closes it.
        if (TcbBarItemControl* opener = OpeningControl(); opener && IsCustomizing()) opener->Deactivate(true);
        TCustomcbBarControl::CloseAll();
        return;
    }
    SetActive(false);
    Release();
}

// ---- container items ------------------------------------------------------------------

void TcbBarSubMenuControl::CreateControls() {
    // Containers expand before the base creates controls, so their listed links get controls too;
    // the flag keeps a CreateControls reached while links are being added from expanding again.
    if (!IsCustomizing() && !m_expandingContainers) ExpandContainers();
    TCustomcbBarControl::CreateControls();
}

void TcbBarSubMenuControl::ExpandContainers() {
    TcbBarItemLinks* links = ItemLinks();
    if (!links) return;
    // A copy, walked from last to first, so links inserted after a container never shift the index
    // of a container still to come.
    const std::vector<TcbBarItemLink*> visible = links->VisibleLinks();
    for (auto it = visible.rbegin(); it != visible.rend(); ++it) {
        TcbBarItemLink* link = *it;
        auto* container = dynamic_cast<TCustomcbBarContainerItem*>(link->Item());
        if (!container) continue;
        const int index = links->IndexOf(*link);
        const int recent = links->RecentIndexOf(*link);
        m_expandingContainers = true;
        // The listed links go right after the container; the container link then moves to the end
        // of the recent order and is taken out, remembered with its former index, its recent index
        // and the count listed.
        const int listed = container->AddListedItemLinks(*links, index + 1, link, true);
        links->MoveToRecentEnd(*link);
        m_expandingContainers = false;
        auto owned = links->Take(*link);
        if (owned) m_taken.push_back({std::move(owned), index, recent, listed});
    }
}

void TcbBarSubMenuControl::UndoContainerExpansion() {
    TcbBarItemLinks* links = ItemLinks();
    if (!links) {
        m_taken.clear();
        return;
    }
    // Last taken (the first in the menu) goes back last, so the indexes hold.
    for (TakenContainer& taken : m_taken) {
        auto* container = dynamic_cast<TCustomcbBarContainerItem*>(taken.link->Item());
        if (container) {
            // The listed links at the container's old index are removed before the container
            // itself goes back there.
            container->DeleteListedItemLinks(*links, taken.index);
            // The next opening fills from fresh data, as OnGetData may have changed it.
            container->SetNeedsClearing(true);
        }
        // Each link returns to its former place in both the list and the recent order.
        links->PutBack(std::move(taken.link), taken.index, taken.recentIndex);
        if (container) container->ItemLinks().Refresh();
    }
    m_taken.clear();
}

// ---- rebuild and expansion ------------------------------------------------------------

void TcbBarSubMenuControl::Rebuild() {
    // There is no rebuild while closing, while Expand recreates, or without links.
    if (m_destroying || m_recreating || !ItemLinks()) return;
    UndoContainerExpansion();
    RecreateControls();
    const platform::Rect before = m_placement.bounds;
    Place();
    CalcLayout();
    // A scrolled menu comes down while that still leaves nothing hidden below.
    while (m_topIndex > 0 && !m_downArrow) {
        --m_topIndex;
        CalcLayout();
        if (m_downArrow) {
            ++m_topIndex;
            CalcLayout();
            break;
        }
    }
    // A window that moved is laid out once more.
    if (before.left != m_placement.bounds.left || before.top != m_placement.bounds.top) CalcLayout();
    Repaint();
}

void TcbBarSubMenuControl::Expand() {
    if (!HasExpandRow()) return;
    // The selected link is kept rather than its control, because the controls are destroyed and
    // made anew.
    TcbBarItemLink* selected = SelectedControl() ? &SelectedControl()->Link() : nullptr;
    SetFullMenus(true);
    // Set for the recreation, so that Release and Rebuild leave the menu's state alone meanwhile.
    m_recreating = true;
    StopExpandTimer();
    UndoContainerExpansion();
    DestroyControls();
    // The limit is lifted before the controls are created, so every visible link gets one.
    ItemLinks()->SetShownLimit(-1);
    CreateControls();
    m_topIndex = -1;
    Place();
    SetTopIndex(0);
    m_recreating = false;
    // With every link shown the expand row is gone, so its mark is cleared directly.
    m_markState = 0;
    if (const TcbBarMenuAnimations kind = ChainAnimation(); Animates(kind)) {
        m_animationKind = kind;
        m_animate = true;
        StartAnimation();
    } else {
        Repaint();
    }
    if (selected && selected->Control()) SetSelected(selected->Control());
}

void TcbBarSubMenuControl::SetMarkState(int state) {
    // Mark states: 0 plain, 1 lit, 2 expand. None change while customizing, and a control being
    // edited keeps the row from lighting.
    if (IsCustomizing()) return;
    if (state == 1 && EditingControl())
        state = 0;
    if (state == m_markState) {
        // A row lit while the cursor was elsewhere expands once the cursor comes onto it.
        if (state == 1 && Manager().ShowFullMenusAfterDelay()) StartRowExpansion();
        return;
    }
    TCustomcbBarControl::SetMarkState(state);
    if (state == 2) {
        Expand();
        // The row's hint has nothing left to tell.
        if (!Manager().ShowFullMenusAfterDelay()) BarHints::Instance().Hide();
        return;
    }
    Repaint();
    // Any change of state restarts the expansion wait, which only a lit row arms.
    if (Manager().ShowFullMenusAfterDelay()) {
        StopExpandTimer();
        if (state == 1) StartRowExpansion();
    } else if (state == 1) {
        // Without the delayed expansion the row tells how to expand from the keyboard.
        BarHints::Instance().Request(Manager(), true, std::string(platform::BarString(platform::bar_string::kExpandMenuHint)));
    } else {
        BarHints::Instance().Hide();
    }
}

bool TcbBarSubMenuControl::MarkHasHint() const {
    // Matches SetMarkState: a lit row shows its hint only when delayed expansion is off.
    return MarkState() == 1 && !Manager().ShowFullMenusAfterDelay();
}

void TcbBarSubMenuControl::ExpandTimer(unsigned id) {
    // Each timer fires once, because it is killed before its action runs.
    if (Timers()) Timers()->KillWindowTimer(Handle(), id);
    if (id == kMenuExpandTimer) {
        SetMarkState(2);
    } else if (!ChildMenu()) {
        SetMarkState(1);
    }
}

// Only the cursor resting on the expand row expands the menu after a second; a row lit by the
// timer of a menu the user works in stays lit.
void TcbBarSubMenuControl::StartRowExpansion() {
    // Every move over the row asks: the cursor is read only while the expansion waits to start.
    if (!Timers() || Timers()->HasWindowTimer(Handle(), kMenuExpandTimer)) return;
    const platform::Point cursor = WindowToClient(platform::ScreenToClient(this, platform::CursorPos()));
    if (!ExpandButtonRect().Contains(cursor)) return;
    Timers()->SetWindowTimer(Handle(), kMenuExpandTimer, kMenuExpandDelayMs, [this](unsigned id) { ExpandTimer(id); });
}

void TcbBarSubMenuControl::StopExpandTimer() {
    if (!Timers()) return;
    // Both the expansion timer and the hint timer stop; the untouched-menu wait shares the
    // expansion timer and stops with it.
    Timers()->KillWindowTimer(Handle(), kMenuExpandTimer);
    Timers()->KillWindowTimer(Handle(), kMenuHintExpandTimer);
}

void TcbBarSubMenuControl::SetActive(bool active) {
    TCustomcbBarControl::SetActive(active);
    if (!active) {
        StopExpandTimer();
        return;
    }
    // An untouched personalized menu expands by itself.
    if (Manager().PersonalizedMenus() && !FullMenus() && Manager().ShowFullMenusAfterDelay() && Timers())
        Timers()->SetWindowTimer(Handle(), kMenuExpandTimer, kMenuUntouchedExpandMs, [this](unsigned id) { ExpandTimer(id); });
}

void TcbBarSubMenuControl::SetSelected(TcbBarItemControl* control) {
    // A selection is input: the menu is at full size before it scrolls to it.
    if (control) StopAnimation();
    TCustomcbBarControl::SetSelected(control);
    // While the row is unlit, each selection restarts the hint timer, which lights the row after
    // kMenuUntouchedExpandMs unless another selection restarts it first.
    if (m_markState == 0 && HasExpandRow() && Timers()) {
        StopExpandTimer();
        if (IsActive())
            Timers()->SetWindowTimer(Handle(), kMenuHintExpandTimer, kMenuUntouchedExpandMs,
                                     [this](unsigned id) { ExpandTimer(id); });
    }
    if (control) KeepSelectionVisible(control);
}

void TcbBarSubMenuControl::KeepSelectionVisible(TcbBarItemControl* control) {
    if (!ItemLinks()) return;
    const int index = ItemLinks()->ShownIndexOf(control->Link());
    if (index < 0) return;
    // Example: a top index of 5 with the selection on row 5, under the up arrow, sets the top to
    // 4, so row 5 is laid below the arrow.
    if (UpArrowShown() && index <= m_topIndex) {
        m_topIndex = std::max(0, index - 1);
        CalcLayout();
    }
    // Example: a top of 0 with eight laid rows and the selection on row 7, under the down arrow,
    // scrolls to a top of 1, where row 7 is no longer last if eight rows are laid again.
    while (m_downArrow && index >= std::max(0, m_topIndex) + m_laidCount - 1) {
        ++m_topIndex;
        CalcLayout();
    }
    Repaint();
}

// ---- scrolling ------------------------------------------------------------------------

void TcbBarSubMenuControl::Scroll(int by) {
    const int before = m_topIndex;
    if (by < 0 && UpArrowShown()) SetTopIndex(m_topIndex - 1);
    if (by > 0 && m_downArrow) SetTopIndex(m_topIndex + 1);
    // No movement means an end of the list was reached, so the scroll timer stops.
    if (before == m_topIndex) StopScroll();
}

void TcbBarSubMenuControl::StartScroll(int by) {
    // A scroll already running in that direction keeps its timer.
    if (m_scrollBy == by) return;
    // The selection goes, from the manager too when the manager's selection is this menu's, so no
    // entry stays lit while the rows move.
    if (SelectedControl() && Manager().SelectedItemControl() == SelectedControl()) Manager().SetSelectedItemControl(nullptr);
    SelectControl(nullptr);
    m_scrollBy = by;
    if (Timers())
        Timers()->SetWindowTimer(Handle(), kMenuScrollTimer, kMenuScrollMs, [this](unsigned) { ScrollTick(); });
}

void TcbBarSubMenuControl::ScrollTick() {
    // The window hears no moves once the mouse has left it: the timer looks for itself.
    const platform::Point client = WindowToClient(platform::ScreenToClient(this, platform::CursorPos()));
    const platform::Rect arrow = m_scrollBy < 0 ? UpArrowRect() : DownArrowRect();
    if (!InClient(client) || !arrow.Contains(client)) {
        StopScroll();
        return;
    }
    Scroll(m_scrollBy);
}

// A false tellMouse, as Release passes, skips the mouse move for a closing menu.
void TcbBarSubMenuControl::StopScroll(bool tellMouse) {
    if (m_scrollBy == 0) return;
    m_scrollBy = 0;
    if (Timers()) Timers()->KillWindowTimer(Handle(), kMenuScrollTimer);
    m_lastCursor = platform::Point{-1, -1};
    // The entry under the mouse lights up without waiting for the mouse to move.
    if (tellMouse && !m_destroying) MouseMove(WindowToClient(platform::ScreenToClient(this, platform::CursorPos())));
}

// ---- mouse and keys -------------------------------------------------------------------

void TcbBarSubMenuControl::MouseMove(platform::Point p) {
    if (m_destroying) return;
    const platform::Point screen = ClientToScreenPoint(p);
    if (m_animating) {
        // While animating, a move to the same screen point as m_lastCursor does not stop the
        // animation; any other move does.
        if (screen == m_lastCursor) return;
        StopAnimation();
    }
    const bool inside = InClient(p);
    // A cursor inside the menu keeps its opener hot-tracked in the opener's bar.
    if (TcbBarItemControl* opener = OpeningControl(); inside && opener) {
        if (auto* parent = dynamic_cast<TCustomcbBarControl*>(opener->BarWindow()); IsLive(parent))
            parent->HotTrack(opener);
    }
    // The expand row lights while the cursor is over it and goes dark when the cursor is anywhere
    // else.
    if (HasExpandRow()) SetMarkState(inside && ExpandButtonRect().Contains(p) ? 1 : 0);
    const platform::Rect up = UpArrowRect(), down = DownArrowRect();
    if (inside && up.Contains(p)) {
        StartScroll(-1);
        return;
    }
    if (inside && down.Contains(p)) {
        StartScroll(1);
        return;
    }
    if (m_scrollBy != 0) StopScroll();
    // Over no entry, an open sub-menu keeps its entry selected.
    auto* open = dynamic_cast<TcbBarSubItemControl*>(SelectedControl());
    if (inside && open && open->GetSubMenuControl() && !ItemAtPos(p)) return;
    TCustomcbBarControl::MouseMove(p);
}

void TcbBarSubMenuControl::LButtonDown(platform::Point p) {
    if (m_scrollBy != 0) return;
    // The base handler may close the menu, so the menu is checked for life afterwards.
    const auto alive = QPointer<QObject>(this);
    TCustomcbBarControl::LButtonDown(p);
    if (alive.isNull() || !IsLive(this) || m_ignoreNextRelease) return;
    StopAnimation();
    if (HasExpandRow() && ExpandButtonRect().Contains(p)) {
        // A first click on the expand row lights it and drops the selection; a click on a row that
        // is already lit expands the menu.
        if (m_markState == 0) {
            SelectControl(nullptr);
            SetMarkState(1);
        } else {
            SetMarkState(2);
        }
    }
}

bool TcbBarSubMenuControl::KeyDown(int key) {
    StopAnimation();
    const auto& keys = platform::KeyStates::Instance();
    if (HasExpandRow() && (key == platform::VK_DOWN || key == platform::VK_TAB)) {
        if (key == platform::VK_DOWN && keys.IsDown(platform::VK_CONTROL)) {
            SetMarkState(2);
            return true;
        }
        const auto& shown = ItemLinks()->ShownLinks();
        // Down or Tab without modifiers on the last shown entry expands the menu and then handles
        // the key again; the expanded menu has no expand row, so this runs only once.
        if (keys.Modifiers() == platform::kShiftNone && SelectedControl() && !shown.empty() &&
            &SelectedControl()->Link() == shown.back()) {
            SetMarkState(2);
            return KeyDown(key);
        }
    }
    if (TCustomcbBarControl::KeyDown(key)) return true;
    if (!ActiveBarControl() || !IsLive(this)) return false;
    TCustomcbBarControl* parent = IsLive(ParentBarWindow()) ? ParentBarWindow() : nullptr;
    // A drop-down button's menu gives the keyboard back to the button's bar.
    if (TcbBarItemControl* opener = OpeningControl(); !parent && opener)
        if (auto* window = dynamic_cast<TCustomcbBarControl*>(opener->BarWindow()); IsLive(window)) parent = window;
    TcbBarItemControl* selected = SelectedControl();
    switch (key) {
    case platform::VK_RETURN:
        if (selected) selected->Click(false);
        return true;
    case platform::VK_ESCAPE:
        // Esc closes one level by deactivating the parent's selected entry and taking a toolbar
        // parent out of menu mode; a menu with no parent closes the whole chain.
        if (parent && parent->SelectedControl()) {
            if (auto* toolbar = dynamic_cast<TcbBarControl*>(parent)) toolbar->SetMenuMode(false);
            parent->SelectedControl()->Deactivate(true);
        } else if (!parent) {
            CloseAll();
        }
        return true;
    case platform::VK_LEFT:
        // Left closes this menu when the parent is a menu; when the parent is a bar, the chain's
        // root handles Left.
        if (parent && parent->SelectedControl()) {
            if (parent->IsMenu())
                parent->SelectedControl()->Deactivate(true);
            else if (TCustomcbBarControl* root = ChainRoot(parent))
                root->KeyDown(platform::VK_LEFT);
        }
        return true;
    case platform::VK_RIGHT: {
        // A sub item takes Enter, which opens its menu, or does nothing when it is disabled.
        if (auto* sub = dynamic_cast<TcbBarSubItemControl*>(selected)) {
            sub->Click(false);
            return true;
        }
        auto* button = dynamic_cast<TcbBarButtonControl*>(selected);
        if (button && button->Button() && button->Button()->ButtonStyle() == bsDropDown) {
            button->DropDown(false);
            return true;
        }
        // Otherwise Right passes to the chain's root when the parent is a bar, or when the parent
        // is a menu whose chain starts at a bar.
        if (parent && !parent->IsMenu()) {
            if (TCustomcbBarControl* root = ChainRoot(parent)) root->KeyDown(platform::VK_RIGHT);
        } else if (parent && parent->IsMenu()) {
            if (TCustomcbBarControl* root = ChainRoot(parent); root && !root->IsMenu()) root->KeyDown(platform::VK_RIGHT);
        }
        return true;
    }
    default: return false;
    }
}

// ---- painting -------------------------------------------------------------------------

void TcbBarSubMenuControl::PaintFrame(platform::Canvas& canvas) {
    const int w = width(), h = height();
    // The top and left edges get one face-coloured line, and the bottom and right a raised outer
    // edge.
    canvas.FillSolidRect({0, 0, w, kFrame}, Face());
    canvas.FillSolidRect({0, 0, kFrame, h}, Face());
    platform::Rect whole{0, 0, w, h};
    platform::DrawEdge(canvas, whole, platform::BDR_RAISEDOUTER, platform::BF_BOTTOMRIGHT);
}

bool TcbBarSubMenuControl::GroupGapAbove(const TcbBarItemLink& link) const {
    const int row = ItemLinks()->ShownIndexOf(link) - std::max(0, m_topIndex);
    // No gap is drawn over the first laid row, nor over the second when the first carries the up
    // arrow.
    return link.BeginGroup() && row > 0 && !(row == 1 && UpArrowShown());
}

bool TcbBarSubMenuControl::BeginsRarelyUsedBlock(const TcbBarItemLink& link) const {
    const int index = ItemLinks()->ShownIndexOf(link);
    // The first rarely used entry below a recent one starts the block; the top laid row never
    // does.
    return RarelyUsed(link) && index - std::max(0, m_topIndex) > 0 &&
           !RarelyUsed(*ItemLinks()->ShownLinks()[static_cast<std::size_t>(index - 1)]);
}

void TcbBarSubMenuControl::DrawBlockLine(platform::Canvas& canvas, const TcbBarItemLink& link) const {
    if (!BeginsRarelyUsedBlock(link)) return;
    // The block's line lies above the group separator, where the layout put it.
    const platform::Rect& rect = link.ItemRect();
    // Example: with a group gap above, the mark ends at rect.top - kMenuGroupGap and is
    // kRarelyUsedMark tall.
    const int stripTop = rect.top - (GroupGapAbove(link) ? kMenuGroupGap : 0);
    canvas.FillSolidRect({rect.left, stripTop - kRarelyUsedMark, rect.right, stripTop},
                         platform::SystemColour(platform::COLOR_BTNSHADOW));
}

void TcbBarSubMenuControl::PrepareItemPaint(platform::Canvas& canvas, TcbBarItemControl& control) {
    const TcbBarItemLink& link = control.Link();
    const platform::Rect rect = link.ItemRect();
    const bool gap = GroupGapAbove(link);
    const platform::Colour background = RarelyUsed(link) ? RarelyUsedColour() : Face();
    m_itemBackground = background;
    canvas.FillSolidRect(rect, background);
    DrawBlockLine(canvas, link);
    if (gap) {
        const platform::Rect strip{rect.left, rect.top - kMenuGroupGap, rect.right, rect.top};
        // Between two rarely used entries the strip keeps their shade.
        canvas.FillSolidRect(strip, BeginsRarelyUsedBlock(link) ? Face() : background);
        const int margin = Manager().StyleMetric(2);
        // The etched line is inset by the style's third metric (12 by default) at the sides, and
        // by 4 pixels at the top and bottom of the gap.
        platform::Rect line{strip.left + margin, strip.top + 4, strip.right - margin, strip.bottom - 4};
        platform::DrawEdge(canvas, line, platform::EDGE_ETCHED, platform::BF_TOP);
    }
    control.Draw(canvas, rect, DrawPlace());
    PaintCustomizingSelection(canvas, control, rect);
}

void TcbBarSubMenuControl::PaintClient(platform::Canvas& canvas) {
    platform::Rect client = ClientRect();
    canvas.FillSolidRect(client, Face());
    platform::DrawEdge(canvas, client, platform::BDR_RAISEDINNER, platform::BF_RECT);
    if (!ItemLinks()) return;
    // The menu is laid out on each paint, so the rectangles match the current top index and size.
    CalcLayout();
    // Rows with an empty rectangle, whether not laid or under an arrow, are not painted.
    for (TcbBarItemLink* link : ItemLinks()->ShownLinks())
        if (TcbBarItemControl* control = link->Control(); control && GetItemRect(control).Width() > 0 && GetItemRect(control).Height() > 0)
            PrepareItemPaint(canvas, *control);
    if (UpArrowShown()) {
        const platform::Rect up = UpArrowRect();
        canvas.FillSolidRect(up, Face());
        DrawMenuArrow(canvas, up, ItemHeight(), true);
    }
    if (m_downArrow) {
        const platform::Rect down = DownArrowRect();
        canvas.FillSolidRect(down, Face());
        // The row under the arrow may begin the rarely used block: its line stays.
        if (m_laidCount > 0)
            DrawBlockLine(canvas, *ItemLinks()->ShownLinks()[static_cast<std::size_t>(std::max(0, m_topIndex) + m_laidCount - 1)]);
        DrawMenuArrow(canvas, down, ItemHeight(), false);
    }
    if (HasExpandRow()) {
        platform::Rect button = ExpandButtonRect();
        // The band of a full item height above the button's foot is painted first, since it is
        // taller than the button; for example, an item height of 22 and a 14-pixel button leave 8
        // pixels above it.
        canvas.FillSolidRect({button.left, button.bottom - ItemHeight(), button.right, button.top}, Face());
        canvas.FillSolidRect(button, Face());
        if (m_markState == 1) platform::DrawEdge(canvas, button, platform::BDR_RAISEDINNER, platform::BF_RECT);
        DrawChevrons(canvas, button);
    }
}

}  // namespace bars
