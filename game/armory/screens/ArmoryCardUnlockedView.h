#pragma once

#include <string>

#include "engine/core/Math.h"
#include "engine/scene/Object.h"
#include "game/armory/skins/CardSkinConfig.h"
#include "game/core/base/GameUIView.h"

namespace engine {
class Image;
class ParticleSystem;
class RectTransform;
class SceneObject;
class Text;
} // namespace engine

class ArmoryCardController;

// The full-screen reveal of a newly unlocked card or skin. The armory manager's reveal sequence
// shows it and advances it item by item; each reveal replaces the copy of the previous one.
class ArmoryCardUnlockedView : public GameUIView<ArmoryCardUnlockedView> {
public:
    static constexpr const char* CardBackgroundColor = "#2B2133";
    static constexpr const char* SkinBackgroundColor = "#202020";
    static constexpr float CheckNowBattleDelaySeconds = 0.1f;

    // Authored
    engine::Handle<engine::Image> background;
    engine::Handle<engine::Text> unlockedText;
    engine::Handle<engine::Text> newCardName;
    engine::Handle<engine::Text> callToActionTEXT;
    engine::Handle<engine::RectTransform> cardContainer;
    engine::Handle<engine::SceneObject> closeButton;
    engine::Handle<engine::SceneObject> checkNowButon;
    engine::Handle<engine::ParticleSystem> sparkleParticle;
    engine::Handle<engine::RectTransform> middleLine;
    engine::Handle<engine::RectTransform> greatText;
    engine::Handle<engine::Image> skinIMG;
    engine::Handle<engine::SceneObject> skinIMGContainer;

    // The copy on show; nullptr before the first reveal.
    ArmoryCardController* ShownCopy() const;
    bool IsSkinUnlockedView() const { return _isSkinUnlockedView; }

    ArmoryCardController* ShowCardUnlock(ArmoryCardController& card);
    void ShowCardUnlock(ArmoryCardController& card, const CardSkinConfig& skin);
    void AnimateCard(ArmoryCardController& copy);
    void OnContinueBtnClick();
    void OnCheckNowButtonClicked();

protected:
    void Start() override;
    // A hidden reveal keeps no copy of the card it showed.
    void OnDisable() override;

private:
    engine::Color _bgColor;
    bool _isSkinUnlockedView = false;
    engine::Handle<ArmoryCardController> _unlockedCard;
    engine::Handle<ArmoryCardController> _duplicateGo;
};
