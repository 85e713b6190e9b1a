/*
 * Tests a grid model that sorts, filters, marks and edits its rows. GridOf builds a grid with one
 * heading row over numbered data rows, Names reads the name column back without the heading, and
 * Filter builds search options. The tests check four things: marks and the current row follow
 * their data through a sort; columns outside the grid are ignored; rows hidden by a filter all
 * come back after edits; and row, column and size events report the counts from before each
 * change.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "shell/grid/sort_grid_model.h"

namespace {

using shell::SortGridModel;
using shell::TSearchOptions;
using shell::TSortDirection;
using shell::TSortOptions;
using shell::TSortStyle;

// A grid with a heading row and one data row per name, the name in column 0 and its
// number in column 1.
SortGridModel GridOf(const std::vector<std::string>& names) {
    SortGridModel grid;
    grid.SetColCount(2);
    // One extra row for the headings, so three names give a row count of 4.
    grid.SetRowCount(static_cast<int>(names.size()) + 1);
    grid.SetCell(0, 0, "Name");
    grid.SetCell(1, 0, "Number");
    for (std::size_t i = 0; i < names.size(); ++i) {
        grid.SetCell(0, static_cast<int>(i) + 1, names[i]);
        // Numbers are 1-based positions: pear, apple, fig get 1, 2, 3.
        grid.SetCell(1, static_cast<int>(i) + 1, std::to_string(i + 1));
    }
    return grid;
}

std::vector<std::string> Names(const SortGridModel& grid) {
    std::vector<std::string> names = grid.Column(0);
    // Drops the heading rows. Under a filter the tests compare this with the shown rows only.
    names.erase(names.begin(), names.begin() + grid.FixedRows());
    return names;
}

// The column defaults to 0, the name column.
TSearchOptions Filter(bool on, std::string text, int col = 0) {
    TSearchOptions search;
    search.Filtered = on;
    search.SearchCol = col;
    search.SearchText = std::move(text);
    return search;
}

TEST(SortGridModel, StartsWithTheFirstDataRowCurrentAndMarked) {
    const SortGridModel grid;
    EXPECT_EQ(grid.ColCount(), 5);
    EXPECT_EQ(grid.RowCount(), 5);
    // A fresh grid has row 1 current. Marks() holds one "N" or "Y" per row, heading included, and
    // row 1 is marked.
    EXPECT_EQ(grid.Row(), 1);
    EXPECT_EQ(grid.Marks(), (std::vector<std::string>{"N", "Y", "N", "N", "N"}));
}

TEST(SortGridModel, SortsDataRowsAndKeepsTheCurrentRowOnItsData) {
    SortGridModel grid = GridOf({"pear", "apple", "fig"});
    // Row 1 is already marked as the current row, so pear and fig both carry marks into the sort.
    grid.SetRow(1);  // pear
    grid.SetRowMarked(3, true);  // fig
    int begun = -1, ended = -1;
    grid.Events().OnBeginSort = [&](int col) { begun = col; };
    grid.Events().OnEndSort = [&](int col) { ended = col; };
    grid.Sort();
    EXPECT_EQ(grid.Cell(0, 0), "Name");
    EXPECT_EQ(Names(grid), (std::vector<std::string>{"apple", "fig", "pear"}));
    EXPECT_EQ(grid.Cell(0, grid.Row()), "pear");
    // The marks travel with their rows.
    EXPECT_EQ(grid.Marks(), (std::vector<std::string>{"N", "N", "Y", "Y"}));
    // With no sort options set, the sort column reported to both events is 0.
    EXPECT_EQ(begun, 0);
    EXPECT_EQ(ended, 0);
}

TEST(SortGridModel, AutomaticStyleSortsANumberColumnByValue) {
    SortGridModel grid = GridOf({"a", "b", "c"});
    grid.SetCell(1, 1, "10");
    grid.SetCell(1, 2, "9");
    grid.SetCell(1, 3, "100");
    // Descending by value gives 100, 10, 9, so c, a, b. As text the same sort would give 9, 100,
    // 10.
    grid.SetSortOptions(TSortOptions{TSortStyle::ssAutomatic, false, 1, TSortDirection::sdDescending});
    grid.Sort();
    EXPECT_EQ(grid.LastSortStyle(), TSortStyle::ssNumeric);
    EXPECT_EQ(Names(grid), (std::vector<std::string>{"c", "a", "b"}));
}

TEST(SortGridModel, ColumnsOutsideTheGridDoNothing) {
    SortGridModel grid = GridOf({"b", "a"});
    bool fired = false;
    grid.Events().OnBeginSort = [&](int) { fired = true; };
    // -1 is below the first column, 2 equals ColCount and 99 is far past it. None of them sorts,
    // fires an event or filters.
    for (int col : {-1, 2, 99}) {
        grid.SetSortOptions(TSortOptions{TSortStyle::ssNormal, false, col, TSortDirection::sdAscending});
        grid.Sort();
        grid.SetSearchOptions(Filter(true, "zzz", col));
        EXPECT_EQ(Names(grid), (std::vector<std::string>{"b", "a"})) << col;
    }
    EXPECT_FALSE(fired);
    EXPECT_FALSE(grid.IsSorted());
    EXPECT_EQ(grid.Cell(5, 1), "");
    grid.SetCell(-1, 1, "x");
    grid.SetCell(0, 7, "x");
    EXPECT_EQ(Names(grid), (std::vector<std::string>{"b", "a"}));
}

TEST(SortGridModel, MarksStayInStepWhenTheRowCountIsSetDirectly) {
    SortGridModel grid = GridOf({"a", "b", "c"});
    grid.SetRowMarked(3, true);
    // Growing from 4 to 6 rows adds unmarked rows; the mark on row 3 stays.
    grid.SetRowCount(6);
    EXPECT_EQ(grid.Marks(), (std::vector<std::string>{"N", "Y", "N", "Y", "N", "N"}));
    grid.SetRowCount(3);
    EXPECT_EQ(grid.Marks(), (std::vector<std::string>{"N", "Y", "N"}));
    EXPECT_EQ(grid.Row(), 1);
    grid.SetRowMarked(2, true);
    grid.SetRow(2);
    // Shrinking to 2 rows drops row 2, the current row, so row 1 becomes current.
    grid.SetRowCount(2);
    EXPECT_EQ(grid.Marks().size(), 2u);
    EXPECT_EQ(grid.Row(), 1);  // the current row went with the rows
}

TEST(SortGridModel, FilterHidesRowsWithoutLosingThem) {
    SortGridModel grid = GridOf({"red apple", "pear", "green APPLE", "plum"});
    // Matching ignores case unless CaseSensitive is set, so "green APPLE" is shown.
    grid.SetSearchOptions(Filter(true, "apple"));
    EXPECT_EQ(Names(grid), (std::vector<std::string>{"red apple", "green APPLE"}));
    TSearchOptions exact = Filter(true, "apple");
    exact.CaseSensitive = true;
    grid.SetSearchOptions(exact);
    EXPECT_EQ(Names(grid), (std::vector<std::string>{"red apple"}));
    grid.SetSearchOptions(Filter(false, "apple"));
    EXPECT_EQ(Names(grid), (std::vector<std::string>{"red apple", "pear", "green APPLE", "plum"}));
}

// Rows edited, inserted, moved, deleted and sorted while the filter hides others all come
// back once, each in its place, when the filter goes off.
TEST(SortGridModel, EditingWhileFilteredLosesAndDoublesNoRow) {
    SortGridModel grid = GridOf({"apple", "pear", "apricot", "plum", "avocado"});
    grid.SetSearchOptions(Filter(true, "a", 0));  // hides nothing but plum
    // "ap" shows apple and apricot; pear, plum and avocado are hidden.
    grid.SetSearchOptions(Filter(true, "ap"));
    ASSERT_EQ(Names(grid), (std::vector<std::string>{"apple", "apricot"}));
    grid.SetCell(0, 1, "grape");  // no longer matches, stays shown until the filter changes
    // The insert goes at shown row 2, before apricot. After the move the shown rows read new,
    // apricot, grape.
    grid.InsertRow(2);
    grid.SetCell(0, 2, "new");
    grid.MoveRow(1, 3);
    EXPECT_EQ(Names(grid), (std::vector<std::string>{"new", "apricot", "grape"}));
    grid.SetSearchOptions(Filter(false, "ap"));
    EXPECT_EQ(Names(grid), (std::vector<std::string>{"new", "pear", "apricot", "grape", "plum", "avocado"}));

    grid.SetSearchOptions(Filter(true, "p"));
    grid.DeleteRow(2);  // apricot
    // The sort orders hidden rows too. With the filter off, avocado comes first.
    grid.Sort();
    grid.SetSearchOptions(Filter(false, "p"));
    EXPECT_EQ(Names(grid), (std::vector<std::string>{"avocado", "grape", "new", "pear", "plum"}));
}

TEST(SortGridModel, RowAndColumnEditsFireTheirEventsWithTheOldCounts) {
    SortGridModel grid = GridOf({"a", "b"});
    std::vector<std::string> log;
    auto& events = grid.Events();
    events.OnRowInsert = [&](int row) { log.push_back("row+" + std::to_string(row)); };
    events.OnRowDelete = [&](int row) { log.push_back("row-" + std::to_string(row)); };
    events.OnColumnInsert = [&](int col) { log.push_back("col+" + std::to_string(col)); };
    events.OnColumnDelete = [&](int col) { log.push_back("col-" + std::to_string(col)); };
    events.OnSizeChanged = [&](int cols, int rows) {
        log.push_back("size " + std::to_string(cols) + "x" + std::to_string(rows));
    };
    // Logs row+1 but no size event.
    grid.InsertRow(1);  // no size events yet: UpdateOnSizeChange is off
    grid.SetUpdateOnSizeChange(true);
    // Each size event follows the row or column event and carries the old counts. After this
    // delete the log gains row-1 and then "size 2x4".
    grid.DeleteRow(1);
    grid.InsertColumn(0);
    // Column 2 is now Number, since the insert at 0 pushed Name to column 1. This log entry reads
    // "size 3x3".
    grid.DeleteColumn(2);
    grid.DeleteRow(0);  // headings are not deleted
    grid.InsertRow(0);  // nor inserted before
    EXPECT_EQ(log, (std::vector<std::string>{"row+1", "row-1", "size 2x4", "col+0", "size 2x3", "col-2",
                                             "size 3x3"}));
    EXPECT_EQ(grid.Cell(1, 0), "Name");
    EXPECT_EQ(grid.ColCount(), 2);
}

// The filter changes the row count as the owner reads it; a filter that hides no row, or
// a size event with UpdateOnSizeChange off, tells nothing.
TEST(SortGridModel, SwitchingTheFilterFiresTheSizeChangeWithTheOldCounts) {
    SortGridModel grid = GridOf({"apple", "pear", "apricot"});
    std::vector<std::string> log;
    grid.Events().OnSizeChanged = [&](int cols, int rows) {
        // Logs the old counts reported by the event next to RowCount read inside the handler.
        log.push_back(std::to_string(cols) + "x" + std::to_string(rows) + " now " + std::to_string(grid.RowCount()));
    };
    grid.SetSearchOptions(Filter(true, "ap"));  // UpdateOnSizeChange off: not told
    grid.SetSearchOptions(Filter(false, "ap"));
    grid.SetUpdateOnSizeChange(true);
    // Three rows hide to heading plus apple and apricot, so the log gains "2x4 now 3".
    grid.SetSearchOptions(Filter(true, "ap"));
    grid.SetSearchOptions(Filter(true, "AP"));  // the same rows are shown: no change
    grid.SetSearchOptions(Filter(false, "ap"));
    EXPECT_EQ(log, (std::vector<std::string>{"2x4 now 3", "2x3 now 4"}));
}

TEST(SortGridModel, MovingAColumnMovesItsCellsAndWidth) {
    SortGridModel grid = GridOf({"a", "b"});
    grid.SetColWidth(1, 90);
    // The width of 90 moves with Number into column 0, and Name shifts to column 1.
    grid.MoveColumn(1, 0);
    EXPECT_EQ(grid.Cell(0, 0), "Number");
    EXPECT_EQ(grid.Cell(1, 2), "b");
    EXPECT_EQ(grid.ColWidth(0), 90);
}

TEST(SortGridModel, MultiSelectionByClicksAndKeys) {
    SortGridModel grid = GridOf({"a", "b", "c", "d"});
    // With MultiSelect off the click leaves the marks as they are.
    grid.ClickRow(3, false);
    EXPECT_EQ(grid.Marks(), (std::vector<std::string>{"N", "Y", "N", "N", "N"})) << "MultiSelect is off";
    grid.SetMultiSelect(true);
    grid.ClickRow(3, false);
    grid.ClickRow(4, true);
    // The click with the second argument true on row 3 unmarks it. The plain click on 3 had
    // cleared row 1 and marked 3, and the click on 4 added 4, so only row 4 stays marked.
    grid.ClickRow(3, true);
    EXPECT_EQ(grid.Marks(), (std::vector<std::string>{"N", "N", "N", "N", "Y"}));
    // Navigating marks row 2 and makes it current while row 4 keeps its mark.
    grid.NavigateTo(2);
    EXPECT_EQ(grid.Marks(), (std::vector<std::string>{"N", "N", "Y", "N", "Y"}));
    EXPECT_EQ(grid.Row(), 2);
    grid.ClickRow(0, false);  // a heading is no row to select
    EXPECT_EQ(grid.Row(), 2);
}

}  // namespace
