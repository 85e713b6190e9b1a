# The gallery's date calendar drops down over a floating toolbar that lies where it opens,
# and its list of months over the calendar: top-most windows as every drop-down of the
# framework, not ones below the bars.
source "$(dirname "$0")/../harness.sh"
source "$(dirname "$0")/../gallery.sh"
gallery_start

# The floating Tools bar, dragged by its caption to below the date field (crossing the
# bottom dock, where it may get a new window).
gallery_drag "${GALLERY_TOOLS_CAPTION[@]}" 400 440
tools=$(gallery_window_sized 85x76)
[ -n "$tools" ] || e2e_fail "no floating Tools bar"
eval "$(xdotool getwindowgeometry --shell "$tools")"
[ "$Y" -gt $((GALLERY_Y + 400)) ] || e2e_fail "the Tools bar did not move below the form (it is at $X,$Y)"
gallery_pixel_region toolbar "$X" "$Y" "$WIDTH" "$HEIGHT"
e2e_shot toolbar-moved

before=$(gallery_windows)
gallery_click "${GALLERY_DATE_ARROW[@]}"
gallery_wait_new_window "$before"
calendar=$GALLERY_NEW
e2e_shot dropped
eval "$(xdotool getwindowgeometry --shell "$calendar" | sed 's/^/CALENDAR_/')"
[ "$CALENDAR_X" -le "$X" ] && [ $((CALENDAR_X + CALENDAR_WIDTH)) -ge $((X + WIDTH)) ] &&
  [ "$CALENDAR_Y" -le "$Y" ] && [ $((CALENDAR_Y + CALENDAR_HEIGHT)) -ge $((Y + HEIGHT)) ] ||
  e2e_fail "the calendar at $CALENDAR_X,$CALENDAR_Y does not cover the toolbar at $X,$Y"
gallery_stacked_above "$calendar" "$tools" || e2e_fail "the calendar lies below the floating toolbar"
gallery_pixel_region covered "$X" "$Y" "$WIDTH" "$HEIGHT"
! e2e_same_shots toolbar covered || e2e_fail "the toolbar still shows where the calendar dropped down"

# The list of months, held open from the month's name, lies over the calendar in turn.
before=$(gallery_windows)
xdotool mousemove $((CALENDAR_X + CALENDAR_WIDTH / 2)) $((CALENDAR_Y + 10)) mousedown 1
gallery_wait_new_window "$before"
e2e_shot month-list
gallery_stacked_above "$GALLERY_NEW" "$calendar" || e2e_fail "the month list lies below the calendar"
xdotool mouseup 1
e2e_wait_gone "$GALLERY_NEW"
xdotool key Escape
