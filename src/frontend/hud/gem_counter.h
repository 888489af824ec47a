// The gem counter, which slides in when gems are collected, counts up to them and grants a life at every hundred.
#pragma once

struct Instance;

enum class GemCounterState { Hidden = 0, SlidingIn = 1, SlidingOut = 2, Shown = 3 };

inline constexpr int kGemsDisplayFrames = 90;

inline bool GEMS_COUNTER_FLAG = false;  // the render pass draws the counter
inline GemCounterState GLOBAL_GEM_COUNTER_STATE = GemCounterState::Hidden;
inline int currentNum = 0;                           // the number shown
inline int gems_display_timer = kGemsDisplayFrames;  // frames that it stays once the count has caught up

// Brings the counter in, or keeps it a while longer.
inline void showGemCounter() {
    GEMS_COUNTER_FLAG = true;
    if (gems_display_timer < kGemsDisplayFrames) gems_display_timer = kGemsDisplayFrames;
}

void render_GemsCounter();
void hudGemDestroy(Instance* gem);
