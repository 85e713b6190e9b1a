/*
 * Implements the list combo: the item keeps its strings, an optional locale order, and a chosen
 * index that follows its text. When the program supplies no drop-down window, the item's own
 * TcbBarComboList is used. DropDown loads that list and sizes it from MeasureItem and
 * GetDropDownWidth, then shows it through the base class. SyncList, ListSelected and ListPicked
 * carry changes between the list and the dropped-down TcbBarComboControl fields, and the item's
 * index and text.
 */
#include "bars/edits/bar_custom_combo.h"

#include "bars/controls/bar_window.h"
#include "bars/edits/edit_controls.h"
#include "bars/links/item_link.h"
#include "bars/manager/bar_manager.h"
#include "bars/services/captions.h"
#include "platform/core/ascii_case.h"
#include "platform/core/system_colours.h"
#include "platform/core/virtual_keys.h"
#include "platform/qt/canvas.h"
#include "platform/qt/classic_draw.h"

#include <QGuiApplication>
#include <QString>

#include <algorithm>
#include <memory>
#include <utility>
#include <vector>

namespace bars {

// The comparison is case-folded first and then locale-aware, so "apple" and "Apple" compare equal;
// stable_sort then keeps them in insertion order.
bool ReaderLess(const std::string& a, const std::string& b) {
    return QString::localeAwareCompare(QString::fromStdString(a).toCaseFolded(),
                                       QString::fromStdString(b).toCaseFolded()) < 0;
}

TcbBarCustomCombo::TcbBarCustomCombo(TcbBarManager* manager, QWidget* owner) : TCustomcbBarCombo(manager, owner) {}

TcbBarCustomCombo::~TcbBarCustomCombo() = default;

void TcbBarCustomCombo::SetItems(std::vector<std::string> items) {
    m_items = std::move(items);
    if (m_sorted) std::stable_sort(m_items.begin(), m_items.end(), ReaderLess);
    ItemsChanged();
}

void TcbBarCustomCombo::AddItem(const std::string& entry) {
    // Adding goes through SetItems, so each add copies the whole list and sorts it again when
    // Sorted is on.
    std::vector<std::string> items = m_items;
    items.push_back(entry);
    SetItems(std::move(items));
}

void TcbBarCustomCombo::ItemsChanged() {
    // An index still in range only repaints; one now out of range falls back to -1, which also
    // empties the text.
    if (InRange(m_itemIndex) || m_itemIndex == -1)
        RepaintControls();
    else
        SetItemIndex(-1);
}

void TcbBarCustomCombo::SetItemIndex(int value) {
    // Any out-of-range value becomes -1, whose entry text is empty.
    if (!InRange(value)) value = -1;
    m_itemIndex = value;
    const std::string text = EntryText(value);
    // With the same text, SetText would leave nothing to report, so the index change is repainted
    // and reported here. This happens, for example, when moving between two equal entries.
    if (text == Text()) {
        RepaintControls();
        DoChange();
    } else {
        SetText(text);
    }
}

void TcbBarCustomCombo::SetText(const std::string& value) {
    // The index is searched only when the text differs from the current entry, so the current
    // index survives among duplicates. Otherwise the first exact match wins, or -1 when nothing
    // matches.
    if (value != EntryText(m_itemIndex)) {
        const auto found = std::find(m_items.begin(), m_items.end(), value);
        m_itemIndex = found == m_items.end() ? -1 : static_cast<int>(found - m_items.begin());
    }
    TCustomcbBarCombo::SetText(value);
}

void TcbBarCustomCombo::SetSorted(bool value) {
    if (value == m_sorted) return;
    m_sorted = value;
    // Switching sorting off keeps the present order; switching it on sorts and finds the index
    // again from the text.
    if (!value) return;
    std::stable_sort(m_items.begin(), m_items.end(), ReaderLess);
    const auto found = std::find(m_items.begin(), m_items.end(), Text());
    m_itemIndex = found == m_items.end() ? -1 : static_cast<int>(found - m_items.begin());
    RepaintControls();
}

bool TcbBarCustomCombo::CheckKeyForDropDownWindow(int key, unsigned shift) {
    // Only plain Up, Down, Page Up and Page Down go to the list; every other key stays with the
    // field, and OnCheckKeyForDropDownWindow is not consulted here.
    const bool walking = key == platform::VK_UP || key == platform::VK_DOWN || key == platform::VK_PRIOR ||
                         key == platform::VK_NEXT;
    return walking && shift == platform::kShiftNone;
}

void TcbBarCustomCombo::DrawValue(platform::Canvas& canvas, const platform::Rect& rect, const TcbBarWinControl* control) {
    if (rect.Width() <= 0 || rect.Height() <= 0) return;
    const auto* combo = dynamic_cast<const TcbBarComboControl*>(control);
    // A focused list control draws the entry it is browsing; otherwise the item's own index is
    // drawn, and -1 draws Text.
    const int index = combo && combo->Focused() ? combo->CurrentIndex() : m_itemIndex;
    // Drawn apart and copied in: whatever an entry draws stays off the arrow and the frame.
    QImage value(rect.Width(), rect.Height(), QImage::Format_RGB32);
    platform::Canvas part(value);
    part.SetFont(canvas.Font());
    DrawItem(part, index, {0, 0, rect.Width(), rect.Height()}, 0);
    canvas.BlockCopy(rect.left, rect.top, rect.Width(), rect.Height(), value, 0, 0);
}

IComboDropDown* TcbBarCustomCombo::GetDropDownWindow() {
    IComboDropDown* window = TCustomcbBarCombo::GetDropDownWindow();
    // The program's window takes precedence; the built-in list is the fallback.
    return window ? window : &m_list;
}

void TcbBarCustomCombo::DropDown(platform::Point screen, const DropDownAnchor& anchor, TcbBarWinControl* control) {
    // The list height is 4 pixels of frame plus the heights of the first min(entries,
    // DropDownCount) entries. For example, 20 entries of 16 pixels with a count of 8 give 4 + 128
    // = 132.
    m_list.SetEntries(m_items);
    int height = 4;
    const int shown = std::min(static_cast<int>(m_items.size()), m_dropDownCount);
    for (int i = 0; i < shown; ++i) {
        int h = 0;
        MeasureItem(i, h);
        height += h;
    }
    m_list.SetWindowSize({GetDropDownWidth(anchor.control.width), height});
    // The list's view reads this owner when it drops its box down.
    m_list.SetOwnerWindow(control ? dynamic_cast<QWidget*>(control->BarWindow()) : nullptr);
    TCustomcbBarCombo::DropDown(screen, anchor, control);
    // After showing, the list's selection and scroll follow what is typed in the field.
    if (auto* combo = dynamic_cast<TcbBarComboControl*>(control)) SyncList(*combo, combo->GetText());
    // When the opening press is still down, the list tracks the drag so that the release can pick
    // an entry.
    if (QGuiApplication::mouseButtons() & Qt::LeftButton) GetDropDownWindow()->TrackMouse();
}

int TcbBarCustomCombo::GetDropDownWidth(int controlWidth) {
    // A set width of 1 or more is used as it is. Otherwise the width is the widest of the
    // control's inner width and each entry, plus 4 and, when the entries outnumber DropDownCount,
    // a scroll bar. For example, a 100-pixel control with entries up to 60 wide gives 96, then
    // 100.
    if (m_dropDownWidth >= 1) return m_dropDownWidth;
    const bool scrolls = static_cast<int>(m_items.size()) > m_dropDownCount;
    const int scrollBar = scrolls ? platform::SystemMetric(platform::SM_CXVSCROLL) : 0;
    int width = controlWidth - 4 - scrollBar;
    for (int i = 0; i < static_cast<int>(m_items.size()); ++i) {
        int w = 0;
        MeasureItemWidth(i, w);
        width = std::max(width, w);
    }
    return width + 4 + scrollBar;
}

namespace {
platform::Size MeasureText(const TcbBarManager* manager, const std::string& text) {
    // Text is measured on a 1-by-1 scratch image in the bar font, or in the canvas's default font
    // when there is no manager.
    QImage scratch(1, 1, QImage::Format_RGB32);
    platform::Canvas canvas(scratch);
    if (manager) canvas.SetFont(manager->BarFont());
    return canvas.TextExtent(text);
}
}  // namespace

void TcbBarCustomCombo::MeasureItem(int index, int& height) {
    // Without a fixed item height, each entry is one "Qq" line high; the handler may change the
    // height of any entry.
    height = m_itemHeight >= 1 ? m_itemHeight : MeasureText(BarManager(), "Qq").height;
    if (OnMeasureItem) OnMeasureItem(*this, index, height);
}

void TcbBarCustomCombo::MeasureItemWidth(int index, int& width) {
    // The measured width is the entry's text width plus two pixels.
    width = MeasureText(BarManager(), EntryText(index)).width + 2;
}

void TcbBarCustomCombo::DrawItem(platform::Canvas& canvas, int index, const platform::Rect& rect, unsigned state) {
    // A set OnDrawItem handler replaces the default drawing entirely.
    if (OnDrawItem) {
        OnDrawItem(*this, canvas, index, rect, state);
        return;
    }
    const bool selected = (state & odsSelected) != 0;
    canvas.FillSolidRect(rect, platform::SystemColour(selected ? platform::COLOR_HIGHLIGHT : platform::COLOR_WINDOW));
    canvas.SetBrushStyle(platform::BrushStyle::Clear);
    canvas.SetFontColour(platform::SystemColour(selected ? platform::COLOR_HIGHLIGHTTEXT : platform::COLOR_WINDOWTEXT));
    // Index -1 draws Text, so a value that is not in the list still shows.
    const std::string text = FitText(canvas, index == -1 ? Text() : EntryText(index), rect.Width() - 1);
    canvas.TextOut(rect.left + 1, rect.top + (rect.Height() - canvas.TextHeight("Qq")) / 2, text);
    if (state & odsFocus) platform::DrawFocusRect(canvas, rect);
}

void TcbBarCustomCombo::SyncList(TcbBarComboControl& control, const std::string& fieldText) {
    int index = control.CurrentIndex();
    // The control's index is kept only while its entry equals the field text exactly; otherwise
    // PrefixLookup chooses the index.
    if (!(InRange(index) && m_items[static_cast<std::size_t>(index)] == fieldText)) {
        index = PrefixLookup(m_items, fieldText);
        control.SetCurrentIndex(index);
    }
    // For a closed field, only the index is updated.
    if (!control.DroppedDown()) return;
    // A case-ignored full match is selected in the list; a partial match or no match leaves
    // nothing selected and only scrolls to the index.
    if (InRange(index) && platform::EqualsIgnoreCase(m_items[static_cast<std::size_t>(index)], fieldText)) {
        m_list.SetSelected(index);
    } else {
        m_list.SetSelected(-1);
        m_list.ScrollTo(index);
    }
}

void TcbBarCustomCombo::ListSelected(int index) {
    if (!InRange(index)) return;
    // Only dropped-down list controls follow the moved selection, taking both the index and the
    // entry's text.
    ForEachControl([&](TcbBarItemLink&, TcbBarItemControl& control) {
        auto* combo = dynamic_cast<TcbBarComboControl*>(&control);
        if (!combo || !combo->DroppedDown()) return;
        combo->SetCurrentIndex(index);
        combo->SetText(m_items[static_cast<std::size_t>(index)]);
    });
}

void TcbBarCustomCombo::ListPicked(int index) {
    // Nothing picked (a release over no entry) closes all the same and chooses nothing.
    if (InRange(index)) ListSelected(index);
    // Closing one field can free controls, so the open fields are gathered first, and each is
    // closed only while its token says it still lives.
    std::vector<std::pair<TcbBarComboControl*, std::shared_ptr<const bool>>> fields;
    ForEachControl([&](TcbBarItemLink&, TcbBarItemControl& control) {
        if (auto* combo = dynamic_cast<TcbBarComboControl*>(&control); combo && combo->DroppedDown())
            fields.emplace_back(combo, combo->AliveToken());
    });
    for (const auto& [field, alive] : fields)
        if (*alive) field->CloseOnChoice();
    // The item takes the index only after the fields have closed.
    if (InRange(index)) SetItemIndex(index);
}

}  // namespace bars
