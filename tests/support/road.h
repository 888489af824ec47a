// The road tests' player: the driver, with the moves that most roads are made of. It moves the hero and looks after his
// health and ammunition, and does everything else with the pad. A report of a bad file fails the test.
#pragma once

#include <string_view>
#include <vector>

#include "drive/driver.h"
#include "hero/stats.h"
#include "script/instance.h"

// The live objects of a catalogue type or with a code callback, in the order of their creation.
std::vector<Instance*> objectsNamed(std::string_view type);
std::vector<Instance*> objectsRunning(InstanceCode code);

// The first of them, or null.
Instance* objectNamed(std::string_view type);
Instance* objectRunning(InstanceCode code);

// Whether the player has the hero in hand, with no box, cutscene, menu or level change in the way.
bool heroIsFree();

class Road : public Driver {
public:
    // With DORREL_SHOTS set to a folder the game is drawn, and look() puts its pictures there; the folder is made if
    // need be. A folder that cannot be made, or a picture that cannot be saved, fails the road.
    explicit Road(DriverOptions options = {});
    ~Road();

    // For a road that feeds the game bad files on purpose.
    void allowBadFiles() { badFilesAllowed_ = true; }

    // From now on the hero may be put only where he could have flown.
    void takeNoShortCuts() { waysChecked_ = true; }

    bool place(const RwV3d& pos);
    bool place(const RwV3d& pos, float yaw, float pitch = 0.0f);

    void look(std::string_view name);

    // From the title: START GAME, up to the first frame of the house.
    bool newGame();

    // Runs until the given level has loaded and had its first frame, reading every box on the way.
    bool arriveIn(int wanted, int maxFrames = 3000);

    // Turns the pages of every box, and takes the upgrade on offer, until `done`; or until the hero is free.
    bool readUntil(const Condition& done, int maxFrames = 20000);
    bool readOn(int maxFrames = 20000);

    // Puts the hero at `from`, looking at `target`.
    void aim(const RwV3d& from, const RwV3d& target);

    // Puts the hero in front of a character, starts the talk if it does not start by itself, and reads it to its end.
    // False when no box opened, or the hero was not set free.
    bool talkTo(Instance* character, float distance = 0.3f);

    // Puts the hero at `from` and flies him straight at `target`, until `done`.
    bool flyAt(const RwV3d& from, const RwV3d& target, const Condition& done, int maxFrames = 300);

    // Puts the hero on a spot for a few frames, to take what lies there, and reads whatever that opens.
    void touch(const RwV3d& pos);

    // Selects a kind of shot with the d-pad. False when there is no ammunition for it.
    bool selectShot(SelectedShot shot);

    // One plain or charged shot, with the hero held at `from` and aimed, and then the time to throw the next.
    void shoot(const RwV3d& from, const RwV3d& target);
    void shootCharged(const RwV3d& from, const RwV3d& target);

    // Shoots from `offset` away from the target's position, following it and topping up, until `done`.
    bool shootUntil(InstanceRef target, const RwV3d& offset, const Condition& done, int maxShots = 60);

    // Drops the hero beside one thing after another, for a second of random play at each.
    void rummage(std::uint32_t seed, int visits);

    // Full health, comet energy and power, and plenty of whatever ammunition he has picked up.
    static void topUp();

private:
    void checkWayTo(const RwV3d& pos) const;
    void throwAfter(int holdFrames, const Condition& keepAimed);

    std::string shotFolder_;
    bool badFilesAllowed_ = false;
    bool waysChecked_ = false;
};
