#include "game/core/ui/Page.h"

#include "game/core/ui/PageContent.h"

void Page::InitPage() {
    if (PageContent* content = pageContent.Get()) content->InitPageContent();
}
