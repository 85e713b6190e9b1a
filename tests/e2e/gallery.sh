# Helpers for cases that drive the toolbar framework's gallery (source after harness.sh).
#
#   gallery_start ARG...      display, window manager and the gallery with these options
#                             (no layout file); its form is then $GALLERY, with the keyboard
#   gallery_popups            "id x y width height" of each window shown since the start
#                             that is not the form: menus, drop-downs, lists (no hints)
#   gallery_popup_count N     whether exactly N such windows show (for e2e_poll)
#   gallery_shot_of ID NAME   that window into $E2E_DIR/NAME.png (ImageMagick)
#   gallery_settled_shot ID NAME
#                             the same, once the window shows the same twice in a row

GALLERY=
gallery_known=

gallery_start() {
  e2e_start
  e2e_launch_tool corvanet-bars-gallery --layout "" "$@"
  e2e_wait_window '^Corvanet bars gallery$'
  GALLERY=$E2E_WINDOW
  e2e_wait_active "$GALLERY"
  # The floating bars are there from the start: only what opens later counts.
  gallery_known=$(gallery_shown_windows | awk '{print $1}' | tr '\n' ' ')
}

# The program's top-level windows that are on the screen, with their places.
gallery_shown_windows() {
  local id info
  for id in $(xwininfo -root -children | awk '/"corvanet-bars-gallery"/ {print $1}'); do
    info=$(xwininfo -id "$id" 2>/dev/null) || continue
    grep -q 'IsViewable' <<<"$info" || continue
    echo "$id $(awk -F: '/Absolute upper-left X/ {x=$2} /Absolute upper-left Y/ {y=$2}
                        /^ *Width/ {w=$2} /^ *Height/ {h=$2} END {print x+0, y+0, w+0, h+0}' <<<"$info")"
  done
}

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

gallery_shot_of() {
  local id x y w h
  read -r id x y w h <<<"$(gallery_popups | awk -v id="$1" '$1 == id')"
  [ -n "$id" ] || return 1
  import -window root -crop "${w}x${h}+$x+$y" +repage "$E2E_DIR/$2.png"
}

gallery_settled_shot() { e2e_poll gallery_shows_settled "$1" "$2" || e2e_fail "window $1 never settled"; }
gallery_shows_settled() {
  gallery_shot_of "$1" "$2" && sleep 0.1 && gallery_shot_of "$1" settle && e2e_same_shots "$2" settle
}
