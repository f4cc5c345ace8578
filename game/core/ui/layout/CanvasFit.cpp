/*
 * Classifies the screen as tablet or mobile and sets the canvas scaling to suit.
 */
#include "game/core/ui/layout/CanvasFit.h"

#include "engine/ui/CanvasScaler.h"
#include "game/core/ui/layout/ScreenData.h"

bool CanvasFit::IsTablet(float width, float height) {
    // 1080 x 1920 gives 1.78 and counts as a tablet; 1080 x 2340 gives 2.17 and does not.
    return height / width < TabletMaxAspect || height < TabletMaxHeight;
}

void CanvasFit::Awake() {
    const bool tablet = IsTablet(ScreenData::GetScreenWidth(), ScreenData::GetScreenHeight());
    ScreenData::DeviceScreenType = tablet ? ScreenData::ScreenType::Tablet : ScreenData::ScreenType::Mobile;
    if (engine::CanvasScaler* scaler = canvasScaler.Get())
        scaler->SetMatchWidthOrHeight(tablet ? 1.0f : 0.0f);
}
