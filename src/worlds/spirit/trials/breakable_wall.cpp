/*
 * Lets a comet ram shatter a wall into flying pieces. The loaders and setups take the same name
 * lists, and the three kinds of wall then share wallBreakCode, with their differences held in
 * BreakableWall. wallArmed links the two halves: shatter clears it and hides the model, and a
 * reset asked for by the trench room sets it and shows the model again.
 */
#include "worlds/spirit/trials/breakable_wall.h"

#include <cmath>
#include <span>
#include <string_view>

#include "fx/bursts/shatter.h"
#include "hero/hero.h"
#include "platform/engine/atomic.h"
#include "script/generic/appearance.h"
#include "script/object_catalogue.h"
#include "world/collision/spheres.h"
#include "world/sound_controllers.h"
#include "worlds/spirit/trials/rooms.h"

namespace {

constexpr float kRamReach = 0.088f;
constexpr float kRamSpeed = 40.0f;
constexpr float kActiveRange = 2.0f;
constexpr float kRebound = -0.5f;

using PieceNames = std::span<const std::string_view>;

constexpr std::string_view kWallPieces[] = {"brkwalpiece01", "brkwalpiece02", "brkwalpiece03", "brkwalpiece04"};
constexpr std::string_view kMazePieces[] = {"mazewallpiece1", "mazewallpiece2", "mazewallpiece3", "mazewallpiece4",
                                            "mazewallpiece5"};
constexpr std::string_view kMazePieces2[] = {"mazewallpiece11", "mazewallpiece12", "mazewallpiece13",
                                             "mazewallpiece14"};

void loadPieces(PieceNames names) {
    for (const std::string_view name : names) g_objTOC_loadDffByName(name);
}

// The assignment starts the record afresh with pieceCount at 0, and the loop then counts up.
// pieces holds seven, so a list must not be longer than that; the longest here has five.
void setUp(Instance* self, PieceNames names) {
    auto& wall = record<BreakableWall>(self);
    wall = {.wallArmed = true, .copies = 1, .breakSound = kSoundWallBreak};
    for (const std::string_view name : names) wall.pieces[wall.pieceCount++] = g_objTOC_findIndexForName(name);
    self->code = wallBreakCode;
}

bool isHeroRamming() { return (dorrelInst->flags & kHeroFlagComet) && std::abs(heroRecord().localSpeed.z) > kRamSpeed; }

void shatter(Instance* self, BreakableWall& wall) {
    init_SoundFXCount(kBankSounds, self->pos, wall.breakSound, kPositional, 99, 3.0f, 1.0f);
    setAtomicFlags(self, 0);
    // Only the filled entries are taken, since the rest are 0 and would be read as a catalogue
    // index.
    for (const int piece : std::span(wall.pieces).first(wall.pieceCount)) {
        explodeAtomicsPush(self->pos, wall.copies, piece, 30, dorrelInst->vel, 0.3f, 0.01f, 0.007f, 10.0f,
                           0.00026666667f, 0.5f);
    }
    // Throws him back at half speed: 60 becomes -30, which is also too slow for another ram.
    heroRecord().localSpeed *= kRebound;
    wall.wallArmed = false;
}

}  // namespace

void loadWallPieces() { loadPieces(kWallPieces); }
void loadMazeWallPieces() { loadPieces(kMazePieces); }
void loadMazeWallPieces2() { loadPieces(kMazePieces2); }

void initWallBreakCode(Instance* wall) { setUp(wall, kWallPieces); }
void initMazeBreakCode(Instance* wall) { setUp(wall, kMazePieces); }
void initMazeBreakCode2(Instance* wall) { setUp(wall, kMazePieces2); }

void wallBreakCode(Instance* self) {
    auto& wall = record<BreakableWall>(self);
    if (!wall.wallArmed) {
        auto& link = record<RoomLink>(self);
        const TestRoom* room = link.find(trenchRoomCode);
        // Only a broken wall looks at its room, so a standing one is not deleted here.
        if (link.roomHasGone()) return del_inst(self);
        if (room && room->resetRequest) {
            wall.wallArmed = true;
            setAtomicFlags(self, kAtomicRender | kAtomicCollisionTest);
        }
    }
    if (self->camDist < kActiveRange && wall.wallArmed && isHeroRamming() && collideAtomDor(self)) shatter(self, wall);
}

bool collideAtomDor(Instance* obj) { return collideAtomObj(obj, dorrelInst->pos, kRamReach); }
