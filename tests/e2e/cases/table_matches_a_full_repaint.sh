# After stock clicks, deals, a card turned onto a discard pile and a refused drop, a full
# repaint (Options opened and cancelled) changes no pixel of the table: every move drew
# the table as the repaint draws it, on the screen and in the off-screen table alike.
source "$(dirname "$0")/../harness.sh"
source "$(dirname "$0")/../table.sh"
e2e_require import compare
e2e_start


# The whole table, from just below the menu bar and the toolbar (whose clock ticks): the
# stock row's top corners lie a few rows lower.
table_top=50
table_shot() {
  local WINDOW X Y WIDTH HEIGHT SCREEN
  eval "$(xdotool getwindowgeometry --shell "$main")"
  import -window root -crop "${WIDTH}x$((HEIGHT - table_top))+$X+$((Y + table_top))" +repage "$E2E_DIR/$1.png"
}
repainted_alike() { table_shot repainted && e2e_same_shots "$1" repainted; }
# The table shows the same in two pictures taken one after the other.
at_rest() { table_shot rest-b && e2e_same_shots rest-a rest-b || { mv "$E2E_DIR/rest-b.png" "$E2E_DIR/rest-a.png"; false; }; }
# Once the table has come to rest: what it shows, then Options opened and cancelled, which
# repaints all of it: the same picture, pixel for pixel.
expect_full_repaint_alike() {
  table_shot rest-a
  e2e_poll at_rest || e2e_fail "$1: the table never came to rest"
  mv "$E2E_DIR/rest-b.png" "$E2E_DIR/$1.png"
  e2e_key ctrl+u
  e2e_wait_window '^Customize$'
  local options=$E2E_WINDOW
  e2e_wait_active "$options"
  e2e_key Escape
  e2e_wait_gone "$options"
  e2e_wait_active "$main"
  if ! e2e_poll repainted_alike "$1"; then
    if [ -n "${E2E_SHOTS:-}" ]; then
      mkdir -p "$E2E_SHOTS"
      compare "$E2E_DIR/$1.png" "$E2E_DIR/repainted.png" "$E2E_SHOTS/$E2E_CASE-$1-difference.png" || true
      cp "$E2E_DIR/$1.png" "$E2E_SHOTS/$E2E_CASE-$1.png"
    fi
    e2e_fail "$1: the full repaint changed $(compare -metric AE "$E2E_DIR/$1.png" "$E2E_DIR/repainted.png" null: 2>&1) pixels"
  fi
}

# Klondike: the stock at (165, 110), the waste beside it, in the window's coordinates. The
# whole stock is turned over to the waste, one card a click, then the waste back to it.
table_play 2 Klondike
for i in $(seq 26); do
  table_click 165 110
  expect_full_repaint_alike "stock-click-$i"
  if [ "$i" = 4 ]; then
    # The waste's top card dragged away and dropped where nothing takes it.
    xdotool mousemove --window "$main" 258 110 mousedown 1 mousemove --window "$main" 350 300 \
      mousemove --window "$main" 450 500 mouseup 1
    expect_full_repaint_alike waste-card-refused
  fi
done
table_quit

# Pyramid: two deals, each with the stock's top card face up.
table_play 7 Pyramid
expect_full_repaint_alike first-deal
e2e_key F2
expect_full_repaint_alike second-deal
table_quit

# Golf: the stock at (65, 295) turns its top card onto the discard pile.
table_play 8 Golf
table_click 65 295
expect_full_repaint_alike stock-card-played
table_quit
