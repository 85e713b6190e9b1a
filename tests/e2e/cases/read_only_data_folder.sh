# A read-only Data folder: the first write that fails, the start-up's count of the run, tells
# the player which file could not be saved and why (the box's text is in the screenshot
# "notice"); the program goes on, and the later writes of the run (the options, the
# placement at the exit) fail without another word.
source "$(dirname "$0")/../harness.sh"
e2e_start
data=$E2E_PROGRAM/Data
mkdir -p "$data"
# Players and a statistics file keep the player's dialogs and the chooser away.
printf '[Preference]\r\nUserDefault=Player 1\r\n\r\n[Users]\r\nUser001=Player 1\r\n\r\n[Parameters]\r\nRun_Exe=1\r\n' \
  >"$data/CFG.DAT"
touch "$data/Stat_e00.dat"
cp "$data/CFG.DAT" "$E2E_DIR/CFG.before"
e2e_read_only "$data"

# Message boxes bear the program's name alone; the main window adds its game's.
boxes() { xdotool search --onlyvisible --name '^Corvanet Solitaire$' 2>/dev/null || true; }
has_box() { [ -n "$(boxes)" ]; }

e2e_launch
e2e_poll has_box || e2e_fail "the start-up said nothing of the settings it could not save"
box=$(boxes | head -1)
e2e_wait_active "$box"
e2e_shot notice
e2e_key Return

e2e_wait_window '^Corvanet Solitaire \['
main=$E2E_WINDOW
e2e_wait_active "$main"
[ -z "$(boxes)" ] || e2e_fail "a second box came up at the start"

# Options: "Show time" changed and kept with OK, which writes; nothing more is said.
e2e_key ctrl+u
e2e_wait_window '^Customize$'
options=$E2E_WINDOW
e2e_wait_active "$options"
e2e_key alt+t Return
e2e_wait_gone "$options"
e2e_wait_active "$main"
[ -z "$(boxes)" ] || e2e_fail "the options' failed write was told again"

# The exit writes the placement; a box would hold the exit up.
e2e_alt_f4 "$main"
e2e_wait_exit 0
cmp -s "$data/CFG.DAT" "$E2E_DIR/CFG.before" || e2e_fail "the read-only preference file changed"
