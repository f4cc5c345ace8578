#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"
#include "engine/scene/Object.h"
#include "game/core/base/MonoManager.h"

namespace engine {
class SceneObject;
}

class EnemyRocketController;

// The battle's idle enemy rockets by template, so that launches made once warm create nothing.
// A rocket is made from its template the first time none is idle; a removed rocket waits here
// switched off, under the object it flew under (the level container, which takes its rockets
// with it when the next level is made).
class EnemyRocketPool : public MonoManager<EnemyRocketPool> {
public:
    // An idle rocket of the template (or a new one) at the position with no rotation under
    // `parent`, switched on; nullptr when the template is unknown or holds no rocket.
    EnemyRocketController* Take(const std::string& templateName, engine::Vector3 position,
                                engine::SceneObject* parent);
    void Return(EnemyRocketController& rocket);
    // Makes idle rockets of the template under `parent` until it holds at least `count`.
    void Prewarm(const std::string& templateName, std::size_t count, engine::SceneObject* parent);
    std::size_t IdleCount(std::string_view templateName) const;

private:
    std::map<std::string, std::vector<engine::Handle<EnemyRocketController>>, std::less<>> idle;
};
