// The amusement park's legs of the road through the game.
#pragma once

#include "support/road.h"

// From the hero free in the park: the mascot's talk, both galleries, the other four blocks, the cannon and the ticket.
// Ends with the hero free before the mascot.
void playCannonQuest(Road& road);

// Its first steps. Ends as the hero is seated in the cannon.
void playUntilLoadedInCannon(Road& road);

// Flies onto a gallery's star and waits for the game to start.
void enterGallery(Road& road, std::string_view game);

// From the hero free in the park to the first frame of the big top.
void enterBigTop(Road& road);

// From the park, with the cannon and the third race won and the flap's scene running or over, to the first frame of the
// jack's level.
void enterJacksTent(Road& road);
