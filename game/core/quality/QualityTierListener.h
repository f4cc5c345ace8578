#pragma once

#include "engine/scene/Component.h"
#include "game/core/quality/IQualitySettingsListener.h"
#include "game/core/quality/QualityTier.h"

// Base of the tier setup components: a scene component that applies the current tier once
// when it first starts (so objects in scenes loaded later follow the tier) and then on every
// tier change.
class QualityTierListener : public engine::Component, public IQualitySettingsListener {
protected:
    void Start() override;
};
