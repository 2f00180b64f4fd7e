# The Windows game under wine, in a tmux pane: wine's console draws into the
# pane as it would into a terminal. Sourced by the end-to-end tests, which
# are run as `sh TEST wine64 PREFIX moonrattle.exe`.
#
# wine's console turns the terminal's key sequences into console key events,
# but not all of them: Home and End as tmux sends them (ESC [1~, ESC [4~)
# come through as empty events, so the tests type those two in their xterm
# forms (ESC [H, ESC [F), which it does know.

set -eu

wine=$1
prefix=$2
game=$3

work=$(mktemp -d)
socket="$work/tmux"
pane=game

# end_game: the pane goes away, with the game if it still runs.
end_game() {
  tmux -S "$socket" kill-server 2>/dev/null || true
  rm -f "$work/status"
}
trap 'end_game; rm -rf "$work"' EXIT

# start_game COLUMNS ROWS: the game in a pane of that size, wine's own
# messages in a file rather than over the screen. wine's sound drivers are
# left out, so the tones are silent, as on a machine without a sound card.
# With `sound_file` set, wine's ALSA driver plays into that file instead
# (raw samples as the game sends them), through a configuration of its own.
# `redirect` (say "<$work/moves.txt") redirects the game's standard streams;
# `command` replaces the game's command line (say, a cmd.exe that runs it).
sound_file=""
redirect=""
command=""
start_game() {
  drivers="WINEDLLOVERRIDES='winealsa.drv,winepulse.drv,wineoss.drv=d'"
  if [ -n "$sound_file" ]; then
    printf 'pcm.!default {\n  type file\n  slave.pcm { type null }\n  file "%s"\n  format raw\n}\n' \
      "$sound_file" >"$work/asound.conf"
    drivers="ALSA_CONFIG_PATH='$work/asound.conf' WINEDLLOVERRIDES='winepulse.drv,wineoss.drv=d'"
  fi
  # Ctrl+C reaches the whole pane; the script outlives it to note the
  # game's status (a shell without a trap would end with the game).
  cat >"$work/run" <<RUN
#!/bin/sh
trap : INT
echo \$\$ >'$work/runner'
stty -g >'$work/stty-before'
WINEPREFIX='$prefix' WINEDEBUG=-all $drivers ${command:-"'$wine' '$game'"} $redirect 2>'$work/stderr'
status=\$?
stty -g >'$work/stty-after'
echo \$status >'$work/status'
exec sleep 600
RUN
  chmod +x "$work/run"
  tmux -S "$socket" -f /dev/null new-session -d -s "$pane" -x "$1" -y "$2" "$work/run"
}

screen() { tmux -S "$socket" capture-pane -p -t "$pane"; }
# The pane's title, as the program in it last set it.
title() { tmux -S "$socket" display -p -t "$pane" '#{pane_title}'; }
coloured_screen() { tmux -S "$socket" capture-pane -p -e -t "$pane"; }

fail() {
  echo "FAILED: $*" >&2
  echo "---- the pane:" >&2
  screen >&2
  exit 1
}

# The game's texts the tests expect, in the table the terminal's and the
# page's tests read too (tests/support/expected_lines.txt says how it is
# written).
expected_lines="$(dirname "$0")/../../support/expected_lines.txt"

# text NAME: the lines of the text the table holds under NAME; for a name it
# lacks, a line that no screen shows, so that whatever waits for it fails.
text() {
  awk -v name="$1" '
    /^#/ || /^[ \t]*$/ { next }
    /^[|]/ { if (on) print substr($0, 2); next }
    { sub(/ +$/, ""); on = $0 == name; found = found || on }
    END { if (!found) print "(no text named " name " in the table)" }' "$expected_lines"
}

# holds_text NAME: whether the rows on standard input hold each line of the
# text NAME, each in a row below the one before.
holds_text() {
  awk -v name="$1" -v table="$expected_lines" '
    BEGIN {
      n = k = 0
      while ((getline row < table) > 0) {
        if (row ~ /^#/ || row ~ /^[ \t]*$/) continue
        if (row ~ /^[|]/) { if (on) wanted[n++] = substr(row, 2); continue }
        sub(/ +$/, "", row)
        on = row == name
      }
    }
    k < n && (wanted[k] == "" || index($0, wanted[k])) { k++ }
    END { exit !(n > 0 && k == n) }'
}

# A line of the forty-column mode as the pane shows it: each cell two columns
# wide, its character in the first; the blanks before it left out.
two_columns_a_cell() { sed 's/^ *//; s/./& /g; s/ *$//'; }

# within SECONDS CHECK [ARGUMENTS]: whether CHECK succeeds within that time,
# tried every tenth of a second.
within() {
  tries=$(($1 * 10))
  shift
  while [ "$tries" -gt 0 ]; do
    "$@" && return 0
    sleep 0.1
    tries=$((tries - 1))
  done
  return 1
}

shows() { screen | grep -qF -- "$1"; }
shows_text() { screen | holds_text "$1"; }
# Whether the last row that shows anything is the prompt.
shows_prompt() { screen | awk '{ sub(/ +$/, ""); sub(/^ +/, "") } $0 != "" { last = $0 } END { exit last != ">" }'; }

# wait_for TEXT [SECONDS]: until the pane shows TEXT (a fixed string).
wait_for() { within "${2:-30}" shows "$1"; }

# wait_for_text NAME [SECONDS]: until the pane holds the text NAME of the
# table, each line in a row below the one before.
wait_for_text() { within "${2:-30}" shows_text "$1"; }

# wait_for_prompt: until the last row that shows anything is the prompt.
wait_for_prompt() { within 10 shows_prompt; }

# cursor: "VISIBLE COLUMN ROW" of the pane's cursor (1 or 0; 0-based).
cursor() { tmux -S "$socket" display -p -t "$pane" '#{cursor_flag} #{cursor_x} #{cursor_y}'; }

# cursor_shown_below_text: fails unless the cursor shows again after the
# game, below the last row of its last screen that shows text.
cursor_shown_below_text() {
  last_row=$(screen | awk '{ sub(/ +$/, "") } $0 != "" { row = NR - 1 } END { print row }')
  set -- $(cursor)
  [ "$1" = 1 ] || fail "the cursor stays hidden after the game"
  [ "$3" -gt "$last_row" ] || fail "the cursor is on row $3, not below the last text on row $last_row"
}

type_text() { tmux -S "$socket" send-keys -t "$pane" -l -- "$1"; }
press() { tmux -S "$socket" send-keys -t "$pane" "$@"; }
type_line() {
  type_text "$1"
  press Enter
}

# The xterm forms of Home and End.
press_home() { type_text "$(printf '\033[H')"; }
press_end() { type_text "$(printf '\033[F')"; }

# shows_below LINE TEXT: whether TEXT is shown below the last row that reads
# ">LINE", the line's echo.
shows_below() {
  screen | awk -v echo=">$1" -v text="$2" '
    { sub(/ +$/, "") }
    $0 == echo { seen = 1; found = 0; next }
    seen && index($0, text) { found = 1 }
    END { exit !(seen && found) }'
}

# shown_below LINE TEXT: waits until TEXT is shown below the last row that
# reads ">LINE".
shown_below() { within 10 shows_below "$1" "$2"; }

# answered COMMAND TEXT: types the command at the next prompt and waits for
# TEXT below its echo.
answered() {
  wait_for_prompt || fail "no prompt for $1"
  type_line "$1"
  shown_below "$1" "$2"
}

# Through the opening: keys cut its pauses short until the advert types
# itself, then the job is taken.
take_the_job() {
  tries=600
  while ! screen | grep -qF "WANTED"; do
    [ "$tries" -gt 0 ] || fail "the advert never came"
    type_text x
    sleep 0.1
    tries=$((tries - 1))
  done
  wait_for "$(text advert)" || fail "no question"
  wait_for_prompt || fail "no prompt below the question"
  type_line y
  wait_for "$(text livingRoom | head -1)" || fail "no living room after y"
  # An escapade may be announced at the first look: its lines and pauses
  # come before the prompt, and keys typed meanwhile would cut them short.
  wait_for_prompt || fail "no prompt after the first look"
}

# game_pid: the process that runs the game (wine's loader becomes it).
game_pid() {
  pgrep -P "$(cat "$work/runner")" -f moonrattle || fail "the game does not run"
}

# gone PID: whether the process has ended (gone, or a zombie).
gone() {
  state=$(sed -n 's/^[0-9]* ([^)]*) \([A-Z]\).*/\1/p' "/proc/$1/stat" 2>/dev/null || true)
  [ -z "$state" ] || [ "$state" = Z ]
}

# ended PID [SECONDS]: whether the process has ended within that time.
ended() { within "${2:-5}" gone "$1"; }

# cpu_ticks PID: the processor time the process has used, in clock ticks.
cpu_ticks() { awk '{ sub(/^.*\) /, ""); print $12 + $13 }' "/proc/$1/stat"; }

# The pane's terminal modes as they were before the game and after it.
stty_before() { cat "$work/stty-before"; }
stty_after() { cat "$work/stty-after"; }

# windows_path FILE: FILE as a Windows program names it (wine's drive Z: is /).
windows_path() { printf 'Z:%s' "$1" | tr / '\\'; }

# exit_status [SECONDS]: the game's status once it has ended.
exit_status() {
  within "${1:-20}" test -s "$work/status" || fail "the game did not end"
  cat "$work/status"
}
