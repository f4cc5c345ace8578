// Upward services that a layer above core declares in GameServices for itself.
#include <gtest/gtest.h>

#include "game/core/services/GameServiceSlots.h"
#include "tests/game/support/GameTest.h"

namespace {

// A service a higher layer owns, declared the way such a layer declares its own.
class IRadio {
public:
    virtual ~IRadio() = default;
    virtual int Channel() const = 0;
};

class NullRadio final : public IRadio {
public:
    int Channel() const override { return 0; }
};

struct Radio final : IRadio {
    int channel = 7;
    int Channel() const override { return channel; }
};

} // namespace

template <> struct GameServiceNull<IRadio> { using Type = NullRadio; };
FLAK_GAME_SERVICE(IRadio)

namespace {

using GameServicesTest = GameTest;

TEST_F(GameServicesTest, AServiceOfAHigherLayerAnswersItsNullUntilRegisteredAndOnlyItsOwnerUnregistersIt) {
    EXPECT_FALSE(GameServices::Has<IRadio>());
    EXPECT_EQ(GameServices::Get<IRadio>().Channel(), 0);

    Radio radio;
    Radio other;
    GameServices::Register<IRadio>(radio);
    EXPECT_TRUE(GameServices::Has<IRadio>());
    EXPECT_EQ(&GameServices::Get<IRadio>(), &radio);

    GameServices::Unregister<IRadio>(other); // not the registered one: nothing changes
    EXPECT_EQ(GameServices::Get<IRadio>().Channel(), 7);
    GameServices::Register<IRadio>(other); // a later registration replaces an earlier one
    other.channel = 3;
    EXPECT_EQ(GameServices::Get<IRadio>().Channel(), 3);
    GameServices::Unregister<IRadio>(other);
    EXPECT_FALSE(GameServices::Has<IRadio>());
}

TEST_F(GameServicesTest, ResetDropsTheRegistrationOfAServiceDeclaredOutsideCore) {
    Radio radio;
    GameServices::Register<IRadio>(radio);
    GameServices::Reset();
    EXPECT_FALSE(GameServices::Has<IRadio>());
    EXPECT_EQ(GameServices::Get<IRadio>().Channel(), 0);
}

} // namespace
