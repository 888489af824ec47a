// The boxes and screens on their own: a new game's records, an empty card A and the pad, with no level behind them.
#pragma once

#include <gmock/gmock.h>

#include "frame/clock.h"
#include "frame/level_request.h"
#include "frame/main/overlays.h"
#include "frame/pad.h"
#include "frontend/language.h"
#include "frontend/message_files.h"
#include "frontend/save/save_record.h"
#include "frontend/screen_flags.h"
#include "script/instance.h"
#include "support/scratch_disc.h"

class FrontEnd : public testing::Test {
protected:
    void SetUp() override {
        addFiles();
        disc.mount(true);
        InitSound();
        Clear_Objects();
        SkyAttachControllers();
        set_MemCard();
        setSaveGameDataToDefault();
        setDorrelStatstoDefault();
        g_memCardMsg.lines.assign(37, {{{"Slot %c:"}}});
        level = kKnightsLevel;
    }

    virtual void addFiles() { disc.add("readme", "nothing"); }

    static void run(int frames) {
        while (frames-- > 0) {
            ++framecnt;
            runBoxesAndScreens();
            padEdge = padNedge = 0;
        }
    }

    // The number of frames that it took, or -1.
    template <typename Condition>
    static int runUntil(Condition done, int maxFrames = 20000) {
        for (int frames = 0; frames <= maxFrames; ++frames, run(1)) {
            if (done()) return frames;
        }
        return -1;
    }

    static void hold(std::uint32_t button, int frames) {
        pad = padEdge = button;
        run(frames);
        pad = 0;
    }

    // A frame down and a frame up.
    static void tap(std::uint32_t button, int times = 1) {
        while (times-- > 0) {
            hold(button, 1);
            padNedge = button;
            run(1);
        }
    }

    ScratchDisc disc;
};
