# The MDI probe with its first child maximized: the child's menu, merged into the frame's
# menu bar, is opened and closed with Esc, then the child is closed by its caption button on
# that bar. Moving over File afterwards hot-tracks File (the frame's menu bar no longer holds
# the closed child's menu title), and the probe ends cleanly when its frame is closed.
source "$(dirname "$0")/../harness.sh"
e2e_require import compare
e2e_start
e2e_launch_tool corvanet-mdi-probe --maximize
e2e_wait_window '^MDI probe$'
frame=$E2E_WINDOW
said() { grep -q "^$1\$" "$E2E_LOG"; }
e2e_poll said 'child 1 maximized' || e2e_fail "the first child was not maximized"

# In the frame's client coordinates, on its menu bar: File, the merged "Document 1", and the
# child's close button at the bar's far end; below them the place where the child's menu opens.
bar_y=10
file_x=25 document_x=75 close_x=633
# The frame stays where it is: points are turned into screen points once, so that the
# moves and shots still work, and tell what happened, should the probe have gone.
frame_x=$(xwininfo -id "$frame" | sed -n 's/.*Absolute upper-left X: *//p')
frame_y=$(xwininfo -id "$frame" | sed -n 's/.*Absolute upper-left Y: *//p')
move() { xdotool mousemove $((frame_x + $1)) $((frame_y + $2)) "${@:3}"; }
# shot NAME TOP HEIGHT: a strip of the frame's left part.
shot() { import -window root -crop "240x$3+$frame_x+$((frame_y + $2))" +repage "$E2E_DIR/$1.png"; }
menu_shot() { shot "$1" 22 80; }
bar_shot() { shot "$1" 0 22; }
menu_shows() { menu_shot now && e2e_same_shots now "$1"; }
menu_differs() { menu_shot now && ! e2e_same_shots now "$1"; }
bar_differs() { bar_shot now && ! e2e_same_shots now "$1"; }
settled() { bar_shot settle-a && sleep 0.2 && bar_shot settle-b && e2e_same_shots settle-a settle-b; }
alive() { kill -0 "$E2E_PID" 2>/dev/null || e2e_fail "the probe ended"; }
other_active() { [ -n "$(xdotool getactivewindow 2>/dev/null)" ] && ! e2e_is_active "$frame"; }

move 300 200
e2e_poll settled || e2e_fail "the frame never came to rest"
menu_shot before
move "$document_x" "$bar_y" click 1
e2e_poll menu_differs before || e2e_fail "the child's menu did not open"
e2e_shot menu
e2e_key Escape
e2e_poll menu_shows before || e2e_fail "Esc did not close the child's menu"
move "$close_x" "$bar_y" click 1
e2e_poll said 'child 1 closed' || e2e_fail "the close button did not close the child"
e2e_shot closed

# File lights up under the cursor; the probe is still there to draw it.
move 300 200
alive
e2e_poll settled || e2e_fail "the frame never came to rest after the child closed"
bar_shot rest
move "$file_x" "$bar_y"
move $((file_x + 2)) $((bar_y + 1))
e2e_poll bar_differs rest || { alive; e2e_fail "File is not hot-tracked after the child closed"; }
alive
e2e_shot hover

# The frame asks before it closes; Return says yes.
e2e_alt_f4 "$frame"
e2e_poll other_active || e2e_fail "no question came up"
e2e_key Return
e2e_poll said 'closing' || e2e_fail "the frame did not close"
e2e_wait_exit 0
