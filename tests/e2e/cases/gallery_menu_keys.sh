# The gallery's menus by keys, two levels deep. Right in a sub-menu (Edit > More, and
# Game > Recent games with its list) opens the next menu of the menu bar, which then takes
# Down, Esc and the rest. In keyboard mode, with a title selected and its menu closed,
# Alt with a letter opens the menu of that letter, as the letter does.
source "$(dirname "$0")/../harness.sh"
source "$(dirname "$0")/../gallery.sh"
e2e_require import compare
gallery_start

one_popup_left_of() { gallery_popup_count 1 && [ "$(gallery_popups | awk '{print $2}')" -lt "$1" ]; }
one_popup_right_of() { gallery_popup_count 1 && [ "$(gallery_popups | awk '{print $2}')" -gt "$1" ]; }
popup_changed() { gallery_shot_of "$1" now && ! e2e_same_shots now "$2"; }

# Alt+E opens Edit; Up selects More, Right opens its sub-menu.
e2e_key alt+e
e2e_poll gallery_popup_count 1 || e2e_fail "Alt+E opened no menu"
edit_x=$(gallery_popups | awk '{print $2}')
e2e_key Up Right
e2e_poll gallery_popup_count 2 || e2e_fail "Right on More opened no sub-menu"
e2e_shot more
# Right in the sub-menu: Edit and More close, Options opens, and it takes the keys.
e2e_key Right
e2e_poll one_popup_right_of "$edit_x" || e2e_fail "Right in Edit > More did not open the Options menu"
options=$(gallery_popups | awk '{print $1}')
e2e_shot options
gallery_settled_shot "$options" before
e2e_key Down
e2e_poll popup_changed "$options" before || e2e_fail "Down does nothing in the Options menu"
e2e_key Escape
e2e_poll gallery_popup_count 0 || e2e_fail "Esc left the Options menu open"
e2e_key Escape

# The same from the list of Game > Recent games: Right there opens Edit.
e2e_key alt+g
e2e_poll gallery_popup_count 1 || e2e_fail "Alt+G opened no menu"
game_x=$(gallery_popups | awk '{print $2}')
e2e_key Up Up Right
e2e_poll gallery_popup_count 2 || e2e_fail "Right on Recent games opened no sub-menu"
e2e_key Right
e2e_poll one_popup_right_of "$game_x" || e2e_fail "Right in Game > Recent games did not open the Edit menu"
e2e_shot edit-from-recent
e2e_key Left
e2e_poll one_popup_left_of "$edit_x" || e2e_fail "Left in the Edit menu did not open the Game menu"

# Keyboard mode: Esc closes Game and leaves its title selected; Alt+E opens Edit.
e2e_key Escape
e2e_poll gallery_popup_count 0 || e2e_fail "Esc left the Game menu open"
e2e_key alt+e
e2e_poll gallery_popup_count 1 || e2e_fail "Alt+E in keyboard mode opened no menu"
[ "$(gallery_popups | awk '{print $2}')" -eq "$edit_x" ] || e2e_fail "Alt+E in keyboard mode opened another menu than Edit"
e2e_shot edit-by-alt
e2e_key Escape Escape
e2e_poll gallery_popup_count 0 || e2e_fail "Esc left the Edit menu open"

e2e_alt_f4 "$GALLERY"
e2e_wait_exit 0
