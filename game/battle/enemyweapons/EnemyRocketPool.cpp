/*
 * Keeps switched-off rockets in one list per template and hands them out again. Take prefers an
 * idle rocket and instantiates the template when none is left; Return files a rocket under its
 * poolKey, which Take wrote when it was made. Prewarm is built from these two calls.
 */
#include "game/battle/enemyweapons/EnemyRocketPool.h"

#include "engine/core/Log.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "game/battle/enemyweapons/EnemyRocketController.h"

EnemyRocketController* EnemyRocketPool::Take(const std::string& templateName, engine::Vector3 position,
                                             engine::SceneObject* parent) {
    if (auto it = idle.find(templateName); it != idle.end()) {
        std::vector<engine::Handle<EnemyRocketController>>& list = it->second;
        // Works from the back of the list and drops dead handles on the way, so a list of dead
        // handles ends in a new rocket.
        while (!list.empty()) {
            EnemyRocketController* rocket = list.back().Get();
            list.pop_back();
            if (rocket == nullptr) continue; // gone with its container
            engine::Transform& transform = rocket->GetTransform();
            engine::Transform* parentTransform = parent != nullptr ? &parent->GetTransform() : nullptr;
            if (transform.Parent() != parentTransform) transform.SetParent(parentTransform, true);
            // Placed before it is switched on, so the rocket does not become active where its last
            // flight ended.
            transform.SetPositionAndRotation(position, engine::Quaternion::Identity());
            rocket->Owner().SetActive(true);
            return rocket;
        }
    }
    engine::SceneManager& scenes = engine::SceneManager::Current();
    if (!scenes.HasTemplate(templateName)) {
        engine::Log::Error(engine::Str("EnemyRocketPool: no rocket template ", templateName));
        return nullptr;
    }
    engine::SceneObject& made =
        scenes.Instantiate(templateName, position, engine::Quaternion::Identity(), parent);
    auto* rocket = made.GetComponent<EnemyRocketController>();
    if (rocket == nullptr) {
        made.Destroy();
        engine::Log::Error(engine::Str("EnemyRocketPool: the template ", templateName, " holds no rocket"));
        return nullptr;
    }
    // Return looks up the list by this key, so it must be the name that later Takes ask for.
    rocket->poolKey = templateName;
    return rocket;
}

void EnemyRocketPool::Return(EnemyRocketController& rocket) {
    rocket.Owner().SetActive(false);
    auto it = idle.find(rocket.poolKey);
    if (it == idle.end())
        it = idle.emplace(rocket.poolKey, std::vector<engine::Handle<EnemyRocketController>>{}).first;
    // No check for duplicates: a rocket must be returned once per take, or two launches could
    // share it.
    it->second.emplace_back(&rocket);
}

void EnemyRocketPool::Prewarm(const std::string& templateName, std::size_t count,
                              engine::SceneObject* parent) {
    // Taken all at once, so that each take makes a new rocket once the idle ones are out.
    std::vector<engine::Handle<EnemyRocketController>> made;
    // With 3 idle and a count of 8, three are reused and five made, so 8 go back; with 10 idle,
    // eight go out and return and none is made.
    for (std::size_t i = 0; i < count; ++i)
        if (EnemyRocketController* rocket = Take(templateName, engine::Vector3::Zero(), parent))
            made.emplace_back(rocket);
    for (const engine::Handle<EnemyRocketController>& handle : made)
        if (EnemyRocketController* rocket = handle.Get()) Return(*rocket);
}

std::size_t EnemyRocketPool::IdleCount(std::string_view templateName) const {
    auto it = idle.find(templateName);
    // Counts handles, including those whose rocket is gone and that Take has yet to drop.
    return it != idle.end() ? it->second.size() : 0;
}
