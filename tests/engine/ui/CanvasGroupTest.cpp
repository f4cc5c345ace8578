/*
 * Checks how nested canvas groups combine into the alpha, interactability and raycast blocking
 * that apply to an object below them. The fixture builds a chain of canvas, outer, inner and leaf
 * with a group on each of the middle two, and the tests change those groups and read the result
 * from objects further down. Alphas multiply, while the two flags hold only if every group that
 * counts allows them.
 */
#include "engine/ui/CanvasGroup.h"

#include <gtest/gtest.h>

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "tests/engine/ui/UiFixture.h"

using namespace engine;

namespace {

class CanvasGroupTest : public UiTest {
protected:
    // Members are initialised in the order of declaration and each one uses those above it, so the
    // order of these lines matters. The leaf has no group of its own and shows purely what it
    // inherits.
    Canvas& canvas = MakeCanvas();
    SceneObject& outer = MakeRect("Outer", canvas.Owner()).Owner();
    SceneObject& inner = MakeRect("Inner", outer).Owner();
    SceneObject& leaf = MakeRect("Leaf", inner).Owner();
    CanvasGroup& outerGroup = outer.AddComponent<CanvasGroup>();
    CanvasGroup& innerGroup = inner.AddComponent<CanvasGroup>();
};

struct GroupCase {
    const char* name;
    float outerAlpha, innerAlpha;
    bool outerInteractable, innerInteractable;
    bool outerBlocks, innerBlocks;
    bool innerIgnoresParents;
    bool outerEnabled;
    // The values expected at the leaf. The cases fill this struct by position, so a field that is
    // moved or inserted shifts the ones after it.
    float alpha;
    bool interactable, blocks;
};

TEST_F(CanvasGroupTest, EffectiveValuesCombineTheGroupsAbove) {
    // With alphas 0.5 and 0.4 the leaf gets 0.2. If the inner group ignores its parents the outer
    // 0.5 drops out and 0.4 is left; a disabled outer group drops out in the same way.
    const GroupCase cases[] = {
        {"defaults", 1, 1, true, true, true, true, false, true, 1, true, true},
        {"alphas multiply", 0.5f, 0.4f, true, true, true, true, false, true, 0.2f, true, true},
        {"outer not interactable", 1, 1, false, true, true, true, false, true, 1, false, true},
        {"inner not interactable", 1, 1, true, false, true, true, false, true, 1, false, true},
        {"outer lets rays through", 1, 1, true, true, false, true, false, true, 1, true, false},
        {"inner ignores its parents", 0.5f, 0.4f, false, true, false, true, true, true, 0.4f, true, true},
        {"ignoring parents keeps its own values", 0.5f, 0.4f, true, false, true, false, true, true, 0.4f,
         false, false},
        {"disabled group counts for nothing", 0.5f, 1, false, true, false, true, false, false, 1, true, true},
    };
    for (const GroupCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case sets everything that any case changes, so nothing carries over from the one
        // before.
        outerGroup.SetAlpha(c.outerAlpha);
        innerGroup.SetAlpha(c.innerAlpha);
        outerGroup.SetInteractable(c.outerInteractable);
        innerGroup.SetInteractable(c.innerInteractable);
        outerGroup.SetBlocksRaycasts(c.outerBlocks);
        innerGroup.SetBlocksRaycasts(c.innerBlocks);
        innerGroup.SetIgnoreParentGroups(c.innerIgnoresParents);
        outerGroup.SetEnabled(c.outerEnabled);

        EXPECT_NEAR(CanvasGroup::EffectiveAlpha(leaf), c.alpha, 1e-6f);
        EXPECT_EQ(CanvasGroup::EffectiveInteractable(leaf), c.interactable);
        EXPECT_EQ(CanvasGroup::EffectiveBlocksRaycasts(leaf), c.blocks);
    }
}

TEST_F(CanvasGroupTest, WidgetsAndGraphicsReadTheCombinedValues) {
    auto& button = leaf.AddComponent<Button>();
    auto& image = Make<Image>("Image", inner);
    image.SetColor(Color::White().WithAlpha(0.5f));
    outerGroup.SetAlpha(0.5f);
    // The colour's own alpha counts too: 0.5 from the colour, 1 from the inner group and 0.5 from
    // the outer give 0.25.
    EXPECT_NEAR(image.VisibleAlpha(), 0.25f, 1e-6f);

    EXPECT_TRUE(button.IsInteractable());
    outerGroup.SetInteractable(false);
    // IsInteractable combines the button's own flag with the groups above it, whereas Interactable
    // returns the flag alone. The selection state follows the combined value.
    EXPECT_FALSE(button.IsInteractable());
    EXPECT_TRUE(button.Interactable()); // its own flag is untouched
    EXPECT_EQ(button.CurrentSelectionState(), Selectable::SelectionState::Disabled);
}

} // namespace
