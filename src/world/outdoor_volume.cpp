/*
 * Under a roof the volume follows the distance in z from the last open spot; in the open it creeps
 * towards the target.
 */
#include "world/outdoor_volume.h"

#include "frame/maths.h"
#include "frame/sound.h"
#include "world/heights.h"

float OutdoorVolume::update(const RwV3d& heroPos, float target) {
    constexpr float kStep = 0.005f;

    if (check_ceiling(heroPos)) {
        // A quarter of a unit in gives 0.75, or openTarget if that is lower.
        volume = std::fmin(1.0f - std::fmin(std::fabs(heroPos.z - lastOpenZ), 1.0f), openTarget);
    } else {
        lastOpenZ = heroPos.z;
        openTarget = target;
        volume += volume < target ? kStep : -kStep;
    }
    volume = std::fmin(clampTo(volume, 0.0f, 1.0f), SOUND_VOLUME);
    return volume;
}
