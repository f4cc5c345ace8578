#pragma once

#include <memory>
#include <vector>

#include "engine/events/Signal.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "game/armory/skills/SkillManager.h"

namespace engine {
class Button;
class Image;
class Material;
class SceneObject;
class Text;
} // namespace engine

// One card of the skill page: locked until its prerequisites are bought, then available (its buy
// button takes input while the diamonds cover the price), then bought.
class SkillCardController : public engine::Component {
public:
    static constexpr float PunchSeconds = 0.2f;

    // Authored
    engine::Handle<engine::SceneObject> lockedContainer;
    engine::Handle<engine::SceneObject> unlockedContainer;
    engine::Handle<engine::SceneObject> notPurchasedContainer;
    engine::Handle<engine::SceneObject> purchasedContainer;
    engine::Handle<engine::Image> icon;
    engine::Handle<engine::Text> title;
    engine::Handle<engine::Image> backgroundImage;
    engine::Handle<engine::Button> purchaseButton;
    engine::Handle<engine::Text> buttonPriceText;
    engine::Handle<engine::SceneObject> notificationIcon;
    std::vector<engine::Handle<engine::Image>> grayscales;
    std::shared_ptr<engine::Material> grayscaleMaterial;
    std::string greyscaleBackground; // sprite of an unavailable card

    // Run-time
    const Skill& skill() const { return _skill; }
    int skillIndex() const { return _skillIndex; }

    void Initialize(int index, const Skill& skill);
    bool IsSkillPurchased() const;
    bool IsAvailable() const;
    void UpdateState();
    void UpdateButton(int diamonds);
    void OnPurchaseButtonClicked();
    void OnSkillCardClicked();
    void ToggleNotificationIcon(bool show);

protected:
    void Awake() override;

private:
    // Every grey image gets its own copy of the grey material, once.
    void CopyGrayscaleMaterials();

    Skill _skill;
    bool grayscaleCopied = false;
    int _skillIndex = -1;
    engine::Subscription diamondsUpdate;
};
