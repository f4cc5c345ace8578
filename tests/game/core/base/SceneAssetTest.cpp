// Authored values reach components through their field lists (SceneAsset).
#include "game/core/base/SceneAsset.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/scene/Scene.h"
#include "tests/game/support/GameTest.h"

namespace {

// A component with one field of each kind under test. Its defaults differ from the authored values
// below, so a field that was left alone can be told from one that was set.
class Turret final : public engine::Component {
public:
    engine::Vector2 range{1.0f, 2.0f};
    std::vector<engine::Vector2> curve;
    std::string label = "turret";
    int shots = 3;

    static constexpr auto Fields() {
        // CurveKeys marks the vector as a curve: its pairs are read as [time, value] and their
        // times may not decrease, whereas the plain Vector2 in range is reported as [x, y].
        return engine::JsonFields<Turret>("Turret", engine::Field("range", &Turret::range),
                                          engine::Field("curve", &Turret::curve, CurveKeys{}),
                                          engine::Field("label", &Turret::label),
                                          engine::Field("shots", &Turret::shots));
    }
};

SceneAsset Asset(const char* json) {
    return SceneAsset("scenes/Test", "Test values", engine::Json::parse(json));
}

class SceneAssetTest : public GameTest {};

} // namespace

TEST_F(SceneAssetTest, ApplySetsTheGroupsValuesAndKeepsTheOthers) {
    // The group leaves out label and shots, which must keep their defaults, and holds a key that
    // is no field, which must not count as an error.
    SceneAsset asset = Asset(R"({"Turret": {"range": [4, 8], "curve": [[0, 0], [1, 2]], "unknown": 1}})");
    Turret& turret = TestScene().Spawn<Turret>("Turret");
    asset.Apply(turret);
    ASSERT_TRUE(asset.Ok()) << asset.ErrorMessage();
    EXPECT_FLOAT_EQ(turret.range.y, 8.0f);
    ASSERT_EQ(turret.curve.size(), 2u);
    EXPECT_FLOAT_EQ(turret.curve[1].y, 2.0f);
    EXPECT_EQ(turret.label, "turret");
    EXPECT_EQ(turret.shots, 3);
}

TEST_F(SceneAssetTest, CheckFindsWithoutAComponentWhatApplyFinds) {
    struct Case {
        const char* json;
        const char* named; // in the message, with the label and the asset
    };
    // Each entry breaks one rule: the group or the root is no object, a pair is short, key times
    // run from 1 back to 0, or a value has the wrong type.
    const Case cases[] = {
        {R"({"Turret": 3})", "Turret: expected object"},
        {R"({"Turret": {"range": [4]}})", "Turret.range: not [x, y]"},
        {R"({"Turret": {"curve": [[1, 0], [0, 1]]}})", "Turret.curve: key times go backwards"},
        {R"({"Turret": {"curve": [[1, 0], ["a", 1]]}})", "Turret.curve: not [time, value]"},
        {R"({"Turret": {"shots": "many"}})", "Turret.shots"},
        {R"([1])", "not an object"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.json);
        SceneAsset checked = Asset(c.json);
        checked.Check<Turret>();
        // A second asset from the same JSON, because errors are kept in the asset: Apply has to
        // produce the message by itself, not show the one left by Check.
        SceneAsset applied = Asset(c.json);
        // Spawned anew for each case, so the range checked below is the default and not a
        // leftover.
        Turret& turret = TestScene().Spawn<Turret>("Turret");
        applied.Apply(turret);
        ASSERT_FALSE(checked.Ok());
        EXPECT_EQ(checked.ErrorMessage(), applied.ErrorMessage());
        EXPECT_NE(checked.ErrorMessage().find(c.named), std::string::npos) << checked.ErrorMessage();
        // rfind with position 0 can match only at the start, so this tests for a prefix.
        EXPECT_EQ(checked.ErrorMessage().rfind("Test values scenes/Test: ", 0), 0u) << checked.ErrorMessage();
        EXPECT_FLOAT_EQ(turret.range.x, 1.0f); // a refused value keeps the component's own
    }
    // "Other" holds a number where a group would need an object, yet checking Turret leaves it
    // alone.
    SceneAsset fine = Asset(R"({"Turret": {"range": [4, 8]}, "Other": 3})");
    fine.Check<Turret>();
    EXPECT_TRUE(fine.Ok()) << fine.ErrorMessage();
}

TEST_F(SceneAssetTest, OneFieldIsReadByItsMemberWithAFallbackForAMissingKey) {
    SceneAsset asset = Asset(R"({"Turret": {"label": "flak"}})");
    EXPECT_EQ(asset.FieldValue(&Turret::label, std::string("none")), "flak");
    // The fallback is the caller's 7, not the 3 that Turret itself starts with.
    EXPECT_EQ(asset.FieldValue(&Turret::shots, 7), 7);
    SceneAsset broken = Asset(R"({"Turret": {"shots": true}})");
    // A value of the wrong type gives the fallback too, but the asset then carries an error naming
    // the field.
    EXPECT_EQ(broken.FieldValue(&Turret::shots, 7), 7);
    EXPECT_NE(broken.ErrorMessage().find("Turret.shots"), std::string::npos) << broken.ErrorMessage();
}
