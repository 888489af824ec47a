#pragma once

class Road;

// From the hero free in level 10, through Marigold's quest and the castle's portal, to the first frame of level 9.
void playCastle(Road& road);
