/*
 * Checks how a profile card turns an actor's profile into texts and pictures. The fixture builds a
 * card with four child widgets and wires them to its handles; the tests fill a profile, pass it to
 * Init and read the widgets back. A second Init on the same card shows what stays from the first,
 * and the number format is also tested on its own.
 */
#include <gtest/gtest.h>

#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/modes/ProfileDataUIVisualiser.h"
#include "tests/game/support/GameTest.h"

using namespace engine;

namespace {

class ProfileDataUIVisualiserTest : public GameTest {
protected:
    ProfileDataUIVisualiserTest() {
        card = &TestScene().Spawn<ProfileDataUIVisualiser>("ProfileCard");
        name = &AddWidget<Text>("Name");
        power = &AddWidget<Text>("Power");
        avatar = &AddWidget<Image>("Avatar");
        league = &AddWidget<Image>("League");
        card->nameField = Handle<Text>(name);
        card->powerField = Handle<Text>(power);
        card->profileImage = Handle<Image>(avatar);
        card->leagueImage = Handle<Image>(league);
    }
    // Puts the widget under the card's object, so the card has to be spawned before the first
    // call.
    template <class T> T& AddWidget(const char* objectName) {
        return TestScene()
            .CreateObjectWith<RectTransform>(objectName, &card->Owner())
            .template AddComponent<T>();
    }

    ProfileDataUIVisualiser* card = nullptr;
    Text* name = nullptr;
    Text* power = nullptr;
    Image* avatar = nullptr;
    Image* league = nullptr;
};

} // namespace

TEST_F(ProfileDataUIVisualiserTest, InitShowsNamePicturesAndThePowerWithThousandsSeparators) {
    ActorManager::ProfileData profile;
    profile.Name = "Maverick";
    profile.ProfileImage = "avatar_3";
    profile.LeagueImage = "league_gold";
    // A card's power is its base plus level times the gain per level: 1000 + 10 * 30 = 1300 here,
    // and 200 + 4 * 50 = 400 for the missile card.
    profile.SystemCardInfo = {"ciws", 10, 1000, 30};
    profile.MissileCardInfo = {"rocket", 4, 200, 50};
    card->Init(profile);
    EXPECT_EQ(card->TotalPower(), 1300 + 400);
    EXPECT_EQ(name->GetText(), "Maverick");
    EXPECT_EQ(power->GetText(), "1,700");
    EXPECT_EQ(avatar->Sprite(), "avatar_3");
    EXPECT_EQ(league->Sprite(), "league_gold");
    EXPECT_EQ(card->ProfileData.Name, "Maverick");
}

TEST_F(ProfileDataUIVisualiserTest, AnEmptyAvatarKeepsTheOldPictureAndFlagsHideTheirParts) {
    ActorManager::ProfileData first;
    first.ProfileImage = "avatar_1";
    card->Init(first);
    ActorManager::ProfileData second;
    second.Name = "Ghost";
    // The flags are changed before the second Init, which reads them while it fills the card.
    card->showsName = false;
    card->showsPower = false;
    card->Init(second);
    // The second profile has no picture, and an empty name must not wipe the sprite set by the
    // first.
    EXPECT_EQ(avatar->Sprite(), "avatar_1");
    EXPECT_EQ(name->GetText(), "");
    EXPECT_EQ(power->GetText(), "0");
}

TEST_F(ProfileDataUIVisualiserTest, PowerFormatGroupsThousands) {
    struct Case {
        int power;
        const char* text;
    };
    // The cases sit at the edges of grouping: 999 gets no comma, 1000 gets the first and 1234567
    // needs two. For -4500 the sign stays in front and does not count as a digit.
    const Case cases[] = {
        {0, "0"},         {999, "999"}, {1000, "1,000"}, {123456, "123,456"}, {1234567, "1,234,567"},
        {-4500, "-4,500"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.power);
        EXPECT_EQ(ProfileDataUIVisualiser::FormatPower(c.power), c.text);
    }
}
