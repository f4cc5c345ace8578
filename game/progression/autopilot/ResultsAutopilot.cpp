/*
 * Plays a number of battles by tapping the real buttons and checks the saved game against what the
 * results screens showed. Step drives the states: from home it taps the start button, waits for
 * the results screen, reads it and leaves it, waits for home again and books the battle in
 * FinishBattle, which returns to the first state. FollowStartedBattle enters the same cycle for a
 * battle that is already running. The elapsed counter is shared by the settle delays and the time
 * limit, and a failure ends the run in State::Done.
 */
#include "game/progression/autopilot/ResultsAutopilot.h"

#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/core/save/DataManager.h"
#include "game/core/ui/menu/UI_Menu.h"
#include "game/core/ui/menu/UI_footerPageBtn.h"
#include "game/progression/WidgetSteps.h"
#include "game/progression/endscreen/MultiplierUI.h"
#include "game/progression/endscreen/OldBattleEndView.h"
#include "game/progression/map/BattleStartButton.h"
#include "game/progression/map/MapManager.h"
#include "game/progression/map/MapPageUI.h"
#include "game/progression/ranks/RankManager.h"
#include "game/progression/ranks/RankUIController.h"
#include "game/records/GameData.h"

namespace {

// The first button that takes a tap at or under the object.
engine::Button* ShownButtonUnder(const engine::SceneObject* root) {
    if (root == nullptr || !root->ActiveInHierarchy()) return nullptr;
    for (engine::Button* button : root->GetComponentsInChildren<engine::Button>())
        if (button->IsInteractable()) return button;
    return nullptr;
}

template <class T> engine::Button* ButtonOn(const engine::Handle<T>& widget) {
    // Looks on the widget's own object and not below it; an empty handle or a hidden widget gives
    // nullptr.
    const T* w = widget.Get();
    return w != nullptr && w->Owner().ActiveInHierarchy() ? w->Owner().template GetComponent<engine::Button>()
                                                          : nullptr;
}

// The button placed directly under the container (its continue button, beside any offer).
engine::Button* DirectButtonOf(const engine::Handle<engine::SceneObject>& container) {
    const engine::SceneObject* c = container.Get();
    if (c == nullptr || !c->ActiveInHierarchy()) return nullptr;
    // Does not search deeper, so a button nested inside another child, such as one belonging to
    // the offer, is not taken for the continue button.
    for (const engine::Transform* child : c->GetTransform().Children())
        if (engine::Button* button = child->Owner().GetComponent<engine::Button>();
            button != nullptr && child->Owner().ActiveInHierarchy())
            return button;
    return nullptr;
}

} // namespace

ResultsAutopilot::ResultsAutopilot(engine::Input& playerInput, int battles, bool multiply, Print printer)
    : input(playerInput), battlesLeft(battles), takeMultiply(multiply), print(std::move(printer)) {}

bool ResultsAutopilot::IsHome() {
    const MapManager* map = MapManager::Instance();
    // An active map page is not enough: while the end screen is open the game does not count as
    // home.
    return map != nullptr && map->IsAnyPageActive() && OpenEndScreen() == nullptr;
}

int ResultsAutopilot::CurrentMission() {
    const MapManager* map = MapManager::Instance();
    // Counts from zero, so index 6 is mission 7. Without a map it gives 0, the same as the first
    // mission.
    return map != nullptr ? map->currentLevelIndex : 0;
}

OldBattleEndView* ResultsAutopilot::OpenEndScreen() {
    OldBattleEndView* view = OldBattleEndView::Instance();
    return view != nullptr && view->Owner().ActiveInHierarchy() ? view : nullptr;
}

ResultsAutopilot::SavedTotals ResultsAutopilot::ReadSaved() {
    SavedTotals totals;
    DataManager* data = DataManager::Instance();
    // Totals read before the game data is loaded are the defaults, not the player's.
    if (data == nullptr || !data->IsGameDataLoaded()) return totals;
    totals.coins = data->GetCoinsAmount();
    totals.totalLevelNumber = data->GetTotalLevelNumber();
    totals.rankIndex = data->GameData().oldRankIndex;
    totals.rankPoints = data->GameData().rankPoints;
    return totals;
}

void ResultsAutopilot::Fail(const std::string& what) {
    failures.push_back(what);
    print("autoplay: " + what);
    // Ends the run: Step does nothing more in this state, and the battle in progress is not added
    // to played.
    state = State::Done;
}

bool ResultsAutopilot::Tap(engine::Button* button, const char* what) {
    // False also means that Fail has already ended the run, so callers must return without setting
    // a new state.
    if (button != nullptr && input.ClickWidget(*button)) return true;
    // played counts finished battles, so the one in progress is played + 1.
    Fail(engine::Str("battle ", played + 1, ": the ", what, " takes no tap"));
    return false;
}

void ResultsAutopilot::Step() {
    ++elapsed;
    if (state == State::Done) return;
    // Each state gets its own limit, because elapsed is reset on entering it. On the results
    // screen a tap does not reset it, so counting, tapping and closing share one limit.
    if (elapsed > WaitFrames) {
        const char* waitingFor = state == State::WaitingForResults ? "results screen"
                                 : state == State::OnResults ? "results screen's buttons or the way home"
                                                             : "home screen";
        Fail(engine::Str("battle ", played + 1, ": the ", waitingFor, " never came"));
        return;
    }
    switch (state) {
    case State::WaitingForHome:
        // Resetting here makes elapsed count consecutive steps at home, so this wait can last as
        // long as the game needs to get there without reaching the time limit.
        if (!IsHome()) {
            elapsed = 0;
            return;
        }
        if (elapsed < SettleFrames) return;
        if (battlesLeft <= 0) {
            state = State::Done;
            return;
        }
        TapMission();
        return;
    case State::WaitingForResults:
        if (OldBattleEndView* view = OpenEndScreen()) {
            // The type and the outcome are taken once, when the screen is first seen; the amounts
            // are read again on each step while it stays open. Resetting elapsed also holds back
            // the first tap until the screen has settled.
            state = State::OnResults;
            elapsed = 0;
            tapped = false;
            current.gameplayType = view->ShownGameplayType();
            current.won = view->IsWinScreen();
            FollowResults(*view);
        }
        return;
    case State::OnResults:
        if (OldBattleEndView* view = OpenEndScreen()) {
            FollowResults(*view);
            return;
        }
        // The screen has closed, so current now keeps the last amounts it showed.
        state = State::WaitingForHomeAgain;
        elapsed = 0;
        return;
    case State::WaitingForHomeAgain:
        // Unlike the first wait, elapsed runs on while home is missing, so a way back that hangs
        // fails by the time limit. The settle time therefore counts from the closing of the
        // results screen, not from the arrival at home.
        if (!IsHome()) return;
        if (elapsed < SettleFrames) return;
        FinishBattle();
        return;
    case State::Done:
        return;
    }
}

// Joins a battle that was started without TapMission. It works only before the first snapshot and
// with battles left to play; a later call changes nothing.
void ResultsAutopilot::FollowStartedBattle() {
    if (started || battlesLeft <= 0) return;
    start = ReadSaved();
    expected = start;
    started = true;
    current = BattleLine{};
    // There may be no map to ask here, so the mission comes from the save: 6 completed levels make
    // this mission 7.
    current.mission = start.totalLevelNumber + 1;
    state = State::WaitingForResults;
    elapsed = 0;
}

void ResultsAutopilot::TapMission() {
    // The snapshot is taken once, before the first battle. Later battles add to expected, so a
    // second snapshot would hide an earlier mismatch.
    if (!started) {
        start = ReadSaved();
        expected = start;
        started = true;
    }
    // Step calls this only when IsHome has just found a map, so the pointer is used without a
    // check.
    const MapManager* map = MapManager::Instance();
    current = BattleLine{};
    current.mission = map->currentLevelIndex + 1;
    if (!Tap(StartButton(), "mission map's start button")) return;
    state = State::WaitingForResults;
    elapsed = 0;
}

engine::Button* ResultsAutopilot::StartButton() {
    const MapPageUI* mapPage = MapPageUI::Instance();
    return mapPage != nullptr ? ButtonOn(mapPage->_battleStartButton) : nullptr;
}

engine::Button* ResultsAutopilot::MapPageTab() {
    const UI_Menu* menu = UI_Menu::Instance();
    const engine::SceneObject* footer = menu != nullptr ? menu->footerContainer.Get() : nullptr;
    if (footer == nullptr) return nullptr;
    // The tab is found by the page it opens, not by its place in the footer.
    for (UI_footerPageBtn* tab : footer->GetComponentsInChildren<UI_footerPageBtn>())
        if (tab->parentPage == MenuPage::MapPage) return tab->GetComponent<engine::Button>();
    return nullptr;
}

engine::Button* ResultsAutopilot::ContinueButtonOf(OldBattleEndView& view) {
    const engine::SceneObject* offer = view.multiplyContainer.Get();
    const bool offered = offer != nullptr && offer->ActiveInHierarchy();
    // A win with the multiply offer has its continue button directly in the offer's container; a
    // win without it uses noRvContainer, and a loss uses loseButtons.
    if (view.IsWinScreen())
        return offered ? DirectButtonOf(view.multiplyContainer) : ShownButtonUnder(view.noRvContainer.Get());
    return ShownButtonUnder(view.loseButtons.Get());
}

engine::Button* ResultsAutopilot::ContinueButton() {
    OldBattleEndView* view = OpenEndScreen();
    return view != nullptr ? ContinueButtonOf(*view) : nullptr;
}

void ResultsAutopilot::FollowResults(OldBattleEndView& view) {
    // Read before the check on tapped, so amounts that still change after the tap, as when a
    // multiplied reward counts up, are picked up until the screen closes.
    ReadShown(view);
    if (tapped || elapsed < SettleFrames) return;
    const MultiplierUI* multiplier = view.multiplierUI.Get();
    const engine::SceneObject* offer = view.multiplyContainer.Get();
    const bool offered = offer != nullptr && offer->ActiveInHierarchy();
    if (offered && takeMultiply && multiplier != nullptr) {
        engine::Button* multiplyButton = nullptr;
        // The offer has two layouts. When the ordinary wrapper is shown its X2 button is the one
        // to tap, otherwise the other multiply button is.
        if (const engine::RectTransform* plain = multiplier->ordinaryMultiplierWrapperRect.Get();
            plain != nullptr && plain->Owner().ActiveInHierarchy())
            multiplyButton = ButtonOn(multiplier->multiplyX2ButtonTransform);
        else
            multiplyButton = ButtonOn(multiplier->multiplyButtonRect);
        // A multiply button that is not on show is no failure: the continue button is tried
        // instead.
        if (multiplyButton != nullptr) {
            if (!Tap(multiplyButton, "multiply button")) return;
            current.multiplied = true;
            // One tap per screen: after multiplying, the continue button is left alone and the run
            // waits for the screen to close.
            tapped = true;
            return;
        }
    }
    engine::Button* next = ContinueButtonOf(view);
    // Not offered yet: the screen is still counting.
    if (next == nullptr) return;
    if (!Tap(next, "continue button")) return;
    tapped = true;
}

void ResultsAutopilot::ReadShown(const OldBattleEndView& view) {
    // A hidden or empty text leaves the last value in place, so a label that disappears does not
    // wipe an amount already read.
    const auto read = [](const engine::Handle<engine::Text>& text, int& into) {
        if (const engine::Text* t = text.Get();
            t != nullptr && t->Owner().ActiveInHierarchy() && !t->GetText().empty())
            into = WidgetSteps::WholeNumberOf(t->GetText());
    };
    switch (view.ShownGameplayType()) {
    case GameplayType::Defence:
        if (const RankUIController* bar = view.rankUIController.Get();
            bar != nullptr && bar->Owner().ActiveInHierarchy() && view.IsWinScreen()) {
            // "Rank:3" and "40/100".
            const std::string label = WidgetSteps::TextOf(bar->currentRankLvlText);
            const std::string points = WidgetSteps::TextOf(bar->currentRankPointsText);
            // "Rank:3" gives 3 from the part after the last colon. A label without a colon keeps
            // the rank read before.
            if (const auto colon = label.rfind(':'); colon != std::string::npos)
                current.shownRank = WidgetSteps::WholeNumberOf(std::string_view(label).substr(colon + 1));
            // "40/100" gives 40, the points held and not the goal.
            current.shownRankPoints = WidgetSteps::WholeNumberOf(points);
        }
        read(view.coinAmountText, current.coins);
        read(view.goldAmountText, current.gold);
        read(view.lootAmountText, current.loot);
        read(view.diamondAmountText, current.diamonds);
        break;
    case GameplayType::Duel:
        read(view.playerCoinAmountTextForDuel, current.coins);
        read(view.playerStarAmountTextForDuel, current.stars);
        break;
    case GameplayType::Attack:
        read(view.playerCoinAmountTextForAttack, current.coins);
        read(view.playerStarAmountTextForAttack, current.stars);
        break;
    }
}

void ResultsAutopilot::FinishBattle() {
    const SavedTotals saved = ReadSaved();
    current.rankIndex = saved.rankIndex;
    current.rankPoints = saved.rankPoints;
    // Turns the mission number back into the map's index. Mission 7 has index 6: a won defence
    // battle must leave the map at 7, while a loss, a duel or an attack must leave it at 6.
    const int before = current.mission - 1;
    const bool advances = current.won && current.gameplayType == GameplayType::Defence;
    current.missionMovedOn = CurrentMission() == (advances ? before + 1 : before);
    // The sums go on; only the last lines are kept, so a long round holds no more than a short one.
    ++played;
    if (current.won) ++won;
    // Coins are added for each finished battle, lost ones included, while the level count and the
    // rank change only after a won defence.
    expected.coins += current.coins;
    if (advances) {
        // The bar counts ranks from 1 and the save from 0, so a shown rank 3 is expected as index
        // 2. Rank and points are replaced, not added, because the bar shows totals.
        ++expected.totalLevelNumber;
        // The rank: as the last rank bar of a defence win showed it.
        expected.rankIndex = current.shownRank - 1;
        expected.rankPoints = current.shownRankPoints;
    }
    if (lines.size() == KeptLines) lines.erase(lines.begin());
    lines.push_back(current);
    print("autoplay: " + Describe(current));
    --battlesLeft;
    // Set before the mission check, so that Fail can still overrule it with State::Done. By then
    // played includes this battle, which is why the message uses it without adding one.
    state = State::WaitingForHome;
    elapsed = 0;
    if (!current.missionMovedOn)
        Fail(engine::Str("battle ", played, ": the map shows mission ", CurrentMission() + 1,
                         " after mission ", current.mission));
}

bool ResultsAutopilot::AllWon() const {
    // A run without a finished battle does not count as won.
    return played > 0 && won == played;
}

std::optional<ResultsAutopilot::SavedTotals> ResultsAutopilot::ExpectedSaved() const {
    // Empty until a battle has finished, since before that the totals are just the starting
    // snapshot.
    if (!started || played == 0) return std::nullopt;
    return expected;
}

bool ResultsAutopilot::SavedGameMatches() const {
    if (!ExpectedSaved()) return false;
    // The save is read anew and compared with the starting totals plus what the screens showed.
    // Gold, loot, diamonds and stars are reported per battle but take no part in this.
    const SavedTotals saved = ReadSaved();
    return saved.coins == expected.coins && saved.totalLevelNumber == expected.totalLevelNumber &&
           saved.rankIndex == expected.rankIndex && saved.rankPoints == expected.rankPoints;
}

std::string ResultsAutopilot::Describe(const SavedTotals& totals) {
    // Adding 1 gives the rank as the rank bar counts it: index 2 prints as rank 3.
    return engine::Str("coins ", totals.coins, ", missions completed ", totals.totalLevelNumber, ", rank ",
                       totals.rankIndex + 1, " with ", totals.rankPoints, " rank points");
}

std::string ResultsAutopilot::Describe(const BattleLine& line) {
    // The amounts come from the results screen, but the rank and its points come from the save
    // read in FinishBattle, so a line can be held against what the bar showed.
    return engine::Str("battle mission ", line.mission, " ", GameplayTypeName(line.gameplayType), " ",
                       line.won ? "won" : "lost", ": coins ", line.coins,
                       line.multiplied ? " (multiplied)" : "", ", gold ", line.gold, ", loot ", line.loot,
                       ", diamonds ", line.diamonds, ", stars ", line.stars, "; rank points ",
                       line.rankPoints, ", rank ", line.rankIndex + 1);
}
