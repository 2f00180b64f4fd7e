# The whole evening of tests/support/evening_walkthrough.txt (which says how
# its steps go), played in the pane as the terminal's and the page's tests
# play it. Sourced after wine_session.sh.

walkthrough="$(dirname "$0")/../../support/evening_walkthrough.txt"

# The steps, "kind|line|name" a line.
walkthrough_steps() {
  awk -F '|' '
    /^#/ || /^[ \t]*$/ { next }
    { for (i = 1; i <= NF; i++) { sub(/^ +/, "", $i); sub(/ +$/, "", $i) } print $1 "|" $2 "|" $3 }' "$walkthrough"
}

# The awaited texts in the order they must come; how many have come; whether
# an escapade is under way (from an awaited text to the next remedy); whether
# the parents are home; whether the next line is typed in capitals.
awaited=""
came=0
under_way=0
parents_home=0
shout=0

# The functions below keep to variables of their own: the shell's are all
# global.

# note FILE: notes the awaited texts that the rows in FILE hold.
note() {
  noted=0
  for noting in $awaited; do
    if holds_text "$noting" <"$1"; then
      [ "$noted" = "$came" ] || fail "$noting came out of turn: they come in the walkthrough's order"
      [ "$under_way" = 0 ] || fail "$noting came while an escapade was under way"
      came=$((noted + 1))
      under_way=1
    fi
    noted=$((noted + 1))
  done
}

# came_already NAME: whether the awaited text NAME has come.
came_already() {
  seen=0
  for looking in $awaited; do
    [ "$seen" -lt "$came" ] || return 1
    [ "$looking" = "$1" ] && return 0
    seen=$((seen + 1))
  done
  return 1
}

# answer_to LINE: types the line and leaves its answer in $work/answer: the
# rows between its echo and the next prompt, or below the echo once the
# parents are home (the final prompt). Successive lines alternate their
# case, so that an echo is never taken for the one before it.
answer_to() {
  if [ "$shout" = 1 ]; then
    typed=$(printf '%s' "$1" | tr a-z A-Z)
    shout=0
  else
    typed=$(printf '%s' "$1" | tr A-Z a-z)
    shout=1
  fi
  type_line "$typed"
  final=$(text pressEnter)
  tries=150
  while [ "$tries" -gt 0 ]; do
    found=0
    screen | awk -v echo=">$typed" -v final="$final" '
      { sub(/ +$/, ""); row[NR] = $0 }
      /^>/ { prompt[++prompts] = NR }
      index($0, final) { ended = 1 }
      END {
        if (prompts >= 1 && row[prompt[prompts]] == echo) {
          if (!ended) exit 1
          for (r = prompt[prompts] + 1; r <= NR; r++) print row[r]
          exit 3
        }
        if (prompts < 2 || row[prompt[prompts]] != ">" || row[prompt[prompts - 1]] != echo) exit 1
        for (r = prompt[prompts - 1] + 1; r < prompt[prompts]; r++) print row[r]
      }' >"$work/answer" || found=$?
    if [ "$found" = 0 ] || [ "$found" = 3 ]; then
      [ "$found" = 3 ] && parents_home=1
      note "$work/answer"
      return 0
    fi
    sleep 0.1
    tries=$((tries - 1))
  done
  fail "no answer to $typed"
}

# play_walkthrough: from the Living Room, the job just taken, to the
# parents' return.
play_walkthrough() {
  walkthrough_steps >"$work/steps"
  awaited=$(awk -F '|' '$1 == "await" { print $3 }' "$work/steps")
  # The first look comes before the first prompt: the first escapade may be
  # announced right below the Living Room.
  screen >"$work/answer"
  note "$work/answer"
  while IFS='|' read -r kind line name <&3; do
    case $kind in
      await)
        looks=0
        while ! came_already "$name" && [ "$parents_home" = 0 ] && [ "$looks" -lt 400 ]; do
          answer_to "$line"
          looks=$((looks + 1))
        done
        came_already "$name" || fail "400 times $line and no $name"
        ;;
      say | remedy)
        [ "$parents_home" = 0 ] || fail "the evening ended before $line"
        answer_to "$line"
        holds_text "$name" <"$work/answer" || fail "$line did not bring $name"
        if [ "$kind" = remedy ]; then under_way=0; fi
        ;;
      *) fail "no step is called $kind" ;;
    esac
  done 3<"$work/steps"
  [ "$parents_home" = 1 ] || fail "the walkthrough ended before the evening"
}
