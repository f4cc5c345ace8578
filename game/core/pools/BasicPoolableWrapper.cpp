/*
 * Switches the object's active state as it is handed out and taken back, and reparents it to the
 * pooler on Notify.
 */
#include "game/core/pools/BasicPoolableWrapper.h"

#include "game/core/pools/Pooler.h"

void BasicPoolableWrapper::OnGet() {
    Owner().SetActive(true);
}

void BasicPoolableWrapper::OnReleased() {
    Owner().SetActive(false);
}

void BasicPoolableWrapper::Notify() {
    if (Pooler* pooler = Pooler::instance()) pooler->ReturnAsChild(Owner());
}
