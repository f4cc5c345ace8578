#pragma once

#include <string>
#include <string_view>

namespace Quadrelin::ProjectSettings::Runtime {

template <class T = void> class ProjectSettingsAsset;

// Base of the utility configuration assets (ProjectSettingsAsset<>).
template <> class ProjectSettingsAsset<void> {
public:
    virtual ~ProjectSettingsAsset() = default;

    // Quiet on purpose.
    static void Log(std::string_view /*message*/) {}
};

// A configuration asset that is the static instance of its type while it is loaded: Enable
// (the asset's load) makes it the instance, and its destruction clears it again so that Get
// never answers a destroyed asset.
template <class T> class ProjectSettingsAsset : public ProjectSettingsAsset<void> {
public:
    ~ProjectSettingsAsset() override {
        if (enabled == this) {
            enabled = nullptr;
            instance = nullptr;
        }
    }

    static T* Get() { return instance; }

    void Enable(std::string_view name) {
        Log(std::string("Assigning instance for ") + std::string(name));
        instance = static_cast<T*>(this);
        enabled = this;
        OnLoad();
    }

protected:
    virtual void OnLoad() {}

private:
    static inline T* instance = nullptr;
    static inline const ProjectSettingsAsset* enabled = nullptr; // the same object, as this base
};

} // namespace Quadrelin::ProjectSettings::Runtime
