# Helpers for the cases that drive the toolbar framework's gallery (source it after
# harness.sh). The gallery's bars are laid out the same on every machine: places are points
# of the form's client area. Window ids are decimal.
#
#   gallery_start [ARG...]     the gallery with these options (by default no layout file), in
#                              the C locale's formats, on the case's display (made by the
#                              first call); waits for its form to have the keyboard and its
#                              floating bars, Large and Tools, to show. The form is then
#                              $GALLERY, its client area starting at ($GALLERY_X, $GALLERY_Y)
#   gallery_click X Y          a left click at that point of the client area
#   gallery_drag X Y X2 Y2     presses there, moves in steps to the second point and releases
#   gallery_field_text [X Y]   the whole text of the open field, or of the field at that point
#                              opened by a click, through the clipboard (cases that use it
#                              require xclip)
#   gallery_shown_windows      "id x y width height" of each of the gallery's windows on the
#                              screen: its form, bars, menus, drop-downs, lists and hints
#   gallery_windows            their ids, sorted
#   gallery_window_sized WxH   the id of the gallery's window of that size on the screen
#   gallery_wait_new_window BEFORE
#                              waits for a window of the gallery that is not in the list BEFORE
#                              (of gallery_windows) to come up; its id is then $GALLERY_NEW
#   gallery_popups             "id x y width height" of each window shown since the start that
#                              is not the form or a floating bar: menus, drop-downs, lists (no
#                              hints)
#   gallery_popup_count N      whether exactly N such windows show (for e2e_poll)
#   gallery_shown_bars         the captions of the floating bars on the screen, sorted, each
#                              followed by a blank ("Large Tools ")
#   gallery_bars_are TEXT      whether gallery_shown_bars gives that (for e2e_poll)
#   gallery_stacked_above A B  window A (or the frame around it) lies above window B
#   gallery_shot_of ID NAME    that pop-up into $E2E_DIR/NAME.png (ImageMagick)
#   gallery_settled_shot ID NAME
#                              the same, once the pop-up shows the same twice in a row
#   gallery_pixel_region NAME X Y W H
#                              that part of the screen into $E2E_DIR/NAME.png

# Places in the gallery's form: the Find field on the Fields bar, and the date field of the
# Extended fields bar below it, its text and its arrow; the floating Tools bar's caption.
GALLERY_FIND=(70 362)
GALLERY_DATE_TEXT=(400 387)
GALLERY_DATE_ARROW=(476 387)
GALLERY_TOOLS_CAPTION=(313 170)

GALLERY=
GALLERY_X=
GALLERY_Y=
GALLERY_NEW=
gallery_known=
gallery_display=

gallery_start() {
  [ -n "$gallery_display" ] || e2e_start
  gallery_display=$DISPLAY
  export LC_ALL=C.UTF-8
  e2e_launch_tool corvanet-bars-gallery --layout "" "$@"
  e2e_wait_window '^Corvanet bars gallery$'
  GALLERY=$E2E_WINDOW
  e2e_wait_active "$GALLERY"
  eval "$(xwininfo -id "$GALLERY" | sed -n 's/^ *Absolute upper-left X: *\(-*[0-9]*\)$/GALLERY_X=\1/p
                                           s/^ *Absolute upper-left Y: *\(-*[0-9]*\)$/GALLERY_Y=\1/p')"
  e2e_poll gallery_bars_are "Large Tools " || e2e_fail "the floating bars did not come: $(gallery_shown_bars)"
  # The form and its floating bars are there from the start: only what opens later counts.
  gallery_known=$(gallery_windows | tr '\n' ' ')
}

gallery_click() { xdotool mousemove $((GALLERY_X + $1)) $((GALLERY_Y + $2)) click 1; }

gallery_drag() {
  local steps=6 i
  xdotool mousemove --sync $((GALLERY_X + $1)) $((GALLERY_Y + $2)) mousedown 1
  for i in $(seq 1 $steps); do
    xdotool mousemove --sync $((GALLERY_X + $1 + ($3 - $1) * i / steps)) $((GALLERY_Y + $2 + ($4 - $2) * i / steps))
  done
  xdotool mouseup 1
}

# Ctrl+A takes the whole text and Ctrl+C copies it, as in any text field; neither is a
# shortcut of the gallery. With a point, a click there first opens the field (or selects the
# whole text of the open one); both are tried again until the text comes.
gallery_field_text() {
  xclip -selection clipboard -i /dev/null >/dev/null 2>&1
  e2e_poll gallery_copied "$@" || return 1
  xclip -o -selection clipboard
}
gallery_copied() {
  [ $# -eq 0 ] || gallery_click "$@"
  xdotool key ctrl+a ctrl+c
  [ -n "$(xclip -o -selection clipboard 2>/dev/null)" ]
}

gallery_shown_windows() {
  local id info
  for id in $(xdotool search --onlyvisible --pid "$E2E_PID" 2>/dev/null); do
    info=$(xwininfo -id "$id" 2>/dev/null) || continue
    grep -q 'IsViewable' <<<"$info" || continue
    echo "$id $(awk -F: '/Absolute upper-left X/ {x=$2} /Absolute upper-left Y/ {y=$2}
                        /^ *Width/ {w=$2} /^ *Height/ {h=$2} END {print x+0, y+0, w+0, h+0}' <<<"$info")"
  done
}

gallery_windows() { gallery_shown_windows | awk '{print $1}' | sort; }

gallery_window_sized() { gallery_shown_windows | awk -v size="$1" '$4 "x" $5 == size {print $1; exit}'; }

gallery_wait_new_window() {
  gallery_before=$1
  e2e_poll gallery_has_new_window || e2e_fail "no new window came up"
  GALLERY_NEW=$(comm -13 <(echo "$gallery_before") <(gallery_windows))
  GALLERY_NEW=${GALLERY_NEW%%$'\n'*}
}
gallery_has_new_window() { [ -n "$(comm -13 <(echo "$gallery_before") <(gallery_windows))" ]; }

gallery_popups() {
  local id x y w h
  gallery_shown_windows | while read -r id x y w h; do
    case " $gallery_known " in *" $id "*) continue ;; esac
    # A hint that comes up under the resting mouse is no pop-up: it belongs to no shown window.
    e2e_is_shown "$(xprop -id "$id" WM_TRANSIENT_FOR 2>/dev/null | awk '/window id/ {print $NF}')" || continue
    echo "$id $x $y $w $h"
  done
}

gallery_popup_count() { [ "$(gallery_popups | wc -l)" -eq "$1" ]; }

gallery_shown_bars() {
  local id
  for id in $(gallery_windows); do
    xdotool getwindowname "$id" 2>/dev/null || true
  done | grep -xE 'Large|Tools' | sort | tr '\n' ' '
}
gallery_bars_are() { [ "$(gallery_shown_bars)" = "$1" ]; }

# The window of the screen that holds a window: itself, or the window manager's frame.
gallery_toplevel() {
  local window=$1 parent
  parent=$(xwininfo -children -id "$window" | grep 'Parent window id:')
  until [[ "$parent" == *"(the root window)"* ]]; do
    window=$(sed 's/.*Parent window id: \(0x[0-9a-f]*\).*/\1/' <<<"$parent")
    parent=$(xwininfo -children -id "$window" | grep 'Parent window id:')
  done
  printf '%d\n' "$window"
}

# The root's children are listed from the top down.
gallery_stacked_above() {
  local above below order
  above=$(gallery_toplevel "$1")
  below=$(gallery_toplevel "$2")
  order=$(xwininfo -root -children | sed -n 's/^ *\(0x[0-9a-f]*\) .*/\1/p' |
          while read -r id; do printf '%d\n' "$id"; done)
  [ "$(echo "$order" | grep -nx "$above" | cut -d: -f1)" -lt "$(echo "$order" | grep -nx "$below" | cut -d: -f1)" ]
}

gallery_shot_of() {
  local id x y w h
  read -r id x y w h <<<"$(gallery_popups | awk -v id="$1" '$1 == id')"
  [ -n "$id" ] || return 1
  gallery_pixel_region "$2" "$x" "$y" "$w" "$h"
}

gallery_settled_shot() { e2e_poll gallery_shows_settled "$1" "$2" || e2e_fail "window $1 never settled"; }
gallery_shows_settled() {
  gallery_shot_of "$1" "$2" && sleep 0.1 && gallery_shot_of "$1" settle && e2e_same_shots "$2" settle
}

gallery_pixel_region() {
  import -window root -crop "${4}x${5}+$2+$3" +repage "$E2E_DIR/$1.png"
}
