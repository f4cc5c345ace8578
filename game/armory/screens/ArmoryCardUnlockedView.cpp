/*
 * Plays the reveal of an unlocked card on a fresh copy, so the card in the armory is not touched
 * by the animation. ShowCardUnlock removes the previous copy, resets texts, colours and scales to
 * their hidden start, and half a second later hands the copy to AnimateCard. The skin overload
 * runs the same reveal and then replaces what differs for a skin. The continue button passes
 * control back to the armory manager, which brings up the next item. Delayed callbacks work
 * through handles, since the view or the copy may be gone when they run.
 */
#include "game/armory/screens/ArmoryCardUnlockedView.h"

#include "engine/render/effects/ParticleSystem.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "engine/tween/UiTweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/armory/ArmoryManager.h"
#include "game/armory/cards/ArmoryCardController.h"
#include "game/core/localization/ScriptLocalization.h"
#include "game/core/services/GameServices.h"
#include "game/core/services/IGameFlow.h"
#include "game/core/utilities/Utilities.h"

namespace {

constexpr engine::Vector3 Zero{0.0f, 0.0f, 0.0f};
constexpr engine::Vector3 One{1.0f, 1.0f, 1.0f};
// The line travels between these two heights, 405 units in all, during AnimateCard.
constexpr float MiddleLineStartY = 1072.0f;
constexpr float MiddleLineEndY = 1477.0f;
// Letters run one after another, so a title with ten visible letters takes about 0.7 seconds.
constexpr float LetterSeconds = 0.07f;
constexpr float LetterDrop = 100.0f;

void SetActive(const engine::Handle<engine::SceneObject>& object, bool active) {
    if (engine::SceneObject* o = object.Get()) o->SetActive(active);
}

void SetText(engine::Text& text, const std::string& value) {
    ScriptLocalization::SetLocalizedText(text, value, ScriptLocalization::fonts());
}

engine::Color Html(const char* text) {
    // Black is the starting value and stays if parsing leaves the colour unwritten; the parse
    // result itself is ignored.
    engine::Color colour = engine::Color::Black();
    (void)engine::Color::TryParseHtml(text, colour);
    return colour;
}

} // namespace

void ArmoryCardUnlockedView::Start() {
    Hide(0.0f);
}

void ArmoryCardUnlockedView::OnDisable() {
    if (ArmoryCardController* copy = _duplicateGo.Get()) copy->Owner().Destroy();
    _duplicateGo = {};
}

// Returns the new copy, or null when the container is missing or the template has no card
// controller. The previous copy is already gone by then. Counted from this call, the card starts
// to grow at 0.5 seconds and the close button appears at about 2.3.
ArmoryCardController* ArmoryCardUnlockedView::ShowCardUnlock(ArmoryCardController& card) {
    if (ArmoryCardController* previous = _duplicateGo.Get()) previous->Owner().Destroy();
    _duplicateGo = {};
    // Cleared for every reveal; the skin overload sets it again after this method returns, so the
    // order of the two matters.
    _isSkinUnlockedView = false;
    // Hidden until the closing text has finished growing, which keeps the player from leaving in
    // the middle of the reveal.
    SetActive(closeButton, false);
    // FIXME: the home UI camera's post-processing goes on here once the render layer has the switch.

    engine::RectTransform* container = cardContainer.Get();
    if (container == nullptr) return nullptr;
    engine::SceneObject& copyObject =
        engine::SceneManager::Current().Instantiate(ArmoryCardController::TemplateName, &container->Owner());
    ArmoryCardController* copy = copyObject.GetComponent<ArmoryCardController>();
    if (copy == nullptr) return nullptr;
    // The copy shares the original's config but loads its own record, and its visuals are
    // refreshed after both are in place.
    copy->cardConfig = card.cardConfig;
    copy->LoadCardData();
    copy->UpdateVisuals();
    _duplicateGo = engine::Handle<ArmoryCardController>(copy);

    if (engine::Text* name = newCardName.Get()) {
        name->Owner().GetTransform().SetLocalScale(Zero);
        SetText(*name, card.cardConfig->Name());
    }
    if (engine::Text* call = callToActionTEXT.Get())
        SetText(*call, "<u>" + ScriptLocalization::Go_To_Armory() + "</u>");
    if (engine::Text* unlocked = unlockedText.Get()) unlocked->Owner().SetActive(true);
    SetActive(skinIMGContainer, false);
    _bgColor = Html(CardBackgroundColor);
    if (engine::Image* image = background.Get()) image->SetColor(_bgColor);

    copy->ShowUnlockVersion();
    // Starts at nothing, because AnimateCard grows it to full size; the layout is then rebuilt
    // with the copy in it.
    copyObject.GetTransform().SetLocalScale(Zero);
    engine::LayoutRebuilder::ForceRebuild(*container);

    if (engine::ParticleSystem* sparkle = sparkleParticle.Get()) {
        sparkle->Stop();
        sparkle->Owner().GetTransform().SetLocalScale(Zero);
        // Tweens left from an earlier reveal are stopped here and below; they would otherwise keep
        // writing scales and colours over the start values.
        engine::Tweens::KillTweensOf(&sparkle->Owner().GetTransform());
    }
    if (engine::Text* unlocked = unlockedText.Get()) {
        engine::Tweens::KillTweensOf(unlocked);
        // Fully transparent until AnimateCard, which raises the alpha again and hides the letters
        // one by one instead.
        unlocked->SetColor(engine::Color{1.0f, 1.0f, 1.0f, 0.0f});
    }
    if (engine::RectTransform* line = middleLine.Get()) {
        engine::Tweens::KillTweensOf(static_cast<engine::Transform*>(line));
        line->SetLocalScale(Zero);
        line->SetAnchoredPosition({0.0f, MiddleLineStartY});
    }
    if (engine::Text* name = newCardName.Get()) engine::Tweens::KillTweensOf(&name->Owner().GetTransform());
    engine::Tweens::KillTweensOf(&copyObject.GetTransform());

    if (engine::RectTransform* great = greatText.Get()) {
        engine::Tweens::KillTweensOf(static_cast<engine::Transform*>(great));
        great->Owner().SetActive(true);
        great->SetLocalScale(Zero);
        const engine::Handle<engine::SceneObject> close = closeButton;
        // Delay 2.0 plus 0.3 of growth: the completion of this tween is what brings the close
        // button back.
        engine::Tweens::Scale(*great, One, 0.3f).SetDelay(2.0f).SetLink(*this).OnComplete([close] {
            if (engine::SceneObject* button = close.Get()) button->SetActive(true);
        });
    }
    SetActive(checkNowButon, false);

    const engine::Handle<ArmoryCardUnlockedView> self(this);
    const engine::Handle<ArmoryCardController> copyHandle(copy);
    // If the copy has been replaced and destroyed within this half second, its handle is empty and
    // the old animation does not start.
    Utilities::Invoke(
        *this,
        [self, copyHandle] {
            ArmoryCardUnlockedView* view = self.Get();
            ArmoryCardController* c = copyHandle.Get();
            if (view != nullptr && c != nullptr) view->AnimateCard(*c);
        },
        0.5f);
    return copy;
}

// Starts several effects together: the card, the name and the letters begin at once, and the
// sparkle waits 1.6 seconds. The middle line waits for the card, so it starts after 0.5 seconds,
// moves for another 0.5 and then shrinks away in 0.1.
void ArmoryCardUnlockedView::AnimateCard(ArmoryCardController& copy) {
    engine::RectTransform* line = middleLine.Get();
    // Both anchors sit at the same point, half the width and zero height, so the line's heights
    // are measured from the bottom of its parent.
    if (line != nullptr) line->SetAnchors({0.5f, 0.0f}, {0.5f, 0.0f});
    const engine::Handle<ArmoryCardController> copyHandle(&copy);
    const engine::Handle<engine::RectTransform> lineHandle(line);
    engine::Tweens::Scale(copy.GetTransform(), One, 0.5f)
        .SetEase(engine::Ease::OutExpo)
        .SetLink(*this)
        .OnComplete([copyHandle, lineHandle] {
            if (ArmoryCardController* c = copyHandle.Get()) c->SetGrayscaleAmount(1.0f, 0.85f, 0.0f);
            engine::RectTransform* l = lineHandle.Get();
            if (l == nullptr) return;
            // Linked to the line itself rather than to the view, as are the two tweens that
            // follow.
            engine::Tweens::Scale(*l, One, 0.25f).SetEase(engine::Ease::OutSine).SetLink(*l);
            engine::Tweens::AnchorPosY(*l, MiddleLineEndY, 0.5f).SetLink(*l).OnComplete([lineHandle] {
                if (engine::RectTransform* r = lineHandle.Get())
                    engine::Tweens::Scale(*r, Zero, 0.1f).SetEase(engine::Ease::OutSine).SetLink(*r);
            });
        });

    if (engine::ParticleSystem* sparkle = sparkleParticle.Get()) {
        sparkle->Play();
        engine::Tweens::Scale(sparkle->Owner().GetTransform(), engine::Vector3(2500.0f, 2500.0f, 2500.0f),
                              1.0f)
            .SetEase(engine::Ease::OutExpo)
            .SetDelay(1.6f)
            .SetLink(*this);
    }
    if (engine::Text* name = newCardName.Get())
        engine::Tweens::Scale(name->Owner().GetTransform(), One, 0.2f)
            .SetEase(engine::Ease::OutBack, 2.5f)
            .SetLink(*this);

    // The title drops in letter by letter.
    if (engine::Text* unlocked = unlockedText.Get()) {
        unlocked->SetAlpha(1.0f);
        const int count = static_cast<int>(unlocked->GetText().size());
        const engine::Handle<engine::Text> text(unlocked);
        engine::Sequence letters = engine::Tweens::CreateSequence();
        for (int i = 0; i < count; ++i) {
            // Characters that draw nothing, such as spaces, get no step, so they cause no pause in
            // the sequence.
            if (!unlocked->IsCharacterVisible(i)) continue;
            // Each letter is placed at its start before the sequence runs; otherwise the later
            // ones would stand in full view while waiting for their turn.
            unlocked->SetCharacterOffset(i, {0.0f, -LetterDrop});
            unlocked->SetCharacterAlpha(i, 0.0f);
            letters.Append(engine::Tweens::Float(0.0f, 1.0f, LetterSeconds, [text, i](float value) {
                               if (engine::Text* t = text.Get()) {
                                   // The easing overshoots past 1, so the letter swings beyond its
                                   // place and returns: at 0.5 the offset is -50, at 1.2 it is
                                   // +20. The alpha is clamped because it must stay between 0 and
                                   // 1.
                                   t->SetCharacterOffset(i, {0.0f, -LetterDrop * (1.0f - value)});
                                   t->SetCharacterAlpha(i, std::min(1.0f, std::max(0.0f, value)));
                               }
                           }).SetEase(engine::Ease::OutBack, 8.0f));
        }
        letters.SetLink(*this);
    }
}

// Everything here comes after the plain reveal, which has just painted the card colour, hidden the
// skin picture and written the card's name and call to action. A null copy loses only the icon
// change; the rest is still applied.
void ArmoryCardUnlockedView::ShowCardUnlock(ArmoryCardController& card, const CardSkinConfig& skin) {
    ArmoryCardController* copy = ShowCardUnlock(card);
    if (copy != nullptr) copy->SetIconExternally(skin.weaponSkinIcon);
    _bgColor = Html(SkinBackgroundColor);
    if (engine::Image* image = background.Get()) image->SetColor(_bgColor);
    SetActive(skinIMGContainer, true);
    if (engine::Image* picture = skinIMG.Get()) {
        picture->SetSprite(skin.cardSkinTypeConfig.Icon);
        engine::Transform& transform = picture->Owner().GetTransform();
        transform.SetLocalScale(Zero);
        engine::Tweens::Scale(transform, One, 0.3f).SetDelay(1.0f).SetLink(*this);
    }
    if (engine::Text* name = newCardName.Get()) SetText(*name, ScriptLocalization::New_Skin());
    if (engine::Text* call = callToActionTEXT.Get())
        SetText(*call, "<u>" + ScriptLocalization::Go_to_Preview() + "</u>");
    // Keeps the original card, not the copy, since the continue button opens the popup for it.
    _unlockedCard = engine::Handle<ArmoryCardController>(&card);
    _isSkinUnlockedView = true;
}

void ArmoryCardUnlockedView::OnContinueBtnClick() {
    // Both values are read before ShowNextUnlockedCard, because showing the next item can
    // overwrite them. After a skin reveal the popup then opens for the card just shown, not for
    // the next one.
    const bool skinReveal = _isSkinUnlockedView;
    const engine::Handle<ArmoryCardController> unlocked = _unlockedCard;
    if (ArmoryManager* manager = ArmoryManager::Instance()) {
        manager->ShowNextUnlockedCard();
        // FIXME: the home UI camera's post-processing goes off here once the render layer has the switch.
        if (skinReveal)
            if (ArmoryCardController* card = unlocked.Get()) manager->OpenCardPopup(*card);
    }
}

// Moves the reveal on first, then starts a defence battle after the short delay.
void ArmoryCardUnlockedView::OnCheckNowButtonClicked() {
    OnContinueBtnClick();
    Utilities::Invoke(
        *this, [] { GameServices::Get<IGameFlow>().StartBattle(GameplayType::Defence); },
        CheckNowBattleDelaySeconds);
}

ArmoryCardController* ArmoryCardUnlockedView::ShownCopy() const {
    return _duplicateGo.Get();
}
