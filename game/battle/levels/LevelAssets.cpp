/*
 * Turns the JSON assets of levels, waves, enemies and paths into checked structures and registers
 * the scene templates that build the waves. Loading a level makes the template of each wave it
 * lists; making one reads the wave, every enemy and path its units name, and its variants in turn.
 * Inside a reader a wrong value is thrown with its key path, and ReadAsset turns that into a
 * failed Result that names the asset. Mistakes in the content therefore surface at load, before a
 * wave is built from it.
 */
#include "game/battle/levels/LevelAssets.h"

#include <set>
#include <stdexcept>

#include "engine/json/JsonSerializer.h"
#include "engine/resources/Resources.h"
#include "engine/scene/SceneManager.h"
#include "game/battle/enemies/AircraftController.h"
#include "game/battle/enemies/kinds/EnemyKinds.h"
#include "game/battle/enemyweapons/EnemyWeaponsBuilder.h"
#include "game/battle/levels/WaveBuilder.h"

namespace {

using Json = engine::Resources::Json;

// A value of the wrong shape, with the key path it was found at.
struct AssetError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// An empty path stands for the top level of the file: "points" stays "points", while "units[2]"
// and "enemy" give "units[2].enemy".
std::string Joined(std::string_view path, std::string_view key) {
    return path.empty() ? std::string(key) : engine::Str(path, ".", key);
}

// A key authored as null counts as absent, so the readers below use their fallback, or their
// "missing" error, for both. The pointer leads into object and is valid only while that lives.
const Json* Member(const Json& object, std::string_view key) {
    auto it = object.find(key);
    return it != object.end() && !it->is_null() ? &*it : nullptr;
}

void RequireObject(const Json& value, std::string_view path) {
    if (!value.is_object())
        throw AssetError(engine::Str(path.empty() ? "the file" : path, ": expected an object, got ",
                                     engine::JsonTypeName(value)));
}

// Being required only rules out absence: an authored "" passes here. For the name of an enemy or a
// path it is refused later, when ReadAsset is asked to open an empty name.
std::string ReadString(const Json& object, std::string_view key, std::string_view path, bool required) {
    const Json* value = Member(object, key);
    if (value == nullptr) {
        if (required) throw AssetError(engine::Str(Joined(path, key), ": missing"));
        return {};
    }
    if (!value->is_string())
        throw AssetError(
            engine::Str(Joined(path, key), ": expected a string, got ", engine::JsonTypeName(*value)));
    return value->get<std::string>();
}

template <class T> T ReadNumber(const Json& object, std::string_view key, std::string_view path, T fallback) {
    const Json* value = Member(object, key);
    if (value == nullptr) return fallback;
    if (!value->is_number())
        throw AssetError(
            engine::Str(Joined(path, key), ": expected a number, got ", engine::JsonTypeName(*value)));
    if constexpr (std::is_integral_v<T>) {
        // The JSON library keeps whole and fractional numbers as different kinds, so for an int 3
        // passes and 3.0 or 3.5 is an error instead of being cut to 3.
        if (!value->is_number_integer())
            throw AssetError(engine::Str(Joined(path, key), ": expected a whole number"));
    }
    return value->get<T>();
}

bool ReadBool(const Json& object, std::string_view key, std::string_view path, bool fallback) {
    const Json* value = Member(object, key);
    if (value == nullptr) return fallback;
    if (!value->is_boolean())
        throw AssetError(
            engine::Str(Joined(path, key), ": expected true or false, got ", engine::JsonTypeName(*value)));
    return value->get<bool>();
}

const Json& ReadArray(const Json& object, std::string_view key, std::string_view path) {
    // Returned by reference when the key is absent, so it has to outlive the call. In the other
    // case the reference leads into the caller's JSON, which must stay alive while the list is
    // read.
    static const Json empty = Json::array();
    const Json* value = Member(object, key);
    if (value == nullptr) return empty;
    if (!value->is_array())
        throw AssetError(
            engine::Str(Joined(path, key), ": expected a list, got ", engine::JsonTypeName(*value)));
    return *value;
}

// [x, y, z] or [x, y, z, size].
engine::SplinePoint ReadPoint(const Json& value, std::string_view path) {
    // The length is settled before any element is indexed: two values or five are refused here, so
    // value[0] to value[2] exist below.
    if (!value.is_array() || value.size() < 3 || value.size() > 4)
        throw AssetError(engine::Str(path, ": a point is [x, y, z] or [x, y, z, size]"));
    for (const Json& n : value)
        if (!n.is_number()) throw AssetError(engine::Str(path, ": a point's values are numbers"));
    engine::SplinePoint point(
        engine::Vector3{value[0].get<float>(), value[1].get<float>(), value[2].get<float>()});
    // Without a fourth value the point keeps the size its constructor gave it.
    if (value.size() == 4) point.size = value[3].get<float>();
    return point;
}

// Leaving the key out gives the zero vector, but a list that is present must have exactly three
// numbers; the optional fourth value of a path point is not accepted here.
engine::Vector3 ReadVector(const Json& object, std::string_view key, std::string_view path) {
    const Json* value = Member(object, key);
    if (value == nullptr) return engine::Vector3::Zero();
    if (!value->is_array() || value->size() != 3)
        throw AssetError(engine::Str(Joined(path, key), ": expected [x, y, z]"));
    for (const Json& n : *value)
        if (!n.is_number()) throw AssetError(engine::Str(Joined(path, key), ": expected [x, y, z]"));
    return {(*value)[0].get<float>(), (*value)[1].get<float>(), (*value)[2].get<float>()};
}

EnemyTypes ReadEnemyType(const std::string& name, std::string_view path) {
    // Relies on the enum running from 0 without gaps and on Blimp being its last value. A kind
    // added after Blimp would be reported as unknown until this bound moves with it.
    for (int i = 0; i <= static_cast<int>(EnemyTypes::Blimp); ++i)
        if (name == EnemyTypesName(static_cast<EnemyTypes>(i))) return static_cast<EnemyTypes>(i);
    throw AssetError(engine::Str(path, ": unknown enemy kind '", name, "'"));
}

// Reads one asset: its JSON, then the reader; an error names the file.
template <class Read>
auto ReadAsset(std::string_view folder, std::string_view name, Read read)
    -> engine::Result<decltype(read(Json()))> {
    using T = decltype(read(Json()));
    const std::string asset = engine::Str(folder, name);
    // Refused before loading, since the folder alone would otherwise be asked for as if it were an
    // asset.
    if (name.empty()) return engine::Result<T>::Fail(engine::Str(folder, ": an empty name"));
    engine::Result<Json> json = engine::Resources::LoadJson(asset);
    if (!json) return engine::Result<T>::Fail(engine::Str(asset, ": ", json.ErrorMessage()));
    try {
        // The readers look up keys at once, so a file whose top level is a list or a bare value
        // has to stop here. The empty path makes the message say "the file".
        RequireObject(json.Value(), "");
        return read(json.Value());
    } catch (const AssetError& error) {
        return engine::Result<T>::Fail(engine::Str(asset, ": ", error.what()));
    } catch (const Json::exception& error) {
        // Errors the JSON library raises by itself, such as a failed conversion, end the same way,
        // so callers have only the Result to check.
        return engine::Result<T>::Fail(engine::Str(asset, ": ", error.what()));
    }
}

// An absent list gives no units, which is how a wave goes without its optional groups. The order
// of the file is kept, because mainUnit refers to units by index.
std::vector<WaveUnit> ReadUnits(const Json& object, std::string_view key) {
    std::vector<WaveUnit> units;
    const Json& list = ReadArray(object, key, "");
    for (std::size_t i = 0; i < list.size(); ++i) {
        const std::string path = engine::Str(key, "[", i, "]");
        const Json& item = list[i];
        RequireObject(item, path);
        WaveUnit unit;
        unit.enemy = ReadString(item, "enemy", path, true);
        unit.path = ReadString(item, "path", path, true);
        unit.offset = ReadVector(item, "offset", path);
        // A delay left out becomes -1, which keeps it distinct from an authored 0.
        unit.startDelay = ReadNumber<float>(item, "startDelay", path, -1.0f);
        unit.startPercent = ReadNumber<double>(item, "startPercent", path, 0.0);
        // A fraction with both ends allowed: 0, 0.25 and 1 pass, while 25 for a quarter of the
        // path is an error.
        if (unit.startPercent < 0.0 || unit.startPercent > 1.0)
            throw AssetError(engine::Str(path, ".startPercent: not within 0 to 1"));
        // An inactive unit still takes its place in the list, so indices into the units count it
        // too.
        unit.active = ReadBool(item, "active", path, true);
        units.push_back(std::move(unit));
    }
    return units;
}

// Checks every enemy and path the units name, following junctions to the paths they lead to.
engine::Status CheckUnits(const std::vector<WaveUnit>& units) {
    // A set, because waves tend to repeat a kind: five units of one enemy cost a single read. What
    // is read is dropped again; only the error matters here.
    std::set<std::string> enemies;
    std::vector<std::string> paths;
    for (const WaveUnit& unit : units) {
        enemies.insert(unit.enemy);
        paths.push_back(unit.path);
    }
    for (const std::string& enemy : enemies)
        if (auto read = LevelAssets::ReadEnemy(enemy); !read)
            return engine::Status::Fail(read.ErrorMessage());
    std::set<std::string> seen;
    while (!paths.empty()) {
        // Taken out before pop_back, which destroys the element the name lives in.
        const std::string name = std::move(paths.back());
        paths.pop_back();
        // Ends the walk when junctions form a loop. If A leads to B and B back to A, A is read and
        // adds B, B is read and adds A, and the second A is skipped, leaving the list empty.
        if (!seen.insert(name).second) continue;
        auto read = LevelAssets::ReadPath(name);
        if (!read) return engine::Status::Fail(read.ErrorMessage());
        for (const PathTemplate::Junction& junction : read.Value().junctions)
            paths.push_back(junction.to);
    }
    return engine::Status::Success();
}

} // namespace

// Level configs

engine::Result<LevelConfig> LevelConfig::Load(std::string_view name) {
    // The reader covers the level's own file only; the waves follow once it has succeeded, so
    // their errors can be given with the level's name in front.
    engine::Result<LevelConfig> config = ReadAsset(Folder, name, [name](const Json& json) {
        LevelConfig level;
        level.name = std::string(name);
        const Json& waves = ReadArray(json, "waveControllers", "");
        for (std::size_t i = 0; i < waves.size(); ++i) {
            if (!waves[i].is_string())
                throw AssetError(engine::Str("waveControllers[", i, "]: expected a wave name"));
            level.waveControllers.push_back(waves[i].get<std::string>());
        }
        // An absent list and an empty one both end here, so a loaded level has a first wave to
        // start with.
        if (level.waveControllers.empty())
            throw AssetError("waveControllers: a level needs at least one wave");
        return level;
    });
    if (!config) return config;
    // A wave listed twice is made once, as the second call finds its template. When a later wave
    // fails, the templates already registered for earlier ones stay.
    for (const std::string& wave : config.Value().waveControllers)
        if (engine::Status made = LevelAssets::EnsureWaveTemplate(wave); !made)
            return engine::Result<LevelConfig>::Fail(engine::Str(Folder, name, ": ", made.ErrorMessage()));
    return config;
}

// Readers

engine::Result<EnemyTemplate> LevelAssets::ReadEnemy(std::string_view enemyName) {
    return ReadAsset(EnemiesFolder, enemyName, [enemyName](const Json& json) {
        EnemyTemplate enemy;
        enemy.name = std::string(enemyName);
        enemy.enemyType = ReadEnemyType(ReadString(json, "enemyType", "", true), "enemyType");
        if (const Json* values = Member(json, "AircraftController")) {
            RequireObject(*values, "AircraftController");
            // The JSON itself is what the template keeps; the probe below is dropped after the
            // check.
            enemy.aircraftController = *values;
            // The authored values are checked on a unit of their own, so a wrong one fails here.
            AircraftController probe;
            if (const auto problems = engine::ApplyJson(enemy.aircraftController, probe); !problems.empty())
                throw AssetError(engine::Str("AircraftController.", engine::Describe(problems.front())));
            // Tested on the probe, not on the JSON, so a maxHealth that is not authored is judged
            // by the controller's own default.
            if (probe.maxHealth <= 0) throw AssetError("AircraftController.maxHealth: must be above 0");
        }
        if (const Json* kind = Member(json, "kind")) {
            // The check returns a Status; throwing its text again lets ReadAsset add the asset
            // name as for other errors. The value is stored only once it has passed, and the
            // weapons below follow the same order.
            if (engine::Status checked = EnemyKinds::Check(*kind); !checked)
                throw AssetError(checked.ErrorMessage());
            enemy.kind = *kind;
        }
        // The fallback is the value the new template already holds, so the defaults live in
        // EnemyTemplate alone.
        enemy.colliderRadius = ReadNumber<float>(json, "colliderRadius", "", enemy.colliderRadius);
        enemy.damageMarks = ReadNumber<int>(json, "damageMarks", "", enemy.damageMarks);
        if (const Json* weapons = Member(json, "weapons")) {
            if (engine::Status checked = EnemyWeaponsBuilder::CheckUnitWeapons(*weapons); !checked)
                throw AssetError(checked.ErrorMessage());
            enemy.weapons = *weapons;
        }
        return enemy;
    });
}

engine::Result<PathTemplate> LevelAssets::ReadPath(std::string_view pathName) {
    return ReadAsset(PathsFolder, pathName, [](const Json& json) {
        PathTemplate path;
        const Json& points = ReadArray(json, "points", "");
        for (std::size_t i = 0; i < points.size(); ++i)
            path.points.push_back(ReadPoint(points[i], engine::Str("points[", i, "]")));
        // Also catches an absent "points", which reads as an empty list.
        if (path.points.size() < 2) throw AssetError("points: a path needs at least two points");
        const std::string type = ReadString(json, "type", "", false);
        // Curve names are matched exactly, case included: "linear" is an error and does not fall
        // back to CatmullRom, which only an absent or empty type selects.
        if (type.empty() || type == "CatmullRom")
            path.type = engine::SplineType::CatmullRom;
        else if (type == "Linear")
            path.type = engine::SplineType::Linear;
        else if (type == "BSpline")
            path.type = engine::SplineType::BSpline;
        else
            throw AssetError(engine::Str("type: unknown curve '", type, "'"));
        path.closed = ReadBool(json, "closed", "", false);
        const std::string wrap = ReadString(json, "wrap", "", false);
        if (wrap.empty() || wrap == "Clamp")
            path.wrap = engine::SplineWrapMode::Clamp;
        else if (wrap == "Loop")
            path.wrap = engine::SplineWrapMode::Loop;
        else if (wrap == "PingPong")
            path.wrap = engine::SplineWrapMode::PingPong;
        else
            throw AssetError(engine::Str("wrap: unknown mode '", wrap, "'"));
        const Json& areas = ReadArray(json, "lookAreas", "");
        for (std::size_t i = 0; i < areas.size(); ++i) {
            const std::string at = engine::Str("lookAreas[", i, "]");
            // The order of the tests matters: the list and its length are confirmed before
            // elements 0 and 1 are touched.
            if (!areas[i].is_array() || areas[i].size() != 2 || !areas[i][0].is_number() ||
                !areas[i][1].is_number())
                throw AssetError(engine::Str(at, ": a look area is [enter, exit] in percent of the path"));
            path.lookAreas.push_back({areas[i][0].get<double>(), areas[i][1].get<double>()});
        }
        const Json& junctions = ReadArray(json, "junctions", "");
        for (std::size_t i = 0; i < junctions.size(); ++i) {
            const std::string at = engine::Str("junctions[", i, "]");
            RequireObject(junctions[i], at);
            PathTemplate::Junction junction;
            junction.point = ReadNumber<int>(junctions[i], "point", at, 0);
            junction.to = ReadString(junctions[i], "to", at, true);
            junction.toPoint = ReadNumber<int>(junctions[i], "toPoint", at, 0);
            // Needs the points to be read already. With four points, 0 to 3 are accepted and 4 is
            // refused.
            if (junction.point < 0 || junction.point >= static_cast<int>(path.points.size()))
                throw AssetError(engine::Str(at, ".point: not a point of the path"));
            // toPoint counts along the other path, which is not open here, so only the lower bound
            // can be judged.
            if (junction.toPoint < 0) throw AssetError(engine::Str(at, ".toPoint: below 0"));
            path.junctions.push_back(std::move(junction));
        }
        return path;
    });
}

engine::Result<WaveTemplate> LevelAssets::ReadWave(std::string_view waveName) {
    // Values that can be judged from the wave's file alone are checked in this reader; the enemy
    // and path files are opened after it has succeeded.
    engine::Result<WaveTemplate> wave = ReadAsset(WavesFolder, waveName, [waveName](const Json& json) {
        WaveTemplate read;
        read.name = std::string(waveName);
        read.units = ReadUnits(json, "units");
        read.mainUnit = ReadNumber<int>(json, "mainUnit", "", -1);
        // -1, also the value when the key is left out, means no main unit. With three units the
        // accepted range is -1 to 2, and in a wave without units only -1 passes.
        if (read.mainUnit < -1 || read.mainUnit >= static_cast<int>(read.units.size()))
            throw AssetError("mainUnit: not the index of one of the units");
        read.additionalEnemiesForMissiles = ReadUnits(json, "additionalEnemiesForMissiles");
        read.additionalEnemiesForMissilesAfterLevel32 =
            ReadUnits(json, "additionalEnemiesForMissilesAfterLevel32");
        read.shipWave = ReadString(json, "shipWave", "", false);
        read.beachWave = ReadString(json, "beachWave", "", false);
        read.desertWave = ReadString(json, "desertWave", "", false);
        // Without the key respawnUnits stays empty; with it, an empty group is an error. A filled
        // respawnUnits therefore tells that the wave has a repeating group.
        if (const Json* respawn = Member(json, "respawn")) {
            RequireObject(*respawn, "respawn");
            read.respawnUnits = ReadUnits(*respawn, "units");
            read.maxRespawnAmount = ReadNumber<int>(*respawn, "maxRespawnAmount", "respawn", -1);
            if (read.respawnUnits.empty()) throw AssetError("respawn.units: a repeating group needs units");
        }
        if (const Json* group = Member(json, "queueShootingGroup")) {
            // The check takes the number of units, so they have to be read before this point.
            if (engine::Status checked =
                    EnemyWeaponsBuilder::CheckQueueShootingGroup(*group, static_cast<int>(read.units.size()));
                !checked)
                throw AssetError(checked.ErrorMessage());
            read.queueShootingGroup = *group;
        }
        return read;
    });
    if (!wave) return wave;
    const WaveTemplate& read = wave.Value();
    // The four groups are checked alike, by pointer to avoid copying them. The message from
    // CheckUnits already names the enemy or path file, and the wave's name goes in front of it.
    // Variant waves are not opened here; EnsureWaveTemplate does that.
    for (const auto* group : {&read.units, &read.additionalEnemiesForMissiles,
                              &read.additionalEnemiesForMissilesAfterLevel32, &read.respawnUnits})
        if (engine::Status checked = CheckUnits(*group); !checked)
            return engine::Result<WaveTemplate>::Fail(
                engine::Str(WavesFolder, waveName, ": ", checked.ErrorMessage()));
    return wave;
}

// Templates

std::string LevelAssets::WaveTemplateName(std::string_view waveName) {
    // The prefixes keep the templates of one wave apart in the scene manager: wave X is registered
    // as "Wave/X" and "SubWave/X", and as "WaveRespawn/X" if it has a repeating group.
    return engine::Str("Wave/", waveName);
}

std::string LevelAssets::VariantTemplateName(std::string_view waveName) {
    return engine::Str("SubWave/", waveName);
}

std::string LevelAssets::RespawnTemplateName(std::string_view waveName) {
    return engine::Str("WaveRespawn/", waveName);
}

// Works depth first: the variants get their templates before the wave itself. A failure along the
// way returns before any template of this wave is registered, so a later call tries it again from
// the start.
engine::Status LevelAssets::EnsureWaveTemplate(std::string_view waveName) {
    engine::SceneManager& scenes = engine::SceneManager::Current();
    const std::string templateName = WaveTemplateName(waveName);
    // Makes repeated calls cheap, as neither the wave nor its enemies and paths are read again.
    if (scenes.HasTemplate(templateName)) return engine::Status::Success();
    // Variants that lead back to a wave being made would never end.
    static std::set<std::string, std::less<>> making;
    // The template test above can't catch a loop, since a wave is registered only after its
    // variants. If A has B as its shipWave and B has A as its beachWave, the inner call for A
    // finds the name here and fails instead of recursing on.
    if (making.contains(waveName))
        return engine::Status::Fail(engine::Str(WavesFolder, waveName, ": its variants lead back to it"));
    making.insert(std::string(waveName));
    // Takes the name out again on every way out, early returns and exceptions included. A name
    // left behind after a failure would make the next attempt look like a loop.
    struct Done {
        std::string name;
        ~Done() { making.erase(name); }
    } done{std::string(waveName)};

    engine::Result<WaveTemplate> read = ReadWave(waveName);
    if (!read) return engine::Status::Fail(read.ErrorMessage());
    for (const std::string* variant :
         {&read.Value().shipWave, &read.Value().beachWave, &read.Value().desertWave}) {
        // An empty name means the wave has no variant for that environment.
        if (variant->empty()) continue;
        if (engine::Status made = EnsureWaveTemplate(*variant); !made) return made;
    }
    // Moves the wave out of read, so anything that needs its fields, such as the variant loop, has
    // to come before this line.
    engine::Result<std::shared_ptr<const WaveBuilder>> builder = WaveBuilder::Make(std::move(read).Value());
    if (!builder) return engine::Status::Fail(builder.ErrorMessage());
    std::shared_ptr<const WaveBuilder> wave = builder.Value();
    // Each lambda holds its own shared pointer, so the builder lives as long as any of its
    // templates does. It is shared as const because one template can build many objects.
    scenes.RegisterTemplate(templateName, [wave](engine::SceneObject& root) { wave->BuildWave(root); });
    scenes.RegisterTemplate(VariantTemplateName(waveName),
                            [wave](engine::SceneObject& root) { wave->BuildVariant(root); });
    // Only waves with a repeating group get this template, so look for it before using its name.
    if (wave->HasRespawnGroup())
        scenes.RegisterTemplate(RespawnTemplateName(waveName),
                                [wave](engine::SceneObject& root) { wave->BuildRespawnGroup(root); });
    return engine::Status::Success();
}
