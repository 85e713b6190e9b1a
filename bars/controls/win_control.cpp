#include "bars/controls/win_control.h"

#include "bars/controls/typing_limit.h"
#include "bars/edits/bar_edit.h"
#include "bars/hooks/shortcut_dispatch.h"
#include "bars/links/item_link.h"
#include "bars/links/item_links.h"
#include "bars/toolbars/bar.h"
#include "bars/manager/bar_manager.h"
#include "bars/windows/bar_window_base.h"
#include "platform/core/virtual_keys.h"
#include "platform/qt/key_map.h"
#include "platform/qt/key_target.h"

#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QFocusEvent>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>

#include <limits>

namespace bars {

namespace {

// Hands the edit window's events to its control before the edit sees them.
class EditFilter : public QObject {
public:
    explicit EditFilter(TcbBarWinControl& control) : m_control(control) {}
    bool eventFilter(QObject*, QEvent* event) override { return m_control.EditEvent(*event); }

private:
    TcbBarWinControl& m_control;
};

}  // namespace

TcbBarWinControl::TcbBarWinControl(TcbBarItemLink& link) : TcbBarItemControl(link) { CreateWindowControl(); }

TcbBarWinControl::~TcbBarWinControl() { DestroyWindowControl(); }

TcbBarWindowItem* TcbBarWinControl::WindowItem() const { return dynamic_cast<TcbBarWindowItem*>(Item()); }

TCustomcbBarControl* TcbBarWinControl::Window() const { return dynamic_cast<TCustomcbBarControl*>(BarWindow()); }

void TcbBarWinControl::CreateWindowControl() {
    TCustomcbBarControl* window = Window();
    if (!window || m_edit) return;
    m_edit = new QLineEdit(window);
    m_edit->hide();
    // The platform's 255-character default would cut long texts; the item's own maximum
    // holds typing alone.
    m_edit->setMaxLength(std::numeric_limits<int>::max());
    m_typingLimit = new TypingLimit(m_edit);
    m_edit->setValidator(m_typingLimit);
    m_edit->setFrame(false);
    m_edit->resize(100, 100);
    m_filter = std::make_unique<EditFilter>(*this);
    m_edit->installEventFilter(m_filter.get());
    // Every change of the open field's text counts, typed or set (a step, a choice, a walk
    // through the list); only the text the field opens with does not.
    QObject::connect(m_edit.data(), &QLineEdit::textChanged, m_filter.get(), [this] {
        if (m_loadingText || !m_focused) return;
        const auto alive = AliveToken();
        if (TcbBarWindowItem* item = WindowItem()) item->DoCurChange();
        if (*alive) FieldChanged();
    });
}

bool TcbBarWinControl::RunsItemClick() const { return Link().InRotatedVerticalBar(); }

void TcbBarWinControl::DestroyWindowControl() {
    SetFocused(false);
    if (m_edit) {
        m_edit->removeEventFilter(m_filter.get());
        m_edit->hide();
        // The control may go inside an event of its edit window (the focus leaving it closes the
        // menu that holds the field): the window goes once that event is over.
        m_edit->deleteLater();
        m_edit = nullptr;
    }
    m_filter.reset();
}

void TcbBarWinControl::SetTypingLimit(int limit) {
    if (m_typingLimit) m_typingLimit->SetLimit(limit);
}

std::string TcbBarWinControl::GetText() const { return m_edit ? m_edit->text().toStdString() : std::string(); }

void TcbBarWinControl::SetText(const std::string& text) {
    if (!m_edit) return;
    const QString value = QString::fromStdString(text);
    if (m_typingLimit) m_typingLimit->TakeText(value);
    const auto alive = AliveToken();
    m_edit->setText(value);
    if (!*alive || !m_edit) return;
    m_edit->selectAll();
    // A field without a text area draws the text itself.
    if (const auto* edit = dynamic_cast<const TcbBarEdit*>(Item()); edit && edit->HidesEditor()) Repaint();
}

void TcbBarWinControl::LoadText(const std::string& text) {
    m_loadingText = true;
    SetText(text);
    m_loadingText = false;
}

void TcbBarWinControl::PlaceEditWindow() {
    TCustomcbBarControl* window = Window();
    if (!window || !m_edit) return;
    const platform::Point screen = window->ClientToScreenPoint({m_editRect.left, m_editRect.top});
    const QPoint at = window->mapFromGlobal(QPoint(screen.x, screen.y));
    // A field without a text area keeps the focus in an edit window of no size: the control
    // goes on drawing its value (a swatch, a mark, an image) itself.
    const auto* edit = dynamic_cast<const TcbBarEdit*>(Item());
    const bool hidden = edit && edit->HidesEditor();
    m_edit->setGeometry(at.x(), at.y(), hidden ? 0 : m_editRect.Width(), hidden ? 0 : m_editRect.Height());
}

void TcbBarWinControl::SetFocused(bool value) {
    if (value == m_focused || !m_edit) return;
    m_focused = value;
    if (value) {
        m_previousFocus = QApplication::focusWidget();
        if (!m_previousFocus && Manager()) m_previousFocus = Manager()->OwnerForm();
        if (!IsActive()) Activate(true);
        PlaceEditWindow();
        m_edit->show();
        LoadText(WindowItem() ? WindowItem()->Text() : std::string());
        m_edit->setFocus();
        // A floating bar or a pop-up is never the active window: the keys come to the field
        // from whichever window has them.
        if (TCustomcbBarControl* window = Window(); window && window->isWindow()) platform::SetKeyTarget(m_edit);
    } else {
        if (platform::KeyTarget() == m_edit) platform::SetKeyTarget(nullptr);
        m_edit->hide();
        if (m_previousFocus) m_previousFocus->setFocus();
        m_previousFocus = nullptr;
    }
    Repaint();
}

void TcbBarWinControl::Deactivate(bool immediate) {
    TcbBarItemControl::Deactivate(immediate);
    SetFocused(false);
}

void TcbBarWinControl::BeforeClick(bool) { SetFocused(true); }

void TcbBarWinControl::EndEditing(bool cancel) {
    TCustomcbBarControl* window = Window();
    if (!window) {
        SetFocused(false);
        return;
    }
    window->SelectControl(nullptr);
    SetFocused(false);
    // Esc is the window's own Esc: in a menu it closes that menu alone and leaves its opener
    // selected; Enter closes the whole chain.
    if (cancel && window->KeyDown(platform::VK_ESCAPE)) return;
    window->CloseAll();
}

bool TcbBarWinControl::ControlKeyDown(int key, unsigned) {
    switch (key) {
    case platform::VK_TAB:
        if (TCustomcbBarControl* window = Window()) window->KeyDown(platform::VK_TAB);
        return true;
    case platform::VK_RETURN: EndEditing(false); return true;
    case platform::VK_ESCAPE: EndEditing(true); return true;
    default: return false;
    }
}

bool TcbBarWinControl::EditEvent(QEvent& event) {
    TcbBarWindowItem* item = WindowItem();
    if (!item) return false;
    switch (event.type()) {
    case QEvent::KeyPress: return KeyPressed(static_cast<QKeyEvent&>(event));
    case QEvent::KeyRelease: {
        auto& keyEvent = static_cast<QKeyEvent&>(event);
        const int code = platform::VirtualKeyOfQtKey(keyEvent.key(), keyEvent.modifiers());
        int key = code;
        item->KeyUp(key, platform::ShiftStateOf(keyEvent.modifiers()));
        return key == 0 && code != 0;
    }
    case QEvent::ContextMenu: return ContextMenu(static_cast<QContextMenuEvent&>(event));
    case QEvent::InputMethod: {
        // Characters composed by an input method (dead keys, compose sequences) are typed
        // characters too.
        auto& input = static_cast<QInputMethodEvent&>(event);
        const QString typed = input.commitString();
        if (typed.isEmpty()) return false;
        const std::optional<QString> passed = PassCharacters(typed);
        if (!passed) return true;
        if (*passed != typed) input.setCommitString(*passed, input.replacementStart(), input.replacementLength());
        return false;
    }
    case QEvent::FocusIn: item->DoEnter(); return false;
    case QEvent::FocusOut: FocusLost(static_cast<QFocusEvent&>(event)); return false;
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove: return MouseEvent(static_cast<QMouseEvent&>(event));
    default: return false;
    }
}

namespace {

// The characters a key types: printable ones, and backspace; none for a key that types only
// a control character, or nothing, or that Ctrl or Alt makes a command.
QString TypedText(const QKeyEvent& event) {
    if (event.modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) return {};
    if (event.key() == Qt::Key_Backspace) return QStringLiteral("\b");
    QString typed;
    for (const char32_t c : event.text().toUcs4())
        if (QChar::isPrint(c)) typed.append(QString::fromUcs4(&c, 1));
    return typed;
}

}  // namespace

bool TcbBarWinControl::KeyPressed(const QKeyEvent& event) {
    TcbBarWindowItem* item = WindowItem();
    const int code = platform::VirtualKeyOfQtKey(event.key(), event.modifiers());
    int key = code;
    const unsigned shift = platform::ShiftStateOf(event.modifiers());
    // Handlers may free this control (a click that hides the bar): look through a token.
    const auto alive = AliveToken();
    item->KeyDown(key, shift);
    if (!*alive) return true;
    // A key a handler zeroed is stopped; a key that never had a code (a letter beyond ASCII)
    // goes on and types its character.
    if (key == 0 && code != 0) return true;
    const bool taken = key != 0 && ControlKeyDown(key, shift);
    if (!*alive) return true;
    if (!taken && (key == platform::VK_F10 || key == platform::VK_MENU || (shift & platform::kShiftAlt) != 0))
        return key == 0 || SystemKey(key, shift);
    if (!taken && (event.matches(QKeySequence::Undo) || event.matches(QKeySequence::Redo))) {
        UndoWhole(event.matches(QKeySequence::Redo));
        return true;
    }
    // A key the control took (one handed to the open drop-down) still types its character
    // into the field; Tab, Enter and Esc type none.
    const QString typed = TypedText(event);
    if (typed.isEmpty()) return taken;
    const std::optional<QString> passed = PassCharacters(typed);
    if (!passed) return true;
    if (!taken && *passed == typed) return false;
    TypeCharacters(*passed);
    return true;
}

void TcbBarWinControl::UndoWhole(bool redo) {
    if (m_edit && m_typingLimit && !m_edit->isReadOnly()) m_typingLimit->UndoWhole(*m_edit, redo);
}

bool TcbBarWinControl::ContextMenu(const QContextMenuEvent& event) {
    if (!m_edit) return false;
    // The edit's own menu, whose Undo and Redo give back whole texts as the keys do.
    QMenu* menu = m_edit->createStandardContextMenu();
    menu->setAttribute(Qt::WA_DeleteOnClose);
    const auto alive = AliveToken();
    for (QAction* action : menu->actions()) {
        // Named as the edit names them, in whatever language.
        const bool redo = action->text().startsWith(QLineEdit::tr("&Redo"));
        if (!redo && !action->text().startsWith(QLineEdit::tr("&Undo"))) continue;
        QObject::disconnect(action, &QAction::triggered, nullptr, nullptr);
        QObject::connect(action, &QAction::triggered, menu, [this, alive, redo] {
            if (*alive) UndoWhole(redo);
        });
    }
    menu->popup(event.globalPos());
    return true;
}

std::optional<QString> TcbBarWinControl::PassCharacters(const QString& typed) {
    const auto alive = AliveToken();
    QString passed;
    for (char32_t c : typed.toUcs4()) {
        if (TcbBarWindowItem* item = WindowItem()) item->KeyPress(c);
        if (!*alive) return std::nullopt;
        if (c != 0 && ControlKeyPress(c)) passed.append(QString::fromUcs4(&c, 1));
    }
    return passed;
}

void TcbBarWinControl::TypeCharacters(const QString& characters) {
    const auto alive = AliveToken();
    for (const char32_t c : characters.toUcs4()) {
        if (!*alive || !m_edit || !m_focused || m_edit->isReadOnly()) return;
        if (c == U'\b')
            m_edit->backspace();
        else
            m_edit->insert(QString::fromUcs4(&c, 1));
    }
}

bool TcbBarWinControl::SystemKey(int key, unsigned shift) {
    if (key == platform::VK_MENU) {
        MarkAltAlone();
        return false;
    }
    TcbBarManager* manager = Manager();
    EndEditing(false);
    if (manager) DispatchShortCut(*manager, platform::ShortCut(key, shift));
    return true;
}

void TcbBarWinControl::FocusLost(const QFocusEvent& event) {
    TCustomcbBarControl* window = Window();
    QWidget* next = QApplication::focusWidget();
    const bool outside = !window || !next || (next != window && !window->isAncestorOf(next));
    // A drop-down list takes the focus as a pop-up of the field itself.
    if (m_focused && outside && event.reason() != Qt::PopupFocusReason) {
        // The focus has gone where the user put it: closing must not take it back.
        m_previousFocus = nullptr;
        EndEditing(false);
        return;
    }
    if (TcbBarWindowItem* item = WindowItem()) item->DoExit();
}

bool TcbBarWinControl::MouseEvent(const QMouseEvent& event) {
    TCustomcbBarControl* window = Window();
    if (!window) return false;
    const QPoint global = event.globalPosition().toPoint();
    if (event.type() == QEvent::MouseButtonPress && event.button() == Qt::RightButton) {
        QMouseEvent passed(event.type(), window->mapFromGlobal(global), global, event.button(), event.buttons(),
                           event.modifiers());
        QCoreApplication::sendEvent(window, &passed);
        return true;
    }
    const platform::Point origin = window->ClientToScreenPoint({0, 0});
    const platform::Point p{global.x() - origin.x, global.y() - origin.y};
    // A click into the open field takes its whole text, ready to be typed over.
    const bool press = event.type() == QEvent::MouseButtonPress || event.type() == QEvent::MouseButtonDblClick;
    if (m_focused && m_edit && m_editRect.Contains(p) && (event.buttons() & Qt::LeftButton)) {
        if (press) m_edit->selectAll();
        // Neither the press nor a drag after it moves the caret into the selection.
        return press || event.type() == QEvent::MouseMove;
    }
    return !m_editRect.Contains(p) && !window->GetItemRect(this).Contains(p);
}

}  // namespace bars
