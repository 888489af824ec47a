#pragma once

// The three moments at which the object system calls a type's setup.
enum class SetupPhase {
    Load,    // the type's model has been loaded for a level; the index is its catalogue index
    Setup,   // a "setupAs:" line runs for a new instance; the index is its slot
    Finish,  // "end_obj:" closes the instance's placement block; the index is its slot
};
