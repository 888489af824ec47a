// The hero's live spirit blasts, which whoever can be hurt searches for a hit.
#pragma once

#include <array>

struct Instance;

inline constexpr int kMaxHeroBullets = 20;

struct HeroBulletList {
    struct Node {
        Instance* blast = nullptr;
        Node* prev = nullptr;
        Node* next = nullptr;
    };

    std::array<int, kMaxHeroBullets> freeSlots{};
    int top = -1;  // of freeSlots; -1 when every slot is taken
    std::array<Node, kMaxHeroBullets> nodes{};
    Node* head = nullptr;  // the newest blast

    bool full() const { return top < 0; }

    // Puts the blast at the head and returns its slot in the list; -1 when the list is full.
    int add(Instance* blast);

    // Gives a slot back. One that holds no blast is ignored.
    void remove(int slot);
};

inline HeroBulletList plyrBullet;

// Empties the list and forgets the ghost wave.
void playerBulletsInit(HeroBulletList& list);
