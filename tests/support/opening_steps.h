#pragma once
// Through the real game's opening in a terminal, as a player in a hurry: keys
// cut the pauses short until the advert types itself (keys typed before the
// question are dropped, but only up to 99), then the question is waited for.

#include <string>
#include <vector>

#include "tests/support/tmux_session.h"

// The question stands on the screen: the advert with a bare prompt right
// below it, wherever the grid sits in the terminal.
bool askingForTheJob(const std::vector<std::string>& rows);

// Fails the test (fatally) if the question does not come.
void reachTheQuestion(TmuxSession& session);

// The question answered "y", and the first room waited for.
void takeTheJob(TmuxSession& session);
