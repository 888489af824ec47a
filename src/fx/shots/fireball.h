// The glowing balls that are thrown at the hero. One code flies them all; a creator makes a pool, fills the record and
// adds the sprites. A ball with a model carries it along.
#pragma once

#include "script/instance.h"

enum class FireballKind {
    Wizard = 1,
    Gargoyle = 2,
    Freeze = 3,  // only its name is cold
    Green = 4,
    Lava = 5,
    Dragon = 6,
    LavaSplat = 8,
    Light = 9,
};

// It homes on its target, and a spirit blast can shoot it down.
inline constexpr std::uint32_t kFireballFlagHoming = 0x1;

struct Fireball {
    FireballKind fireballKind = FireballKind::Wizard;
    RwV3d velocity;
    float spread = 0.0f;  // the radius of its cloud of sprites
    float speed = 0.0f;   // of a ball that steers
    float minSpeed = 0.0f;
    float gravity = 0.0f;   // added to the vertical speed
    float landingY = 0.0f;  // where a lava ball is heard to land
    int age = 0;            // once it is dying, the frames of fading left
    InstanceRef target;     // whom it hurts
    bool dying = false;
    int lifetime = 0;
    InstanceRef halo;

    // Sounds that are still to be played.
    bool passSoundDragon = false;
    bool passSoundGargoyle = false;
    bool passSoundLava = false;
    bool passSoundWizard = false;
    bool floorSoundArmed = false;
    bool dyingSoundArmed = false;
    bool hitSoundArmed = false;
};

void fireballCode(Instance* self);

// For creators. Adds `count` sprites at the record's `spread` from the ball's position, with three draws each. The
// pool needs as much room again for the sprites that they shed.
void addFireballSprites(Instance* self, int count, RwTexture* texture, RwRGBA colour, float size);

// The colour with a random alpha of 127 to 255: one draw.
RwRGBA withFlameAlpha(RwRGBA colour);

// The wizard's, from a hand: at the target when that is close and ahead, else straight on. Returns the slot.
int create_fireball_inst(Instance* shooter, Instance* target, int count, RwFrame* hand, float size);

// The gargoyle's. Returns the slot.
int createFireball(const RwV3d& position, Instance* target, int count, float size, float speed);

// The spectres' and the clown's. Without a target it leaves along the shooter's facing.
void setupFreezeball(Instance* shooter, Instance* target, int count, RwTexture* texture, RwFrame* frame, float size);

// Starts along `direction`, slows down and bends toward the target.
void shootGreenFireball(const RwV3d& position, const RwV3d& direction, Instance* target, float speed);
void greenFireballCode(Instance* self);

// One frame of a ball that steers and has a halo: the green one, and the light ball.
void flySteeredFireball(Instance* self);
