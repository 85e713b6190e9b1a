# The framework's gallery for cases that work its fields (source it after harness.sh). Its
# bars are laid out the same on every machine: places are points of the form's client area.
#
#   gallery_start          starts the gallery as built (no layout file), in the C locale's
#                          formats, and waits for its form to have the keyboard; the form's
#                          client area then starts at ($GALLERY_X, $GALLERY_Y)
#   gallery_click X Y      a left click at that point of the client area
#   gallery_drag X Y X2 Y2 presses there, moves in steps to the second point and releases
#   gallery_field_text [X Y]
#                          the whole text of the open field, or of the field at that point
#                          opened by a click, through the clipboard
#   gallery_windows        the ids of the gallery's windows on the screen
#   gallery_window_sized WxH
#                          the id of the gallery's window of that size on the screen
#   gallery_wait_new_window BEFORE
#                          waits for a window of the gallery that is not in the list BEFORE
#                          (of gallery_windows) to come up; its id is then $GALLERY_NEW
#   gallery_stacked_above A B
#                          window A (or the frame around it) lies above window B
#   gallery_pixel_region NAME X Y W H
#                          that part of the screen into $E2E_DIR/NAME.png

# Places in the gallery's form: the Find field on the Fields bar, and the date field of the
# Extended fields bar below it, its text and its arrow; the floating Tools bar's caption.
GALLERY_FIND=(70 362)
GALLERY_DATE_TEXT=(400 387)
GALLERY_DATE_ARROW=(476 387)
GALLERY_TOOLS_CAPTION=(313 170)

gallery_start() {
  e2e_require xclip
  export LC_ALL=C.UTF-8
  e2e_launch_tool corvanet-bars-gallery --layout ""
  e2e_wait_window '^Corvanet bars gallery$'
  GALLERY_FORM=$E2E_WINDOW
  e2e_wait_active "$GALLERY_FORM"
  eval "$(xwininfo -id "$GALLERY_FORM" | sed -n 's/^ *Absolute upper-left X: *\(-*[0-9]*\)$/GALLERY_X=\1/p
                                                 s/^ *Absolute upper-left Y: *\(-*[0-9]*\)$/GALLERY_Y=\1/p')"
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

gallery_windows() { xdotool search --onlyvisible --pid "$E2E_PID" 2>/dev/null | sort; }

gallery_window_sized() {
  local id
  for id in $(gallery_windows); do
    if [[ "$(xwininfo -id "$id")" == *"geometry $1+"* ]]; then
      echo "$id"
      return 0
    fi
  done
}

gallery_wait_new_window() {
  gallery_before=$1
  e2e_poll gallery_has_new_window || e2e_fail "no new window came up"
  GALLERY_NEW=$(comm -13 <(echo "$gallery_before") <(gallery_windows))
  GALLERY_NEW=${GALLERY_NEW%%$'\n'*}
}
gallery_has_new_window() { [ -n "$(comm -13 <(echo "$gallery_before") <(gallery_windows))" ]; }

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

gallery_pixel_region() {
  import -window root -crop "${4}x${5}+$2+$3" +repage "$E2E_DIR/$1.png"
}
