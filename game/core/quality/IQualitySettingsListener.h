#pragma once

struct QualityTier;

// A scene component that follows the graphics quality tier. QualityManager finds every one in
// the loaded scenes, inactive ones included, on each tier change.
class IQualitySettingsListener {
public:
    virtual ~IQualitySettingsListener() = default;
    virtual void OnQualityTierChanged(const QualityTier& qualityTier) = 0;
};
