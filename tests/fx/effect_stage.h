// A bare world for effects: a floor 5 below, a wall 5 behind, a camera at the origin, and a hero out of the way.
#pragma once

#include "frame/level_request.h"
#include "fx/effect_steps.h"
#include "hero/bullet_list.h"
#include "hero/stats.h"
#include "script/generic/placement.h"
#include "support/test_world.h"

class EffectStage : public TestWorld {
public:
    using TestWorld::makeMarker;

protected:
    EffectStage() {
        g_objTOC.reserve(kMaxInstances);
        for (const char* name : {"", "bowarrow", "grngem", "jar"}) {  // in order, for searches
            const int type = makeType(InstanceKind::Model, wallAtZ(0.0f, 0.02f));
            g_objTOC[type].name = name;
        }
        JAR = g_objTOC_findIndexForName("jar");
        makeWorld({floorAt(-5.0f), wallAtZ(-5.0f)});
        floorY = -10.0f;
        skyY = 10.0f;
        level = kKnightsLevel;
        cameraPosition() = {};
        cameraMatrix() = {};
        Scene.camera->farPlane = 50.0f;
        hero = makeHero({7.0f, 7.0f, 7.0f});
        playerBulletsInit(plyrBullet);
    }

    // Runs until the object has gone, and returns in which of its frames it went.
    static int framesUntilGone(InstanceRef object, int limit = 2000) {
        int frames = 0;
        for (; object && frames < limit; ++frames) runObjects();
        return frames;
    }

    static int countRunning(InstanceCode code) {
        int count = 0;
        for (const Instance* object : listedObjects()) count += object->code == code;
        return count;
    }

    Instance* hero = nullptr;
};
