/*
 * Binds a button to its setting: each click looks the setting up again through a handle, so a
 * click after the setting is destroyed does nothing.
 */
#include "game/core/debug/DebugSettingsItemUIButton.h"

#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/core/debug/SettingsItemScript.h"

void DebugSettingsItemUIButton::Init(SettingsItemScript& item) {
    Owner().SetActive(true);
    connectedSettingsItemScript = engine::Handle<SettingsItemScript>(&item);
    // Ends the earlier subscription first, so a row initialised again no longer calls its former
    // setting, even if it now has no button.
    click.Reset();
    if (engine::Button* button = settingItemButton.Get()) {
        click = button->OnClick().Subscribe([handle = connectedSettingsItemScript] {
            if (SettingsItemScript* live = handle.Get(); live != nullptr && live->onClickCallback)
                live->onClickCallback();
        });
    }
    if (engine::Text* text = btnText.Get()) text->SetText(item.title);
}
