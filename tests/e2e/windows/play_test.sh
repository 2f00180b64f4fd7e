#!/bin/sh
# The game under wine through a whole evening, the walkthrough the terminal's
# and the page's tests play (tests/support/evening_walkthrough.txt), to the
# parents' return; Enter at the final prompt ends it with status 0, the
# terminal's modes as they were and the last screen standing. (quit_test.sh
# leaves by Q.)
. "$(dirname "$0")/wine_session.sh"
. "$(dirname "$0")/walkthrough.sh"

start_game 80 25
take_the_job
play_walkthrough
type_line ""
status=$(exit_status)
[ "$status" = 0 ] || fail "exit status $status, not 0"
[ "$(stty_before)" = "$(stty_after)" ] || fail "the terminal's modes changed: $(stty_before) / $(stty_after)"
screen | holds_text parentsReturn || fail "the last screen was cleared"
screen | grep -qF "$(text pressEnter)" || fail "the last screen was cleared"
cursor_shown_below_text
echo "passed"
