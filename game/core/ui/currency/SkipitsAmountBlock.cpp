/*
 * Shows the saved skip-it amount and counts to each new one. Start writes the first amount
 * directly, and later updates go through CountToAmount, which uses the label's own text as the
 * starting number, so no separate copy of the shown value is kept.
 */
#include "game/core/ui/currency/SkipitsAmountBlock.h"

#include <charconv>
#include <string>

#include "engine/core/Require.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/Tweens.h"
#include "engine/tween/UiTweens.h"
#include "engine/ui/Text.h"
#include "game/core/save/DataManager.h"
#include "game/core/ui/menu/UI_Menu.h"

void SkipitsAmountBlock::Start() {
    DataManager* data = DataManager::Instance();
    engine::Require(data != nullptr, "SkipitsAmountBlock " + Owner().Path() + " needs a DataManager");
    amountUpdates = data->OnSkipItsUpdate.Subscribe([this](int /*amount*/) { CountToAmount(); });
    // Plain digits without grouping, because CountToAmount parses this text back into a number.
    if (engine::Text* label = amountText.Get()) label->SetText(std::to_string(data->GetSkipitsAmount()));
    isInitialized = true;
}

void SkipitsAmountBlock::CountToAmount() {
    engine::Text* label = amountText.Get();
    DataManager* data = DataManager::Instance();
    if (label == nullptr || data == nullptr) return;
    // Ends a running count first so that the text read below is its final number. With a count
    // from 10 to 20 standing at 14, an update to 25 jumps to 20 and then counts from 20 to 25.
    engine::Tweens::CompleteTweensOf(label);
    const int amount = data->GetSkipitsAmount();
    const std::string& shown = label->GetText();
    int from = 0;
    const auto [end, error] = std::from_chars(shown.data(), shown.data() + shown.size(), from);
    // The whole text must be a number: "12" passes, while an empty label, "1,200" (parsing stops
    // at the comma) or a value too large for int does not.
    if (error != std::errc() || end != shown.data() + shown.size()) {
        // A label that holds no number shows the amount at once.
        label->SetText(std::to_string(amount));
        return;
    }
    engine::Tweens::Counter(*label, from, amount, CountSeconds);
}

void SkipitsAmountBlock::OnSkipitsAddBtnClick() {
    if (UI_Menu* menu = UI_Menu::Instance()) menu->OpenPage(MenuPage::ShopPage, false);
}
