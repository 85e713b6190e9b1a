# With its calendar down, the gallery's date field takes the characters typed into it and the
# calendar follows the date they spell: Enter chooses that date.
source "$(dirname "$0")/../harness.sh"
source "$(dirname "$0")/../gallery.sh"
e2e_require xclip
gallery_start

shown=$(gallery_field_text "${GALLERY_DATE_TEXT[@]}") || e2e_fail "the date field did not open"
# "Sun 13 Dec 2026": another day of the same month, its weekday left for the field to find.
read -r _ day month year <<<"$shown"
[ -n "$year" ] || e2e_fail "the date field shows \"$shown\""
wanted=$([ "$day" = 1 ] && echo 2 || echo 1)
before=$(gallery_windows)
xdotool key F4
gallery_wait_new_window "$before"
calendar=$GALLERY_NEW

xdotool type --delay 60 "2"
e2e_shot digit-under-calendar
e2e_is_shown "$calendar" || e2e_fail "typing closed the calendar"
xdotool key BackSpace
xdotool type --delay 60 "x $wanted $month $year"
e2e_shot date-under-calendar
xdotool key Return
e2e_wait_gone "$calendar"
chosen=$(gallery_field_text "${GALLERY_DATE_TEXT[@]}")
[ "${chosen#* }" = "$wanted $month $year" ] ||
  e2e_fail "the date chosen is \"$chosen\", not the $wanted $month $year typed"
xdotool key Escape
