# After stock clicks, a refused drop, a redeal and cards played onto a discard pile, the
# window shows what it shows once minimised and restored, when the window system has it
# paint itself from the off-screen table: nothing the moves drew is left over or missing on
# the screen.
source "$(dirname "$0")/../harness.sh"
source "$(dirname "$0")/../table.sh"
e2e_require import compare
e2e_start

restored() { e2e_table_shot "$main" restored && e2e_same_shots "$1" restored; }
# Once the table has come to rest: what it shows, then the same after a minimise and restore.
expect_whole() {
  e2e_poll e2e_settled "$main" || e2e_fail "$1: the table never came to rest"
  e2e_table_shot "$main" "$1"
  e2e_shot "$1"
  xdotool windowminimize "$main"
  e2e_poll e2e_is_hidden "$main" || e2e_fail "$1: the window did not minimise"
  xdotool windowactivate "$main"
  e2e_wait_active "$main"
  e2e_poll restored "$1" || e2e_fail "$1: the window showed otherwise than the off-screen table"
}

# Klondike: the stock at (165, 110) and the waste beside it, in the window's coordinates.
table_play 2 Klondike
expect_whole dealt
for _ in 1 2 3 4; do table_click 165 110; done
expect_whole four-cards-turned
xdotool mousemove --window "$main" 258 110 mousedown 1 mousemove --window "$main" 350 300 \
  mousemove --window "$main" 450 500 mouseup 1
expect_whole waste-card-refused
for _ in $(seq 20); do table_click 165 110; done
expect_whole stock-turned-through
table_click 165 110
expect_whole waste-turned-over
table_quit

# Golf: the tableau's top cards along y 170, the stock at (65, 295); a click plays a card.
table_play 8 Golf
for x in 168 258 350 440 533 623 714; do table_click "$x" 170; done
expect_whole cards-played
table_click 65 295
expect_whole stock-card-played
table_quit
