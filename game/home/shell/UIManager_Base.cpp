// UIManager's hand-over to the base view. Kept apart so that UIManager itself does not need the
// base view at link time.
#include "game/home/shell/UIManager.h"
#include "game/modes/BaseView.h"

void UIManager::ShowBasePreview() {
    if (BaseView* view = BaseView::Instance()) view->ShowBasePreview();
}

void UIManager::HideBasePreview() {
    if (BaseView* view = BaseView::Instance()) view->HideBasePreview();
}
