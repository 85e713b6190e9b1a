# The MDI probe with its first child maximized: the child's menu, merged into the frame's
# menu bar, opens with Alt+D, and the frame's File with Alt+F; Alt alone enters that bar,
# where Right goes from File on to the merged title.
source "$(dirname "$0")/../harness.sh"
e2e_start
e2e_launch_tool corvanet-mdi-probe --maximize
e2e_wait_window '^MDI probe$'
frame=$E2E_WINDOW
said() { grep -q "^$1\$" "$E2E_LOG"; }
e2e_poll said 'child 1 maximized' || e2e_fail "the first child was not maximized"
e2e_wait_active "$frame"
frame_x=$(xwininfo -id "$frame" | sed -n 's/.*Absolute upper-left X: *//p')

# The left edges of the probe's windows on the screen that were not there at the start: the
# menus. File's opens below File, at the bar's left end; the merged title's further right.
probe_windows() {
  local id info
  for id in $(xwininfo -root -children | awk '/"corvanet-mdi-probe"/ {print $1}'); do
    info=$(xwininfo -id "$id" 2>/dev/null) || continue
    grep -q IsViewable <<<"$info" || continue
    echo "$id $(awk '/Absolute upper-left X/ {print $4}' <<<"$info")"
  done
}
known=$(probe_windows | awk '{print $1}')
menus() { probe_windows | grep -vwF "$known" | awk '{print $2}' || true; }
no_menu() { [ -z "$(menus)" ]; }
file_open() { [ "$(menus)" != "" ] && [ "$(menus)" -lt $((frame_x + 25)) ]; }
document_open() { [ "$(menus)" != "" ] && [ "$(menus)" -ge $((frame_x + 25)) ]; }
# Nothing rests under the mouse that could bring up a hint.
xdotool mousemove $((frame_x + 300)) 600

e2e_key alt+d
e2e_poll document_open || e2e_fail "Alt+D did not open the merged menu (menus at: $(menus))"
e2e_shot alt-d
e2e_key Escape Escape
e2e_poll no_menu || e2e_fail "Esc left the merged menu open"
e2e_key alt+f
e2e_poll file_open || e2e_fail "Alt+F did not open the frame's File menu (menus at: $(menus))"
e2e_shot alt-f
e2e_key Escape Escape
e2e_poll no_menu || e2e_fail "Esc left the File menu open"
e2e_key alt Right Down
e2e_poll document_open || e2e_fail "Alt, Right and Down did not open the merged menu (menus at: $(menus))"
e2e_key Escape Escape Escape
e2e_poll no_menu || e2e_fail "Esc left the merged menu open"

# The frame asks before it closes; Return says yes.
other_active() { [ -n "$(xdotool getactivewindow 2>/dev/null)" ] && ! e2e_is_active "$frame"; }
e2e_alt_f4 "$frame"
e2e_poll other_active || e2e_fail "no question came up"
e2e_key Return
e2e_poll said 'closing' || e2e_fail "the frame did not close"
e2e_wait_exit 0
