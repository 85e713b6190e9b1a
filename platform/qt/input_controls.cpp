/*
 * Qt widget subclasses that take an object name when built and pass user clicks to an onClick
 * callback. CheckBox and LinkLabel both offer Click(), which does nothing while the widget is
 * disabled. The check box's Click goes through Qt's click(), so the toggle and the callback happen
 * as they would for a real click.
 */
#include "platform/qt/input_controls.h"

#include <QMouseEvent>

namespace platform {

CheckBox::CheckBox(QWidget* parent, std::string_view name, std::string_view caption, bool checked)
    : QCheckBox(ToQString(caption), parent) {
    setObjectName(ToQString(name));
    setChecked(checked);
    connect(this, &QCheckBox::clicked, this, [this] {
        if (onClick) onClick();
    });
}

void CheckBox::Click() {
    if (isEnabled()) click();
}

ComboBox::ComboBox(QWidget* parent, std::string_view name) : QComboBox(parent) {
    setObjectName(ToQString(name));
    setEditable(false);
}

Edit::Edit(QWidget* parent, std::string_view name) : QLineEdit(parent) { setObjectName(ToQString(name)); }

Memo::Memo(QWidget* parent, std::string_view name) : QPlainTextEdit(parent) {
    setObjectName(ToQString(name));
    setReadOnly(true);
    setLineWrapMode(QPlainTextEdit::WidgetWidth);
    // Read-only, it would hold the focus without a caret or any other mark of it: no Tab stop.
    setFocusPolicy(Qt::NoFocus);
}

LinkLabel::LinkLabel(QWidget* parent, std::string_view name, std::string_view caption)
    : Label(parent, name, caption) {
    // The label must get mouse events for its release handler to run.
    setAttribute(Qt::WA_TransparentForMouseEvents, false);
    setCursor(Qt::PointingHandCursor);
    QFont underlined = font();
    underlined.setUnderline(true);
    setFont(underlined);
    setStyleSheet(QStringLiteral("color: #000080;"));
}

void LinkLabel::Click() {
    if (isEnabled() && onClick) onClick();
}

void LinkLabel::mouseReleaseEvent(QMouseEvent* event) {
    // Only a left-button release still inside the label counts, so moving off it before letting go
    // cancels the click; the event is accepted either way.
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint())) Click();
    event->accept();
}

}  // namespace platform
