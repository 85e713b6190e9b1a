# The gallery's floating bars belong over the gallery only. A layout read while another
# program is active (here a window that covers the screen) leaves that program's window
# clear of them; they come as soon as the gallery is active again.
source "$(dirname "$0")/../harness.sh"
source "$(dirname "$0")/../gallery.sh"
e2e_require import
other_program=${CORVANET_TOOLS_DIR:?}/corvanet-empty-window
[ -x "$other_program" ] || { e2e_require xmessage; other_program=; }
layout=$E2E_DIR/layout.ini
gallery_says() { grep -q "$1" "$E2E_LOG"; }

# A first run leaves its layout, Large and Tools floating, in the file as it ends.
gallery_start --layout "$layout"
e2e_alt_f4 "$GALLERY"
e2e_wait_exit 0
[ -s "$layout" ] || e2e_fail "the gallery left no layout"

# The second run's bars come from the stored layout.
gallery_start --layout "$layout"
e2e_shot gallery

# Another program takes the activation; the gallery's bars go with it.
if [ -n "$other_program" ]; then
  "$other_program" >/dev/null 2>&1 &
  other_pid=$!
  e2e_wait_window '^Empty window$'
else
  xmessage -geometry 700x500+20+20 "Another program" &
  other_pid=$!
  e2e_wait_window '^xmessage$'
fi
other=$E2E_WINDOW
e2e_wait_active "$other"
e2e_poll gallery_bars_are "" || e2e_fail "the floating bars stayed over another program: $(gallery_shown_bars)"

# The layout is read meanwhile: its bars are hidden and shown again, and keep off the other
# program's window. Each look is a fresh one over a second's time.
kill -USR1 "$E2E_PID"
e2e_poll gallery_says "layout read" || e2e_fail "the gallery did not read its layout"
for look in 1 2 3 4 5 6 7 8 9 10; do
  gallery_bars_are "" || { e2e_shot over-other; e2e_fail "the floating bars came over another program: $(gallery_shown_bars)"; }
  sleep 0.1
done
e2e_is_active "$other" || e2e_fail "the other program lost the activation"
e2e_shot other-active

# Back to the gallery: its bars come with its activation.
xdotool windowactivate "$GALLERY"
e2e_wait_active "$GALLERY"
e2e_poll gallery_bars_are "Large Tools " || e2e_fail "the floating bars did not come back with the gallery: $(gallery_shown_bars)"
e2e_shot gallery-again

e2e_alt_f4 "$GALLERY"
e2e_wait_exit 0
kill "$other_pid" 2>/dev/null || true
