/*
 * A routine started on enable compares the reachability once per interval and switches the content
 * to match.
 */
#include "game/core/ui/popups/NoInternetPopup.h"

#include "engine/core/Application.h"
#include "engine/scene/SceneObject.h"

void NoInternetPopup::OnEnable() {
    // Ends a loop left from an earlier enable, so that two never run side by side.
    if (!_checkRoutineC.IsEmpty()) StopRoutine(_checkRoutineC);
    _checkRoutineC = StartRoutine(CheckRoutine());
}

void NoInternetPopup::CheckState() {
    // The content should be an object other than this one: deactivating the popup's own object
    // would stop the routine that has to show it again.
    if (engine::SceneObject* content = popupContent.Get())
        content->SetActive(engine::Application::InternetReachability() ==
                           engine::NetworkReachability::NotReachable);
}

engine::Routine NoInternetPopup::CheckRoutine() {
    while (true) {
        CheckState();
        co_await engine::WaitSeconds(CheckInterval);
    }
}
