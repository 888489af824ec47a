// A level made by hand out of flat panels, with a camera and a stand-in for the hero. It needs no disc.
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <initializer_list>

#include "frame/clock.h"
#include "frame/main_camera.h"
#include "frame/pad.h"
#include "frame/random.h"
#include "frame/skeleton.h"
#include "hero/hero.h"
#include "platform/engine/camera.h"
#include "platform/engine/world.h"
#include "script/object_catalogue.h"
#include "world/camera/game_camera.h"
#include "world/level.h"

// A rectangle from its middle and two half-sides. It faces along u x v.
struct Panel {
    RwV3d centre;
    RwV3d u;
    RwV3d v;
};

constexpr Panel floorAt(float y, float half = 8.0f) { return {kAxisY * y, kAxisZ * half, kAxisX * half}; }

// These face toward greater z, and greater x.
constexpr Panel wallAtZ(float z, float half = 8.0f) { return {kAxisZ * z, kAxisX * half, kAxisY * half}; }
constexpr Panel wallAtX(float x, float half = 8.0f) { return {kAxisX * x, kAxisY * half, kAxisZ * half}; }

inline testing::AssertionResult isNear(const RwV3d& actual, const RwV3d& expected, float tolerance = 1e-4f) {
    if (RwV3dLength(actual - expected) <= tolerance) return testing::AssertionSuccess();
    return testing::AssertionFailure() << "it is (" << actual.x << ", " << actual.y << ", " << actual.z << ")";
}

class TestWorld : public testing::Test {
protected:
    TestWorld() {
        randInit(kRandTableSize);
        secondsPassed = 0.016f;
        RsGlobal.maximumWidth = kScreenWidth;
        RsGlobal.maximumHeight = kScreenHeight;
        gActivePads[0] = &controller_;
        player_id[0] = kNoSlot;
        Scene.camera = CameraCreate(kScreenWidth, kScreenHeight, true);
        CameraInitialise();
    }

    static RpGeometry* makeGeometry(std::initializer_list<Panel> panels) {
        RpGeometry* geometry = RpGeometryCreate(4 * static_cast<int>(panels.size()), 0);
        geometry->materials.push_back(Ref<RpMaterial>::adopt(RpMaterialCreate()));
        int first = 0;
        for (const auto& [centre, u, v] : panels) {
            geometry->vertices[first] = centre - u - v;
            geometry->vertices[first + 1] = centre + u - v;
            geometry->vertices[first + 2] = centre + u + v;
            geometry->vertices[first + 3] = centre - u + v;
            geometry->triangles.push_back({{first, first + 1, first + 2}});
            geometry->triangles.push_back({{first, first + 2, first + 3}});
            first += 4;
        }
        geometry->boundingSphere = RpGeometryCalcBoundingSphere(geometry);
        return geometry;
    }

    // Its box is always 10 each way from the origin.
    static void makeWorld(std::initializer_list<Panel> panels) {
        RpGeometry* geometry = makeGeometry(panels);
        Scene.world = RpWorldCreateFromGeometry(geometry);
        RpGeometryDestroy(geometry);
        Scene.world->boundingBox = {uniform(10.0f), uniform(-10.0f)};
        WorldMiddle_calculate();
    }

    // Adds a type with its model loaded to the catalogue, and returns its index.
    static int makeType(InstanceKind kind, const Panel& shape) {
        RpAtomic* atomic = RpAtomicCreate();
        atomic->geometry = Ref<RpGeometry>::adopt(makeGeometry({shape}));
        objTOCElement& type = g_objTOC.emplace_back();
        type.kind = kind;
        type.clump = RpClumpCreate();
        type.clump->frame = RwFrameCreate();
        atomic->frame = type.clump->frame;
        RpClumpAddAtomic(type.clump, atomic);
        return static_cast<int>(g_objTOC.size()) - 1;
    }

    static Instance* makeModel(const RwV3d& pos, const Panel& shape) {
        return instanceAt(init_inst(pos, makeType(InstanceKind::Model, shape), InstanceKind::Model, nullptr));
    }

    static Instance* makeMarker(const RwV3d& pos = {}) {
        Instance* marker = instanceAt(init_inst(pos, kUntyped, InstanceKind::Code, nullptr));
        marker->scale = uniform(1.0f);
        return marker;
    }

    // He faces +z and stays wherever the test puts him.
    static Instance* makeHero(const RwV3d& pos = {}) {
        dorrelInst = makeMarker(pos);
        player_id[0] = dorrelInst->index;
        CameraSetFocus(0, dorrelInst->index);
        camMode[0] = kCameraFollow;
        return dorrelInst;
    }

    static void runObjects(int frames = 1) {
        for (int i = 0; i < frames; ++i) {
            update_objects();
            delete_objects();
            ++framecnt;
        }
    }

    // The newest that runs the code.
    static Instance* findByCode(InstanceCode code) {
        for (Instance* object : listedObjects()) {
            if (object->code == code) return object;
        }
        return nullptr;
    }

    // How many floats have been drawn since the start, while that is less than one round of the table.
    static int floatDraws() { return static_cast<int>(randIndex - randStart); }

private:
    padDataStruct controller_;
};
