# While customizing, a blank name typed into the customizing pop-up of a toolbar button brings
# up a message box. The box is no form of the gallery's: its floating bars, Large and Tools,
# stay on the screen under it, and after it.
source "$(dirname "$0")/../harness.sh"
e2e_require import
e2e_start

# The gallery's shown bars: the visible windows of its own that carry a bar's caption.
shown_bars() {
  local id
  for id in $(xdotool search --pid "$E2E_PID" 2>/dev/null); do
    e2e_is_shown "$id" && xdotool getwindowname "$id"
  done | grep -xE 'Large|Tools' | sort | tr '\n' ' '
}
bars_are() { [ "$(shown_bars)" = "$1" ]; }
# The colour of one pixel of the screen, as ImageMagick names it.
pixel() { import -window root -crop "1x1+$1+$2" +repage -depth 8 txt:- 2>/dev/null | tail -1 | awk '{print $3}'; }
is_white() { [ "$(pixel "$1" "$2")" = "#FFFFFF" ]; }

e2e_launch_tool corvanet-bars-gallery --layout ""
e2e_wait_window '^Corvanet bars gallery$'
gallery=$E2E_WINDOW
e2e_wait_active "$gallery"
e2e_poll bars_are "Large Tools " || e2e_fail "the floating bars did not come: $(shown_bars)"
left=$(xwininfo -id "$gallery" | awk '/Absolute upper-left X/ {print $4}')
top=$(xwininfo -id "$gallery" | awk '/Absolute upper-left Y/ {print $4}')

# Customize... on the bottom bar opens the customizing dialog.
xdotool mousemove --window "$gallery" 273 362 click 1
e2e_wait_window '^Customize$'
# The pop-up of the Standard bar's first button; its name field lies to the right and below
# the point of the click.
xdotool mousemove --window "$gallery" 18 35 click 3
e2e_poll is_white $((left + 130)) $((top + 94)) || e2e_fail "the customizing pop-up did not open"
e2e_shot popup
xdotool mousemove --window "$gallery" 117 94 click 1
e2e_key End BackSpace BackSpace BackSpace BackSpace BackSpace BackSpace
e2e_key Return
e2e_wait_window '^corvanet-bars-gallery$'
box=$E2E_WINDOW
e2e_wait_active "$box"
# Each look is a fresh one over a second's time.
for look in 1 2 3 4 5 6 7 8 9 10; do
  bars_are "Large Tools " || { e2e_shot box; e2e_fail "the message box took the floating bars away: $(shown_bars)"; }
  sleep 0.1
done
e2e_shot box

e2e_key Return
e2e_wait_gone "$box"
bars_are "Large Tools " || e2e_fail "the floating bars went after the message box: $(shown_bars)"
xdotool windowactivate "$gallery"
e2e_wait_active "$gallery"
e2e_key alt+F4
e2e_wait_exit 0
