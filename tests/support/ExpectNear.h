/*
 * Compares vectors axis by axis with non-fatal checks, so one call can report several axes.
 */
#pragma once

#include <gtest/gtest.h>

#include "engine/core/Math.h"

// Component-wise closeness of vectors, for geometry tests.
inline void ExpectNear(engine::Vector2 actual, engine::Vector2 expected, float tolerance = 1e-3f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
}

inline void ExpectNear(engine::Vector3 actual, engine::Vector3 expected, float tolerance = 1e-3f) {
    // Tolerance limits each axis, not distance: 0.0009 off on all three passes at 0.001.
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}
