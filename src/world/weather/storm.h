// Lightning somewhere ahead of the camera, and thunder that comes later the further off it struck.
#pragma once

void makeStorm();
