# Helpers for cases that play the program's card table (source after harness.sh).
#
#   table_play ID NAME        starts the program on the game of that id and name, dealt by F2
#                             without the chooser, in a 900 x 700 window at (40, 40); the
#                             window is then $main
#   table_click X Y           a left click at that point of the window
#   table_quit                Alt+F4, and the program ends with status 0

table_play() {
  rm -rf "$E2E_PROGRAM/Data"
  mkdir -p "$E2E_PROGRAM/Data" && touch "$E2E_PROGRAM/Data/Stat_e00.dat"
  printf '[Preference]\r\nGame=%s\r\nGame_Name=%s\r\nMainWindowState_Maximized=N\r\nMainWindowState_Left=40\r\nMainWindowState_Top=40\r\nMainWindowState_Width=900\r\nMainWindowState_Height=700\r\nAutoPlay=N\r\nConfirmQuitGame=N\r\n' \
    "$1" "$2" >"$E2E_PROGRAM/Data/CFG.DAT"
  e2e_launch
  e2e_wait_window '^Corvanet Solitaire'
  main=$E2E_WINDOW
  e2e_wait_active "$main"
  e2e_key F2
  e2e_wait_window "^Corvanet Solitaire \\[$2\\]"
}

table_click() { xdotool mousemove --window "$main" "$1" "$2" click 1; }

table_quit() {
  e2e_alt_f4 "$main"
  e2e_wait_exit 0
}
