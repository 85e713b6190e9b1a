#pragma once

#include <QWidget>

namespace bars {

// Makes `window` one of the framework's own top-level windows (a floating bar, a menu, a
// hint, a drop-down): painted by us, above the program, placed where we put it, never taking
// the focus. Such a window never keeps the program running once its form has closed: it goes
// with the form's deactivation, which can come after the close.
void SetPopupWindow(QWidget& window, QWidget* parent, Qt::WindowFlags extra = {});

}  // namespace bars
