# With the gallery's form 200 pixels wide, the date and tree fields of the Extended fields bar
# lie in its more-buttons drop-down. The calendar and the tree they drop down lie over that
# drop-down, where they overlap it, and the calendar takes a click there.
source "$(dirname "$0")/../harness.sh"
source "$(dirname "$0")/../gallery.sh"
e2e_require import
gallery_start
xdotool windowsize --sync "$GALLERY" 200 400

# Each click leaves the mouse on the bare desktop, where no hint comes up.
click_at() { xdotool mousemove "$1" "$2" click 1 mousemove 1000 900; }
# The drop-down's rows are 25 pixels apart: the date field is the third, the tree field the
# fourth; drop_from_row ROW X clicks the arrow of the field of that row, X from the left.
open_drop_down() {
  before=$(gallery_windows)
  gallery_click 191 387
  xdotool mousemove 1000 900
  gallery_wait_new_window "$before"
  drop_down=$GALLERY_NEW
  eval "$(xdotool getwindowgeometry --shell "$drop_down" | sed 's/^/DROP_/')"
}
drop_from_row() {
  before=$(gallery_windows)
  click_at $((DROP_X + $2)) $((DROP_Y + 14 + 25 * ($1 - 1)))
  gallery_wait_new_window "$before"
  dropped=$GALLERY_NEW
  e2e_shot "row-$1"
  gallery_stacked_above "$dropped" "$drop_down" || e2e_fail "what the field of row $1 dropped down lies below the drop-down"
}

open_drop_down
drop_from_row 3 130
# A day of the calendar where it covers the drop-down: the calendar takes it and closes.
eval "$(xdotool getwindowgeometry --shell "$dropped" | sed 's/^/CALENDAR_/')"
click_at $((CALENDAR_X + CALENDAR_WIDTH / 2)) $((CALENDAR_Y + 60))
e2e_wait_gone "$dropped"
e2e_poll gallery_popup_count 0 || e2e_fail "the day chosen left the drop-down open"
open_drop_down
drop_from_row 4 109
e2e_key Escape Escape Escape
e2e_alt_f4 "$GALLERY"
e2e_wait_exit 0
