/*
 * Checks the bar arithmetic by exact pixels: where CalcBarLayout places links on docked, vertical
 * and floating bars, what lengths and thicknesses the size functions ask for, and where caption
 * buttons sit. The numbers follow a few constants that the expectations expose: a group gap of 6,
 * an end mark of 11, and 2 pixels before the last caption button. Most links come from Buttons, so
 * the sums are multiples of 23 across and 22 high. A placement that did not fit shows as an empty
 * rectangle and is not counted in placedCount.
 */
#include "bars/windows/bar_layout.h"
#include "bars/windows/bar_sizes.h"
#include "bars/windows/caption_buttons.h"

#include <gtest/gtest.h>

#include <vector>

namespace bars {
namespace {

using platform::Rect;
using platform::Size;

// Returns count equal links, by default 23 by 22, with both flags false, so no link starts a group
// and none asks for its own line.
std::vector<LinkMetrics> Buttons(int count, int width = 23, int height = 22) {
    return std::vector<LinkMetrics>(count, LinkMetrics{width, height, false, false});
}

// A room of 200 minus the 11-pixel mark leaves 189. Link 4 starts at 4×23 + 6 = 98. Link 6 ends at
// 7×23 + 6 = 167, and link 7 would end at 190, past 189, so only 7 links are placed.
TEST(BarLayout, DockedBarStopsBeforeTheEndMarkAndAddsTheGroupGap) {
    auto links = Buttons(10);
    links[4].beginGroup = true;
    const BarLayout layout = CalcBarLayout({BarOrientation::Horizontal, {200, 22}, true, {}}, links);
    EXPECT_EQ(layout.places[4].rect.left, 4 * 23 + 6);
    ASSERT_EQ(layout.placedCount, 7);
    EXPECT_EQ(layout.places[6].rect.right, 167);
    EXPECT_TRUE(layout.places[6].lineEnd);
    for (int i = 0; i < 10; ++i) EXPECT_LE(layout.places[i].rect.right, 189) << i;
    EXPECT_EQ(layout.places[7].rect, Rect{});
}

// Without the mark and with no group starts, the links follow each other from 0: 35, 35+40 = 75,
// 75+52 = 127.
TEST(BarLayout, MenuBarWithoutMarkRunsFromZeroWithoutGaps) {
    const std::vector<LinkMetrics> links = {{35, 19}, {40, 19}, {52, 19}};
    const BarLayout layout = CalcBarLayout({BarOrientation::Horizontal, {400, 19}, false, {}}, links);
    EXPECT_EQ(layout.placedCount, 3);
    EXPECT_EQ(layout.places[0].rect, (Rect{0, 0, 35, 19}));
    EXPECT_EQ(layout.places[1].rect, (Rect{35, 0, 75, 19}));
    EXPECT_EQ(layout.places[2].rect, (Rect{75, 0, 127, 19}));
}

// 60 minus the 50-pixel caption buttons leaves 10. The first link, 23 wide, is still placed, and
// the second is not.
TEST(BarLayout, CaptionButtonsShortenTheRoomAndAFirstLinkAlwaysFits) {
    const BarLayoutInput input{BarOrientation::Horizontal, {60, 22}, false, {50, 14}};
    EXPECT_EQ(AvailableLength(input), 10);
    const BarLayout layout = CalcBarLayout(input, Buttons(2));
    EXPECT_EQ(layout.placedCount, 1);
    EXPECT_EQ(layout.places[0].rect.right, 23);
}

// Across a 25-wide bar, the 19-wide link is centred at (25−19)/2 = 3 and the 23-wide ones at 1.
// Link 2's group gap pushes it from 44 down to 50.
TEST(BarLayout, VerticalBarRunsDownAndCentresAcross) {
    auto links = Buttons(3, 23, 22);
    links[0].width = 19;
    links[2].beginGroup = true;
    const BarLayout layout = CalcBarLayout({BarOrientation::Vertical, {25, 300}, false, {}}, links);
    EXPECT_EQ(layout.places[0].rect, (Rect{3, 0, 22, 22}));
    EXPECT_EQ(layout.places[1].rect, (Rect{1, 22, 24, 44}));
    EXPECT_EQ(layout.places[2].rect, (Rect{1, 50, 24, 72}));
}

// In 70 pixels, three 23-wide links take 69 and a fourth would need 92, so the line wraps after
// link 2. The gap of link 3 moves the second line down by 6, to 26 + 6 = 32, and does not shift it
// right; the extent is 69 by 54.
TEST(BarLayout, FloatingBarWrapsAndAGroupStartAtTheWrapGoesIntoTheLineOffset) {
    auto links = Buttons(5);
    links[3].beginGroup = true;  // first link of the second line
    links[1].height = 26;
    const BarLayout layout = CalcBarLayout({BarOrientation::Floating, {70, 0}, false, {}}, links);
    EXPECT_EQ(layout.placedCount, 5);
    // The first line is 26 high; the 22-pixel links are centred on it.
    EXPECT_EQ(layout.places[0].rect, (Rect{0, 2, 23, 24}));
    EXPECT_EQ(layout.places[1].rect, (Rect{23, 0, 46, 26}));
    EXPECT_TRUE(layout.places[2].lineEnd);
    EXPECT_EQ(layout.places[3].rect, (Rect{0, 26 + 6, 23, 26 + 6 + 22}));
    EXPECT_EQ(layout.places[4].rect, (Rect{23, 32, 46, 54}));
    EXPECT_EQ(layout.places[0].lineBreadth, 26);
    EXPECT_EQ(layout.extent, (Size{69, 54}));
}

// Link 1 breaks the line before and after itself, so the three links stack into three lines of 22
// and the extent is 23 by 66.
TEST(BarLayout, FloatingLinkAskingForItsOwnLineStandsAlone) {
    auto links = Buttons(3);
    links[1].ownLine = true;
    const BarLayout layout = CalcBarLayout({BarOrientation::Floating, {500, 0}, false, {}}, links);
    EXPECT_EQ(layout.places[1].rect.top, 22);
    EXPECT_EQ(layout.places[2].rect.top, 44);
    EXPECT_EQ(layout.extent, (Size{23, 66}));
}

// The preferred length is 92 links + 6 for link 2's gap + 36 caption + 11 mark = 145. The minimum
// keeps one link, the caption and the mark: 70. With nothing left, the default 23×22 button size
// decides: 23 along a horizontal bar, and 23 thick and 22 long down a side.
TEST(BarSizes, LengthsCountGapsCaptionButtonsAndTheMark) {
    auto links = Buttons(4);
    links[0].beginGroup = true;  // a first link never opens a gap
    links[2].beginGroup = true;
    BarSizeInput input{BarOrientation::Horizontal, links, {36, 14}, true, {23, 22}, 0};
    EXPECT_EQ(PreferredLength(input), 4 * 23 + 6 + 36 + 11);
    EXPECT_EQ(MinimumLength(input), 23 + 36 + 11);
    EXPECT_EQ(PreferredThickness(input), 22);
    input.links = {};
    input.captionButtons = {};
    input.endMark = false;
    EXPECT_EQ(MinimumLength(input), 23);
    EXPECT_EQ(PreferredLength(input), 23);
    input.orientation = BarOrientation::Vertical;
    EXPECT_EQ(PreferredThickness(input), 23);
    // An empty bar down a side is one button high.
    EXPECT_EQ(MinimumLength(input), 22);
    EXPECT_EQ(PreferredLength(input), 22);
}

// At 200 all three links fit, so the 40-high link sets the thickness. At 60, the mark leaves 49:
// two 23-wide links (46) fit and the tall one is hidden, so the thickness is 22. At 5 the first
// link still shows (22). Caption buttons 30 high win over 22.
TEST(BarSizes, ASqueezedBarIsAsThickAsTheLinksItStillShows) {
    auto links = Buttons(3);
    links[2].height = 40;  // a tall last link
    BarSizeInput input{BarOrientation::Horizontal, links, {}, false, {23, 22}, 0};
    EXPECT_EQ(ThicknessForLength(input, 200), 40);
    // 60 pixels: the mark comes and two links fit beside it; the tall one is hidden.
    EXPECT_EQ(ThicknessForLength(input, 60), 22);
    // Even the shortest bar shows its first link; caption buttons keep their height.
    EXPECT_EQ(ThicknessForLength(input, 5), 22);
    input.captionButtons = {16, 30};
    EXPECT_EQ(ThicknessForLength(input, 60), 30);
}

// At width 100, four links (92) fit per line, so 6 links need two lines: 92 by 44. At 1000 all six
// fit on one line: 138 by 22. A height of 50 allows two lines of 22, so three per line gives 69 by
// 44. A height of 10 allows no full line and falls back to one line.
TEST(BarSizes, FloatingSizeFollowsTheDraggedBorder) {
    const auto links = Buttons(6);
    EXPECT_EQ(FloatingSizeForWidth(links, 100), (Size{92, 44}));
    EXPECT_EQ(FloatingSizeForWidth(links, 1000), (Size{138, 22}));
    // The narrowest width that keeps everything within two lines.
    EXPECT_EQ(FloatingSizeForHeight(links, 50), (Size{69, 44}));
    EXPECT_EQ(FloatingSizeForHeight(links, 10), (Size{138, 22}));
}

// At width 50 the lines hold 23+23, then 23 (adding the 50 would overrun), then 50: three lines,
// 66 high. At 69, three 23s fill the first line and the 50 takes the second.
TEST(BarSizes, AFloatingBarNarrowerThanItsWidestLinkIsLaidOutAtThatLinksWidth) {
    auto links = Buttons(3);
    links.push_back({50, 22, false, false});
    // A first undock asks for no width at all: the window is as wide as the widest link and
    // the narrow buttons share its lines.
    EXPECT_EQ(FloatingSizeForWidth(links, 0), (Size{50, 66}));
    EXPECT_EQ(FloatingSizeForWidth(links, 30), (Size{50, 66}));
    EXPECT_EQ(FloatingSizeForWidth(links, 69), (Size{69, 44}));
    const BarLayout layout = CalcBarLayout({BarOrientation::Floating, {50, 0}, false, {}}, links);
    EXPECT_EQ(layout.extent, FloatingSizeForWidth(links, 0));
}

// Three 10-pixel buttons take 30 plus 2 before the close button, so 32. On a 22-high bar they are
// centred at (22−10)/2 = 6 and end at the right edge: 168, 178, then 190 after the gap. Down a
// 24-wide bar they are centred at 7 and end at the bottom, 290 to 300. No buttons give an empty
// size.
TEST(CaptionButtons, ThreeEndTheBarWithTheCloseButtonApartAndOneStandsAlone) {
    const Size button{10, 10};
    const Rect along{0, 0, 200, 22};
    EXPECT_EQ(CaptionButtonsExtent(3, button, false), (Size{32, 10}));
    EXPECT_EQ(CaptionButtonPlace(along, button, 3, 0, false), (Rect{168, 6, 178, 16}));
    EXPECT_EQ(CaptionButtonPlace(along, button, 3, 1, false), (Rect{178, 6, 188, 16}));
    EXPECT_EQ(CaptionButtonPlace(along, button, 3, 2, false), (Rect{190, 6, 200, 16}));
    EXPECT_EQ(CaptionButtonsExtent(1, button, false), (Size{10, 10}));
    EXPECT_EQ(CaptionButtonPlace(along, button, 1, 0, false), (Rect{190, 6, 200, 16}));
    // Down a side bar they stack at its bottom, centred across it.
    const Rect down{0, 0, 24, 300};
    EXPECT_EQ(CaptionButtonsExtent(3, button, true), (Size{10, 32}));
    EXPECT_EQ(CaptionButtonPlace(down, button, 3, 0, true), (Rect{7, 268, 17, 278}));
    EXPECT_EQ(CaptionButtonPlace(down, button, 3, 2, true), (Rect{7, 290, 17, 300}));
    EXPECT_EQ(CaptionButtonsExtent(0, button, true), (Size{}));
}

}  // namespace
}  // namespace bars
