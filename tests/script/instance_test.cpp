/*
 * Checks how instances and particles come to life, run and go away. Deletion has two steps:
 * del_inst only marks an instance, and its slot stays taken until a pass of delete_objects;
 * particles are marked and then closed up in the same way. Cheap particle pools stand in for
 * objects of every sort, and expected slot numbers count from 0, so each test needs an empty table
 * to start with.
 */
#include "script/instance.h"

#include <gtest/gtest.h>

#include <vector>

#include "frame/debug_text.h"
#include "frontend/screen_flags.h"
#include "script/particles.h"

namespace {

std::vector<int> calls;

// Serves as update code and as destroy code alike, so the log can show the order of either.
void noteCall(Instance* self) { calls.push_back(self->index); }

// Gives null when the table is full, which some tests rely on.
Instance* makePool(InstanceCode code = nullptr, int capacity = 1) {
    return instanceAt(init_particle_inst({}, code, nullptr, capacity));
}

// A pool whose particles can be told apart by size: 0, 1, 2…
Instance* makeNumberedPool(int count) {
    Instance* pool = makePool(nullptr, count);
    for (int i = 0; i < count; ++i) add_particle(pool, {}, static_cast<float>(i), 0.0f, nullptr, {});
    return pool;
}

std::vector<float> sizes(const Instance* pool) {
    std::vector<float> result;
    for (const Particle& particle : liveParticles(pool)) result.push_back(particle.size);
    return result;
}

}  // namespace

TEST(Instances, RefusesAFullTableAndAnUnknownKind) {
    EXPECT_EQ(init_inst({}, kUntyped, InstanceKind::ModelWithParticles, nullptr), kNoSlot);
    EXPECT_STREQ(g_text, "ILLEGAL type in init_inst\n");
    EXPECT_EQ(init_inst({}, kNoType, InstanceKind::Model, nullptr), kNoSlot);

    for (int i = 0; i < kMaxInstances; ++i) ASSERT_EQ(makePool()->index, i);
    // Only marked, so the table still counts as full until the pass below clears slot 7.
    del_inst(&inst[7]);
    EXPECT_EQ(makePool(), nullptr);
    EXPECT_STREQ(g_text, "Failed Init_inst !!\n");
    delete_objects();
    EXPECT_EQ(makePool(), &inst[7]);
}

TEST(Instances, AModelIsHiddenForOnePassHoweverOftenItIsDeleted) {
    Instance* model = makePool();
    // Turned into a model by hand, as only models go through the hidden state.
    model->kind = InstanceKind::ModelWithParticles;
    model->destroyCode = noteCall;
    del_inst(model);
    del_inst(model);
    delete_objects();
    EXPECT_EQ(model->deleteState, DeleteState::Hidden);
    del_inst(model);
    delete_objects();
    EXPECT_EQ(model->kind, InstanceKind::Free);
    EXPECT_EQ(calls.size(), 1u);

    del_inst(model);
    EXPECT_EQ(makePool(), model);
}

TEST(Instances, ALinkReachesOneObjectAndNeverASlotsNextOwner) {
    Instance *a = makePool(), *b = makePool(), *c = makePool();
    a->link = b;
    b->link = c;
    del_inst(a);
    EXPECT_FALSE(isAlive(b));
    EXPECT_TRUE(isAlive(c));

    // The link of c outlives its object. Pools are then made until one lands in the same slot, and
    // neither the old reference nor the deletion of c may touch that new owner.
    c->link = makePool();
    const InstanceRef gone = c->link;
    const int slot = gone.slot();
    del_inst(gone);
    delete_objects();
    while (makePool()->index != slot) {
    }
    EXPECT_EQ(gone.get(), nullptr);
    del_inst(c);
    EXPECT_TRUE(isAlive(&inst[slot]));
}

TEST(Instances, RecordsCoexistAndGoWithTheSlot) {
    struct Counter {
        int count = 0;
    };
    struct Name {
        std::string text = "a name long enough to live on the heap";
    };
    Instance* self = makePool();
    EXPECT_EQ(findRecord<Counter>(self), nullptr);
    // Points into the Counter record and must still be good after a second record joins it. It
    // turns null at del_inst, before the slot is cleared.
    const OwnedPointer<int> count(self, &record<Counter>(self).count);
    record<Name>(self);
    *count = 3;
    EXPECT_EQ(record<Counter>(self).count, 3);

    del_inst(self);
    EXPECT_FALSE(count);
    delete_objects();
    EXPECT_EQ(record<Counter>(makePool()).count, 0);
}

TEST(Instances, RunNewestFirstFromTheFrameAfterTheirCreationAndNotWhilePaused) {
    makePool(noteCall);
    makePool([](Instance* self) {
        makePool(noteCall);
        self->code = noteCall;
    });
    update_objects();
    // Pool 1 ran first and made pool 2 without logging, so only 0 is noted. The next frame runs 2,
    // 1, 0, and the paused one adds nothing.
    EXPECT_EQ(calls, (std::vector{0}));
    update_objects();
    PAUSE_MENU_FLAG = true;
    update_objects();
    EXPECT_EQ(calls, (std::vector{0, 2, 1, 0}));
}

TEST(Instances, ADeletionPassInsideACallbackDoesNotRestartTheWalk) {
    makePool(noteCall);
    makePool([](Instance* self) {
        del_inst(self);
        delete_objects();
        makePool();
    });
    makePool(noteCall);
    update_objects();
    // A walk begun anew after the pass would have logged 2 twice.
    EXPECT_EQ(calls, (std::vector{2, 0}));
}

TEST(Particles, CompactionFillsGapsFromTheEnd) {
    Instance* pool = makeNumberedPool(5);
    EXPECT_EQ(add_particle(pool, {}, 9.0f, 0.0f, nullptr, {}), kNoParticle);
    delete_particle(pool, pool->particles[0]);
    delete_particle(pool, pool->particles[4]);
    EXPECT_EQ(pool->numParticles, 5);
    delete_objects();
    // The last live particle, 3, fills the gap at 0, while the marked 4 simply drops off the end.
    EXPECT_EQ(sizes(pool), (std::vector{3.0f, 1.0f, 2.0f}));

    // Index 3 is past the three live particles, so the call is ignored. remove_particle, by
    // contrast, acts at once without a pass.
    delete_particle(pool, pool->particles[3]);
    EXPECT_EQ(pool->deleteState, DeleteState::InUse);
    remove_particle(pool, pool->particles[0]);
    EXPECT_EQ(sizes(pool), (std::vector{2.0f, 1.0f}));
}

TEST(Particles, GroupsComeAndGoWhole) {
    Instance* pool = instanceAt(init_string_particle_inst({}, nullptr, nullptr, 7, 2));
    // Seven places hold three pairs, starting at 0, 2 and 4; the single place left over cannot
    // take a fourth.
    for (int i = 0; i < 3; ++i) EXPECT_EQ(add_string_particle(pool, {}, static_cast<float>(i), nullptr, {}), 2 * i);
    EXPECT_EQ(add_string_particle(pool, {}, 9.0f, nullptr, {}), kNoParticle);
    delete_string_particle(pool, pool->particles[0]);
    delete_objects();
    EXPECT_EQ(sizes(pool), (std::vector{2.0f, 2.0f, 1.0f, 1.0f}));
}

TEST(Particles, StringPoolsHaveNoVertexRecordsWhateverTheirGroupLength) {
    EXPECT_NE(makePool()->triangles, nullptr);
    for (int groupLength : {2, 0}) {
        Instance* pool = instanceAt(init_string_particle_inst({}, nullptr, nullptr, 3, groupLength));
        EXPECT_EQ(pool->triangles, nullptr) << groupLength;
        EXPECT_EQ(pool->numParticles, 0);
    }
    // A trail of loose flames lives in such a pool, one particle at a time.
    Instance* trail = instanceAt(init_string_particle_inst({}, nullptr, nullptr, 3, 0));
    for (int i = 0; i < 3; ++i) add_particle(trail, {}, static_cast<float>(i), 0.0f, nullptr, {});
    delete_particle(trail, trail->particles[0]);
    delete_objects();
    EXPECT_EQ(sizes(trail), (std::vector{2.0f, 1.0f}));
    // Its groups are empty: one is added where the next particle would go, and nothing changes.
    EXPECT_EQ(add_string_particle(trail, {}, 9.0f, nullptr, {}), 2);
    EXPECT_EQ(sizes(trail), (std::vector{2.0f, 1.0f}));
}

TEST(Particles, ANegativeGroupLengthIsNone) {
    Instance* trail = instanceAt(init_string_particle_inst({}, nullptr, nullptr, 3, -2));
    for (int i = 0; i < 3; ++i) add_particle(trail, {}, static_cast<float>(i), 0.0f, nullptr, {});
    // The pool is full, but a group of no particles needs no room, so the answer is the live count
    // and not kNoParticle.
    EXPECT_EQ(add_string_particle(trail, {}, 9.0f, nullptr, {}), 3);
    delete_particle(trail, trail->particles[0]);
    delete_objects();
    EXPECT_EQ(sizes(trail), (std::vector{2.0f, 1.0f}));
}

TEST(Particles, MarkingOneDoesNotReviveADeletedPool) {
    Instance* pool = makeNumberedPool(2);
    del_inst(pool);
    // Marking a particle also asks for a pass over its pool, which must not replace the pool's own
    // deletion.
    delete_particle(pool, pool->particles[0]);
    delete_objects();
    EXPECT_EQ(numinst, 0);
}
