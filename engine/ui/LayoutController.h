#pragma once

#include <vector>

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace engine {

class RectTransform;
class Transform;

// Base of the components that set rectangles from layout sizes: layout groups (their children)
// and size fitters (their own rectangle). A controller is rebuilt (with the whole layout it
// belongs to, see LayoutRebuilder) in LateUpdate when it was marked dirty or when its children,
// their sizes or its own size changed since its last rebuild.
class LayoutController : public Component {
public:
    // Called by the rebuilder: widths for the whole layout first, then heights.
    virtual void SetLayoutHorizontal() = 0;
    virtual void SetLayoutVertical() = 0;
    // Size fitters set their own rectangle before the groups on the same object lay it out.
    virtual bool IsSelfController() const { return false; }

    void SetDirty() { dirty = true; }
    bool NeedsRebuild() const;
    RectTransform& GetRectTransform() const; // Require: the object has a RectTransform

protected:
    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;

private:
    friend class LayoutRebuilder;
    struct ChildState {
        const Transform* transform = nullptr;
        bool active = false;
        bool ignored = false;
        Vector2 sizeDelta;
        Vector3 scale;
        bool operator==(const ChildState&) const = default;
    };
    static ChildState StateOf(const Transform& child);
    // Compares the children with the built list in place: no list is made per frame.
    bool ChildrenChanged() const;
    void MarkBuilt();

    bool dirty = true;
    std::vector<ChildState> builtChildren;
    Vector2 builtSize;
};

} // namespace engine
