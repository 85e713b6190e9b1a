/*
 * Keeps the committed text of an edit-style item and forwards the edit's events to the item's
 * handlers. Reads and writes of the current text go to the focused window control of the active
 * link when there is one, and otherwise to the stored text. This way typed but uncommitted input
 * is seen without changing Text.
 */
#include "bars/items/bar_window_item.h"

#include "bars/controls/win_control.h"
#include "bars/links/item_link.h"

namespace bars {

TcbBarWindowItem::TcbBarWindowItem(TcbBarManager* manager, QWidget* owner) : TcbBarItem(manager, owner) {}

void TcbBarWindowItem::SetText(const std::string& value) {
    // Setting the same text again neither repaints nor fires OnChange.
    if (m_text == value) {
        return;
    }
    m_text = value;
    RepaintControls();
    DoChange();
    RepaintControls();
}

TcbBarWinControl* TcbBarWindowItem::OpenField() const {
    const TcbBarItemLink* link = ActiveLink();
    // Only a window control counts; a missing link, a link without a control or a control of
    // another kind yields none.
    auto* control = link ? dynamic_cast<TcbBarWinControl*>(link->Control()) : nullptr;
    // An unfocused control's field counts as closed, so its text is not the current one.
    return control && control->Focused() ? control : nullptr;
}

std::string TcbBarWindowItem::CurText() const {
    const TcbBarWinControl* control = OpenField();
    return control ? control->GetText() : m_text;
}

void TcbBarWindowItem::SetCurText(const std::string& value) {
    if (TcbBarWinControl* control = OpenField())
        control->SetText(value);
    else
        SetText(value);
}

void TcbBarWindowItem::DoChange() {
    // While the item loads, no OnChange fires for the texts being read in.
    if (!IsLoading()) {
        OnChange(this);
    }
}

void TcbBarWindowItem::DoCurChange() { OnCurChange(this); }

void TcbBarWindowItem::DoEnter() { OnEnter(this); }

void TcbBarWindowItem::DoExit() { OnExit(this); }

void TcbBarWindowItem::KeyDown(int& key, unsigned shift) {
    if (OnKeyDown) {
        OnKeyDown(*this, key, shift);
    }
}

void TcbBarWindowItem::KeyPress(char32_t& key) {
    if (OnKeyPress) {
        OnKeyPress(*this, key);
    }
}

void TcbBarWindowItem::KeyUp(int& key, unsigned shift) {
    if (OnKeyUp) {
        OnKeyUp(*this, key, shift);
    }
}

}  // namespace bars
