#pragma once

// The shop as the layers below it reach it (ShopManager, registered while the home scene is
// loaded). Without one, no shop is there.
class IShop {
public:
    virtual ~IShop() = default;

    virtual bool IsStoreAvailable() const = 0;
};
