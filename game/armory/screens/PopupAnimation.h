#pragma once

#include <functional>

namespace engine {
class Component;
class Image;
class RectTransform;
} // namespace engine

// How the armory's popups come and go: the panel grows from nothing with an overshoot while the
// dim behind it fades in, and shrinks away while the dim fades out. The tweens are linked to
// `owner`; a missing panel or dim is skipped.
namespace PopupAnimation {
inline constexpr float Seconds = 0.35f;
inline constexpr float DimAlpha = 0.85f;

void Open(engine::RectTransform* panel, engine::Image* dim, engine::Component& owner);
// `done` runs when the panel has shrunk away, or at once without a panel.
void Close(engine::RectTransform* panel, engine::Image* dim, engine::Component& owner,
           std::function<void()> done);
} // namespace PopupAnimation
