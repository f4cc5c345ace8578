#pragma once

#include "engine/events/Signal.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

namespace engine {
class RectTransform;
class SceneObject;
} // namespace engine

class ArmoryCardController;

// The home screen's free-trial offer: a copy of a random try-accessible card that is not bought
// yet, shown while try mode is on, no trial runs and such a card is still locked.
class TryGunMenuController : public engine::Component {
public:
    static constexpr const char* NoCandidateMessage = "Can't choose random card if there is no accessible RV "
                                                      "try card. UpdateVisibility is not working properly.";
    static constexpr float BobHeight = 30.0f;
    static constexpr float BobSeconds = 0.5f;

    engine::Handle<engine::RectTransform> previewCardContainer;
    engine::Handle<engine::RectTransform> viewContainer;

    ArmoryCardController* OfferedCard() const;
    ArmoryCardController* PreviewCopy() const;

    // Re-reads the try switch; visible = no trial runs, try mode on and some armory card is
    // try-accessible and locked. Shows or hides the widget and answers visible.
    bool UpdateVisibility();
    void PreviewRandomTryAccessibleCard();
    void PreviewCardIfAccessibleAndFree();
    void OnTryGunWithRVButtonClicked();

protected:
    void Awake() override;
    void OnEnable() override;
    void Start() override;
    void OnDisable() override;

private:
    bool _isGunTrialAccessible = false;
    engine::Handle<ArmoryCardController> _refRvTryController;
    engine::Handle<ArmoryCardController> _rvTryPreviewCardInstance;
    engine::SubscriptionSet managerEvents;
};
