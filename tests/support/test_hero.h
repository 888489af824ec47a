// The real hero in a hand-made level: a stand-in model with a skeleton, whose every clip lasts a second.
#pragma once

#include <vector>

#include "frame/level_request.h"
#include "frontend/save/save_record.h"
#include "frontend/screen_flags.h"
#include "hero/clips.h"
#include "hero/stats.h"
#include "platform/engine/skeleton.h"
#include "support/test_world.h"

class TestHero : public TestWorld {
protected:
    static constexpr int kBones = 58;

    TestHero() {
        g_objTOC.reserve(kMaxInstances);  // instances point into their types' entries
        makeWorld({floorAt(-5.0f), wallAtZ(-5.0f)});
        floorY = -10.0f;
        // Has to be set before makeAnimated, which leaves out the clips that do not belong to the
        // current level.
        level = kKnightsLevel;
        ENABLE_CONTROL = false;
        setSaveGameDataToDefault();

        hero = makeAnimated({}, kHeroClipSet);
        instSetup_dorrel(hero->index);
    }

    static Instance* makeAnimated(const RwV3d& pos, const CharacterClipSet& set) {
        const int type = makeType(InstanceKind::Animated, wallAtZ(0.0f, 0.05f));
        std::vector<int> parents(kBones, 0);
        // Bone 0 is the root, and the other 57 hang directly from it.
        parents[0] = -1;
        RwFrameAddChild(g_objTOC[type].clump->frame, RpHAnimSkeletonCreate(parents, std::vector<RpHAnimKey>(kBones)));

        AnimInfo& info = g_objTOC[type].animInfo.emplace();
        for (const CharacterClip& clip : set.clips) {
            if (!clip.levels.has(level)) continue;
            info.clips[clip.slot] = RpHAnimAnimationCreate(kBones, 2, 1.0f);
            info.clipFlags[clip.slot] = clip.play == ClipPlay::Once ? kClipPlaysOnce : 0;
        }
        return instanceAt(init_inst(pos, type, InstanceKind::Animated, nullptr));
    }

    // Runs frames with exactly these buttons down.
    static void play(int frames, std::uint32_t buttons = 0) {
        while (frames-- > 0) {
            // Both edges compare the new buttons with those of the frame before, so pad may be
            // overwritten only after them. A button held over several frames gives an edge on the
            // first alone.
            padEdge = buttons & ~pad;
            padNedge = pad & ~buttons;
            pad = buttons;
            runObjects();
            // As the render pass does.
            if (ENABLE_CONTROL && !CHAR_FLAG && !MENU_FLAG) {
                // Gives the hero his saved code back once no box or menu is open. Without this he
                // would stay out of control after a talk, since no render pass runs here.
                ENABLE_CONTROL = false;
                dorrelInst->code = dorrelInst->savedCode;
            }
        }
    }

    // The second frame, with nothing down, gives the release edge and makes the next tap a fresh
    // press.
    static void tap(std::uint32_t button) {
        play(1, button);
        play(1);
    }

    Instance* hero = nullptr;
    PlayerStats& stats = dorrelStats;
};
