/*
 * Reorders and filters the rows of SortGridModel, and leaves the fixed heading rows in place. Sort
 * pairs each data row's cell in the sort column with its row number, then sorts the pairs. It then
 * rebuilds m_rows with the headings first and the data rows in sorted order, moving rows rather
 * than copying them. Sort and SetSearchOptions both note the current row's index in m_rows before
 * the change. After RebuildVisible they map it back to a shown position with ShownPlaceOf, so the
 * cursor stays on the same record.
 */
#include "shell/grid/sort_grid_model.h"

#include <algorithm>

#include "shell/grid/sort_keys.h"

// Sorting and the search filter of the sortable grid.
namespace shell {

namespace {

bool Holds(std::string_view cell, std::string_view text, bool caseSensitive) {
    if (caseSensitive) return cell.find(text) != std::string_view::npos;
    // The case-insensitive test lowercases both strings and searches the copies.
    return LowerCased(cell).find(LowerCased(text)) != std::string::npos;
}

}  // namespace

void SortGridModel::Sort() {
    const int col = m_sortOptions.SortCol;
    // An out-of-range sort column returns before any sort event fires.
    if (col < 0 || col >= ColCount()) return;
    if (m_events.OnBeginSort) m_events.OnBeginSort(col);

    const std::size_t fixed = static_cast<std::size_t>(m_fixedRows);
    TSortedList list;
    for (std::size_t i = fixed; i < m_rows.size(); ++i) list.push_back({m_rows[i].cells[col], static_cast<int>(i)});
    TSortStyle style = m_sortOptions.SortStyle;
    // Automatic style inspects this column's keys. m_lastSortStyle then records the detected
    // style, not ssAutomatic.
    if (style == TSortStyle::ssAutomatic) {
        std::vector<std::string> keys;
        for (const TSortedListEntry& entry : list) keys.push_back(entry.Str);
        style = DetectSortStyle(keys);
    }
    SortEntries(list, style, m_sortOptions.SortDirection, m_sortOptions.SortCaseSensitive);

    const bool hasCurrent = IsRow(m_row) && m_row >= m_fixedRows;
    // m_visible maps a shown position to an index in m_rows; this index is the record the cursor
    // is on.
    const std::size_t current = hasCurrent ? m_visible[m_row] : 0;
    std::vector<GridRow> sorted(std::make_move_iterator(m_rows.begin()),
                                std::make_move_iterator(m_rows.begin() + static_cast<std::ptrdiff_t>(fixed)));
    std::size_t currentAfter = current;
    for (const TSortedListEntry& entry : list) {
        // The current record's new index is the length of sorted before it is pushed. For example,
        // with one fixed row, a record that comes third in the list lands at index 3.
        if (hasCurrent && static_cast<std::size_t>(entry.RowNum) == current) currentAfter = sorted.size();
        sorted.push_back(std::move(m_rows[entry.RowNum]));
    }
    m_rows = std::move(sorted);
    RebuildVisible();
    if (hasCurrent) m_row = ShownPlaceOf(currentAfter);
    KeepRowInRange();
    m_sorted = true;
    m_lastSortStyle = style;
    if (m_events.OnEndSort) m_events.OnEndSort(col);
}

void SortGridModel::SetSearchOptions(const TSearchOptions& options) {
    const bool hasCurrent = IsRow(m_row);
    // The current row is read through m_visible before the filter rebuilds it.
    const std::size_t current = hasCurrent ? m_visible[m_row] : 0;
    const int oldRows = RowCount();
    m_searchOptions = options;
    ApplyFilter();
    if (hasCurrent) m_row = ShownPlaceOf(current);
    KeepRowInRange();
    // Rows are counted as shown: the filter changes the count as much as a deletion does.
    if (RowCount() != oldRows) SizeChanged(ColCount(), oldRows);
}

void SortGridModel::ApplyFilter() {
    const TSearchOptions& search = m_searchOptions;
    // Filtering off, or an out-of-range search column, unhides every row.
    const bool filtering = search.Filtered && search.SearchCol >= 0 && search.SearchCol < ColCount();
    for (std::size_t i = 0; i < m_rows.size(); ++i) {
        // Heading rows are never hidden by the filter.
        const bool heading = i < static_cast<std::size_t>(m_fixedRows);
        m_rows[i].hidden =
            !heading && filtering && !Holds(m_rows[i].cells[search.SearchCol], search.SearchText, search.CaseSensitive);
    }
    RebuildVisible();
}

}  // namespace shell
