#pragma once

#include "tests/support/ExpectNear.h"

#include <string>

#include "engine/render/Screen.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "tests/support/EngineTest.h"

// A fresh engine with a 1080 x 1920 screen and helpers that build UI objects.
class UiTest : public EngineTest {
protected:
    UiTest() { engine::Screen::Reset(); }
    ~UiTest() override { engine::Screen::Reset(); }

public:
    // Builders (public so that tables of cases can build with them).

    // A root overlay canvas covering the screen (1 canvas unit = 1 pixel).
    engine::Canvas& MakeCanvas(const std::string& name = "Canvas", int sortingOrder = 0) {
        engine::SceneObject& o = TestScene().CreateObjectWith<engine::RectTransform>(name, nullptr);
        auto& canvas = o.AddComponent<engine::Canvas>();
        canvas.SetSortingOrder(sortingOrder);
        canvas.UpdateRootPlacement();
        return canvas;
    }

    // A rectangle with its anchors at the parent's centre, its pivot at its centre, centred at
    // `center` (from the parent's centre) with the given size.
    engine::RectTransform& MakeRect(const std::string& name, engine::SceneObject& parent,
                                    engine::Vector2 center = {}, engine::Vector2 size = {100, 100}) {
        engine::SceneObject& o = TestScene().CreateObjectWith<engine::RectTransform>(name, &parent);
        auto& rect = o.GetTransformAs<engine::RectTransform>();
        rect.SetSizeDelta(size);
        rect.SetAnchoredPosition(center);
        return rect;
    }

    template <class T>
    T& Make(const std::string& name, engine::SceneObject& parent, engine::Vector2 center = {},
            engine::Vector2 size = {100, 100}) {
        return MakeRect(name, parent, center, size).Owner().AddComponent<T>();
    }

    // Screen point of a canvas position measured from the screen centre (overlay canvases).
    static engine::Vector2 ScreenAt(engine::Vector2 fromCenter) {
        return {engine::Screen::Width() * 0.5f + fromCenter.x,
                engine::Screen::Height() * 0.5f + fromCenter.y};
    }
};
