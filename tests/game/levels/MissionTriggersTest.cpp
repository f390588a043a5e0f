/*
 * Brings a hero or a stranger together with the trigger volumes of the levels and checks what
 * follows: a win or a loss, a banner taken, an object revealed or the controls changed. The
 * mission number chooses the behaviour of several volumes, so tests that depend on it set it
 * before the entry. TriggerOutcomeTest and BannerTest move the hero and read the mission's
 * outcome; ControlsTriggerTest moves the volume over the hero and compares buttons and weapon with
 * the rows of a table. The button order and the pattern strings in those rows have to change
 * together.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/audio/SoundLog.h"
#include "engine/core/Debug.h"
#include "engine/render/Animator.h"
#include "game/levels/DontTouchThisObject.h"
#include "game/levels/LevelFlag.h"
#include "game/levels/LevelMyTask.h"
#include "game/levels/LevelMyTask2.h"
#include "game/levels/LevelSecondTask.h"
#include "game/levels/LevelTask.h"
#include "game/levels/NinjaUIControl.h"
#include "game/levels/TriggerScripting.h"
#include "tests/game/MissionTestKit.h"
#include "tests/game/combat/PlayerControlsFixture.h"

namespace kage::testing {
namespace {

using Weapon = PlayerUIManager::CurrentlyEquipedWeapon;

// ---- Volumes that end the mission --------------------------------------------------------

class TriggerOutcomeTest : public MissionTest {
  protected:
    void SetUp() override {
        MissionTest::SetUp();
        hero = &Walker();
    }
    void Enter(const Behaviour& volume) const { Move(*hero, volume.transform().position()); }
    GameObject* hero = nullptr;
};

// One volume that wins on entry. The maker is a function, not a finished volume, because each
// volume has to be built after Fresh and after the mission number is stored.
struct Outcome {
    std::string name;
    int mission;
    std::function<Behaviour&()> make;
    float delay;  // results after this long
    bool volumeStays;
};

TEST_F(TriggerOutcomeTest, VolumesThatWinOnEntry) {
    const std::vector<Outcome> cases = {
        {"LevelMyTask", 0, []() -> Behaviour& { return Volume<LevelMyTask>("goal"); }, 3, true},
        {"TriggerScripting", 0, []() -> Behaviour& { return Volume<TriggerScripting>("goal"); }, 5,
         true},
        {"LevelSecondTask 6", 6, []() -> Behaviour& { return Volume<LevelSecondTask>("goal"); }, 3,
         true},
        {"LevelSecondTask 1", 1, []() -> Behaviour& { return Volume<LevelSecondTask>("goal"); }, 1,
         true},
        {"LevelSecondTask 0", 0, []() -> Behaviour& { return Volume<LevelSecondTask>("goal"); }, 1,
         false},
        {"LevelSecondTask 9", 9, []() -> Behaviour& { return Volume<LevelSecondTask>("goal"); }, 1,
         false},
    };
    for (const Outcome& c : cases) {
        SCOPED_TRACE(c.name);
        Fresh();
        PlayerPrefsManager::SetCurrentLevelOfStoryOne(c.mission);
        Behaviour& volume = c.make();
        // Holds the object itself, since entry may switch it off and its state is read afterwards.
        Ref<GameObject> object = volume.gameObject();
        Frames(1);
        Enter(volume);
        EXPECT_TRUE(Won());
        EXPECT_TRUE(OpensAfter(c.delay));
        EXPECT_EQ(object->activeSelf(), c.volumeStays);
    }
}

TEST_F(TriggerOutcomeTest, TheShrineGateOfMission1CallsVictoryTwice) {
    PlayerPrefsManager::SetCurrentLevelOfStoryOne(1);
    Enter(Volume<LevelSecondTask>("shrineGate"));
    ASSERT_TRUE(OpensAfter(1));
    // Closing the panel by hand makes the second call visible: 1 s already waited and 2 s more
    // reach the 3 s after entry.
    results->SetActive(false);
    EXPECT_TRUE(OpensAfter(2)) << "the second call, 3 s after entry";
}

TEST_F(TriggerOutcomeTest, TriggerScriptingWavesTheFigureOnItsVolume) {
    TriggerScripting& volume = Volume<TriggerScripting>("monk");
    Animator& figure = volume.gameObject().AddComponent<Animator>();
    Frames(1);
    EXPECT_FALSE(figure.GetTrigger("Change"));
    Enter(volume);
    EXPECT_TRUE(figure.GetTrigger("Change"));
}

TEST_F(TriggerOutcomeTest, LevelMyTask2RevealsTheChestAndGoes) {
    LevelMyTask2& volume = Volume<LevelMyTask2>("clue");
    GameObject& chest = GameObject::Create("chest");
    chest.SetActive(false);
    volume.levelChestObj = chest;
    Enter(volume);
    EXPECT_TRUE(chest.activeSelf());
    EXPECT_FALSE(volume.gameObject().activeSelf());
    EXPECT_TRUE(StaysOpen());
}

TEST_F(TriggerOutcomeTest, LeavingTheZoneLosesEvenAfterAVictoryWhoseResultsAreNotOpen) {
    // The ring is 10 wide around the origin and so ends at x = 5; the walk to x = 30 leaves it.
    DontTouchThisObject& zone = Volume<DontTouchThisObject>("duelRing", {0, 0, 0}, {10, 3, 10});
    Enter(zone);
    EXPECT_TRUE(StaysOpen(2)) << "entry does nothing";
    registry->EnemyKilled(GameObject::Create("lastBandit"));  // victory in 3 s
    // The victory would open its results in 3 s. Leaving before then turns it into a loss, with
    // the panel open after 1 s.
    Move(*hero, {30, 0, 0});
    EXPECT_TRUE(Lost());
    EXPECT_TRUE(OpensAfter(1));
}

TEST_F(TriggerOutcomeTest, AZoneTheHeroNeverEntersNeverFires) {
    Volume<DontTouchThisObject>("duelRing");
    Move(*hero, {30, 0, 0});
    EXPECT_TRUE(StaysOpen());
}

TEST_F(TriggerOutcomeTest, OnlyTheHeroSetsOffAVolume) {
    // In mission 3 a taken banner loses its Flag tag, so the tag check at the end would betray a
    // stranger who took it.
    PlayerPrefsManager::SetCurrentLevelOfStoryOne(3);
    std::vector<Behaviour*> volumes = {
        &Volume<LevelMyTask>("a"),  &Volume<TriggerScripting>("b"), &Volume<LevelSecondTask>("c"),
        &Volume<LevelMyTask2>("d"), &Volume<LevelTask>("e"),        &Volume<NinjaUIControl>("f")};
    GameObject& flag = GameObject::Create("flag");
    flag.tag = "Flag";
    flag.AddComponent<BoxCollider>().isTrigger = true;
    volumes.push_back(&flag.AddComponent<LevelFlag>());
    // Reaches 20 each way from the origin, so the stranger's last walk, from inside to 60, 60, is
    // a true exit.
    GameObject& zone = Volume<DontTouchThisObject>("zone", {0, 0, 0}, {40, 3, 40}).gameObject();
    for (const char* tag : {"Enemy", "Untagged"}) {
        GameObject& stranger = Walker(tag, {5, 0, 5});  // starts inside the zone
        Frames(2);
        for (Behaviour* v : volumes) Move(stranger, v->transform().position());
        Move(stranger, {60, 0, 60});  // and leaves it
    }
    EXPECT_TRUE(StaysOpen());
    for (Behaviour* v : volumes) EXPECT_TRUE(v->gameObject().activeSelf()) << v->gameObject().name;
    EXPECT_EQ(flag.tag, "Flag");
    EXPECT_TRUE(zone.activeSelf());
}

// ---- Banners --------------------------------------------------------------------------------

class BannerTest : public TriggerOutcomeTest {
  protected:
    // A banner with its marks as a level builds them: 0 taken (off), 1 enemy, 2 the pole,
    // 3 the beacon (off).
    LevelFlag& Banner(int index, Vector3 at) {
        GameObject& o = GameObject::Create("flag" + std::to_string(index));
        // Off until the marks, the collider and the sound are in place, so the banner first runs
        // complete.
        o.SetActive(false);
        o.tag = "Flag";
        o.transform().localPosition = at;
        auto& box = o.AddComponent<BoxCollider>();
        box.isTrigger = true;
        // The order of creation gives each mark its child index, which LevelFlag's constants and
        // Shown rely on.
        for (const char* mark : {"taken", "enemy", "pole", "beacon"}) o.CreateChild(mark);
        o.transform().GetChild(LevelFlag::kTakenMark).gameObject().SetActive(false);
        o.transform().GetChild(LevelFlag::kBeacon).gameObject().SetActive(false);
        LevelFlag& flag = o.AddComponent<LevelFlag>();
        flag.audioSource = o.AddComponent<AudioSource>();
        flag.audioSource->clip = {"flag_capture", 1};
        o.SetActive(true);
        return flag;
    }
    // The frame runs only when every banner stands, so a banner that counts the others finds the
    // full set; three of them log Flag Length 3 in mission 3. They stand 10 apart along x.
    std::vector<GameObject*> Banners(int count) {
        std::vector<GameObject*> banners;
        for (int i = 0; i < count; ++i)
            banners.push_back(&Banner(i, {i * 10.0f, 0, 0}).gameObject());
        Frames(1);
        return banners;
    }
    // Steps off again to a spot clear of the row, which lies along z = 0, so that the next walk to
    // a banner is a new entry.
    void Take(GameObject& banner) const {
        Move(*hero, banner.transform().position());
        Move(*hero, {50, 0, 50});
    }
    static bool Shown(GameObject& banner, int mark) {
        return banner.transform().GetChild(mark).gameObject().activeSelf();
    }
    // Looks at the last 50 lines only, so ask soon after the line is written.
    static bool LogHas(const std::string& line) {
        for (const LogLine& l : Debug::Recent(50)) {
            if (l.text == line) return true;
        }
        return false;
    }
};

TEST_F(BannerTest, Mission3TakesEachBannerOnceAndTheLastWinsWhenNoEnemyIsLeft) {
    PlayerPrefsManager::SetCurrentLevelOfStoryOne(3);
    GameObject& bandit = GameObject::Create("bandit");
    registry->AddEnemy(bandit);
    auto banners = Banners(3);
    EXPECT_TRUE(LogHas("Flag Length 3"));
    EXPECT_TRUE(Shown(*banners[0], 3)) << "the beacon marks a banner to take";
    Take(*banners[0]);
    // Taking a banner puts out its beacon, clears its tag and removes its LevelFlag, so later
    // entries find nothing to set off.
    EXPECT_FALSE(Shown(*banners[0], 3));
    EXPECT_EQ(banners[0]->tag, "Untagged");
    EXPECT_EQ(banners[0]->GetComponent<LevelFlag>(), nullptr);
    Take(*banners[1]);
    Take(*banners[2]);
    EXPECT_TRUE(StaysOpen()) << "a bandit is still registered";
    EXPECT_EQ(SoundLog::CountOf("flag_capture"), 3);

    // Taking every banner first must not strand the player: the last kill then wins.
    registry->EnemyKilled(bandit);
    EXPECT_FALSE(StaysOpen()) << "every banner taken and the valley clear";
    EXPECT_TRUE(Constants::isPlayerWin);
}

TEST_F(BannerTest, Mission3TheLastBannerWinsOnceTheValleyIsClear) {
    PlayerPrefsManager::SetCurrentLevelOfStoryOne(3);
    auto banners = Banners(3);
    Take(*banners[0]);
    Take(*banners[1]);
    EXPECT_TRUE(StaysOpen(1));
    Move(*hero, banners[2]->transform().position());
    EXPECT_TRUE(Won());
    EXPECT_TRUE(OpensAfter(3));
}

TEST_F(BannerTest, Mission19NeedsElevenBannersAndAQuietFortress) {
    // Eleven must be the exact number standing: with 10 or 12 the same steps win nothing. Only two
    // banners are walked to, so the win rests on that number and on the guard being gone, not on
    // taking them all.
    for (int count : {11, 10, 12}) {
        SCOPED_TRACE(std::to_string(count) + " banners");
        Fresh();
        hero = &Walker();
        PlayerPrefsManager::SetCurrentLevelOfStoryOne(19);
        GameObject& guard = GameObject::Create("guard");
        registry->AddEnemy(guard);
        auto banners = Banners(count);
        EXPECT_FALSE(Shown(*banners[0], 0));
        EXPECT_TRUE(Shown(*banners[0], 1));
        Take(*banners[0]);
        EXPECT_TRUE(Shown(*banners[0], 0));
        EXPECT_FALSE(Shown(*banners[0], 1));
        EXPECT_EQ(banners[0]->tag, "Flag") << "the tag stays";
        EXPECT_EQ(banners[0]->GetComponent<LevelFlag>(), nullptr);
        EXPECT_TRUE(StaysOpen(4)) << "a guard is left";
        registry->EnemyKilled(guard);
        Take(*banners[0]);  // taken already: nothing
        EXPECT_TRUE(StaysOpen(4));
        Move(*hero, banners[1]->transform().position());
        EXPECT_EQ(Won(), count == 11);
        EXPECT_EQ(!StaysOpen(4), count == 11);
    }
}

TEST_F(BannerTest, ElsewhereABannerOnlySoundsOnEveryEntry) {
    PlayerPrefsManager::SetCurrentLevelOfStoryOne(7);
    auto banners = Banners(1);
    Take(*banners[0]);
    // Returns to the same banner after leaving it: it keeps its LevelFlag here, so the second
    // entry sounds too.
    Take(*banners[0]);
    EXPECT_EQ(SoundLog::CountOf("flag_capture"), 2);
    EXPECT_NE(banners[0]->GetComponent<LevelFlag>(), nullptr);
    EXPECT_EQ(banners[0]->tag, "Flag");
    EXPECT_FALSE(Shown(*banners[0], 3));
}

// ---- Volumes that change the controls -------------------------------------------------------

// Weapon buttons as seven flags (unarmed, axe, club, mace, sword, hammer, bow).
std::string ShownWeapons(const PlayerUIManager& ui) {
    // One string compares the whole row at once: 0000100 shows the sword button alone, 0000001 the
    // bow's.
    std::string out;
    for (const auto& b : ui.weaponButtons) out += b->gameObject().activeSelf() ? '1' : '0';
    return out;
}

// Starts a mission and then brings a volume to the standing hero, so that the start weapon and the
// buttons are known when it fires. Start comes before Enter, and SetButtons gives the base from
// which ButtonsAs measures change.
class ControlsTriggerTest : public PlayerControlsTest {
  protected:
    // The mission started and settled: its own start weapon is in hand.
    void Start(int mission) {
        Build(1, mission);
        HudMenuManager::instance->OnClick_StartGame();
        Seconds(1.5f);
    }
    // The button patterns in the tables follow this order; moving a button here shifts the meaning
    // of every row.
    [[nodiscard]] std::vector<Ref<GameObject>> Buttons() const {
        return {ui->combatButton, ui->combatButton2, ui->jumpButton, ui->zoomButton,
                ui->joystickButton};
    }
    void SetButtons(bool on) const {
        for (const auto& b : Buttons()) b->SetActive(on);
    }
    // The five buttons: 1 on, 0 off, - as they were (`before`).
    [[nodiscard]] std::string ButtonsAs(bool before) const {
        // From all on only a dash or 0 can come out, from all off only a dash or 1. With `before`
        // true, a button that went off gives 0 and one still on gives a dash.
        std::string out;
        for (const auto& b : Buttons())
            out += b->activeSelf() == before ? '-' : (b->activeSelf() ? '1' : '0');
        return out;
    }
    // A trigger volume carrying T, set up by `setup`, brought over the hero.
    template <class T>
    T& Enter(const std::function<void(T&)>& setup = {}) {
        GameObject& o = GameObject::Create("volume");
        o.transform().localPosition = {20, 0, 20};
        auto& box = o.AddComponent<BoxCollider>();
        box.size = {3, 3, 3};
        box.isTrigger = true;
        T& volume = o.AddComponent<T>();
        if (setup) setup(volume);
        Frames(2);
        Reenter(volume);
        return volume;
    }
    void Reenter(const Behaviour& volume) const {
        // Pulls the volume away first and lets two frames see the gap; without it a volume already
        // over the hero would not enter again.
        volume.transform().localPosition = {20, 0, 20};
        Frames(2);
        volume.transform().localPosition = hero->transform().position();
        Frames(2);
    }
};

// Expected buttons as ButtonsAs gives them, from all-on and from all-off, when that differs.
std::string Expect(const char* pattern, bool before) {
    // A wanted state the button already has becomes a dash, as ButtonsAs cannot see it. The
    // pattern 1000- turns into -000- from all on and into 1---- from all off.
    std::string out;
    for (const char* p = pattern; *p; ++p) {
        out += *p == '-' || (*p == '1') == before ? '-' : *p;
    }
    return out;
}

struct NinjaRow {
    int mission;
    const char* weapons;  // ShownWeapons after entry
    const char* buttons;  // combat, combat2, jump, zoom, joystick: 1 on, 0 off, - unchanged
    Weapon equipped;      // half a second later; None: the start weapon stays
};

class NinjaUIControlTest : public ControlsTriggerTest,
                           public ::testing::WithParamInterface<NinjaRow> {};

TEST_P(NinjaUIControlTest, SetsTheMissionsControlsOnEveryEntry) {
    const NinjaRow& row = GetParam();
    Start(row.mission);
    const Weapon startWeapon = ui->currentlyEquipedWeapon;
    NinjaUIControl* volume = nullptr;
    // The first pass creates the volume and the second brings back the same one, so the controls
    // must be set again on a repeated entry. Starting from on and then from off catches both a
    // button not switched off and a button not switched on.
    for (bool before : {true, false}) {
        SCOPED_TRACE(before ? "from all on" : "from all off");
        SetButtons(before);
        ui->HideWeaponButton(!before);
        if (volume) {
            Reenter(*volume);
        } else {
            volume = &Enter<NinjaUIControl>();
        }
        EXPECT_EQ(ShownWeapons(*ui), row.weapons);
        EXPECT_EQ(ButtonsAs(before), Expect(row.buttons, before));
        EXPECT_TRUE(volume->gameObject().activeSelf());
        Seconds(0.3f);
        // Two steps of 0.3 s sit either side of the half second: too early at 0.3, in hand at 0.6.
        // The early check is for the first pass only, as the weapon is already held on the second.
        if (row.equipped != Weapon::None && before) {
            EXPECT_NE(ui->currentlyEquipedWeapon, row.equipped) << "not before half a second";
        }
        Seconds(0.3f);
        EXPECT_EQ(ui->currentlyEquipedWeapon,
                  row.equipped == Weapon::None ? startWeapon : row.equipped);
        Seconds(1.5f);  // the equip lock passes
    }
}

// Mission 2 reads: sword button alone, both combat buttons on, jump, zoom and joystick off, sword
// in hand. In missions 8 and 12 the five buttons stay as they were.
INSTANTIATE_TEST_SUITE_P(Table, NinjaUIControlTest,
                         ::testing::Values(NinjaRow{0, "0000000", "1000-", Weapon::None},
                                           NinjaRow{1, "0000100", "0000-", Weapon::Sword},
                                           NinjaRow{2, "0000100", "11000", Weapon::Sword},
                                           NinjaRow{3, "0000000", "11111", Weapon::None},
                                           NinjaRow{4, "1111011", "11111", Weapon::None},
                                           NinjaRow{5, "0000000", "00101", Weapon::None},
                                           NinjaRow{19, "0000001", "10111", Weapon::Bow},
                                           NinjaRow{8, "1111111", "-----", Weapon::None},
                                           NinjaRow{12, "1111111", "-----", Weapon::None}));

// Like NinjaRow, but the buttons start on, so a pattern holds only 0 or a dash, and the weapon
// must change at once. Only LevelTaskTest checks `revealed`.
struct SwitchRow {
    int mission;
    const char* weapons;  // ShownWeapons after entry ("" unchanged)
    const char* buttons;  // as NinjaRow, from all on
    Weapon equipped;      // at once; None: unchanged
    bool volumeStays;
    bool revealed;  // EnableAfterComplete afterwards (it starts off; on for mission 3)
};

class SwitchTest : public ControlsTriggerTest, public ::testing::WithParamInterface<SwitchRow> {
  protected:
    struct Before {
        std::string weapons;
        Weapon held;
    };
    // Taken after SetButtons and before the volume comes, as the rows that say unchanged are
    // judged against it.
    [[nodiscard]] Before Remember() const {
        return {ShownWeapons(*ui), ui->currentlyEquipedWeapon};
    }
    // The controls and the volume after the hero walked in, as `row` says.
    void ExpectSwitched(const SwitchRow& row, const Before& before,
                        const GameObject& volume) const {
        EXPECT_EQ(ShownWeapons(*ui), *row.weapons ? std::string(row.weapons) : before.weapons);
        EXPECT_EQ(ButtonsAs(true), row.buttons);
        EXPECT_EQ(ui->currentlyEquipedWeapon,
                  row.equipped == Weapon::None ? before.held : row.equipped);
        EXPECT_EQ(volume.activeSelf(), row.volumeStays);
    }
};

class LevelTaskTest : public SwitchTest {};

TEST_P(LevelTaskTest, ActsByMission) {
    const SwitchRow& row = GetParam();
    Start(row.mission);
    SetButtons(true);
    const Before before = Remember();
    GameObject& objective = GameObject::Create("EnableAfterComplete");
    // Starts opposite to what the mission should do to it: on in mission 3, which puts it out, and
    // off where it is to be revealed. Missions 0 and 9 leave it off.
    objective.SetActive(row.mission == 3);
    Ref<GameObject> volume = Enter<LevelTask>([&](LevelTask& task) {
                                 task.EnableAfterComplete = objective;
                             }).gameObject();
    ExpectSwitched(row, before, *volume);
    EXPECT_EQ(objective.activeSelf(), row.revealed);
}

// In mission 19 the pattern -00-- means that the second combat button and jump go off, while the
// sword comes to hand at once.
INSTANTIATE_TEST_SUITE_P(Table, LevelTaskTest,
                         ::testing::Values(SwitchRow{1, "", "-----", Weapon::None, false, true},
                                           SwitchRow{4, "", "-----", Weapon::None, false, true},
                                           SwitchRow{5, "", "-----", Weapon::None, false, true},
                                           SwitchRow{6, "", "-----", Weapon::None, false, true},
                                           SwitchRow{12, "", "-----", Weapon::None, false, true},
                                           SwitchRow{16, "", "-----", Weapon::None, false, true},
                                           SwitchRow{3, "", "-----", Weapon::None, true, false},
                                           SwitchRow{19, "0000100", "-00--", Weapon::Sword, false,
                                                     true},
                                           SwitchRow{0, "", "-----", Weapon::None, true, false},
                                           SwitchRow{9, "", "-----", Weapon::None, true, false}));

class LevelSecondTaskTest : public SwitchTest {};

TEST_P(LevelSecondTaskTest, HandsTheBowOrSwitchesOff) {
    const SwitchRow& row = GetParam();
    Start(row.mission);
    SetButtons(true);
    const Before before = Remember();
    ExpectSwitched(row, before, Enter<LevelSecondTask>().gameObject());
    // The same kind of volume wins in missions 0, 1, 6 and 9; here it must not.
    EXPECT_FALSE(Constants::isPlayerWin);
}

// Each bow row shows the sword's button alone while the bow is in hand. Mission 17 differs from 12
// and 16 in leaving the joystick on; mission 4 merely switches the volume off.
INSTANTIATE_TEST_SUITE_P(
    Table, LevelSecondTaskTest,
    ::testing::Values(SwitchRow{12, "0000100", "-0000", Weapon::Bow, false, false},
                      SwitchRow{16, "0000100", "-0000", Weapon::Bow, false, false},
                      SwitchRow{17, "0000100", "-000-", Weapon::Bow, false, false},
                      SwitchRow{4, "", "-----", Weapon::None, false, false}));

}  // namespace
}  // namespace kage::testing
