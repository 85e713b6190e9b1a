/*
 * Swaps the framework's bar-window factory for one that also opens menus, and registers the menu
 * controls of sub, list and container items. InstallMenuWindows takes effect once until
 * RemoveMenuWindows undoes it. The earlier factory is kept and still builds every window whose
 * links belong to a bar.
 */
#include "bars/menus/menu_windows.h"

#include "bars/controls/bar_window.h"
#include "bars/items/bar_sub_item.h"
#include "bars/hooks/shortcut_dispatch.h"
#include "bars/items/container_items.h"
#include "bars/links/item_link.h"
#include "bars/links/item_links.h"
#include "bars/links/item_links_owner.h"
#include "bars/menus/sub_item_control.h"
#include "bars/menus/sub_menu_window.h"
#include "bars/registry/item_class_registry.h"
#include "bars/windows/toolbar_windows.h"

#include <typeindex>

namespace bars {

namespace {

// Guards both calls, so a second install or a second remove does nothing.
bool g_installed = false;
BarWindowFactory g_toolbars;

}  // namespace

void InstallMenuWindows() {
    if (g_installed) return;
    g_installed = true;
    InstallToolbarWindows();
    InstallShortcutDispatch();
    TcbBarItemClassRegistry& registry = BarItemClasses();
    registry.SetControlClass(typeid(TcbBarSubItem), ControlFactory<TcbBarSubItemControl>());
    registry.SetControlClass(typeid(TcbBarListItem), ControlFactory<TcbBarContainerItemControl>());
    registry.SetControlClass(typeid(TcbBarContainerItem), ControlFactory<TcbBarContainerItemControl>());
    // Kept before it is replaced: bar-owned links still go through it, and removal puts it back.
    g_toolbars = GetBarWindowFactory();
    SetBarWindowFactory([](TcbBarItemLinks& links) -> IBarWindow* {
        if (links.Owner().AsBar()) return g_toolbars ? g_toolbars(links) : nullptr;
        // A sub item opened through a link (maybe on another manager's bar) opens a menu of
        // that link's manager.
        TcbBarManager* manager = &links.Manager();
        if (TCustomcbBarSubItem* sub = links.Owner().AsSubItem())
            if (const TcbBarItemLink* through = sub->ActiveLink(); through && through->Collection())
                manager = &through->Collection()->Manager();
        auto* menu = new TcbBarSubMenuControl(*manager);
        menu->SetItemLinks(&links);
        // The links learn their window here, and Release clears it again when the menu closes.
        links.SetWindow(menu);
        return menu;
    });
}

void RemoveMenuWindows() {
    if (!g_installed) return;
    g_installed = false;
    // Undone in the reverse order of the install, with the earlier factory restored first.
    SetBarWindowFactory(g_toolbars);
    g_toolbars = nullptr;
    TcbBarItemClassRegistry& registry = BarItemClasses();
    registry.SetControlClass(typeid(TcbBarSubItem), nullptr);
    registry.SetControlClass(typeid(TcbBarListItem), nullptr);
    registry.SetControlClass(typeid(TcbBarContainerItem), nullptr);
    RemoveShortcutDispatch();
    RemoveToolbarWindows();
}

}  // namespace bars
