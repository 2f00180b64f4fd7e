#pragma once

// Where the turn loop goes on after a command: the look point describes the
// room, rolls for the next escapade and shows the kid's scene; the prompt
// point reads the next command.
enum class ResumePoint { lookPoint, promptPoint };
