/*
 * Implements a colour picker combo and the bar control that draws it. TcbBarColorCombo fills its
 * list from m_entries: an optional automatic entry, then the named colours. It keeps the chosen
 * colour in m_color, and m_color stays in step with the selected index. The m_settingColor flag,
 * cleared by FlagReset, marks index and text changes that start from a colour, so those changes do
 * not write m_color back. TcbBarColorComboControl can carve a dotted custom button off the field's
 * right end. A mouse press in that button, or Ctrl+Enter, calls PressCustomButton with a start
 * colour, and then DoClick runs the colour dialog.
 */
#include "bars/extended/bar_color_combo.h"

#include "bars/extended/extended_dialogs.h"
#include "bars/extended/extended_support.h"
#include "bars/extended/item_glyphs.h"
#include "bars/links/item_link.h"
#include "bars/links/item_links.h"
#include "bars/windows/bar_window_base.h"
#include "platform/core/bar_strings.h"
#include "platform/core/system_colours.h"
#include "platform/core/virtual_keys.h"
#include "platform/qt/canvas.h"
#include "platform/qt/classic_draw.h"

#include <algorithm>

namespace bars {

namespace {
// The number of colour entries that FillEntries adds, and the starting drop-down count.
constexpr int kSixteen = 16;

std::string String(int id) { return std::string(platform::BarString(id)); }

// Clears a flag when the scope ends, however it ends.
class FlagReset {
public:
    explicit FlagReset(bool& flag) : m_flag(flag) {}
    // Only clears the flag. The caller sets it before the guard is built, so the flag is reset
    // even if the guarded call throws.
    ~FlagReset() { m_flag = false; }
    FlagReset(const FlagReset&) = delete;
    FlagReset& operator=(const FlagReset&) = delete;

private:
    bool& m_flag;
};
}  // namespace

TcbBarColorCombo::TcbBarColorCombo(TcbBarManager* manager, QWidget* owner)
    : TcbBarCustomCombo(manager, owner),
      m_autoColorText(String(platform::bar_string::kAutomaticColour)),
      m_customColorText(String(platform::bar_string::kCustomColour)) {
    // The list has no editor, so text cannot be typed; the field shows only the entries.
    SetGlyph(ItemGlyph("CBBARCOLORCOMBO"));
    SetShowEditor(false);
    SetDropDownCount(kSixteen);
    FillEntries();
    // A qualified base call, so this override does not run and m_color keeps its starting value.
    TcbBarCustomCombo::SetItemIndex(0);
}

void TcbBarColorCombo::FillEntries() {
    // The automatic entry, when shown, comes first, so the named colours start at index 1 instead
    // of 0.
    std::vector<std::string> names;
    if (m_entries.showAuto) names.push_back(m_autoColorText);
    for (int i = 0; i < kSixteen; ++i) names.push_back(ComboColourName(i));
    // While the flag is set, the SetItemIndex and SetText overrides leave m_color alone. Refilling
    // the list therefore cannot replace the colour with whatever entry the list falls on.
    m_settingColor = true;
    FlagReset reset(m_settingColor);
    SetItems(std::move(names));
    TcbBarCustomCombo::SetItemIndex(m_entries.IndexOf(m_color));
}

void TcbBarColorCombo::SetColor(platform::Colour value) {
    m_color = value;
    const int index = m_entries.IndexOf(value);
    // The colour already matches the selected entry, so the index does not move. The change is
    // still reported through DoChange. An index of -1 means the colour is not among the entries,
    // and it takes the path below.
    if (index == ItemIndex() && index != -1) {
        RepaintControls();
        DoChange();
        return;
    }
    m_settingColor = true;
    FlagReset reset(m_settingColor);
    // An index of -1 leaves no entry selected, and DrawItem then shows m_color with the custom
    // text.
    TcbBarCustomCombo::SetItemIndex(index);
    // "(custom)" is no entry text: the value shows through DrawItem.
    RepaintControls();
}

void TcbBarColorCombo::SetItemIndex(int value) {
    // Only a change from outside, such as the user choosing an entry, takes that entry's colour.
    // m_color goes along to ColourOf with the index.
    if (!m_settingColor) m_color = m_entries.ColourOf(value, m_color);
    TcbBarCustomCombo::SetItemIndex(value);
}

void TcbBarColorCombo::SetText(const std::string& value) {
    if (!m_settingColor) {
        // Only a text that equals an entry's text changes the colour. Any other text leaves
        // m_color unchanged.
        const auto found = std::find(Items().begin(), Items().end(), value);
        if (found != Items().end()) m_color = m_entries.ColourOf(static_cast<int>(found - Items().begin()), m_color);
    }
    TcbBarCustomCombo::SetText(value);
}

void TcbBarColorCombo::SetAutoColor(platform::Colour value) {
    m_entries.autoColour = value;
    FillEntries();
}

void TcbBarColorCombo::SetAutoColorText(const std::string& value) {
    m_autoColorText = value;
    FillEntries();
}

void TcbBarColorCombo::SetCustomColorText(const std::string& value) {
    m_customColorText = value;
    RepaintControls();
}

void TcbBarColorCombo::SetShowAutoColor(bool value) {
    if (value == m_entries.showAuto) return;
    // A drop-down count still equal to the old number of entries counts as the default, so it
    // follows the new number. A count the user has set is kept.
    const int oldDefault = m_entries.Count();
    m_entries.showAuto = value;
    if (DropDownCount() == oldDefault) SetDropDownCount(m_entries.Count());
    FillEntries();
}

void TcbBarColorCombo::SetShowCustomColorButton(bool value) {
    if (value == m_showCustomColorButton) return;
    m_showCustomColorButton = value;
    RepaintControls();
}

void TcbBarColorCombo::DrawItem(platform::Canvas& canvas, int index, const platform::Rect& rect, unsigned state) {
    if (OnDrawItem) {
        OnDrawItem(*this, canvas, index, rect, state);
        return;
    }
    // The entry's background is filled first. The colour returned is the text colour, and it is
    // also used for the swatch's outer frame.
    const platform::Colour text = FillListEntry(canvas, rect, (state & odsSelected) != 0);
    // An index outside the entries, such as -1 for a colour not in the list, draws m_color under
    // the custom colour text, and only when that colour is valid.
    const bool entry = index >= 0 && index < m_entries.Count();
    if (entry || IsValidColour(m_color)) {
        // The swatch is framed twice, once in the text colour and once in the button shadow
        // colour, and then filled inside both frames.
        const platform::Rect swatch{rect.left + 2, rect.top + 2, rect.left + kSwatchIndent - 4, rect.bottom - 2};
        FrameRectIn(canvas, swatch, text);
        const platform::Rect inner{swatch.left + 1, swatch.top + 1, swatch.right - 1, swatch.bottom - 1};
        FrameRectIn(canvas, inner, platform::SystemColour(platform::COLOR_BTNSHADOW));
        canvas.FillSolidRect({inner.left + 1, inner.top + 1, inner.right - 1, inner.bottom - 1},
                             ResolvedColour(entry ? m_entries.ColourOf(index, m_color) : m_color));
    }
    canvas.SetFontColour(text);
    const std::string name = entry ? Items()[static_cast<std::size_t>(index)] : m_customColorText;
    // The text is centred vertically using the height of "Qq", which covers both ascenders and
    // descenders.
    canvas.TextOut(rect.left + kSwatchIndent, rect.top + (rect.Height() - canvas.TextHeight("Qq")) / 2, name);
}

void TcbBarColorCombo::DoClick() {
    // m_customButton is cleared when DoClick ends. The flag therefore only affects the click that
    // PressCustomButton started.
    FlagReset reset(m_customButton);
    TcbBarCustomCombo::DoClick();
    if (OnClick || ReadOnly() || !Dialogs().chooseColour) return;
    // The custom button opens the dialog at the colour PressCustomButton passed in; a plain click
    // opens it at the current colour.
    platform::Colour colour = m_customButton ? m_customStart : m_color;
    // The colour is applied only when the dialog returns true.
    if (Dialogs().chooseColour(colour)) SetColor(colour);
}

void TcbBarColorCombo::PressCustomButton(platform::Colour start) {
    // The flag and start colour must be set before DirectClick, because DoClick reads both of
    // them.
    m_customButton = true;
    m_customStart = start;
    FlagReset reset(m_customButton);
    DirectClick();
}

// ---- control --------------------------------------------------------------------------

int CustomColourButtonWidth(const platform::Rect& field) {
    // The height less four is rounded down to a multiple of 7, so the three dots fit exactly. For
    // example, a field 22 high gives (18/7)*7+4 = 18. The button is dropped (width 0) unless it
    // takes less than half the field's width.
    const int width = (field.Height() - 4) / 7 * 7 + 4;
    return width > 0 && width < field.Width() / 2 ? width : 0;
}

TcbBarColorComboControl::TcbBarColorComboControl(TcbBarItemLink& link) : TcbBarComboControl(link) {}

TcbBarColorCombo* TcbBarColorComboControl::ColorCombo() const { return dynamic_cast<TcbBarColorCombo*>(Item()); }

bool TcbBarColorComboControl::IsSelected() const { return TcbBarComboControl::IsSelected() || ClickHold(); }

void TcbBarColorComboControl::Draw(platform::Canvas& canvas, const platform::Rect& rect, int place) {
    const TcbBarColorCombo* combo = ColorCombo();
    // With no combo, or with the button hidden, the width is 0 and the whole rect is drawn as a
    // plain combo.
    const int width = combo && combo->ShowCustomColorButton() ? CustomColourButtonWidth(rect) : 0;
    // Cleared on every draw, so BeforeClick only hits a button that was actually drawn.
    m_customRect = {};
    if (width == 0) {
        TcbBarComboControl::Draw(canvas, rect, place);
        return;
    }
    TcbBarComboControl::Draw(canvas, {rect.left, rect.top, rect.right - width, rect.bottom}, place);
    // The bar's own background: a rarely used entry of a personalized menu is lighter.
    const platform::Colour background = Background();
    platform::Rect strip{rect.right - width, rect.top, rect.right, rect.bottom};
    // The two frames in the background colour take one pixel from each side and one more from the
    // top and bottom. The rest is the button.
    FrameRectIn(canvas, strip, background);
    strip = {strip.left, strip.top + 1, strip.right, strip.bottom - 1};
    FrameRectIn(canvas, strip, background);
    m_customRect = {strip.left + 1, strip.top + 1, strip.right - 1, strip.bottom - 1};
    platform::Rect edge = m_customRect;
    // When selected, the button is drawn sunken while held and raised otherwise. When not
    // selected, it stays flat in the background colour.
    if (IsSelected())
        platform::DrawEdge(canvas, edge, ClickHold() ? platform::BDR_SUNKENOUTER : platform::BDR_RAISEDINNER,
                           platform::BF_RECT);
    else
        FrameRectIn(canvas, edge, background);
    const platform::Rect inner{m_customRect.left + 1, m_customRect.top + 1, m_customRect.right - 1,
                               m_customRect.bottom - 1};
    canvas.FillSolidRect(inner, background);
    // The inner width is the button width less 4, which is a multiple of 7. With 18 it is 14, so d
    // = 2. The dots fill columns 1, 3 and 5 of seven, one d above the bottom.
    const int d = inner.Width() / 7;
    // While the button is held, the dots move one pixel right and down, so it looks pressed.
    const int shift = ClickHold() ? 1 : 0;
    const auto dots = [&](int dx, int dy, platform::Colour colour) {
        for (int k : {1, 3, 5}) {
            const int x = inner.left + k * d + shift + dx, bottom = inner.bottom - d + shift + dy;
            canvas.FillSolidRect({x, bottom - d, x + d, bottom}, colour);
        }
    };
    if (GetEnabled()) {
        dots(0, 0, platform::SystemColour(platform::COLOR_BTNTEXT));
    } else {
        // Disabled dots are drawn twice: a highlight copy one pixel down and right, then the
        // shadow dots on top of it, which gives an engraved look.
        dots(1, 1, platform::SystemColour(platform::COLOR_BTNHIGHLIGHT));
        dots(0, 0, platform::SystemColour(platform::COLOR_BTNSHADOW));
    }
}

void TcbBarColorComboControl::CustomButtonPress() {
    TcbBarColorCombo* combo = ColorCombo();
    if (!combo) return;
    // A focused field uses the entry it is showing right now; otherwise the combo's selected entry
    // is used.
    const int index = Focused() ? CurrentIndex() : combo->ItemIndex();
    const platform::Colour start = combo->EntryColour(index);
    TcbBarItemLink& source = Link().RepresentedLink();
    if (source.Collection()) source.Collection()->UseLink(source, true);
    TCustomcbBarControl* window = Window();
    // In a menu, all menus close before the dialog opens. On a bar, the button is held pressed
    // while the dialog is open.
    const bool inMenu = window && window->IsMenu();
    // The control may be destroyed while the dialog runs. The token tells whether it still exists
    // before the hold is released.
    const auto alive = AliveToken();
    if (inMenu)
        window->CloseAll();
    else
        SetClickHold(true);
    try {
        combo->PressCustomButton(start);
    } catch (...) {
        // The hold is released on the error path as well, and then the error is passed on.
        if (*alive) SetClickHold(false);
        throw;
    }
    if (*alive) SetClickHold(false);
}

void TcbBarColorComboControl::BeforeClick(bool byMouse) {
    // Only a mouse press inside the drawn button goes to the custom button; any other click goes
    // to the base combo.
    if (byMouse && Window() && m_customRect.Contains(Window()->LastPress())) {
        CustomButtonPress();
        return;
    }
    TcbBarComboControl::BeforeClick(byMouse);
}

bool TcbBarColorComboControl::ControlKeyDown(int key, unsigned shift) {
    // Only Ctrl+Enter with no other modifier opens the custom colour dialog from the keyboard.
    if (key == platform::VK_RETURN && shift == platform::kShiftCtrl) {
        CustomButtonPress();
        return true;
    }
    return TcbBarComboControl::ControlKeyDown(key, shift);
}

}  // namespace bars
