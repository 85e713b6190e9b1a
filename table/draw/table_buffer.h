#pragma once

#include <array>
#include <climits>

#include "engine/model/pile_names.h"
#include "platform/qt/bitmap.h"
#include "platform/qt/canvas.h"
#include "table/draw/table_background.h"

namespace table {

// The off-screen table: TableBuffer holds the whole table as the window shows it (from
// row S), BackgroundBitmap the painted background that every erase copies from. Both
// lie in table coordinates, the window's coordinates shifted down by S.
class TableBuffers {
public:
    TableBuffers();
    TableBuffers(const TableBuffers&) = delete;
    TableBuffers& operator=(const TableBuffers&) = delete;

    // Both images take the size; the window gives them the screen's size plus a margin.
    void SetSize(int width, int height);
    int Width() const { return m_buffer.Width(); }
    int Height() const { return m_buffer.Height(); }

    platform::Bitmap& TableBuffer() { return m_buffer; }
    platform::Canvas& BufferCanvas() { return m_bufferCanvas; }
    TableBackground& Background() { return m_background; }
    const TableBackground& Background() const { return m_background; }

    // Where TableBuffer holds each stock-row pile's 3-D edge: the pile's place when it was
    // drawn. A wipe (the background painted or copied over all of it) takes the edges
    // with it; a pile drawn into the buffer elsewhere than its edge lies (its place moved
    // while only the window was drawn on) needs it drawn again too.
    void MarkWiped() { m_edgePlaces.fill(kNoEdge); }
    bool HoldsEdgeAt(int line, int x, int y) const {
        return m_edgePlaces.at(static_cast<std::size_t>(line)) == EdgePlace{x, y};
    }
    void MarkEdgeDrawn(int line, int x, int y) { m_edgePlaces.at(static_cast<std::size_t>(line)) = {x, y}; }

    // True for the canvases that lie in table coordinates.
    bool IsOffScreen(const platform::ICanvas& canvas) const {
        return &canvas == &m_bufferCanvas || m_background.Holds(canvas);
    }

private:
    platform::Bitmap m_buffer;
    platform::Canvas m_bufferCanvas;
    TableBackground m_background;
    struct EdgePlace {
        int x;
        int y;
        friend bool operator==(const EdgePlace&, const EdgePlace&) = default;
    };
    static constexpr EdgePlace kNoEdge{INT_MIN, INT_MIN};
    std::array<EdgePlace, engine::kMazzoLineCount> m_edgePlaces{kNoEdge, kNoEdge, kNoEdge};
};

}  // namespace table
