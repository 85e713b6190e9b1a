/*
 * Provides helpers shared by the extended bar controls. They find a control's bar window and font,
 * pick an upright font for drop-downs, measure text, and paint list-entry backgrounds and
 * one-pixel frames.
 */
#include "bars/extended/extended_support.h"

#include "bars/controls/item_control.h"

#include "bars/links/item_link.h"
#include "bars/links/item_links.h"
#include "bars/manager/bar_manager.h"
#include "bars/toolbars/bar.h"
#include "bars/windows/bar_window_base.h"
#include "platform/core/system_colours.h"
#include "platform/qt/canvas.h"

#include <QImage>

namespace bars {

TCustomcbBarControl* BarWindowOf(const TcbBarItemControl& control) {
    // Null when the bar window is missing or is not a TCustomcbBarControl.
    return dynamic_cast<TCustomcbBarControl*>(control.BarWindow());
}

bool IsInMenu(const TcbBarItemControl& control) { return control.BarWindow() && control.BarWindow()->IsMenu(); }

bool IsRotatedVertical(const TcbBarItemControl& control) { return control.Link().InRotatedVerticalBar(); }

platform::CanvasFont FontOf(const TcbBarItemControl& control) {
    // The font comes from the bar window if there is one, then the manager's font, then a default
    // CanvasFont.
    if (const TCustomcbBarControl* window = BarWindowOf(control)) return window->FontHandle();
    return control.Manager() ? control.Manager()->Font() : platform::CanvasFont{};
}

platform::CanvasFont DropDownFontOf(const TcbBarItemControl* control, const TcbBarManager* manager) {
    if (control && BarWindowOf(*control)) {
        platform::CanvasFont font = FontOf(*control);
        // The escapement is zeroed so that a drop-down from a rotated vertical bar still draws
        // upright text.
        font.escapement = 0;
        return font;
    }
    return manager ? manager->BarFont() : platform::CanvasFont{};
}

platform::Size TextSizeIn(const platform::CanvasFont& font, std::string_view text) {
    // A 1x1 scratch image provides a canvas that can measure text in the font without painting
    // anywhere visible.
    QImage scratch(1, 1, QImage::Format_RGB32);
    platform::Canvas canvas(scratch);
    canvas.SetFont(font);
    return canvas.TextExtent(text);
}

platform::Colour FillListEntry(platform::Canvas& canvas, const platform::Rect& rect, bool selected) {
    canvas.FillSolidRect(rect, platform::SystemColour(selected ? platform::COLOR_HIGHLIGHT : platform::COLOR_WINDOW));
    // The entry's text goes onto this fill, not onto a box of the canvas's brush.
    canvas.SetBrushStyle(platform::BrushStyle::Clear);
    return platform::SystemColour(selected ? platform::COLOR_HIGHLIGHTTEXT : platform::COLOR_WINDOWTEXT);
}

void FrameRectIn(platform::Canvas& canvas, const platform::Rect& r, platform::Colour colour) {
    // Four strips one pixel thick, all drawn inside r: top, bottom, left, right. The corners are
    // drawn twice.
    canvas.FillSolidRect({r.left, r.top, r.right, r.top + 1}, colour);
    canvas.FillSolidRect({r.left, r.bottom - 1, r.right, r.bottom}, colour);
    canvas.FillSolidRect({r.left, r.top, r.left + 1, r.bottom}, colour);
    canvas.FillSolidRect({r.right - 1, r.top, r.right, r.bottom}, colour);
}

}  // namespace bars
