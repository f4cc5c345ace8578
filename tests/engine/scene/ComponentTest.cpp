#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/scene/Component.h"
#include "tests/support/EngineTest.h"

using namespace engine;

namespace {
class Probe : public Component {
public:
    std::vector<std::string>* calls = nullptr;

protected:
    void Awake() override { Record("awake"); }
    void OnEnable() override { Record("enable"); }
    void Start() override { Record("start"); }
    void Update() override { Record("update"); }
    void LateUpdate() override { Record("late"); }
    void FixedUpdate() override { Record("fixed"); }
    void OnDisable() override { Record("disable"); }
    void OnDestroy() override { Record("destroy"); }

private:
    void Record(const char* what) {
        if (calls) calls->push_back(what);
    }
};
} // namespace

class ComponentTest : public EngineTest {};

TEST_F(ComponentTest, SmokeLifecycle) {
    std::vector<std::string> calls;
    SceneObject& o = TestScene().CreateObject("Probe");
    Probe& p = o.AddComponent<Probe>();
    p.calls = &calls;
    Step(1, 0.01f);
    o.Destroy();
    Step(1, 0.01f);
    EXPECT_EQ(calls, (std::vector<std::string>{"start", "update", "late", "disable", "destroy"}));
}
