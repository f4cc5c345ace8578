/*
 * Passes a page's initialisation on to its content, if it has any.
 */
#include "game/core/ui/layout/Page.h"

#include "game/core/ui/layout/PageContent.h"

void Page::InitPage() {
    if (PageContent* content = pageContent.Get()) content->InitPageContent();
}
