// People and things shaped like people, with what they wear and carry.
#pragma once

#include "mkdisc/kit/rig.h"

namespace kit {

enum class Head { Human, Hag, Clown, Skull, Hooded, Helmet, Robot, Beast, None };
enum class Hat { None, Pointed, Crown, Tricorn, Top, Jester, Cap, Bandana, Plume, Horns };

// Name what you need, in this order: biped({.height = 0.4, .shirt = cloth(0x3050a0), .hat = Hat::Crown}).
struct Figure {
    float height = 0.3f;  // to the top of the head
    float girth = 1.0f;
    float headSize = 1.0f;
    Paint skin = kSkin;
    Paint shirt = 0x4c78b8;
    Paint trousers = 0x5c4838;
    Paint boots = kLeather;
    Paint trim = kGold;  // belt, cuffs and hat band
    Paint robe;          // a long skirt
    Paint cape;
    Paint wings;
    Head head = Head::Human;
    Colour eyes = kInk;  // they glow in a skull, a hood, a helmet or a robot
    Paint hair;
    Paint beard;
    Hat hat = Hat::None;
    Paint hatPaint;        // the shirt's if left out
    bool legless = false;  // a ghost's wisp instead
    Mesh rightHand;
    Mesh leftHand;
    int sides = 10;       // round the body
    int limbSides = 6;    // round the arms and legs; joints and hands have at most 5 and 6
    bool coarse = false;  // fewer sides on the head, the hat, the feet and the joints, for those seen in crowds
};

// Stands on y = 0, facing +z. Limbs: hips, chest, head, jaw, cape, tail, and arm, fore, hand, leg, shin, wing with
// L or R (21 bones with the root). Build it with a height of 1 to dress it further, and then call scale().
Rig biped(const Figure& figure);

// A hat for a head of radius 1 centred on the origin.
Mesh hat(Hat kind, const Paint& paint, const Paint& trim = kGold, bool coarse = false);

// For the hands of a figure of height 1: gripped at the origin, pointing up.
Mesh sword(const Paint& blade = kSteel);
Mesh axe();
Mesh shield(const Paint& paint = 0x3858a8);
Mesh staff(Colour light = 0x80d8ff);
Mesh wand(Colour light = 0xffe890);
Mesh longbow();
Mesh pistol();
Mesh hook();

}  // namespace kit
