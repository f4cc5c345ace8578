#pragma once

#include "tests/support/ExpectNear.h"

#include <string>

#include <gtest/gtest.h>

#include "engine/input/Input.h"
#include "engine/render/Screen.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "tests/game/support/GameTest.h"

namespace ui_test {

using ::ExpectNear;

// A game test with a 1080 x 1920 screen, a root overlay canvas (1 canvas unit = 1 pixel, world
// units are screen pixels) and builders of UI objects. Objects made with Inactive are built
// with their object inactive, so a component's fields can be set before it wakes; Activate
// wakes it.
class UITest : public GameTest {
protected:
    UITest() {
        engine::Screen::Reset();
        engine::SceneObject& root = TestScene().CreateObjectWith<engine::RectTransform>("Canvas", nullptr);
        canvas = &root.AddComponent<engine::Canvas>();
        canvas->UpdateRootPlacement();
    }
    ~UITest() override { engine::Screen::Reset(); }

    engine::SceneObject& CanvasObject() const { return canvas->Owner(); }

    // A rectangle centred at `center` (from the parent's centre) with the given size.
    engine::RectTransform& MakeRect(const std::string& name, engine::SceneObject* parent = nullptr,
                                    engine::Vector2 center = {}, engine::Vector2 size = {100, 100}) {
        engine::SceneObject& o = TestScene().CreateObjectWith<engine::RectTransform>(
            name, parent != nullptr ? parent : &CanvasObject());
        auto& rect = o.GetTransformAs<engine::RectTransform>();
        rect.SetSizeDelta(size);
        rect.SetAnchoredPosition(center);
        return rect;
    }

    template <class T>
    T& Make(const std::string& name, engine::SceneObject* parent = nullptr, engine::Vector2 center = {},
            engine::Vector2 size = {100, 100}) {
        return MakeRect(name, parent, center, size).Owner().template AddComponent<T>();
    }

    // A component on a new inactive rectangle: set its fields, then Activate.
    template <class T> T& MakeInactive(const std::string& name, engine::SceneObject* parent = nullptr) {
        engine::RectTransform& rect = MakeRect(name, parent);
        rect.Owner().SetActive(false);
        return rect.Owner().template AddComponent<T>();
    }

    static void Activate(engine::Component& component) { component.Owner().SetActive(true); }

    // Screen point of a canvas position measured from the screen centre.
    static engine::Vector2 ScreenAt(engine::Vector2 fromCenter) {
        return {engine::Screen::Width() * 0.5f + fromCenter.x,
                engine::Screen::Height() * 0.5f + fromCenter.y};
    }

    engine::Canvas* canvas = nullptr;
    engine::Input input;
};

} // namespace ui_test
