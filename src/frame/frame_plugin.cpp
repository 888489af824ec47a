/*
 * Reserves one int on each engine frame through the plug-in callbacks, which set it to kNoSlot at
 * creation and copy it when a frame is cloned.
 */
#include "frame/frame_plugin.h"

#include "platform/engine/frame.h"
#include "script/instance.h"

namespace {

constexpr int kFramePluginId = 1970;

void skeletonFramePluginConstructor(int& slot) { slot = kNoSlot; }
void skeletonFramePluginDestructor(int& slot) { slot = kNoSlot; }
void skeletonFramePluginObjectCopy(int& to, const int& from) { to = from; }

}  // namespace

bool skeletonFramePluginAttach() {
    // Registration gives the word's offset, or a negative number on failure.
    return RwFrameRegisterPlugin(sizeof(int), kFramePluginId, skeletonFramePluginConstructor,
                                 skeletonFramePluginDestructor, skeletonFramePluginObjectCopy) >= 0;
}

int frameOwnerSlot(const RwFrame* frame) { return frame->pluginWord; }

void setFrameOwnerSlot(RwFrame* frame, int slot) { frame->pluginWord = slot; }
