#pragma once

namespace Modules::Common::Scripts {

// A popup that closes whenever the home page changes (UIManager::AddUnstablePopup). A popup
// that is also a GameUIView declares Hide(float) itself, overriding both bases at once.
class IUnstablePopup {
public:
    virtual ~IUnstablePopup() = default;
    virtual void Hide(float time) = 0;
};

} // namespace Modules::Common::Scripts
