# While customizing, a blank name typed into the customizing pop-up of a toolbar button brings
# up a message box. The box is no form of the gallery's: its floating bars, Large and Tools,
# stay on the screen under it, and after it.
source "$(dirname "$0")/../harness.sh"
source "$(dirname "$0")/../gallery.sh"
e2e_require import

# The colour of one pixel of the screen, as ImageMagick names it.
pixel() { import -window root -crop "1x1+$1+$2" +repage -depth 8 txt:- 2>/dev/null | tail -1 | awk '{print $3}'; }
is_white() { [ "$(pixel "$1" "$2")" = "#FFFFFF" ]; }

gallery_start

# Customize... on the bottom bar opens the customizing dialog.
gallery_click 273 362
e2e_wait_window '^Customize$'
# The pop-up of the Standard bar's first button; its name field lies to the right and below
# the point of the click.
xdotool mousemove $((GALLERY_X + 18)) $((GALLERY_Y + 35)) click 3
e2e_poll is_white $((GALLERY_X + 130)) $((GALLERY_Y + 94)) || e2e_fail "the customizing pop-up did not open"
e2e_shot popup
gallery_click 117 94
e2e_key End BackSpace BackSpace BackSpace BackSpace BackSpace BackSpace
e2e_key Return
e2e_wait_window '^corvanet-bars-gallery$'
box=$E2E_WINDOW
e2e_wait_active "$box"
# Each look is a fresh one over a second's time.
for look in 1 2 3 4 5 6 7 8 9 10; do
  gallery_bars_are "Large Tools " || { e2e_shot box; e2e_fail "the message box took the floating bars away: $(gallery_shown_bars)"; }
  sleep 0.1
done
e2e_shot box

e2e_key Return
e2e_wait_gone "$box"
gallery_bars_are "Large Tools " || e2e_fail "the floating bars went after the message box: $(gallery_shown_bars)"
xdotool windowactivate "$GALLERY"
e2e_alt_f4 "$GALLERY"
e2e_wait_exit 0
