/*
 * Supplies the two pieces of the weapon-skin interface: a tile template, registered with the scene
 * manager and built whenever a tile is made from it, and a popup, built directly on a canvas. Both
 * follow the same pattern, in which UiBuilder creates the objects and the controller component
 * receives references to them. Clicks go to the controllers through handles. The popup is returned
 * inactive, with its debug inputs hidden separately.
 */
#include "game/armory/scene/SkinsScene.h"

#include <functional>
#include <string>

#include "engine/scene/SceneManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/armory/skins/SkinCardPopup.h"
#include "game/armory/skins/WeaponSkinItem.h"
#include "game/core/ui/UiBuilder.h"
#include "game/core/ui/buttons/ButtonBinding.h"

namespace {

using engine::Handle;
using engine::Vector2;

// Binds a member function to its object through a handle. A click after the object is gone
// resolves to null and is ignored.
template <class T> std::function<void()> Call(T& target, void (T::*member)()) {
    const Handle<T> handle(&target);
    return [handle, member] {
        if (T* t = handle.Get()) (t->*member)();
    };
}

// Fills in the root object of a new tile. The root must already have a RectTransform, which the
// registration below provides; GetTransformAs relies on it.
void BuildSkinTile(engine::SceneObject& root) {
    UiBuilder ui(root.GetScene());
    auto& rect = root.GetTransformAs<engine::RectTransform>();
    rect.SetSizeDelta({120, 120});
    engine::Image& frame = ui.Picture(rect, "skin_tile_frame", true);
    engine::Button& button = root.AddComponent<engine::Button>();
    // The frame covers the whole tile and serves as the button's graphic, so the tile as a whole
    // acts as one button.
    button.SetTargetGraphic(&frame);
    WeaponSkinItem& item = root.AddComponent<WeaponSkinItem>();
    ButtonBinding::Bind(button, Call(item, &WeaponSkinItem::OnClick));
    item.frameImage = frame;
    item.image = ui.Picture(ui.Rect("Icon", &root, {}, {100, 100}), "", false);
    // The select and lock overlays have the full 120 by 120 size of the tile and are made after
    // the icon, which is 100 by 100, so they lie over it and its margin of 10.
    engine::RectTransform& select = ui.Rect("Select", &root, {}, {120, 120});
    ui.Picture(select, "skin_tile_select", false);
    item.SelectContainer = select.Owner();
    engine::RectTransform& lock = ui.Rect("Lock", &root, {}, {120, 120});
    ui.Picture(lock, "skin_tile_lock", false);
    item.LockContainer = lock.Owner();
    engine::RectTransform& badge = ui.Rect("NewBadge", &root, {45, 45}, {36, 36});
    ui.Picture(badge, "badge_new", false);
    item.newMessageContainer = badge.Owner();
}

engine::Text& Label(UiBuilder& ui, const std::string& name, engine::SceneObject& parent, Vector2 center,
                    Vector2 size) {
    return ui.Label(name, parent, center, size, AuthoredText{});
}

// Makes a bar from a background and a fill of the same size, and hands the fill to the slider to
// resize. The range and value are not set here, so the slider starts with its component defaults.
engine::Slider& MakeSlider(UiBuilder& ui, const std::string& name, engine::SceneObject& parent,
                           Vector2 center) {
    engine::RectTransform& rect = ui.Rect(name, &parent, center, {600, 30});
    ui.Picture(rect, "slider_back", false);
    engine::Slider& slider = rect.Owner().AddComponent<engine::Slider>();
    engine::RectTransform& fill = ui.Rect("Fill", &rect.Owner(), {}, {600, 30});
    ui.Picture(fill, "slider_fill", false);
    slider.SetFillRect(&fill);
    return slider;
}

// Makes a framed field for whole numbers. The text is 280 by 60 inside a frame of 300 by 70, which
// leaves 10 free at the sides and 5 above and below.
engine::InputField& MakeInput(UiBuilder& ui, const std::string& name, engine::SceneObject& parent,
                              Vector2 center) {
    engine::RectTransform& rect = ui.Rect(name, &parent, center, {300, 70});
    ui.Picture(rect, "input_frame", true);
    engine::InputField& input = rect.Owner().AddComponent<engine::InputField>();
    input.SetTextComponent(&Label(ui, "Text", rect.Owner(), {}, {280, 60}));
    input.SetContentType(engine::InputField::ContentType::IntegerNumber);
    return input;
}

} // namespace

// May be called repeatedly: a name that is already registered is skipped, so the first
// registration stays. It has to run before a tile is made from the template.
void SkinsScene::RegisterTemplates(engine::SceneManager& scenes) {
    if (!scenes.HasTemplate(WeaponSkinItem::TemplateName))
        scenes.RegisterTemplateWith<engine::RectTransform>(WeaponSkinItem::TemplateName, BuildSkinTile);
}

// Each call builds a further popup under the canvas, so the caller should keep the returned
// reference. The parts other than the dimmer are children of the panel and are placed from its
// centre.
SkinCardPopup& SkinsScene::BuildPopup(engine::SceneObject& canvas) {
    UiBuilder ui(canvas.GetScene());
    engine::RectTransform& rootRect = ui.FullScreen("SkinCardPopup", &canvas);
    engine::SceneObject& root = rootRect.Owner();
    SkinCardPopup& popup = root.AddComponent<SkinCardPopup>();
    // Made before the panel, so as the earlier sibling it lies behind it.
    popup.dimedBackground = ui.Picture(ui.FullScreen("Dim", &root), "", true);
    engine::RectTransform& panel = ui.Rect("Panel", &root, {}, {860, 1200});
    ui.Picture(panel, "popup_panel", true);
    popup.panel = panel;
    engine::SceneObject& p = panel.Owner();
    popup.nameText = Label(ui, "Name", p, {0, 520}, {760, 80});
    popup.icon = ui.Picture(ui.Rect("Icon", &p, {0, 300}, {500, 300}), "", false);
    popup.requirementTextBlock = ui.Rect("RequirementText", &p, {0, 110}, {760, 60}).Owner();

    // The two progress blocks have their own containers, so either can be shown without the other.
    // This one covers y -60 to 80 and the next one -260 to -80, so they do not overlap.
    engine::SceneObject& kill = ui.Rect("KillBlock", &p, {0, 10}, {760, 140}).Owner();
    popup.killBlock = kill;
    popup.killTitle = Label(ui, "Title", kill, {0, 40}, {740, 50});
    popup.killSlider = MakeSlider(ui, "Slider", kill, {0, -10});
    popup.killText = Label(ui, "Text", kill, {0, -50}, {740, 40});

    engine::SceneObject& rv = ui.Rect("RvBlock", &p, {0, -170}, {760, 180}).Owner();
    popup.rvBlock = rv;
    popup.rvTitle = Label(ui, "Title", rv, {0, 60}, {740, 50});
    popup.rvSlider = MakeSlider(ui, "Slider", rv, {0, 10});
    popup.rvCountText = Label(ui, "Count", rv, {0, -30}, {740, 40});
    engine::Button& watch = ui.MakeButton("SkinWatchButton", rv, {0, -80}, {300, 70}, "button_video");
    ButtonBinding::Bind(watch, Call(popup, &SkinCardPopup::WatchRV));
    popup.watchButton = watch;
    popup.videoIcon = ui.Rect("VideoIcon", &watch.Owner(), {-110, 0}, {50, 50}).Owner();

    engine::Button& equip = ui.MakeButton("SkinEquipButton", p, {0, -400}, {400, 110}, "button_green");
    ButtonBinding::Bind(equip, Call(popup, &SkinCardPopup::OnEquipBtnClick));
    popup.equipButton = equip;
    // A child of the equip button, so it shows only while the button does. The equipped mark on
    // the next line is a child of the panel with the button's place and size, so it can stand in
    // for a hidden button.
    popup.lockBlock = ui.Rect("Lock", &equip.Owner(), {}, {400, 110}).Owner();
    popup.equippedMark = ui.Rect("EquippedMark", &p, {0, -400}, {400, 110}).Owner();
    engine::Button& close = ui.MakeButton("SkinCloseButton", p, {360, 540}, {100, 100}, "button_close");
    ButtonBinding::Bind(close, Call(popup, &SkinCardPopup::ClosePopup));

    // Sits in one container so that a single switch shows or hides both number fields. At x -200
    // and 200, 300 wide, they leave a gap of 100.
    engine::SceneObject& debug = ui.Rect("DebugEdit", &p, {0, -520}, {760, 90}).Owner();
    popup.debugEditContainer = debug;
    popup.rvInput = MakeInput(ui, "RvInput", debug, {-200, 0});
    popup.killInput = MakeInput(ui, "KillInput", debug, {200, 0});
    // Switched off on its own, so the fields stay hidden when the popup itself is activated.
    debug.SetActive(false);
    root.SetActive(false);
    return popup;
}
