#pragma once

// The home screen as the layers below home reach it (UIManager, registered while it lives). The
// null screen does nothing.
class IHomeScreen {
public:
    virtual ~IHomeScreen() = default;

    // Closes every popup that closes whenever the home page changes.
    virtual void HideUnstablePopups() = 0;
    // The end screen's way home: blur off, home UI camera, then the game flow's way home.
    virtual void OpenHomeAfterBattle() = 0;
};
