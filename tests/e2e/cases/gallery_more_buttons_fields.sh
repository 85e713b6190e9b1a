# Fields in a toolbar's more-buttons drop-down work there as on the bar. The gallery's form
# 200 pixels wide leaves the bottom bars' fields behind their end marks: in the Fields bar's
# drop-down a click on the combo's text starts editing and one on its arrow opens its list,
# whose third entry is then taken; in the Extended fields bar's drop-down the spin edit's up
# button steps the value. None of these closes the drop-down. A field open in a menu closes
# with its menu at a press elsewhere.
source "$(dirname "$0")/../harness.sh"
source "$(dirname "$0")/../gallery.sh"
e2e_require import compare
gallery_start
xdotool windowsize --sync "$GALLERY" 200 400

# The end marks at the right end of the two bottom bars, in the form's coordinates.
fields_mark="191 364"
extended_mark="191 387"
popup_field() { gallery_popups | awk -v n="$1" 'NR == 1 {print $n}'; }
# Each click leaves the mouse on the bare desktop, where no hint comes up to count as a window.
click_at() { xdotool mousemove "$@" click 1 mousemove 1000 900; }
click_in_popup() { click_at "$(($(popup_field 2) + $1))" "$(($(popup_field 3) + $2))"; }
changed() { gallery_shot_of "$1" now && ! e2e_same_shots now "$2"; }

click_at --window "$GALLERY" $fields_mark
e2e_poll gallery_popup_count 1 || e2e_fail "the Fields bar's end mark opened no drop-down"
fields=$(popup_field 1)
gallery_settled_shot "$fields" klondike
e2e_shot fields-drop-down
# The combo's text: the field opens in place, selected.
click_in_popup 60 15
e2e_poll changed "$fields" klondike || e2e_fail "a click on the combo's text closed the drop-down or did nothing"
gallery_popup_count 1 || e2e_fail "a click on the combo's text closed the drop-down"
e2e_shot combo-editing
# Its arrow: the list opens beside the drop-down, which stays.
click_in_popup 99 15
e2e_poll gallery_popup_count 2 || e2e_fail "a click on the combo's arrow opened no list"
e2e_shot combo-list
read -r list x y w h <<<"$(gallery_popups | awk -v id="$fields" '$1 != id')"
# The third of its six entries.
click_at "$((x + w / 2))" "$((y + 2 + (h - 4) * 5 / 12))"
e2e_poll gallery_popup_count 0 || e2e_fail "choosing an entry left the drop-down or the list open"
click_at --window "$GALLERY" $fields_mark
e2e_poll gallery_popup_count 1 || e2e_fail "the Fields bar's end mark did not open its drop-down again"
e2e_poll changed "$(popup_field 1)" klondike || e2e_fail "the combo did not take the entry chosen in its list"
e2e_shot combo-chosen
click_at --window "$GALLERY" $fields_mark
e2e_poll gallery_popup_count 0 || e2e_fail "the end mark did not close its drop-down"

click_at --window "$GALLERY" $extended_mark
e2e_poll gallery_popup_count 1 || e2e_fail "the Extended fields bar's end mark opened no drop-down"
extended=$(popup_field 1)
gallery_settled_shot "$extended" twelve
# The spin edit's up button, on the second row.
click_in_popup 70 36
e2e_poll changed "$extended" twelve || e2e_fail "a click on the spin edit's button closed the drop-down or did nothing"
gallery_popup_count 1 || e2e_fail "a click on the spin edit's button closed the drop-down"
e2e_shot spin-stepped

click_at --window "$GALLERY" $extended_mark
e2e_poll gallery_popup_count 0 || e2e_fail "the end mark did not close its drop-down"

# A field open in a menu (Tab reaches Game > Number and opens it): a press on the floating
# Tools bar closes the menu, and the gallery goes on.
e2e_key alt+g
e2e_poll gallery_popup_count 1 || e2e_fail "Alt+G opened no menu"
e2e_key Tab Tab 4 2
e2e_shot number-field
read -r tools x y w h <<<"$(gallery_shown_windows | sort -k4 -n | awk -v known="$gallery_known" 'index(known, $1) {print; exit}')"
click_at "$((x + w / 2))" "$((y + h - 12))"
e2e_poll gallery_popup_count 0 || e2e_fail "a press on a floating bar left the menu with its field open"
e2e_has_ended && e2e_fail "the gallery ended after a press on a floating bar while a field in a menu was open"
e2e_shot number-field-closed

e2e_alt_f4 "$GALLERY"
e2e_wait_exit 0
