// Squaring up a matrix's three axes, for cameras and for objects that aim themselves.
#pragma once

#include "platform/engine/matrix.h"

// Keeps `at`, with `right` as a hint.
void SnapMatrix(RwMatrix& matrix);

// Keeps `at`, with `up` as a hint.
void SnapMatrixUp(RwMatrix& matrix);

// Keeps `up`, with `at` as a hint. The new `at` points away from the hint, so the frame comes out mirrored.
void SnapMatrix2(RwMatrix& matrix);

// At `pos`, looking along `direction`, with the horizon level.
RwMatrix levelLookMatrix(const RwV3d& pos, const RwV3d& direction);
