/*
 * Links the live blasts through a fixed array, with a stack of free slots, so that adding and
 * removing need no search. playerBulletsInit must come first: until then `top` is -1 and add
 * refuses.
 */
#include "hero/bullet_list.h"

#include "hero/ghost_wave.h"

int HeroBulletList::add(Instance* blast) {
    if (full()) return -1;
    const int slot = freeSlots[top--];
    Node& node = nodes[slot];
    node = {blast, nullptr, head};
    if (head) head->prev = &node;
    head = &node;
    return slot;
}

void HeroBulletList::remove(int slot) {
    if (slot < 0 || slot >= kMaxHeroBullets || !nodes[slot].blast) return;
    Node& node = nodes[slot];
    (node.prev ? node.prev->next : head) = node.next;
    if (node.next) node.next->prev = node.prev;
    node = {};
    freeSlots[++top] = slot;
}

void playerBulletsInit(HeroBulletList& list) {
    list = {};
    for (int slot = 0; slot < kMaxHeroBullets; ++slot) list.freeSlots[slot] = slot;
    // Slot 19 is given out first.
    list.top = kMaxHeroBullets - 1;
    ghostWaveCodeObj = nullptr;
}
