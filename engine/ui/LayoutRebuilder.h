#pragma once

namespace engine {

class RectTransform;

// Runs layouts. A layout is a rectangle with its layout controllers and everything below it:
// sizes are gathered children first and applied parents first, widths before heights.
// Layouts also rebuild themselves in LateUpdate when something in them changed.
class LayoutRebuilder {
public:
    // Lays out the rectangle and its subtree now.
    static void ForceRebuild(RectTransform& root);
    // Flags the layout the rectangle belongs to for the next rebuild.
    static void MarkLayoutForRebuild(RectTransform& rect);
    // The top-most rectangle whose layout includes this one: climbs while the parent has an
    // enabled layout group.
    static RectTransform& LayoutRoot(RectTransform& rect);
    // Rebuilds every layout of the loaded scenes that needs it.
    static void RebuildPending();
};

} // namespace engine
