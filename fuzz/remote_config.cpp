// The remote configuration as the runner serves it: the text goes to the SDK, then every
// remote-settings group reads its item, as the start scene does.
#include "engine/sdk/HeadlessQuenkit.h"
#include "fuzz/FuzzSupport.h"
#include "game/core/services/GameServices.h"
#include "game/core/settings/AdRemoteSettings.h"
#include "game/core/settings/ArmoryRemoteSettings.h"
#include "game/core/settings/BaseRemoteSettings.h"
#include "game/core/settings/BoostersRemoteSettings.h"
#include "game/core/settings/CardSystemRemoteSettings.h"
#include "game/core/settings/LeaderboardRemoteSettings.h"
#include "game/core/settings/LevelRemoteSettings.h"
#include "game/core/settings/ShopRemoteSettings.h"
#include "game/core/settings/SkillsRemoteSettings.h"
#include "game/core/settings/StrategySettings.h"

using namespace Brevanta;

namespace {
// Lives for the whole process, because GameServices is given its address once and the settings
// groups are read on every later run.
engine::HeadlessQuenkit sdk;
} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::QuietLog();
    GameServices::SetSdk(&sdk);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // Loading an empty configuration first gives each input the same starting point. If the input
    // itself is then refused, the groups read the empty configuration and not the values of an
    // earlier input.
    if (!sdk.LoadRemoteConfigText("{}")) fuzz::Fail("an empty configuration was refused");
    (void)sdk.LoadRemoteConfigText(fuzz::AsText(data, size));
    // The groups are read even when the input was refused. Afterwards the base and strategy
    // configurations are written to JSON, so saving them is exercised too and not just reading.
    Base::BaseRemoteSettings::Init();
    Monetization::AdRemoteSettings::Init();
    Armory::ArmoryRemoteSettings::Init();
    Skills::SkillsRemoteSettings::Init();
    Armory::BoostersRemoteSettings::Init();
    BattleGameplay::LevelRemoteSettings::Init();
    Shop::ShopRemoteSettings::Init();
    CardSystem::CardSystemRemoteSettings::Init();
    Leaderboard::LeaderboardRemoteSettings::Init();
    Strategy::StrategySettings::Init();
    (void)engine::ToJsonText(Base::BaseRemoteSettings::config);
    (void)engine::ToJsonText(Strategy::StrategySettings::config);
    return 0;
}
