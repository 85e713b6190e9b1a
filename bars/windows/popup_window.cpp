/*
 * Reparents a widget as a frameless, stay-on-top tool window that bypasses the window manager,
 * shows without activation and cannot take the focus.
 */
#include "bars/windows/popup_window.h"

namespace bars {

void SetPopupWindow(QWidget& window, QWidget* parent, Qt::WindowFlags extra) {
    window.setParent(parent, Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint |
                                 Qt::WindowDoesNotAcceptFocus | Qt::X11BypassWindowManagerHint | extra);
    window.setAttribute(Qt::WA_ShowWithoutActivating);
    window.setAttribute(Qt::WA_QuitOnClose, false);
}

}  // namespace bars
