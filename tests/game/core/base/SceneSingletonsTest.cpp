/*
 * Checks how the two scene-wide lookups find their component and when an earlier answer has to be
 * given up. The MonoManager lookup is followed through loading, unloading and a component added
 * late, and it finds inactive objects. The Singleton lookup passes over inactive objects and warns
 * about duplicates. The last test covers the exception types' messages and inner exception.
 */
#include <gtest/gtest.h>

#include "game/core/base/GameExceptions.h"
#include "game/core/base/MonoManager.h"
#include "game/core/base/Singleton.h"
#include "tests/support/EngineTest.h"

using namespace engine;

namespace {

class ProbeManager final : public MonoManager<ProbeManager> {};
class LockedProbe final : public Singleton<LockedProbe> {
public:
    // Null by default, so a probe counts its destruction only when a test asks for it; the int
    // must outlive the probe.
    int* destroyedSpecific = nullptr;

protected:
    void OnDestroySpecific() override {
        if (destroyedSpecific) ++*destroyedSpecific;
    }
};

class SceneSingletons : public EngineTest {
protected:
    SceneSingletons() {
        // This only registers how the scene is built; no manager exists until a test loads
        // "Other".
        sceneManager.RegisterScene("Other", [](Scene& s) { s.Spawn<ProbeManager>("Manager"); });
    }
};

} // namespace

TEST_F(SceneSingletons, InstanceIsEmptyUntilLoadedThenFoundAfresh) {
    EXPECT_EQ(ProbeManager::Instance(), nullptr);
    Scene& first = sceneManager.LoadScene("Other", LoadSceneMode::Additive);
    ProbeManager* a = ProbeManager::Instance();
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(ProbeManager::Instance(), a);

    // Unloading is asynchronous, so frames must pass before IsDone and the lookup can be checked.
    auto unload = sceneManager.UnloadSceneAsync(first);
    Step(2);
    ASSERT_TRUE(unload->IsDone());
    EXPECT_EQ(ProbeManager::Instance(), nullptr);

    sceneManager.LoadScene("Other", LoadSceneMode::Additive);
    ProbeManager* b = ProbeManager::Instance();
    ASSERT_NE(b, nullptr);
    // Comparing with the earlier pointer would prove nothing, since the new component may reuse
    // the old address; the owner's scene shows that the answer is current.
    EXPECT_EQ(&b->Owner().GetScene(), sceneManager.GetSceneByName("Other"));
}

TEST_F(SceneSingletons, AMissIsForgottenWhenTheManagerIsAddedToAnExistingObject) {
    SceneObject& host = TestScene().CreateObject("Host");
    EXPECT_EQ(ProbeManager::Instance(), nullptr);
    EXPECT_EQ(ProbeManager::Instance(), nullptr) << "asked again with nothing changed";
    // The host existed before both misses, so adding the component alone must make the lookup
    // search again.
    ProbeManager& added = host.AddComponent<ProbeManager>();
    EXPECT_EQ(ProbeManager::Instance(), &added);
}

TEST_F(SceneSingletons, InstanceFindsInactiveObjects) {
    auto& view = TestScene().Spawn<ProbeManager>("HiddenView");
    view.Owner().SetActive(false);
    EXPECT_EQ(ProbeManager::Instance(), &view);
}

TEST_F(SceneSingletons, LockedLookupSkipsInactiveAndWarnsOnceAboutDuplicates) {
    auto& hidden = TestScene().Spawn<LockedProbe>("Hidden");
    hidden.Owner().SetActive(false);
    EXPECT_EQ(LockedProbe::instance(), nullptr);

    auto& first = TestScene().Spawn<LockedProbe>("First");
    TestScene().Spawn<LockedProbe>("Second");
    EXPECT_EQ(LockedProbe::instance(), &first);
    // The second lookup is what puts "once" to the test: two lookups with two active probes must
    // leave a single warning.
    EXPECT_EQ(LockedProbe::instance(), &first);
    const std::string warning = "Il y a plusieurs managers du meme type sur la scène : LockedProbe";
    int warnings = 0;
    // The comparison binds tighter than +=, so a line that equals the whole warning adds 1 and
    // others add 0.
    for (const auto& line : logCapture.Messages(LogLevel::Warning))
        warnings += line == warning;
    EXPECT_EQ(warnings, 1);

    // Static, with no object named: it acts on the probe that the lookup answers, here the first.
    LockedProbe::SetActive(false);
    EXPECT_FALSE(first.Owner().ActiveSelf());
}

TEST_F(SceneSingletons, LockedBaseCallsOnDestroySpecific) {
    int calls = 0;
    auto& probe = TestScene().Spawn<LockedProbe>("Probe");
    probe.destroyedSpecific = &calls;
    probe.Owner().Destroy();
    // The count is read after a full frame, so the test does not depend on whether the hook runs
    // inside Destroy or later in the frame.
    Step(1);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(LockedProbe::instance(), nullptr);
}

TEST(GameExceptions, DefaultMessageAndInnerException) {
    EXPECT_STREQ(GameLogicException().what(), "Unexpected initialization from inspector.");
    EXPECT_STREQ(InspectorInitializationException().what(), "Unexpected initialization from inspector.");
    auto inner = std::make_exception_ptr(std::runtime_error("cause"));
    InspectorInitializationException e("missing camera", inner);
    EXPECT_STREQ(e.what(), "missing camera");
    // Exception pointers are equal when they refer to the same exception object, so this shows
    // that the cause is kept and not rebuilt.
    EXPECT_EQ(e.InnerException(), inner);
}
