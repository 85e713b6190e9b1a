# Letters outside ASCII typed into an open field of the framework's gallery reach the field,
# and Enter commits them: "äßé" over the Find field's text.
source "$(dirname "$0")/../harness.sh"
source "$(dirname "$0")/../gallery.sh"
e2e_require xclip
gallery_start

# A click opens the field with its whole text selected; typing replaces it.
opened=$(gallery_field_text "${GALLERY_FIND[@]}")
[ "$opened" = "Aces up, two decks" ] || e2e_fail "the Find field opened on \"$opened\""
xdotool type --delay 80 "äßé"
e2e_shot typed
typed=$(gallery_field_text)
[ "$typed" = "äßé" ] || e2e_fail "the open field shows \"$typed\", not \"äßé\""
xdotool key Return
committed=$(gallery_field_text "${GALLERY_FIND[@]}")
[ "$committed" = "äßé" ] || e2e_fail "Enter committed \"$committed\", not \"äßé\""
xdotool key Escape
