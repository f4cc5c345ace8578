/*
 * Validates a weapon's sound and haptics JSON and then turns it into components on the weapon's
 * object. Check runs first and returns a failed Status for an unknown kind or a malformed audio
 * source; Build then reads the same JSON without testing it again, so values have to pass Check
 * before they reach it. CheckSource and BuildSource split the work in the same way for a single
 * audio source and can be called on their own. A clip that can't be found is merely logged, and
 * building goes on.
 */
#include "game/weapons/templates/WeaponFeedbackTemplate.h"

#include <string>

#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Log.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "game/weapons/sound/ContinuousHapticsProducer.h"
#include "game/weapons/sound/ContinuousWeaponSound.h"
#include "game/weapons/sound/HitDetectorHapticsProducer.h"
#include "game/weapons/sound/OneShotHapticProducer.h"
#include "game/weapons/sound/OneShotWeaponSound.h"
#include "game/weapons/templates/AuthoredValues.h"

namespace WeaponFeedbackTemplate {

namespace {

using engine::Json;

engine::Status Fail(std::string_view assetName, const std::string& problem) {
    return engine::Status::Fail(engine::Str("weapon asset ", assetName, ": ", problem));
}

// Gives an empty string when the kind is absent or not a string. No accepted kind is empty, so
// callers see that as an unknown kind.
std::string KindOf(const Json& section) {
    const auto it = section.find("kind");
    return it != section.end() && it->is_string() ? it->get<std::string>() : std::string();
}

// Looks up an optional section and leaves its kind in `kind`. An absent section succeeds with
// `kind` empty, which makes Check skip the tests that depend on it. A section that isn't an object
// fails in the same way as one with an unknown kind, and `kind` is empty after a failure too.
engine::Status CheckSection(const Json& values, const char* key, std::string_view assetName,
                            std::initializer_list<const char*> kinds, std::string& kind) {
    kind.clear();
    const auto it = values.find(key);
    if (it == values.end()) return engine::Status::Success();
    if (it->is_object()) kind = KindOf(*it);
    for (const char* known : kinds)
        if (kind == known) return engine::Status::Success();
    // Joins the accepted kinds for the message, so OneShot and Continuous read "OneShot or
    // Continuous".
    std::string names;
    for (const char* known : kinds)
        names += names.empty() ? known : std::string(" or ") + known;
    kind.clear();
    return Fail(assetName, engine::Str(key, " needs a kind of ", names));
}

} // namespace

engine::Status CheckSource(const Json& source, std::string_view assetName, std::string_view name) {
    // The object test has to come first, as the key lookups after it need an object.
    if (!source.is_object() || !source.contains("clip") || !source["clip"].is_string())
        return Fail(assetName, engine::Str(name, " needs a clip name"));
    // These entries may be absent, but a present one must have the right type, since BuildSource
    // reads it without a test.
    for (const char* number : {"volume", "pitch"})
        if (source.contains(number) && !source[number].is_number())
            return Fail(assetName, engine::Str(name, ": \"", number, "\" is not a number"));
    if (source.contains("loop") && !source["loop"].is_boolean())
        return Fail(assetName, engine::Str(name, ": \"loop\" is not true or false"));
    return engine::Status::Success();
}

engine::Status Check(const Json& values, std::string_view assetName) {
    std::string kind;
    if (auto s = CheckSection(values, "sound", assetName, {"OneShot", "Continuous"}, kind); !s) return s;
    if (kind == "OneShot") {
        // A missing source is handed on as a null Json, which CheckSource rejects for having no
        // clip name, so the error still names the entry.
        if (auto s = CheckSource(values.at("sound").value("oneShotSound", Json()), assetName,
                                 "sound.oneShotSound");
            !s)
            return s;
    } else if (kind == "Continuous") {
        for (const char* part : {"entrySound", "midSound", "outroSound"})
            if (auto s = CheckSource(values.at("sound").value(part, Json()), assetName,
                                     engine::Str("sound.", part));
                !s)
                return s;
    }
    // Of the haptics only the kind is checked here; the numbers beside it are first read by Apply
    // in Build.
    return CheckSection(values, "haptics", assetName, {"OneShot", "Continuous", "HitDetector"}, kind);
}

engine::Handle<engine::AudioSource> BuildSource(engine::SceneObject& parent, const char* name,
                                                const Json& source, std::string_view assetName) {
    auto& audio = parent.GetScene().CreateObject(name, &parent).AddComponent<engine::AudioSource>();
    audio.SetPlayOnAwake(false);
    // The fallbacks cover what CheckSource lets be absent: a source with just a clip gets volume
    // 1, pitch 1 and no loop.
    audio.SetVolume(source.value("volume", 1.0f));
    audio.SetPitch(source.value("pitch", 1.0f));
    audio.SetLoop(source.value("loop", false));
    if (const engine::AudioSystem* system = engine::AudioSystem::TryCurrent()) {
        engine::Result<engine::AudioClip> clip = system->Clips().Find(source.value("clip", std::string()));
        if (clip) {
            audio.SetClip(clip.Value());
        } else {
            engine::Log::Error(
                engine::Str("weapon asset ", assetName, ": ", name, ": ", clip.ErrorMessage()));
        }
    }
    return engine::Handle<engine::AudioSource>(&audio);
}

void Build(engine::SceneObject& weaponObject, const Json& values, std::string_view assetName) {
    if (const auto it = values.find("sound"); it != values.end()) {
        const Json& sound = *it;
        // Any kind but OneShot is built as Continuous, which holds because Check let no other
        // through. A third sound kind needs a branch here as well as an entry in Check.
        if (KindOf(sound) == "OneShot") {
            auto& oneShot = weaponObject.AddComponent<OneShotWeaponSound>();
            oneShot.oneShotSound =
                BuildSource(weaponObject, "oneShotSound", sound.at("oneShotSound"), assetName);
        } else {
            auto& continuous = weaponObject.AddComponent<ContinuousWeaponSound>();
            AuthoredValues::Apply<ContinuousWeaponSound>(sound, continuous, assetName);
            continuous.entrySound =
                BuildSource(weaponObject, "entrySound", sound.at("entrySound"), assetName);
            continuous.midSound = BuildSource(weaponObject, "midSound", sound.at("midSound"), assetName);
            continuous.outroSound =
                BuildSource(weaponObject, "outroSound", sound.at("outroSound"), assetName);
        }
    }
    if (const auto it = values.find("haptics"); it != values.end()) {
        const std::string kind = KindOf(*it);
        if (kind == "OneShot") {
            weaponObject.AddComponent<OneShotHapticProducer>();
        } else if (kind == "Continuous") {
            AuthoredValues::Apply<ContinuousHapticsProducer>(
                *it, weaponObject.AddComponent<ContinuousHapticsProducer>(), assetName);
        } else {
            // HitDetector is the one kind left at this point, so it isn't tested for.
            AuthoredValues::Apply<HitDetectorHapticsProducer>(
                *it, weaponObject.AddComponent<HitDetectorHapticsProducer>(), assetName);
        }
    }
}

} // namespace WeaponFeedbackTemplate
