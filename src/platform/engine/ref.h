// Reference counting between the engine's objects, so that the game may destroy them in any order.
#pragma once

#include "platform/engine/fwd.h"

// The base of a shared object. It starts with its creator's reference, which its Destroy call gives up.
struct RwShared {
    int refCount = 1;

    RwShared() = default;
    RwShared(const RwShared&) = delete;
    RwShared& operator=(const RwShared&) = delete;
};

// Each drops one reference and frees the object with the last.
void releaseRef(RwFrame* frame);
void releaseRef(RwTexture* texture);
void releaseRef(RpMaterial* material);
void releaseRef(RpGeometry* geometry);
void releaseRef(RpHAnimAnimation* animation);
void releaseRef(RpHAnimHierarchy* hierarchy);

// A field that keeps its object alive. It is read and assigned like a plain pointer.
template <class T>
class Ref {
public:
    Ref() = default;
    explicit Ref(T* object) { *this = object; }
    Ref(const Ref& other) { *this = other.object_; }
    ~Ref() { *this = nullptr; }

    // Takes over the creator's reference to a new object.
    static Ref adopt(T* object) {
        Ref ref;
        ref.object_ = object;
        return ref;
    }

    // Hands this reference to the caller.
    [[nodiscard]] T* release() {
        T* const object = object_;
        object_ = nullptr;
        return object;
    }

    Ref& operator=(const Ref& other) { return this == &other ? *this : *this = other.object_; }
    Ref& operator=(T* object) {
        T* const previous = object_;
        object_ = object;
        if (object) ++object->refCount;
        if (previous) releaseRef(previous);
        return *this;
    }

    operator T*() const { return object_; }
    T* operator->() const { return object_; }
    T* get() const { return object_; }

private:
    T* object_ = nullptr;
};
