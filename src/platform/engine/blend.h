#pragma once

// Blend factors. Scripts give them by number.
enum class RwBlendFunction : int {
    None = 0,  // setting it changes nothing
    Zero = 1,
    One = 2,
    SrcColor = 3,
    InvSrcColor = 4,
    SrcAlpha = 5,
    InvSrcAlpha = 6,
    DestAlpha = 7,
    InvDestAlpha = 8,
    DestColor = 9,
    InvDestColor = 10,
};
