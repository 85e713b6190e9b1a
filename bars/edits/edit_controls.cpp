/*
 * Implements the bar controls for edit and combo items: drawing, focus, keys and committing the
 * text. TcbBarEditControl draws a framed value box, with the caption to its left in menus, and
 * commits on Enter or Tab. TCustomcbBarComboControl adds an arrow part and a dropped-down state,
 * counted across all controls in g_droppedDown. TcbBarComboControl keeps its own current index for
 * a list combo: Up and Down browse it, and typing syncs the list through SyncList.
 * RegisterEditItemClasses pairs each item class with its control.
 */
#include "bars/edits/edit_controls.h"

#include "bars/edits/bar_custom_combo.h"
#include "bars/links/item_link.h"
#include "bars/links/item_links.h"
#include "bars/popups/bar_hints.h"
#include "bars/registry/item_class_registry.h"
#include "bars/services/captions.h"
#include "bars/windows/bar_window_base.h"
#include "platform/core/system_colours.h"
#include "platform/core/virtual_keys.h"
#include "platform/qt/canvas.h"
#include "platform/qt/classic_draw.h"

#include <QImage>
#include <QLineEdit>

namespace bars {

namespace {

// The place value for a menu, where the caption is drawn left of the box.
constexpr int kPlaceMenu = 1;
using platform::SystemColour;

// Draws a one-pixel outline as four strips, without touching the inside.
void FrameRect(platform::Canvas& canvas, const platform::Rect& r, platform::Colour colour) {
    canvas.FillSolidRect({r.left, r.top, r.right, r.top + 1}, colour);
    canvas.FillSolidRect({r.left, r.bottom - 1, r.right, r.bottom}, colour);
    canvas.FillSolidRect({r.left, r.top, r.left + 1, r.bottom}, colour);
    canvas.FillSolidRect({r.right - 1, r.top, r.right, r.bottom}, colour);
}

platform::Rect Deflated(const platform::Rect& r, int by) { return {r.left + by, r.top + by, r.right - by, r.bottom - by}; }

bool InMenu(const TcbBarItemControl& control) { return control.BarWindow() && control.BarWindow()->IsMenu(); }

// Counts the combo controls that are dropped down right now, in any window; AnyDroppedDown reads
// it.
int g_droppedDown = 0;

}  // namespace

// ---- edit -----------------------------------------------------------------------------

TcbBarEditControl::TcbBarEditControl(TcbBarItemLink& link) : TcbBarWinControl(link) {}

TcbBarEdit* TcbBarEditControl::Edit() const { return dynamic_cast<TcbBarEdit*>(Item()); }

// Measured in the window's font on a scratch image, with accelerator marks removed so that they
// add no width.
int TcbBarEditControl::CaptionWidth() const {
    const TCustomcbBarControl* window = Window();
    if (!window) return 0;
    QImage scratch(1, 1, QImage::Format_RGB32);
    platform::Canvas canvas(scratch);
    canvas.SetFont(window->FontHandle());
    return canvas.TextWidth(StripAccelerators(GetCaption()));
}

int TcbBarEditControl::GetWidth() const {
    const int width = Link().Width();
    // In a menu, the caption and 6 pixels are added to the link's width; elsewhere only the box is
    // counted.
    return InMenu(*this) ? width + CaptionWidth() + 6 : width;
}

int TcbBarEditControl::GetHeight() const { return Window() ? Window()->ItemHeight() : 0; }

platform::Rect TcbBarEditControl::BoxRect(const platform::Rect& rect, int place) const {
    if (place != kPlaceMenu) return rect;
    // In a menu, the box starts after the caption margin, the caption and the gap.
    return {rect.left + kCaptionMargin + CaptionWidth() + kCaptionGap, rect.top, rect.right, rect.bottom};
}

platform::Rect TcbBarEditControl::ValueRect(const platform::Rect& box) const { return Deflated(box, 2); }

void TcbBarEditControl::Draw(platform::Canvas& canvas, const platform::Rect& rect, int place) {
    if (rect.Width() <= 0 || rect.Height() <= 0) return;
    const bool enabled = GetEnabled();
    const bool selected = IsSelected();
    canvas.FillSolidRect(rect, Background());
    if (place == kPlaceMenu) {
        // In a selected menu line, the highlight covers the caption area up to 2 pixels before the
        // box.
        if (selected && enabled)
            canvas.FillSolidRect({rect.left, rect.top, BoxRect(rect, place).left - 2, rect.bottom},
                                 SystemColour(platform::COLOR_HIGHLIGHT));
        canvas.SetFont(Window() ? Window()->FontHandle() : canvas.Font());
        DrawCaption(canvas, GetCaption(), {rect.left + kCaptionMargin, rect.top, rect.right, rect.bottom},
                    CaptionAlignment::Left, enabled, selected, false);
    }
    const platform::Rect box = BoxRect(rect, place);
    platform::Rect frame = box;
    // A selected box gets a sunken edge; otherwise the background colour overwrites any edge drawn
    // earlier.
    if (selected)
        platform::DrawEdge(canvas, frame, platform::BDR_SUNKENOUTER, platform::BF_RECT);
    else
        FrameRect(canvas, frame, Background());
    // The inner ring is the background when enabled and button face when disabled.
    FrameRect(canvas, Deflated(box, 1), enabled ? Background() : SystemColour(platform::COLOR_BTNFACE));
    const platform::Rect value = ValueRect(box);
    // The open field is placed over the value area.
    SetEditRect(value);
    // The open field covers the box and nothing is drawn under it, unless the field has no
    // text area: then the value shows as when closed.
    if (enabled && Focused() && !(Edit() && Edit()->HidesEditor())) return;
    canvas.FillSolidRect(Deflated(box, 2), SystemColour(enabled ? platform::COLOR_WINDOW : platform::COLOR_BTNFACE));
    if (Window()) canvas.SetFont(Window()->FontHandle());
    DrawValue(canvas, value);
}

void TcbBarEditControl::DrawValue(platform::Canvas& canvas, const platform::Rect& rect) {
    const TcbBarEdit* edit = Edit();
    if (!edit) return;
    canvas.SetFontColour(SystemColour(GetEnabled() ? platform::COLOR_WINDOWTEXT : platform::COLOR_GRAYTEXT));
    // A disabled box is button face: no white box behind its text.
    canvas.SetBrushStyle(platform::BrushStyle::Clear);
    // Two pixels narrower for the one-pixel inset on each side.
    const std::string text = FitText(canvas, edit->Text(), rect.Width() - 2);
    canvas.TextOut(rect.left + 1, rect.top + (rect.Height() - canvas.TextHeight("Qq")) / 2, text);
}

void TcbBarEditControl::SetFocused(bool value) {
    // Before the text goes in: it opens selected whole and as long as the program set it.
    if (value && EditWindow() && Edit()) {
        // A field that hides its editor is made read-only: it still takes keys but cannot be typed
        // in.
        EditWindow()->setReadOnly(Edit()->ReadOnly() || Edit()->HidesEditor());
        SetTypingLimit(Edit()->MaxLength());
    }
    TcbBarWinControl::SetFocused(value);
}

void TcbBarEditControl::Commit() {
    if (TcbBarEdit* edit = Edit()) edit->SetText(GetText());
}

bool TcbBarEditControl::ControlKeyDown(int key, unsigned shift) {
    if (key == platform::VK_RETURN || key == platform::VK_TAB) {
        // Commit can run program code that frees this control, so the token is checked before
        // anything else runs.
        const auto alive = AliveToken();
        Commit();
        if (!*alive) return true;
        // Enter, but not Tab, also reports the represented link to its collection through UseLink.
        if (key == platform::VK_RETURN && Link().Collection()) {
            TcbBarItemLink& source = Link().RepresentedLink();
            source.Collection()->UseLink(source, true);
        }
    }
    return TcbBarWinControl::ControlKeyDown(key, shift);
}

// ---- combo ----------------------------------------------------------------------------

TCustomcbBarComboControl::TCustomcbBarComboControl(TcbBarItemLink& link) : TcbBarEditControl(link) {}

TCustomcbBarComboControl::~TCustomcbBarComboControl() {
    // Freeing an open control closes its drop-down and takes it off the count, so AnyDroppedDown
    // does not stay true.
    if (!m_droppedDown) return;
    m_droppedDown = false;
    --g_droppedDown;
    if (TCustomcbBarCombo* combo = Combo()) combo->CloseUp();
}

TCustomcbBarCombo* TCustomcbBarComboControl::Combo() const { return dynamic_cast<TCustomcbBarCombo*>(Item()); }

platform::Rect TCustomcbBarComboControl::ArrowRect() const {
    // The arrow is the rightmost kArrowPartWidth pixels of the inner box, taken from the box of
    // the last Draw.
    const platform::Rect inner = Deflated(m_box, 2);
    return {inner.right - kArrowPartWidth, inner.top, inner.right, inner.bottom};
}

platform::Rect TCustomcbBarComboControl::ValueRect(const platform::Rect& box) const {
    platform::Rect value = Deflated(box, 2);
    // The value area stops where the arrow begins.
    value.right -= kArrowPartWidth;
    return value;
}

void TCustomcbBarComboControl::Draw(platform::Canvas& canvas, const platform::Rect& rect, int place) {
    // The box is stored before the base draws, for ArrowRect and for hit-testing clicks in
    // BeforeClick.
    m_box = BoxRect(rect, place);
    TcbBarEditControl::Draw(canvas, rect, place);
    if (rect.Width() <= 0 || rect.Height() <= 0) return;
    const platform::Rect arrow = ArrowRect();
    canvas.FillSolidRect(arrow, SystemColour(platform::COLOR_BTNFACE));
    const platform::Colour colour = SystemColour(GetEnabled() ? platform::COLOR_BTNTEXT : platform::COLOR_GRAYTEXT);
    // A 5-by-3 triangle is drawn as rows 5, 3 and 1 pixels wide, each row one pixel further in on
    // both sides.
    const int x = arrow.left + (arrow.Width() - 5) / 2, y = arrow.top + (arrow.Height() - 3) / 2;
    for (int k = 0; k < 3; ++k) canvas.FillSolidRect({x + k, y + k, x + 5 - k, y + k + 1}, colour);
}

void TCustomcbBarComboControl::DrawValue(platform::Canvas& canvas, const platform::Rect& rect) {
    if (TCustomcbBarCombo* combo = Combo()) combo->DrawValue(canvas, rect, this);
}

void TCustomcbBarComboControl::SetDroppedDown(bool value) {
    TCustomcbBarCombo* combo = Combo();
    // Read-only combos never drop down, and setting the same state again is ignored, so the count
    // stays balanced.
    if (!combo || combo->ReadOnly() || value == m_droppedDown) return;
    m_droppedDown = value;
    g_droppedDown += value ? 1 : -1;
    // Hints are hidden so that none covers the opening window.
    if (value) BarHints::Instance().Hide();
    Repaint();
    if (!value) {
        combo->CloseUp();
        return;
    }
    TCustomcbBarControl* window = Window();
    if (!window) return;
    const platform::Rect r = window->GetItemRect(this);
    // Horizontal unless in a menu or on a bar docked left or right: horizontal drops below the
    // item from its bottom-left corner, vertical drops beside it from its top-right corner.
    const bool horizontal = !window->IsMenu() && window->DockingStyle() != dsLeft && window->DockingStyle() != dsRight;
    const platform::Point corner = horizontal ? platform::Point{r.left, r.bottom} : platform::Point{r.right, r.top};
    combo->DropDown(window->ClientToScreenPoint(corner), {{r.Width(), r.Height()}, horizontal}, this);
}

bool TCustomcbBarComboControl::AnyDroppedDown() { return g_droppedDown > 0; }

void TCustomcbBarComboControl::Deactivate(bool immediate) {
    SetDroppedDown(false);
    TcbBarEditControl::Deactivate(immediate);
}

void TCustomcbBarComboControl::BeforeClick(bool byMouse) {
    TcbBarEditControl::BeforeClick(byMouse);
    const TCustomcbBarCombo* combo = Combo();
    const TCustomcbBarControl* window = Window();
    if (!byMouse || !combo || !window) return;
    // With the editor shown, only a press on the arrow toggles; without it, a press anywhere in
    // the box does.
    const platform::Point p = window->LastPress();
    const platform::Rect part = combo->ShowEditor() ? ArrowRect() : m_box;
    if (part.Contains(p)) SetDroppedDown(!m_droppedDown);
}

bool TCustomcbBarComboControl::ControlKeyDown(int key, unsigned shift) {
    TCustomcbBarCombo* combo = Combo();
    if (!combo) return false;
    // F4 or Alt+Up/Down toggles the drop-down and is consumed.
    const bool altArrow = (key == platform::VK_UP || key == platform::VK_DOWN) && shift == platform::kShiftAlt;
    if (key == platform::VK_F4 || altArrow) {
        SetDroppedDown(!m_droppedDown);
        return true;
    }
    // While dropped down, any key the combo accepts goes to its window and is consumed.
    if (m_droppedDown && combo->CheckKeyForDropDownWindow(key, shift)) {
        if (IComboDropDown* window = combo->GetDropDownWindow()) window->Key(key, shift);
        return true;
    }
    return TcbBarEditControl::ControlKeyDown(key, shift);
}

void TCustomcbBarComboControl::FieldChanged() {
    if (TCustomcbBarCombo* combo = Combo()) combo->OpenFieldChanged(*this);
}

// ---- list combo -----------------------------------------------------------------------

TcbBarComboControl::TcbBarComboControl(TcbBarItemLink& link) : TCustomcbBarComboControl(link) {}

TcbBarCustomCombo* TcbBarComboControl::ListCombo() const { return dynamic_cast<TcbBarCustomCombo*>(Item()); }

void TcbBarComboControl::SetFocused(bool value) {
    TcbBarCustomCombo* combo = ListCombo();
    // Focus starts from the item's index, and that entry's text is loaded into the field after the
    // base has focused it.
    if (value && combo) m_currentIndex = combo->ItemIndex();
    TCustomcbBarComboControl::SetFocused(value);
    if (value && combo && m_currentIndex >= 0) LoadText(combo->Items()[static_cast<std::size_t>(m_currentIndex)]);
}

bool TcbBarComboControl::ControlKeyDown(int key, unsigned shift) {
    TcbBarCustomCombo* combo = ListCombo();
    // With the list closed, plain Up and Down browse the entries, clamped at both ends: -1 with
    // Down gives 0, and 0 with Up stays at 0. The key is consumed even when there are no entries.
    if (combo && !DroppedDown() && shift == platform::kShiftNone && (key == platform::VK_UP || key == platform::VK_DOWN)) {
        const int count = static_cast<int>(combo->Items().size());
        if (count > 0) {
            const int next = m_currentIndex + (key == platform::VK_UP ? -1 : 1);
            m_currentIndex = std::clamp(next, 0, count - 1);
            SetText(combo->Items()[static_cast<std::size_t>(m_currentIndex)]);
        }
        return true;
    }
    return TCustomcbBarComboControl::ControlKeyDown(key, shift);
}

void TCustomcbBarComboControl::CloseOnChoice() {
    // Closing can free the control, so editing ends only while it still lives.
    const auto alive = AliveToken();
    SetDroppedDown(false);
    if (*alive) EndEditing(false);
}

void TcbBarComboControl::Commit() {
    TcbBarCustomCombo* combo = ListCombo();
    // The text is taken before committing. SetText then picks the first matching entry, so a
    // browsed duplicate is restored afterwards. For example, with entries "a", "b", "a", browsing
    // index 2 sets the item's index to 2 and not 0.
    const std::string text = GetText();
    const auto alive = AliveToken();
    TCustomcbBarComboControl::Commit();
    if (!*alive || !combo) return;
    const int count = static_cast<int>(combo->Items().size());
    if (m_currentIndex >= 0 && m_currentIndex < count && combo->ItemIndex() != m_currentIndex &&
        combo->Items()[static_cast<std::size_t>(m_currentIndex)] == text)
        combo->SetItemIndex(m_currentIndex);
}

void TcbBarComboControl::FieldChanged() {
    // The combo's handler can free this control, so the list is synced only while the control
    // lives.
    const auto alive = AliveToken();
    TCustomcbBarComboControl::FieldChanged();
    if (TcbBarCustomCombo* combo = ListCombo(); combo && *alive) combo->SyncList(*this, GetText());
}

// ---- registration ---------------------------------------------------------------------

void RegisterEditItemClasses(TcbBarItemClassRegistry& registry) {
    // Each edit item class is paired with the control type that shows it.
    registry.RegisterBarItemClass<TcbBarEdit>(ControlFactory<TcbBarEditControl>(), true);
    registry.RegisterBarItemClass<TCustomcbBarCombo>(ControlFactory<TCustomcbBarComboControl>(), true);
    registry.RegisterBarItemClass<TcbBarCombo>(ControlFactory<TcbBarComboControl>(), true);
}

}  // namespace bars
