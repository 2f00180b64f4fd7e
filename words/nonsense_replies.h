#pragma once
// The answer to a line the game cannot use: the command table's fall-back,
// and the remedies' answer when their situation does not hold.

#include "console/console.h"
#include "state/resume_point.h"

// One of the six random replies; always promptPoint.
ResumePoint replyNonsense(Console& console);
