#pragma once
// What the player reads of the first six escapades: how each is heard from
// afar as it starts, and the scene in the room where it goes on.

#include "state/game_state.h"
#include "words/passage.h"

struct KidScene {
  RoomId room;
  Passage lines;
};

// Indexed by escapade number 1..6; entry 0 is unused.
const Passage& announcementOf(int escapade);
const KidScene& sceneOf(int escapade);
