/*
 * Answers which objects run a given code or have a given type, and which of them touch or lie near
 * something. Each search is one walk over the listed objects. The touch tests share a helper that
 * takes the geometry as a predicate, and the closest-of-type searches share another that works on
 * squared distances. Most searches change nothing, but some of the touch tests move an object or
 * set hit links.
 */
#include "script/generic/queries.h"

#include "frame/maths.h"
#include "script/generic/measure.h"
#include "script/object_catalogue.h"
#include "world/collision/shapes.h"

namespace {

constexpr float kFarthestSearch = 10000.0f;

// Stops at the first object that passes, so a predicate with side effects acts on one object at
// most, provided it changes things only when it returns true.
template <typename Test>
Instance* firstOtherWithCode(const Instance* self, InstanceCode code, Test passes) {
    for (Instance* other : listedObjects()) {
        if (other != self && other->code == code && passes(other)) return other;
    }
    return nullptr;
}

enum class OnThePoint { Counts, IsSkipped };

// There is no distance limit: the first match is taken however far away it is, and later ones must
// be strictly closer. Squares order the same way as distances, so no root is needed.
int closestOfType(int tocIndex, const RwV3d& point, OnThePoint onThePoint) {
    int closest = kNoSlot;
    float best = 0.0f;
    for (const Instance* other : listedObjects()) {
        if (other->tocIndex != tocIndex) continue;
        const float distance = distanceSquared(other->pos, point);
        // Only an exact 0 is skipped. An object a hair away from the point still counts.
        if (distance == 0.0f && onThePoint == OnThePoint::IsSkipped) continue;
        if (closest == kNoSlot || distance < best) {
            closest = other->index;
            best = distance;
        }
    }
    return closest;
}

}  // namespace

int getFirstInstanceWithCode(InstanceCode code) {
    for (const Instance* other : listedObjects()) {
        if (other->code == code) return other->index;
    }
    return kNoSlot;
}

int getNumInstCode(InstanceCode code) {
    int count = 0;
    for (const Instance* other : listedObjects()) count += other->code == code;
    return count;
}

int getNearestInstance(const Instance* self, InstanceCode code) {
    return getNearestInstanceWithInRange(self, code, kFarthestSearch);
}

int getNearestInstanceWithInRange(const Instance* self, InstanceCode code, float range) {
    int nearest = kNoSlot;
    // Starting from the farthest search caps the range: a `range` of 20000 still finds nothing at
    // 10000 or beyond.
    float best = kFarthestSearch;
    for (const Instance* other : listedObjects()) {
        if (other == self || other->code != code) continue;
        const float distance = objRange(self, other);
        if (distance < best && distance < range) {
            nearest = other->index;
            best = distance;
        }
    }
    return nearest;
}

int getClosestInstance(int tocIndex, const RwV3d& point) { return closestOfType(tocIndex, point, OnThePoint::Counts); }

int getClosestInstanceByName(std::string_view typeName, const RwV3d& point) {
    return getClosestInstance(g_objTOC_findIndexForName(typeName), point);
}

int getNextClosestInstanceByName(std::string_view typeName, const RwV3d& point) {
    return closestOfType(g_objTOC_findIndexForName(typeName), point, OnThePoint::IsSkipped);
}

int getFirstInstanceInSph(int tocIndex, const RwV3d& point, float radius) {
    for (const Instance* other : listedObjects()) {
        // Both sides are squared: with a radius of 5, an object 3 and 4 units away on two axes
        // gives 25 < 25 and is outside.
        if (other->tocIndex == tocIndex && distanceSquared(other->pos, point) < square(radius)) return other->index;
    }
    return kNoSlot;
}

std::vector<Instance*> instancesOfType(int tocIndex) {
    std::vector<Instance*> found;
    for (Instance* other : listedObjects()) {
        // The test against kNoType keeps a name or index that stands for no type from matching
        // objects that have none either.
        if (tocIndex != kNoType && other->tocIndex == tocIndex) found.push_back(other);
    }
    return found;
}

std::vector<Instance*> instancesOfType(std::string_view typeName) {
    return instancesOfType(g_objTOC_findIndexForName(typeName));
}

bool collideObjCode(Instance* self, InstanceCode code, float radius, float low, float high) {
    // The predicate gets the other object's position to change, so it both tests and pushes.
    // Further objects in the cylinder stay where they are in this call.
    return firstOtherWithCode(
        self, code, [&](Instance* other) { return cyl_collide_obj(other->pos, self->pos, radius, low, high); });
}

bool hitObjCode(Instance* self, InstanceCode code, float radius, float low, float high) {
    Instance* hit = firstOtherWithCode(self, code, [&](const Instance* other) {
        // Height is tested on its own against the two limits, which are themselves outside; the
        // radius then applies to the horizontal offset alone.
        return other->pos.y > low && other->pos.y < high && RwV3dLength(horizontal(other->pos - self->pos)) < radius;
    });
    // Only `self` is linked, the object that was hit is not told. A miss leaves an older link of
    // `self` in place.
    if (hit) self->hitLink = hit;
    return hit;
}

Instance* hitObjCodeSph(Instance* self, InstanceCode code, float radius) {
    return firstOtherWithCode(self, code, [&](const Instance* other) { return objRange(self, other) < radius; });
}

Instance* pointHitObjCode(const RwV3d& point, Instance* self, InstanceCode code, float radius) {
    Instance* hit = firstOtherWithCode(
        self, code, [&](const Instance* other) { return !other->hitLink && vecRange(point, other->pos) < radius; });
    if (hit) linkHit(self, hit);
    return hit;
}
