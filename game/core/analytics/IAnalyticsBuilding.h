#pragma once

#include <string>

// What a strategy-layer analytics event tells of its building (the strategy layer's Building).
class IAnalyticsBuilding {
public:
    // The building's name; empty without a configuration.
    virtual std::string AnalyticsBuildingName() const = 0;
    // The level the building reaches with the event: the saved level counts from 0.
    virtual int AnalyticsNextLevel() const = 0;

protected:
    ~IAnalyticsBuilding() = default;
};
