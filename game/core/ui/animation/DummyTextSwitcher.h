#pragma once

#include <string>
#include <vector>

#include "engine/routine/Task.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

namespace engine {
class Text;
}

// Cycles placeholder texts once when it starts: each text of the list goes into the label in
// order, followed by a wait of textSwitchInterval seconds; the last text stays.
class DummyTextSwitcher : public engine::Component {
public:
    std::vector<std::string> dummyTexts;
    float textSwitchInterval = 1.0f;
    engine::Handle<engine::Text> textHolder;

protected:
    void Start() override;

private:
    static engine::Task<void> SwitchTexts(engine::Handle<engine::Text> label, std::vector<std::string> texts,
                                          float interval);
};
