/*
 * Works out how long and how thick a bar must be, and how big a floating bar window must be, from
 * the metrics of its links. The helpers map a link's width and height onto the bar's length and
 * thickness, swapping the two for a vertical bar. ThicknessForLength and the floating sizes run
 * CalcBarLayout on trial sizes and read back what it placed or how big it came out.
 */
#include "bars/windows/bar_sizes.h"

#include <algorithm>

namespace bars {

namespace {

bool IsVertical(const BarSizeInput& input) { return input.orientation == BarOrientation::Vertical; }
int Along(const BarSizeInput& input, const LinkMetrics& link) { return IsVertical(input) ? link.height : link.width; }
int Across(const BarSizeInput& input, const LinkMetrics& link) { return IsVertical(input) ? link.width : link.height; }
int AlongOf(const BarSizeInput& input, platform::Size size) { return IsVertical(input) ? size.height : size.width; }
int AcrossOf(const BarSizeInput& input, platform::Size size) { return IsVertical(input) ? size.width : size.height; }

// Length that the caption buttons and, when shown, the end mark add to any bar.
int Extras(const BarSizeInput& input) {
    return AlongOf(input, input.captionButtons) + (input.endMark ? kEndMarkLength : 0);
}

}  // namespace

// A bar must at least hold its first link, or the button when it has no links, plus the extras.
// For example, a horizontal bar whose first link is 23 wide, with caption buttons 16 wide and no
// end mark, gets 39.
int MinimumLength(const BarSizeInput& input) {
    const int first = input.links.empty() ? AlongOf(input, input.button) : Along(input, input.links.front());
    return first + Extras(input);
}

// A gap is added before each link that begins a group, except the first link. For example, links
// 20 and 20 with the second beginning a group give 40 + kGroupGap plus the extras, and never less
// than MinimumLength.
int PreferredLength(const BarSizeInput& input) {
    int sum = 0;
    for (std::size_t i = 0; i < input.links.size(); ++i)
        sum += Along(input, input.links[i]) + (i > 0 && input.links[i].beginGroup ? kGroupGap : 0);
    return std::max(sum + Extras(input), MinimumLength(input));
}

// The thickest link across the bar, or the button when there are no links, raised to minThickness
// and to the caption buttons' thickness.
int PreferredThickness(const BarSizeInput& input) {
    int thickest = 0;
    for (const LinkMetrics& link : input.links) thickest = std::max(thickest, Across(input, link));
    if (input.links.empty()) thickest = IsVertical(input) ? input.button.width : input.button.height;
    return std::max({thickest, input.minThickness, AcrossOf(input, input.captionButtons)});
}

// Lays the links out in a client of the given length and no thickness. The end mark is forced on
// whenever the length falls short of the preferred length. The thickness comes from the first
// placedCount entries of input.links, and falls back to PreferredThickness when nothing fits.
int ThicknessForLength(const BarSizeInput& input, int length) {
    BarLayoutInput layout;
    layout.orientation = IsVertical(input) ? BarOrientation::Vertical : BarOrientation::Horizontal;
    layout.client = IsVertical(input) ? platform::Size{0, length} : platform::Size{length, 0};
    layout.endMark = input.endMark || length < PreferredLength(input);
    layout.captionButtons = input.captionButtons;
    const BarLayout placed = CalcBarLayout(layout, input.links);
    if (placed.placedCount == 0) return PreferredThickness(input);
    int thickest = 0;
    for (int i = 0; i < placed.placedCount; ++i) thickest = std::max(thickest, Across(input, input.links[i]));
    return std::max({thickest, input.minThickness, AcrossOf(input, input.captionButtons)});
}

platform::Size FloatingSizeForWidth(std::span<const LinkMetrics> links, int clientWidth) {
    // Extent of a floating layout at a given client width.
    const auto extent = [links](int width) {
        return CalcBarLayout({BarOrientation::Floating, {width, 0}, false, {}}, links).extent;
    };
    const platform::Size size = extent(clientWidth);
    // Narrower than its widest link, the window is as wide as that link, and its links are
    // laid out for that width.
    return size.width > clientWidth ? extent(size.width) : size;
}

platform::Size FloatingSizeForHeight(std::span<const LinkMetrics> links, int clientHeight) {
    int widest = 0;
    // The width of all links on one line, group gaps included.
    for (std::size_t i = 0; i < links.size(); ++i) widest += links[i].width + (links[i].beginGroup ? kGroupGap : 0);
    platform::Size best = FloatingSizeForWidth(links, widest);
    // Narrowing only ever adds lines, so walk down from one line while the height holds.
    for (int width = best.width - 1; width > 0; --width) {
        const platform::Size size = FloatingSizeForWidth(links, width);
        if (size.height > clientHeight) break;
        if (size.width < best.width) {
            best = size;
            width = size.width;
        }
    }
    return best;
}

}  // namespace bars
