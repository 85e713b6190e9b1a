/*
 * Keeps an MDI parent's main-menu bar in step with its active child, copying the child's menu
 * links in and taking them out again. MdiMergeStep finds the active subwindow through
 * ActiveMdiChild and compares it with the MergeState saved for that parent. It then calls
 * UnmergeChild and MergeChild as needed. That state lives in a static map keyed by the parent
 * manager. MergedMenuBar searches the same map the other way, from a child to the parent that
 * shows its menus.
 */
#include "bars/hooks/mdi_merge.h"

#include "bars/controls/bar_window.h"
#include "bars/items/bar_item.h"
#include "bars/links/item_link.h"
#include "bars/links/item_links.h"
#include "bars/manager/bar_manager.h"
#include "bars/manager/manager_list.h"
#include "bars/toolbars/bar.h"

#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>

#include <map>

namespace bars {

namespace {

// What the last step saw for one parent; the QPointers read null once their object is destroyed.
struct MergeState {
    QPointer<QWidget> child;
    bool maximized = false;
    // The child whose menus the parent's main-menu bar shows now.
    QPointer<TcbBarManager> merged;
};

// A function-local static, created on its first use.
std::map<const TcbBarManager*, MergeState>& States() {
    static std::map<const TcbBarManager*, MergeState> states;
    return states;
}

// The first request adds an entry and connects the parent's destruction to erasing it, so the
// entry goes with the parent.
MergeState& StateOf(TcbBarManager& parent) {
    auto& states = States();
    auto it = states.find(&parent);
    if (it == states.end()) {
        it = states.emplace(&parent, MergeState{}).first;
        QObject::connect(&parent, &QObject::destroyed, [key = &parent] { States().erase(key); });
    }
    return it->second;
}

// Hides or shows a bar without moving the child's window.
void SetBarVisibleKeepingBounds(TcbBar& bar, bool visible) {
    // SetVisible may resize the owner form; if the geometry changed, the old bounds are put back.
    QWidget* form = bar.Manager().OwnerForm();
    const QRect bounds = form ? form->geometry() : QRect();
    bar.SetVisible(visible);
    if (form && form->geometry() != bounds) form->setGeometry(bounds);
}

}  // namespace

// Depth-first: direct children are checked before their descendants, and the first QMdiArea found
// wins.
QMdiArea* MdiAreaOf(const QObject& form) {
    // Asked while bars lay out, also while the form goes and its list of children has gaps.
    for (QObject* child : form.children()) {
        if (!child) continue;
        if (auto* area = qobject_cast<QMdiArea*>(child)) return area;
        if (QMdiArea* inner = MdiAreaOf(*child)) return inner;
    }
    return nullptr;
}

QMdiSubWindow* ActiveMdiChild(const TcbBarManager& parent) {
    QWidget* form = parent.OwnerForm();
    QMdiArea* area = form && !parent.IsDestroying() ? MdiAreaOf(*form) : nullptr;
    if (!area) return nullptr;
    // Falls back from the active subwindow to the current one, then to any subwindow still flagged
    // active.
    if (QMdiSubWindow* active = area->activeSubWindow()) return active;
    if (QMdiSubWindow* current = area->currentSubWindow()) return current;
    // Once the active child has closed, the area may know of none while the next child has
    // already taken the activation.
    for (QMdiSubWindow* sub : area->subWindowList())
        if (sub->windowState().testFlag(Qt::WindowActive)) return sub;
    return nullptr;
}

TcbBarManager* ActiveMdiChildManager(const TcbBarManager& parent) {
    QMdiSubWindow* sub = ActiveMdiChild(parent);
    return sub && sub->widget() ? BarManagers().ManagerOfForm(sub->widget()) : nullptr;
}

QMdiSubWindow* MaximizedMdiChild(const TcbBarManager& parent) {
    QMdiSubWindow* sub = ActiveMdiChild(parent);
    // A child without a system menu counts as not maximized here.
    return sub && sub->isMaximized() && sub->systemMenu() ? sub : nullptr;
}

void MergeChild(TcbBarManager& parent, TcbBarManager& child) {
    TcbBar* target = parent.MainMenuBar();
    TcbBar* source = child.MainMenuBar();
    if (!target || !source) return;
    if (parent.OnMenuMerge) {
        parent.OnMenuMerge(parent, child);
    } else {
        // The earlier lock state is restored rather than cleared, so a lock already held by
        // MdiMergeStep stays in force.
        const bool wasLocked = parent.IsUpdateLocked();
        parent.SetLockUpdate(true);
        for (int i = 0; i < source->ItemLinks().Count(); ++i) {
            const TcbBarItemLink& from = *source->ItemLinks().Items(i);
            // The copied links still refer to the child's items, which is how UnmergeChild later
            // recognises them by their item's manager.
            target->ItemLinks().Add().Assign(from, from.Item());
        }
        parent.SetLockUpdate(wasLocked);
    }
    StateOf(parent).merged = &child;
    SetBarVisibleKeepingBounds(*source, false);
}

void UnmergeChild(TcbBarManager& parent, TcbBarManager& child) {
    TcbBar* target = parent.MainMenuBar();
    TcbBar* source = child.MainMenuBar();
    if (!target) return;
    // Whoever merged the child's menus, they go the same way.
    const bool wasLocked = parent.IsUpdateLocked();
    parent.SetLockUpdate(true);
    // The merged record is cleared only if it names this child.
    if (MergeState& state = StateOf(parent); state.merged == &child) state.merged = nullptr;
    TcbBarItemLinks& links = target->ItemLinks();
    // Walks backwards so that deleting a link does not shift the links not yet visited.
    for (int i = links.Count() - 1; i >= 0; --i)
        if (TcbBarItemLink* link = links.Items(i); link && link->Item() && link->Item()->BarManager() == &child)
            links.Delete(*link);
    parent.SetLockUpdate(wasLocked);
    // With AlwaysMerge the child's own bar stays hidden.
    if (source && !parent.AlwaysMerge()) SetBarVisibleKeepingBounds(*source, true);
}

TcbBar* MergedMenuBar(const TcbBarManager& child) {
    // Linear scan that returns the first parent whose merged child matches.
    for (const auto& [parent, state] : States())
        if (state.merged == &child) return parent->MainMenuBar();
    return nullptr;
}

void MdiMergeStep(TcbBarManager& parent) {
    if (!parent.MainMenuBar()) return;
    MergeState& state = StateOf(parent);
    QMdiSubWindow* sub = ActiveMdiChild(parent);
    QWidget* child = sub ? sub->widget() : nullptr;
    TcbBarManager* childManager = child ? BarManagers().ManagerOfForm(child) : nullptr;
    if (childManager && !childManager->MainMenuBar()) childManager = nullptr;
    const bool maximized = sub && sub->isMaximized();
    const bool merging = parent.AlwaysMerge() || maximized;
    // Null when the stored child widget is gone, so there is nothing to unmerge for it.
    TcbBarManager* previous = state.child ? BarManagers().ManagerOfForm(state.child) : nullptr;
    // For the same child only a change of maximized state matters, and only without AlwaysMerge.
    // For example, restoring a maximized child gives maximized false against a stored true, so
    // UnmergeChild runs.
    if (child == state.child) {
        if (childManager && !parent.AlwaysMerge() && maximized != state.maximized) {
            if (maximized)
                MergeChild(parent, *childManager);
            else
                UnmergeChild(parent, *childManager);
        }
    } else {
        // The bar shows the next child's menus without being laid out in between.
        const bool wasLocked = parent.IsUpdateLocked();
        parent.SetLockUpdate(true);
        if (previous) UnmergeChild(parent, *previous);
        if (childManager && merging) MergeChild(parent, *childManager);
        parent.SetLockUpdate(wasLocked);
    }
    // A change in maximized state adds or removes the caption buttons, so the bar is laid out
    // again.
    if (maximized != state.maximized)
        if (IBarWindow* window = parent.MainMenuBar()->ItemLinks().Window()) window->Relayout();
    state.child = child;
    state.maximized = maximized;
}

}  // namespace bars
