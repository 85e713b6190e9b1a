/*
 * Draws toolbar glyphs into a rectangle. An offscreen image is filled with the background brush.
 * The glyph comes from the given bitmap, or from an image-list entry drawn over a colour. Its
 * transparent colour yields a shape mask, and the pixels inside the shape are stretched over the
 * rectangle by nearest-neighbour sampling: in colour (optionally greyed or inverted) when enabled,
 * else embossed in two system colours. The finished image then goes to the target canvas in one
 * block copy.
 */
#include "bars/services/glyphs.h"

#include "platform/core/system_colours.h"
#include "platform/qt/canvas.h"
#include "platform/qt/image_list.h"

namespace bars {

namespace {

using platform::Rgb;
using platform::SystemColour;

constexpr Colour kWhite = Rgb(255, 255, 255);

// A null image or one of zero width counts as no bitmap, so the image list is used instead.
bool HasPixels(const QImage* bitmap) { return bitmap != nullptr && !bitmap->isNull() && bitmap->width() > 0; }

// The glyph as a plain image: the bitmap itself, or the image-list glyph over the given colour.
QImage SourceGlyph(Colour backgroundColour, int imageIndex, const ImageList* images, const QImage* bitmap) {
    // convertToFormat hands back a separate image, so greying it later leaves the caller's bitmap
    // as it was.
    if (HasPixels(bitmap)) return bitmap->convertToFormat(QImage::Format_RGB32);
    // A missing list or an empty entry gives a null image, and DrawGlyph then leaves only the
    // background.
    if (images == nullptr || images->Image(imageIndex).isNull()) return {};
    QImage glyph(images->Width(), images->Height(), QImage::Format_RGB32);
    Canvas canvas(glyph);
    // This fill colour decides the glyph's bottom-left pixel when the entry leaves it uncovered,
    // and that pixel is later taken as the transparent colour.
    canvas.FillSolidRect({0, 0, glyph.width(), glyph.height()}, platform::ResolveColour(backgroundColour));
    images->Draw(canvas, 0, 0, imageIndex);
    return glyph;
}

// The glyph's shape: set where a pixel is not the transparent colour.
std::vector<bool> Shape(const Canvas& glyph, Colour transparent) {
    // One flag per pixel, row by row: the flag of (x, y) sits at y * width + x.
    std::vector<bool> shape(static_cast<std::size_t>(glyph.Width() * glyph.Height()));
    for (int y = 0; y < glyph.Height(); ++y)
        for (int x = 0; x < glyph.Width(); ++x)
            shape[static_cast<std::size_t>(y * glyph.Width() + x)] = glyph.Pixel(x, y) != transparent;
    return shape;
}

// Source pixel of a destination pixel when the glyph is stretched over the rectangle.
int SourceOf(int destination, int destinationSize, int sourceSize) {
    // Nearest-neighbour mapping: with 32 destination pixels over 16 source pixels, destination 5
    // gives 5 * 16 / 32 = 2. The product is taken in long long so large sizes do not overflow, and
    // the result stays below sourceSize while destination stays below destinationSize.
    return static_cast<int>(static_cast<long long>(destination) * sourceSize / destinationSize);
}

}  // namespace

void GreyBitmap(QImage& bitmap, int width, int height, Colour transparent) {
    if (bitmap.isNull()) return;
    Canvas canvas(bitmap);
    // The loops stop at the image's own size, so a width or height larger than the image only
    // covers the image.
    for (int y = 0; y < std::min(height, canvas.Height()); ++y)
        for (int x = 0; x < std::min(width, canvas.Width()); ++x) {
            const Colour c = canvas.Pixel(x, y);
            if (c == transparent) continue;
            // Integer division truncates: (10, 20, 31) gives 61 / 3 = 20.
            const int mean = (platform::RedOf(c) + platform::GreenOf(c) + platform::BlueOf(c)) / 3;
            canvas.SetPixel(x, y, Rgb(mean, mean, mean));
        }
}

void DrawGlyph(Canvas& canvas, const FillBrush& background, const Rect& rect, Colour backgroundColour, bool greyed,
               bool enabled, int imageIndex, const ImageList* images, const QImage* bitmap) {
    // An empty rectangle draws nothing, not even the background.
    if (rect.Width() <= 0 || rect.Height() <= 0) return;
    QImage offscreen(rect.Width(), rect.Height(), QImage::Format_RGB32);
    Canvas target(offscreen);
    // The background goes down first, so every pixel outside the shape shows the brush.
    platform::FillWithBrush(target, {0, 0, rect.Width(), rect.Height()}, background);

    // A disabled image-list glyph is drawn on white: all that is not white is its shape.
    const bool onWhite = !enabled && !HasPixels(bitmap);
    QImage glyph = SourceGlyph(onWhite ? kWhite : backgroundColour, imageIndex, images, bitmap);
    if (!glyph.isNull()) {
        Canvas source(glyph);
        // For an enabled glyph or a bitmap, the bottom-left pixel of the source names the
        // transparent colour.
        const Colour transparent = onWhite ? kWhite : source.Pixel(0, source.Height() - 1);
        const int w = source.Width();
        const int h = source.Height();
        if (enabled) {
            // Greying comes before the shape is taken, and pixels equal to the transparent colour
            // are skipped.
            if (greyed) GreyBitmap(glyph, w, h, transparent);
            const std::vector<bool> shape = Shape(source, transparent);
            // XOR with 0x00FFFFFF turns each channel into 255 minus itself: channels 255, 0, 0
            // become 0, 255, 255.
            const bool inverted = !greyed && SystemColour(platform::COLOR_BTNFACE) == Rgb(0, 0, 0);
            for (int y = 0; y < rect.Height(); ++y)
                for (int x = 0; x < rect.Width(); ++x) {
                    const int sx = SourceOf(x, rect.Width(), w);
                    const int sy = SourceOf(y, rect.Height(), h);
                    if (!shape[static_cast<std::size_t>(sy * w + sx)]) continue;
                    const Colour c = source.Pixel(sx, sy);
                    target.SetPixel(x, y, inverted ? (c ^ 0x00FFFFFFu) : c);
                }
        } else {
            // The shadow pass comes second and overwrites the highlight where they overlap, so the
            // highlight is left only along the down-right edges.
            const std::vector<bool> shape = Shape(source, transparent);
            // Embossed: the highlight one pixel down-right, then the shadow in place.
            for (const auto& [offset, index] : {std::pair{1, platform::COLOR_BTNHIGHLIGHT}, std::pair{0, platform::COLOR_BTNSHADOW}})
                for (int y = 0; y < rect.Height(); ++y)
                    for (int x = 0; x < rect.Width(); ++x)
                        if (shape[static_cast<std::size_t>(SourceOf(y, rect.Height(), h) * w + SourceOf(x, rect.Width(), w))])
                            target.SetPixel(x + offset, y + offset, SystemColour(index));
        }
    }
    // The finished image reaches the canvas in a single copy.
    canvas.BlockCopy(rect.left, rect.top, rect.Width(), rect.Height(), offscreen, 0, 0);
}

}  // namespace bars
