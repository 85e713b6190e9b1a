/*
 * Adapts each engine::ITableView call to the table's drawing functions, passing along the one
 * DrawContext that holds the window, the off-screen buffer, the geometry, the images and the drag
 * state. Engine surface tags become canvases through CanvasOf, and engine rectangles become
 * platform rectangles edge for edge. Most calls forward their arguments unchanged. A few do work
 * of their own: lighting the empty stock mark, placing the drag image under the pointer, redrawing
 * the selection on both canvases, and clearing or invalidating the drag state. The constructor
 * installs the card slide, so it is in place before the engine's first call.
 */
#include "table/table_view.h"

#include "engine/model/game_record.h"
#include "engine/model/table_object.h"
#include "platform/qt/canvas.h"
#include "table/draw/background.h"
#include "table/draw/card_drawing.h"
#include "table/animate/card_slide.h"
#include "table/draw/drag_image.h"
#include "table/draw/drag_image_build.h"
#include "table/draw/draw_context.h"
#include "table/draw/empty_marks.h"
#include "table/draw/foundation_highlights.h"
#include "table/draw/joker_captions.h"
#include "table/layout/table_layout.h"
#include "table/layout/table_window.h"
#include "table/draw/pile_drawing.h"
#include "table/draw/pile_marks.h"
#include "table/draw/selection_redraw.h"
#include "table/draw/source_redraw.h"
#include "table/draw/stock_thickness.h"
#include "table/draw/table_repaint.h"

namespace table {

namespace {

// Both types hold edges (left, top, right, bottom), not a width and height, so the fields copy
// across one for one.
platform::Rect ToRect(const engine::TableRect& r) { return {r.left, r.top, r.right, r.bottom}; }

}  // namespace

// m_host is a member of value type, so the host passed in is copied and need not outlive the view.
TableView::TableView(DrawContext& context, const WinAnimationHost& host) : m_context(context), m_host(host) {
    InstallCardSlide(context);
}

// Only kWindow selects the window; every other surface value draws into the off-screen buffer.
platform::Canvas& TableView::CanvasOf(engine::TableSurface surface) {
    return surface == engine::TableSurface::kWindow ? m_context.Window() : m_context.Buffer();
}

int TableView::CardWidth() const { return m_context.CardWidth(); }
int TableView::CardHeight() const { return m_context.CardHeight(); }

void TableView::DrawEmptyStockImage(bool highlighted, int x, int y) {
    // The library has no lit image of its own: the mark is lit the way selected cards are.
    table::DrawEmptyPileMarker(m_context, empty_mark::kStock, x, y, m_context.Window(), kNoPileIndex);
    // Unlit, the plain marker is all that shows; lit, its card rectangle on the window is
    // inverted.
    if (!highlighted) return;
    const platform::Rect place = m_context.CardRectAt(x, y);
    // The inversion covers the whole rectangle, so the corners outside the card's outline are
    // restored on the same canvas afterwards.
    m_context.Window().Invert(place);
    RestoreCornersOnCanvas(m_context, m_context.Window(), place);
}

// dragGrab.x/y is where the pointer holds the image, so the image's corner is the pointer minus
// that offset: with the pointer at (300, 200) and a grab of (20, 15), the image goes to (280,
// 185). It moves on the window only, with no corner restore, and the pointer is recorded after the
// move.
void TableView::MoveDragImageToPointer(int x, int y) {
    table::MoveDragImage(m_context, x - m_context.dragGrab.x, y - m_context.dragGrab.y, false, false);
    m_context.dragGrab.pointerX = x;
    m_context.dragGrab.pointerY = y;
}

void TableView::RedrawPileSizes() { DrawJokerCaptions(m_context); }

void TableView::PaintBackground() { PaintConfiguredBackground(m_context, m_context.Buffer()); }

// Same repaint into the buffer as RepaintTableAnimated below, with the animation flag off.
void TableView::RepaintTable() { table::RepaintTable(m_context, m_context.Buffer(), false); }

void TableView::CopyBufferToScreen() { table::CopyBufferToScreen(m_context); }

bool TableView::SetupTable() { return m_context.geometry.SetupTable(); }

void TableView::RepaintTableAnimated() { table::RepaintTable(m_context, m_context.Buffer(), true); }

void TableView::PlayWinningAnimation(std::string_view name, int seconds) {
    table::PlayWinningAnimation(m_context, m_host, name, seconds);
}

void TableView::RedrawPileWithoutCard(int card, bool single) { table::RedrawPileWithoutCard(m_context, card, single); }

void TableView::SlideCard(int card, int fromX, int fromY, int toX, int toY, bool toBuffer, bool fineSteps,
                          bool shadowAdjust, bool lift) {
    table::SlideCard(m_context, card, fromX, fromY, toX, toY, toBuffer, fineSteps, shadowAdjust, lift);
}

void TableView::DrawCardFace(int card, int x, int y, bool silver, engine::TableSurface surface, int pileIndex) {
    table::DrawCardFace(m_context, card, x, y, silver, CanvasOf(surface), pileIndex);
}

void TableView::HighlightCard(engine::TableSurface surface, const engine::TableRect& rect) {
    table::HighlightCard(m_context, CanvasOf(surface), surface == engine::TableSurface::kWindow, ToRect(rect));
}

// The line is redrawn on the buffer and on the window, each with its own flag, so that a later
// copy from the buffer does not bring back the old selection.
void TableView::RedrawSelection() {
    RedrawSelectionLine(m_context, m_context.Buffer(), false);
    RedrawSelectionLine(m_context, m_context.Window(), true);
}

void TableView::RestoreTableauPileCorners(int tableauIndex) { table::RestoreTableauPileCorners(m_context, tableauIndex); }

void TableView::DrawLocation(std::string_view pileName, int pileIndex, engine::TableSurface surface) {
    table::DrawLocation(m_context, pileName, pileIndex, CanvasOf(surface));
}

void TableView::InvalidateTableRect(const engine::TableRect& rect) { table::InvalidateTableRect(m_context.window, rect); }

// Points into the context itself, so it is never null and is valid as long as the context lives.
const engine::IGeometry* TableView::Geometry() const { return &m_context.geometry; }

bool TableView::MoveDragImage(int x, int y, bool toBuffer, bool restoreCorners) {
    return table::MoveDragImage(m_context, x, y, toBuffer, restoreCorners);
}

void TableView::DrawFoundationHighlights(int foundationIndex) {
    table::DrawFoundationHighlights(m_context, foundationIndex);
}

// Always draws on the window; alsoBuffer is passed on to decide whether the buffer gets the
// thickness too.
void TableView::DrawPileThickness(int stockLine, bool alsoBuffer, bool force, int pileLength) {
    table::DrawPileThickness(m_context, m_context.Window(), stockLine, alsoBuffer, force, pileLength);
}

void TableView::RedrawPile(std::string_view pileName, int fromX, int fromY, engine::TableSurface surface,
                           bool animate) {
    table::RedrawPile(m_context, pileName, fromX, fromY, CanvasOf(surface), animate);
}

void TableView::DrawEmptyPileMarker(int kind, int x, int y, engine::TableSurface surface, int pileIndex) {
    table::DrawEmptyPileMarker(m_context, kind, x, y, CanvasOf(surface), pileIndex);
}

void TableView::RestoreCornersInRect(const engine::TableRect& rect) {
    table::RestoreCornersInRect(m_context, ToRect(rect));
}

engine::IGeometry* TableView::MutableGeometry() { return &m_context.geometry; }

// The drag image is built from the context's parts (images, geometry, game, piles, definition)
// rather than from the whole context.
void TableView::BuildDragImage() {
    table::BuildDragImage(m_context.images, m_context.geometry.Geometry(), m_context.mainGame, m_context.piles,
                          m_context.gameDef);
}

void TableView::ShiftDragOrigin() { table::ShiftDragOrigin(m_context); }

void TableView::SetDragImageHeight(int height) { SizeDragBitmap(m_context, height); }

// Only the grab offset is reset; the last pointer position in dragGrab stays as it was.
void TableView::ClearDragGrab() {
    m_context.dragGrab.x = 0;
    m_context.dragGrab.y = 0;
}

// The platform rectangle is turned back into an engine rectangle inline, the reverse of ToRect.
void TableView::InvalidateDragImage() {
    const platform::Rect area = DragImageArea(m_context);
    table::InvalidateTableRect(m_context.window, {area.left, area.top, area.right, area.bottom});
}

}  // namespace table
