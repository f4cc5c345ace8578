#include "game/core/ui/animation/DummyTextSwitcher.h"

#include "engine/ui/Text.h"

void DummyTextSwitcher::Start() {
    engine::RunTask(SwitchTexts(textHolder, dummyTexts, textSwitchInterval), Name());
}

engine::Task<void> DummyTextSwitcher::SwitchTexts(engine::Handle<engine::Text> label,
                                                  std::vector<std::string> texts, float interval) {
    for (std::string& text : texts) {
        // The label may be gone by the time a wait ends.
        engine::Text* live = label.Get();
        if (live == nullptr) co_return;
        live->SetText(std::move(text));
        co_await engine::Delay(interval);
    }
}
