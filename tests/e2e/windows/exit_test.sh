#!/bin/sh
# The game run by cmd.exe, as a player starts it from a Command Prompt: the
# window's title says Moonrattle while the game runs and is the prompt's
# again after it; and what is typed during the last pause after Q is not
# the game's but cmd's, which reads it as the next line (set /p) once the
# game has ended with 0.
. "$(dirname "$0")/wine_session.sh"

command="'$wine' cmd /v:on /c \"title Before Moonrattle& $(windows_path "$game")& echo game ended !errorlevel!& set /p line=& echo [!line!]\""
start_game 80 25
wait_for "A n d   n o w" || fail "no opening"
[ "$(title)" = Moonrattle ] || fail "the window's title is '$(title)' during the game"
take_the_job
type_line Q
wait_for "$(text farewell)" || fail "no farewell"
type_line "echo one"
wait_for "game ended 0" || fail "the game did not end with 0"
wait_for "[echo one]" || fail "what was typed during the last pause did not reach cmd"
[ "$(title)" = "Before Moonrattle" ] || fail "the window's title is '$(title)' after the game"
echo "passed"
