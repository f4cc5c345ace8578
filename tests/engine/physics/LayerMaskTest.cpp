/*
 * Checks the table of layer names and the bit masks built from it. Names are looked up in both
 * directions, masks are put together from names, and single layers are tested against a mask. The
 * names are shared by the whole process, so the fixture resets them after every test.
 */
#include <gtest/gtest.h>

#include "engine/physics/LayerMask.h"

using namespace engine;

namespace {

class LayerMaskTest : public ::testing::Test {
protected:
    // Runs even when a test stops early, so names such as "Enemy" do not leak into later tests.
    ~LayerMaskTest() override { LayerMask::ResetLayerNames(); }
};

TEST_F(LayerMaskTest, BuiltInNamesAndLookups) {
    EXPECT_EQ(LayerMask::NameToLayer("Default"), 0);
    EXPECT_EQ(LayerMask::NameToLayer("Ignore Raycast"), 2);
    EXPECT_EQ(LayerMask::NameToLayer("UI"), 5);
    EXPECT_EQ(LayerMask::NameToLayer("Nothing here"), -1);
    EXPECT_EQ(LayerMask::NameToLayer(""), -1) << "unnamed layers are not found by the empty name";
    EXPECT_EQ(LayerMask::LayerToName(4), "Water");
    EXPECT_EQ(LayerMask::LayerToName(7), "");
    // Reading a number outside 0 to 31 gives an empty name, while setting one throws, as the next
    // test shows.
    EXPECT_EQ(LayerMask::LayerToName(32), "");
    EXPECT_EQ(LayerMask::LayerToName(-1), "");
}

TEST_F(LayerMaskTest, SettableNamesBuildMasks) {
    LayerMask::SetLayerName(8, "Enemy");
    LayerMask::SetLayerName(31, "Top");
    EXPECT_EQ(LayerMask::NameToLayer("Enemy"), 8);
    EXPECT_EQ(LayerMask::GetMask("Enemy"), 1 << 8);
    // C strings and std::string can be mixed in one call. The bits are 1, 256 and 16, so the mask
    // is 273.
    EXPECT_EQ(LayerMask::GetMask("Default", "Enemy", std::string("Water")), 1 | 1 << 8 | 1 << 4);
    // An unknown name adds no bit and does not spoil the others.
    EXPECT_EQ(LayerMask::GetMask("Enemy", "unknown"), 1 << 8);
    EXPECT_EQ(LayerMask::GetMask(), 0);
    // Layer 31 uses the sign bit of the int mask, which makes the value negative, so it is
    // compared as unsigned.
    EXPECT_EQ(static_cast<unsigned>(LayerMask::GetMask("Top")), 1u << 31);
    EXPECT_TRUE(LayerMask(LayerMask::GetMask("Top")).Contains(31));
    EXPECT_THROW(LayerMask::SetLayerName(32, "Out"), std::logic_error);
    LayerMask::ResetLayerNames();
    EXPECT_EQ(LayerMask::NameToLayer("Enemy"), -1);
}

TEST_F(LayerMaskTest, ContainsAndDefaultRaycastLayers) {
    LayerMask mask = LayerMask::DefaultRaycastLayers;
    EXPECT_TRUE(mask.Contains(0));
    EXPECT_FALSE(mask.Contains(LayerMask::IgnoreRaycastLayer));
    EXPECT_TRUE(mask.Contains(31));
    // Number 32 has no bit in the mask and must read as absent; shifting by it would be undefined
    // for a 32-bit value.
    EXPECT_FALSE(mask.Contains(32));
    EXPECT_FALSE(LayerMask(0).Contains(0));
}

} // namespace
