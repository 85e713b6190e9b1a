/*
 * Tests the Qt routines that draw classic Windows-style edges, frame controls, focus rectangles,
 * dither fills and image lists. Each test draws on a Sheet canvas and compares single pixels with
 * colours from SystemColour. Other checks compare a rectangle with row strings, where '#' marks a
 * pixel of the given colour. The last test checks that ImageList reports each change of its images
 * through a handler set for the whole class.
 */
#include "platform/qt/classic_draw.h"

#include "platform/core/system_colours.h"
#include "platform/qt/bitmap.h"
#include "platform/qt/canvas.h"
#include "platform/qt/image_list.h"
#include "tests/platform/qt/pixel_sheet.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace platform {
namespace {

constexpr Colour kWhite = Rgb(255, 255, 255);
constexpr Colour kBlack = Rgb(0, 0, 0);
const Colour kFace = SystemColour(COLOR_BTNFACE);
const Colour kShadow = SystemColour(COLOR_BTNSHADOW);
const Colour kHighlight = SystemColour(COLOR_BTNHIGHLIGHT);
const Colour kLight = SystemColour(COLOR_3DLIGHT);
const Colour kDark = SystemColour(COLOR_3DDKSHADOW);

// A sheet filled with white unless told otherwise.
struct Sheet : testing::PixelSheet {
    // Every pixel the drawing leaves untouched reads as this fill colour.
    Sheet(int width, int height, Colour fill = kWhite) : PixelSheet(width, height, fill) {}
};

TEST(DrawEdge, RaisedAndSunkenRingsOwnTheirCorners) {
    Sheet sheet(10, 8);
    Rect r{0, 0, 10, 8};
    // BF_ADJUST moves the rectangle inside both rings, 2 pixels a side: {0,0,10,8} becomes
    // {2,2,8,6}, and BF_MIDDLE paints that inside with the face colour.
    DrawEdge(sheet.canvas, r, EDGE_RAISED, BF_RECT | BF_MIDDLE | BF_ADJUST);
    EXPECT_EQ(r, (Rect{2, 2, 8, 6}));
    EXPECT_EQ(sheet.canvas.Pixel(0, 0), kLight);
    EXPECT_EQ(sheet.canvas.Pixel(9, 0), kDark);   // top-right corner: the bottom-right colour
    EXPECT_EQ(sheet.canvas.Pixel(0, 7), kDark);   // bottom-left likewise
    // The inner ring has highlight on its top-left and shadow on its bottom-right.
    EXPECT_EQ(sheet.canvas.Pixel(1, 1), kHighlight);
    EXPECT_EQ(sheet.canvas.Pixel(8, 6), kShadow);
    EXPECT_EQ(sheet.canvas.Pixel(5, 4), kFace);

    Sheet sunken(6, 6);
    Rect s{0, 0, 6, 6};
    DrawEdge(sunken.canvas, s, EDGE_SUNKEN, BF_TOPLEFT);
    EXPECT_EQ(s, (Rect{0, 0, 6, 6}));  // without BF_ADJUST the rectangle stays
    // A sunken edge puts shadow on the outer top-left ring and the dark shadow on the ring inside
    // it.
    EXPECT_EQ(sunken.canvas.Pixel(0, 0), kShadow);
    EXPECT_EQ(sunken.canvas.Pixel(1, 1), kDark);
    EXPECT_EQ(sunken.canvas.Pixel(5, 5), kWhite);  // right and bottom were not asked for
    Sheet etched(4, 4);
    Rect e{0, 0, 4, 4};
    DrawEdge(etched.canvas, e, EDGE_ETCHED, BF_TOP);
    // An etched top edge is shadow on row 0 and highlight on row 1.
    EXPECT_EQ(etched.canvas.Pixel(1, 0), kShadow);
    EXPECT_EQ(etched.canvas.Pixel(1, 1), kHighlight);
}

TEST(DrawFrameControl, MenuCheckIsBlackOnWhite) {
    Sheet sheet(13, 13, kFace);
    DrawFrameControl(sheet.canvas, {0, 0, 13, 13}, DFC_MENU, DFCS_MENUCHECK);
    // The check is a 7 by 7 black shape inside {3,3,10,10}, and the rest of the box is painted
    // white over the face fill.
    EXPECT_EQ(sheet.Rows(kBlack, {3, 3, 10, 10}), (std::vector<std::string>{"......#", ".....##", "#...###", "##.###.",
                                                                             "#####..", ".###...", "..#...."}));
    EXPECT_EQ(sheet.canvas.Pixel(0, 0), kWhite);
}

TEST(DrawFrameControl, ScrollArrowsPointTheirWayAndGreyWhenInactive) {
    Sheet up(16, 16);
    DrawFrameControl(up.canvas, {0, 0, 16, 16}, DFC_SCROLL, DFCS_SCROLLUP);
    // 12 pixels inside the frame: a triangle 3 high and 5 wide.
    EXPECT_EQ(up.Rows(kBlack, {5, 6, 10, 9}), (std::vector<std::string>{"..#..", ".###.", "#####"}));
    Sheet right(16, 16);
    DrawFrameControl(right.canvas, {0, 0, 16, 16}, DFC_SCROLL, DFCS_SCROLLRIGHT | DFCS_INACTIVE | DFCS_FLAT);
    EXPECT_EQ(right.canvas.Pixel(0, 0), kShadow);  // the flat frame
    EXPECT_EQ(right.Rows(kBlack, {0, 0, 16, 16}), std::vector<std::string>(16, std::string(16, '.')));
    // The inactive arrow is drawn in shadow, and its highlight copy sits one pixel down and right.
    EXPECT_EQ(right.canvas.Pixel(7, 7), kShadow);
    EXPECT_EQ(right.canvas.Pixel(8, 8), kHighlight);  // the emboss, one pixel down-right
}

TEST(DrawFrameControl, CaptionCloseIsACross) {
    Sheet sheet(16, 14);
    DrawFrameControl(sheet.canvas, {0, 0, 16, 14}, DFC_CAPTION, DFCS_CAPTIONCLOSE);
    EXPECT_EQ(sheet.canvas.Pixel(0, 0), kLight);
    // The first row of the cross is 8 pixels wide, starting at x 4.
    EXPECT_EQ(sheet.Rows(kBlack, {4, 3, 12, 4})[0], "##....##");
}

TEST(DrawFocusRect, DottedAndGoneWhenDrawnTwice) {
    Sheet sheet(6, 5);
    DrawFocusRect(sheet.canvas, {0, 0, 6, 5});
    // The dots fall on every other pixel along the border, starting at the top-left corner.
    EXPECT_EQ(sheet.Rows(kBlack, {0, 0, 6, 5}),
              (std::vector<std::string>{"#.#.#.", ".....#", "#.....", ".....#", "#.#.#."}));
    DrawFocusRect(sheet.canvas, {0, 0, 6, 5});
    // A second draw over the same rectangle turns every pixel back to white.
    EXPECT_EQ(sheet.Rows(kWhite, {0, 0, 6, 5}), std::vector<std::string>(5, "######"));
}

TEST(Dither, FaceWhereColumnAndRowShareTheirParityAlignedToTheCanvas) {
    const QImage pattern = DitherPattern();
    ASSERT_EQ(pattern.size(), QSize(8, 8));
    Sheet sheet(12, 4);
    FillWithBrush(sheet.canvas, {3, 1, 12, 4}, FillBrush{0, pattern});
    // Pixels where x and y share their parity get face and the others highlight; (3,1) gives face
    // and (4,1) highlight, so the pattern is aligned to the canvas origin and not to the
    // rectangle's corner.
    EXPECT_EQ(sheet.canvas.Pixel(3, 1), kFace);
    EXPECT_EQ(sheet.canvas.Pixel(4, 1), kHighlight);
    EXPECT_EQ(sheet.canvas.Pixel(11, 3), kFace);
    EXPECT_EQ(sheet.canvas.Pixel(2, 1), kWhite);
    // A brush with a colour and an empty image fills plainly with that colour.
    FillWithBrush(sheet.canvas, {0, 0, 1, 1}, FillBrush{clHighlight, {}});
    EXPECT_EQ(sheet.canvas.Pixel(0, 0), SystemColour(COLOR_HIGHLIGHT));
}

TEST(ImageList, StripsAreCutIntoMaskedImagesAndDrawnEmbossedWhenDisabled) {
    // Two 3 x 2 images on a magenta mask, with a partial third left out.
    QImage strip(8, 2, QImage::Format_RGB32);
    strip.fill(QColor(255, 0, 255));
    strip.setPixel(0, 0, qRgb(0, 0, 0));
    strip.setPixel(1, 0, qRgb(255, 255, 255));  // white: drawn, but not part of the disabled shape
    strip.setPixel(4, 1, qRgb(0, 128, 0));
    ImageList images(3, 2);
    // The 8 columns hold two 3-wide images and the last 2 columns are dropped; the return value is
    // the index of the first image added.
    EXPECT_EQ(images.AddStrip(strip, Rgb(255, 0, 255)), 0);
    ASSERT_EQ(images.Count(), 2);
    EXPECT_TRUE(images.IsTransparent(0, 2, 0));
    Sheet sheet(6, 4, kFace);
    // Image 1 drawn at (1,1): strip pixel (4,1) is its pixel (1,1) and lands on canvas (2,2),
    // while its pixel (0,0) is magenta, so the face shows at (1,1).
    images.Draw(sheet.canvas, 1, 1, 1);
    EXPECT_EQ(sheet.canvas.Pixel(2, 2), Rgb(0, 128, 0));
    EXPECT_EQ(sheet.canvas.Pixel(1, 1), kFace);
    Sheet disabled(6, 4, kFace);
    // Drawn disabled, the black pixel becomes shadow at (0,0) with highlight one pixel down and
    // right, while the white pixel at (1,0) is left out of the shape.
    images.Draw(disabled.canvas, 0, 0, 0, false);
    EXPECT_EQ(disabled.canvas.Pixel(0, 0), kShadow);
    EXPECT_EQ(disabled.canvas.Pixel(1, 1), kHighlight);
    EXPECT_EQ(disabled.canvas.Pixel(1, 0), kFace);
    images.Draw(disabled.canvas, 0, 0, 7);  // a bad index draws nothing
}

// A function-local static gives the captureless handler a list to record into.
std::vector<const ImageList*>& ChangedLists() {
    static std::vector<const ImageList*> lists;
    return lists;
}

TEST(ImageList, ItTellsOfEveryChangeOfItsImages) {
    ChangedLists().clear();
    ImageList::SetChangedHandler([](const ImageList* list) { ChangedLists().push_back(list); });
    ImageList images(3, 2);
    QImage strip(6, 2, QImage::Format_RGB32);
    strip.fill(QColor(0, 0, 0));
    images.AddStrip(strip, Rgb(255, 0, 255));
    images.AddStrip(strip.copy(0, 0, 2, 2), Rgb(255, 0, 255));  // too narrow: nothing added
    ImageList other(3, 2);
    // Assigning another list replaces this list's images, so it is reported as a change.
    images = other;
    other.Clear();
    // With no handler set, nothing is reported, so the last Clear is not recorded.
    ImageList::SetChangedHandler(nullptr);
    images.Clear();
    // The reports come from the first AddStrip, the assignment and other.Clear; the narrow strip
    // added nothing.
    EXPECT_EQ(ChangedLists(), (std::vector<const ImageList*>{&images, &images, &other}));
}

}  // namespace
}  // namespace platform
