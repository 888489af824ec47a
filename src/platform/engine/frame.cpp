/*
 * Keeps the frame trees: children hang in a singly linked list from their parent, and `parent` is
 * set exactly while a frame is in such a list. Cloning and destroying recurse through these links
 * and take the skeleton along. One plug-in record, shared by all frames, supplies the hooks that
 * run when a frame is made, cloned or destroyed.
 */
#include "platform/engine/frame.h"

#include "platform/engine/free_list.h"
#include "platform/engine/skeleton.h"

namespace {

struct FramePlugin {
    int id = -1;
    void (*constructor)(int&) = nullptr;
    void (*destructor)(int&) = nullptr;
    void (*copy)(int&, const int&) = nullptr;
} plugin;

bool isAtOrBelow(const RwFrame* frame, const RwFrame* top) {
    while (frame && frame != top) frame = frame->parent;
    return frame != nullptr;
}

RwFrame* cloneFrame(const RwFrame* source) {
    RwFrame* clone = RwFrameCreate();
    if (!clone) return nullptr;
    // `ltm` and `posed` are not copied, so the clone is placed by its own matrix and parents until
    // a skeleton poses it.
    clone->matrix = source->matrix;
    clone->boneIndex = source->boneIndex;
    if (plugin.copy) {
        plugin.copy(clone->pluginWord, source->pluginWord);
    } else {
        clone->pluginWord = source->pluginWord;
    }
    return clone;
}

bool cloneBelow(const RwFrame* source, RwFrame* clone) {
    for (const RwFrame* child = source->child; child; child = child->next) {
        RwFrame* childClone = RwFrameCloneHierarchy(child);
        if (!childClone) return false;
        RwFrameAddChild(clone, childClone);
    }
    // The skeleton comes last, when the cloned frames below are all in place.
    return !source->hierarchy || RpHAnimHierarchyClone(source->hierarchy, clone);
}

}  // namespace

RwFrame* RwFrameCreate() {
    auto* frame = createObject<RwFrame>();
    if (frame && plugin.constructor) plugin.constructor(frame->pluginWord);
    return frame;
}

// RwFrameDestroy gives up one reference; a frame that an atomic still refers to stays in memory,
// out of its tree, until the last reference goes.
void releaseRef(RwFrame* frame) {
    if (--frame->refCount == 0) destroyObject(frame);
}

void RwFrameDestroy(RwFrame* frame) {
    if (!frame) return;
    RpHAnimHierarchyDestroy(frame->hierarchy);
    while (frame->child) RwFrameRemoveChild(frame->child);
    RwFrameRemoveChild(frame);
    if (plugin.destructor) plugin.destructor(frame->pluginWord);
    releaseRef(frame);
}

// Each child destroyed unlinks itself, so `root->child` moves on to the next sibling and the loop
// ends.
void RwFrameDestroyHierarchy(RwFrame* root) {
    if (!root) return;
    while (root->child) RwFrameDestroyHierarchy(root->child);
    RwFrameDestroy(root);
}

RwFrame* RwFrameCloneHierarchy(const RwFrame* root) {
    RwFrame* clone = cloneFrame(root);
    // A null clone and a complete one are both returned as they are. Only a half-built tree goes
    // on to be destroyed, with the children already attached to it.
    if (!clone || cloneBelow(root, clone)) return clone;
    RwFrameDestroyHierarchy(clone);
    return nullptr;
}

void RwFrameAddChild(RwFrame* parent, RwFrame* child) {
    // Tested before the child is unlinked, so a refused call leaves it where it was.
    if (isAtOrBelow(parent, child)) return;  // it would close a loop
    RwFrameRemoveChild(child);
    // Following the links themselves, not the frames, makes the first child no special case.
    RwFrame** link = &parent->child;
    while (*link) link = &(*link)->next;
    *link = child;
    child->parent = parent;
}

void RwFrameRemoveChild(RwFrame* child) {
    if (!child->parent) return;
    RwFrame** link = &child->parent->child;
    while (*link != child) link = &(*link)->next;
    *link = child->next;
    // `next` must be cleared as well: RwFrameAddChild puts the frame at the end of a list, where a
    // leftover link would drag old siblings along.
    child->parent = child->next = nullptr;
}

void RwFrameForAllChildren(RwFrame* frame, FunctionRef<bool(RwFrame*)> callback) {
    for (RwFrame* child = frame->child; child;) {
        // Read before the call, so that the callback may remove or destroy the child it is given.
        RwFrame* next = child->next;
        if (!callback(child)) return;
        child = next;
    }
}

int RwFrameRegisterPlugin(int size, int pluginId, void (*constructor)(int&), void (*destructor)(int&),
                          void (*copy)(int&, const int&)) {
    // There is one slot. The plug-in that holds it may register again and replace its hooks;
    // another id gets -1.
    const bool taken = plugin.id >= 0 && plugin.id != pluginId;
    if (taken || size > static_cast<int>(sizeof(RwFrame::pluginWord))) return -1;
    plugin = {pluginId, constructor, destructor, copy};
    return 0;
}

int RwFrameGetPluginOffset(int pluginId) { return plugin.id == pluginId ? 0 : -1; }
