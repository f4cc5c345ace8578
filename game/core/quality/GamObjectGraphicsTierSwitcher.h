#pragma once

#include "game/core/quality/QualityTierListener.h"
#include "game/core/quality/QualityTierSetups.h"

// Shows the objects of the current tier and platform and hides those of every other tier and
// platform.
class GamObjectGraphicsTierSwitcher : public QualityTierListener {
public:
    ObjectsTierSetup tier1Setup;
    ObjectsTierSetup tier3Setup;
    ObjectsTierSetup tier4Setup;

    void OnQualityTierChanged(const QualityTier& qualityTier) override;
};
