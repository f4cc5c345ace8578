#pragma once
// Pointer events as the input system delivers them to UI widgets and scene components.
//
//   RaycastResult     what a screen point hit: a UI graphic or a collider's object
//   PointerEventData  one pointer's press, drag and scroll state, passed to every handler
//   I...Handler       interfaces a Component implements to receive the event; the input system
//                     sends each event to the first object from the hit upwards that has an
//                     active and enabled handler for it

#include "engine/core/Math.h"
#include "engine/scene/Object.h"

namespace engine {

class Camera;
class Canvas;
class Graphic;
class SceneObject;

struct RaycastResult {
    Handle<SceneObject> object; // the graphic's object, or the collider's
    Handle<Graphic> graphic;    // UI hits only
    Handle<Canvas> canvas;      // UI hits only
    Handle<Camera> eventCamera; // the camera the hit went through; empty for overlay canvases
    Vector2 screenPosition;
    Vector3 worldPosition;
    float distance = 0.0f; // from the camera, for camera and world hits
    int sortingOrder = 0;
    int depth = 0; // draw order inside its canvas; higher is on top

    bool IsValid() const; // the hit object still exists
};

enum class InputButton { Left, Right, Middle };

struct PointerEventData {
    int pointerId = 0;
    InputButton button = InputButton::Left;
    Vector2 position; // screen pixels, origin at the lower-left corner
    Vector2 delta;    // since the previous event of this pointer
    Vector2 pressPosition;
    Vector2 scrollDelta; // wheel units; positive y scrolls up
    bool dragging = false;
    bool eligibleForClick = false;
    bool useDragThreshold = true;
    int clickCount = 0;
    RaycastResult pointerCurrentRaycast;
    RaycastResult pointerPressRaycast;
    Handle<SceneObject> pointerEnter;
    Handle<SceneObject> pointerPress;    // the object that took the press (down or click handler)
    Handle<SceneObject> rawPointerPress; // the object hit at the press
    Handle<SceneObject> pointerDrag;     // the object with a drag handler, if any

    // The cameras that screen points of this pointer go through (none for overlay canvases).
    Camera* PressEventCamera() const;
    Camera* EnterEventCamera() const;
};

class IPointerEnterHandler {
public:
    virtual ~IPointerEnterHandler() = default;
    virtual void OnPointerEnter(PointerEventData& eventData) = 0;
};

class IPointerExitHandler {
public:
    virtual ~IPointerExitHandler() = default;
    virtual void OnPointerExit(PointerEventData& eventData) = 0;
};

class IPointerDownHandler {
public:
    virtual ~IPointerDownHandler() = default;
    virtual void OnPointerDown(PointerEventData& eventData) = 0;
};

class IPointerUpHandler {
public:
    virtual ~IPointerUpHandler() = default;
    virtual void OnPointerUp(PointerEventData& eventData) = 0;
};

class IPointerClickHandler {
public:
    virtual ~IPointerClickHandler() = default;
    virtual void OnPointerClick(PointerEventData& eventData) = 0;
};

// Sent at the press to the object that may be dragged, before any movement.
class IInitializePotentialDragHandler {
public:
    virtual ~IInitializePotentialDragHandler() = default;
    virtual void OnInitializePotentialDrag(PointerEventData& eventData) = 0;
};

class IBeginDragHandler {
public:
    virtual ~IBeginDragHandler() = default;
    virtual void OnBeginDrag(PointerEventData& eventData) = 0;
};

class IDragHandler {
public:
    virtual ~IDragHandler() = default;
    virtual void OnDrag(PointerEventData& eventData) = 0;
};

class IEndDragHandler {
public:
    virtual ~IEndDragHandler() = default;
    virtual void OnEndDrag(PointerEventData& eventData) = 0;
};

class IScrollHandler {
public:
    virtual ~IScrollHandler() = default;
    virtual void OnScroll(PointerEventData& eventData) = 0;
};

} // namespace engine
