# A close asked for during the winning animation is carried out once the animation has
# stopped. By the close button, with "Confirm on exit" on, answered Cancel: the game then
# ends as though no close had been asked (the table is bare again and the chooser opens).
# By Alt+F4, five times over: each time the program ends. The Alt key-down alone must not
# stop the animation, or the chooser of the ended game would take the F4.
source "$(dirname "$0")/../harness.sh"
e2e_require import compare convert
e2e_start
# Golf won by a score of -42: its deal scores -47, each card on the discard pile 5 more.
e2e_edit_game golf 's/^p046 TargetScore = 0 .*/p046 TargetScore = -42/'
mkdir -p "$E2E_PROGRAM/Data" && touch "$E2E_PROGRAM/Data/Stat_e00.dat"

shows() { e2e_table_shot "$main" now && e2e_same_shots now "$1"; }
# The table's left part, which the chooser centred on the screen leaves uncovered.
left_shows() {
  e2e_table_shot "$main" now
  for shot in now "$1"; do convert "$E2E_DIR/$shot.png" -crop 300x600+0+0 +repage "$E2E_DIR/$shot-left.png"; done
  e2e_same_shots now-left "$1-left"
}
differs() { e2e_table_shot "$main" now && ! e2e_same_shots now "$1"; }
title() { xdotool getwindowname "$main"; }

# The program on its bare table (kept as "bare"), with "Confirm on exit" as given; F2
# deals Golf.
start() {
  printf '[Preference]\r\nGame=8\r\nGame_Name=Golf\r\nConfirmQuit=%s\r\nMainWindowState_Maximized=N\r\nMainWindowState_Left=40\r\nMainWindowState_Top=40\r\nMainWindowState_Width=900\r\nMainWindowState_Height=700\r\n' \
    "$1" >"$E2E_PROGRAM/Data/CFG.DAT"
  e2e_launch
  e2e_wait_window '^Corvanet Solitaire'
  main=$E2E_WINDOW
  e2e_wait_active "$main"
  e2e_poll e2e_settled "$main" || e2e_fail "the bare table never came to rest"
  e2e_table_shot "$main" bare
  e2e_key F2
  e2e_wait_window '^Corvanet Solitaire \[Golf\]'
}

# A card turned from the stock (at 65, 295 in the window) reaches the target; F2 ends the
# game as won, and the animation draws over the table of the same game.
win() {
  e2e_poll e2e_settled "$main" || e2e_fail "the dealt table never came to rest"
  xdotool mousemove --window "$main" 65 295 click 1
  e2e_poll e2e_settled "$main" || e2e_fail "the table never came to rest after the stock click"
  e2e_table_shot "$main" played
  local dealt
  dealt=$(title)
  e2e_key F2
  e2e_poll differs played || e2e_fail "F2 changed nothing on the table"
  [ "$(title)" = "$dealt" ] || e2e_fail "F2 dealt a new game: the first was not won"
}

start Y
win
e2e_shot animation
e2e_click_close "$main"
e2e_wait_window '^Corvanet Solitaire$'
question=$E2E_WINDOW
e2e_wait_active "$question"
e2e_shot question
e2e_key Escape
e2e_wait_gone "$question"
e2e_wait_window '^Open a game$'
chooser=$E2E_WINDOW
e2e_wait_active "$chooser"
e2e_shot chooser
e2e_poll left_shows bare || e2e_fail "the chooser opened over the animation's drawing"
e2e_key Escape
e2e_wait_gone "$chooser"
e2e_poll shows bare || e2e_fail "the animation's drawing stayed on the table"
e2e_shot after-the-chooser
e2e_wait_active "$main"
e2e_key alt+F4
e2e_wait_window '^Corvanet Solitaire$'
e2e_wait_active "$E2E_WINDOW"
e2e_key Return
e2e_wait_exit 0

for round in 1 2 3 4 5; do
  start N
  win
  e2e_key alt+F4
  e2e_wait_exit 0
  e2e_shot "alt-f4-$round"
done
