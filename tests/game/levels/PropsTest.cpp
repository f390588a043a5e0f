/*
 * Drives level props through simulated time and checks what a player would see or hear of them:
 * doors that slide, a key that unlocks, a message panel, turning props, a timed cut scene and
 * repeated sounds. The door and key helpers build a prop and let a frame pass; tests then move a
 * walker into or out of it, advance the clock with Frames or Seconds, and read transforms, flags
 * or SoundLog. KeyTest extends DoorTest, so a key can unlock the very door the hero waits at.
 * Tests that loop over cases call Fresh before they build each one.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <string>
#include <vector>

#include "engine/audio/SoundLog.h"
#include "engine/core/Random.h"
#include "engine/nav/NavMeshDoor.h"
#include "engine/physics/Collision.h"
#include "engine/render/MeshRenderer.h"
#include "game/levels/DoorTrigger.h"
#include "game/levels/KeyScript.h"
#include "game/levels/LightRot.h"
#include "game/levels/LockedDoor.h"
#include "game/levels/LookAt.h"
#include "game/levels/MsgOnCollider.h"
#include "game/levels/SoundRepeater.h"
#include "game/levels/TyreRotation.h"
#include "game/levels/cUTsCENELEVEL20.h"
#include "game/missions/LevelObjectiveMenuManager.h"
#include "tests/game/MissionTestKit.h"

namespace kage::testing {
namespace {

// How far `b` has turned from `a`, as seen on an axis perpendicular to the turn: degrees.
float Turned(Quaternion a, Quaternion b, Vector3 seen = Vector3::forward()) {
    // Both rotations carry the same vector, and the dot product of the results is the cosine of
    // the angle between them. That angle equals the turn if `seen` is a unit vector at right
    // angles to the axis; a vector along the axis would not move and would give 0.
    const float cosine = Vector3::Dot(a * seen, b * seen);
    // Rounding can leave the dot product a little above 1 for equal rotations, where acos gives
    // NaN, hence the clamp. The result lies between 0 and 180, so a turn of 270 degrees reads as
    // 90.
    return std::acos(std::clamp(cosine, -1.0f, 1.0f)) * 180.0f / 3.14159265f;
}

class DoorTest : public MissionTest {
  protected:
    // A door volume at the origin whose body starts at (0, 1, 0).
    DoorTrigger& Door(DoorTrigger::OpenDirection direction = DoorTrigger::OpenDirection::y) {
        DoorTrigger& door = Volume<DoorTrigger>("gate", {}, {4, 3, 4});
        GameObject& body = door.gameObject().CreateChild("doorBody");
        body.transform().localPosition = {0, 1, 0};
        door.doorBody = body.transform();
        door.direction = direction;
        Frames(1);
        return door;
    }
    static Vector3 Body(const DoorTrigger& door) { return door.doorBody->localPosition; }
};

TEST_F(DoorTest, SlidesAlongItsAxisWhileTheHeroIsInside) {
    using D = DoorTrigger::OpenDirection;
    // Each expected place is the closed one, (0, 1, 0), plus 3 along the axis: y ends at 1 + 3 =
    // 4, while x and z keep the height of 1.
    for (auto [direction, opened] :
         {std::pair{D::x, Vector3{3, 1, 0}}, {D::y, Vector3{0, 4, 0}}, {D::z, Vector3{0, 1, 3}}}) {
        SCOPED_TRACE(static_cast<int>(direction));
        Fresh();
        DoorTrigger& door = Door(direction);
        GameObject& hero = Walker();
        Move(hero, {0, 0, 0});
        EXPECT_TRUE(door.open);
        Seconds(4);
        EXPECT_NEAR(Vector3::Distance(Body(door), opened), 0, 0.01f);
    }
}

TEST_F(DoorTest, AHeroLeavingHalfWayLetsItEaseBackFromWhereItIs) {
    DoorTrigger& door = Door();
    GameObject& hero = Walker();
    Move(hero, {0, 0, 0});
    Seconds(0.3f);
    const float halfWay = Body(door).y;
    // The bounds prove that the leaf is between its ends, 1 and 4, when the hero leaves; otherwise
    // the rest would show nothing about turning back midway.
    ASSERT_GT(halfWay, 1.5f);
    ASSERT_LT(halfWay, 3.5f);
    Move(hero, {30, 0, 0});
    EXPECT_FALSE(door.open);
    float last = Body(door).y;
    EXPECT_LT(last, halfWay + 0.3f) << "no jump";
    // 240 frames are 4 seconds at 60 frames a second. Equal heights are allowed, since the leaf
    // may come to rest before the loop ends.
    for (int i = 0; i < 240; ++i) {
        Frames(1);
        EXPECT_LE(Body(door).y, last);
        last = Body(door).y;
    }
    EXPECT_NEAR(last, 1, 0.01f);
}

TEST_F(DoorTest, OnlyTheHeroOpensIt) {
    DoorTrigger& door = Door();
    Move(Walker("Enemy"), {0, 0, 0});
    Seconds(1);
    EXPECT_FALSE(door.open);
    EXPECT_FLOAT_EQ(Body(door).y, 1);
}

TEST_F(DoorTest, ItsDoorwayLetsAgentsThroughOnlyWhileItStandsOpen) {
    DoorTrigger& door = Door();
    NavMeshDoor& doorway = door.gameObject().AddComponent<NavMeshDoor>();
    LockedDoor& lock = door.gameObject().AddComponent<LockedDoor>();
    GameObject& hero = Walker();
    Move(hero, {0, 0, 0});
    Seconds(1);
    EXPECT_FALSE(doorway.isOpen()) << "locked";
    // The hero already stands in the volume, so unlocking alone has to set the door moving,
    // without a second entry.
    lock.isUnlocked = true;
    Frames(6);  // 0.1 s: the leaf has only started up
    EXPECT_FALSE(doorway.isOpen()) << "at " << Body(door).y;
    Seconds(0.6f);  // two thirds of 3 m are behind it
    EXPECT_TRUE(doorway.isOpen()) << "at " << Body(door).y;
    Move(hero, {30, 0, 0});
    EXPECT_FALSE(doorway.isOpen()) << "shut as soon as it starts to close";
    // Above 3 the leaf still has more than 2 of its 3 units behind it, so the doorway cannot be
    // judged by height alone: it also depends on which way the door is going.
    EXPECT_GT(Body(door).y, 3) << "while the leaf is still up";
}

class KeyTest : public DoorTest {
  protected:
    // The default place is 10 units from the door, so a hero at the door does not take the key by
    // accident.
    KeyScript& Key(GameObject& door, Vector3 at = {10, 0, 0}) {
        GameObject& o = GameObject::Create("cellKey");
        o.SetActive(false);  // the key finds its parts when it is activated
        o.transform().localPosition = at;
        o.AddComponent<BoxCollider>().isTrigger = true;
        o.AddComponent<MeshRenderer>();
        o.AddComponent<AudioSource>().clip = {"door_open", 1};
        KeyScript& key = o.AddComponent<KeyScript>();
        key.glow = o.CreateChild("glow");
        key.glow->SetActive(false);
        key.Door = door;
        o.SetActive(true);
        Frames(1);
        return key;
    }
};

TEST_F(KeyTest, ALockedDoorStaysShutUntilTheKeyIsTakenThenOpensForTheHeroAtIt) {
    DoorTrigger& door = Door();
    LockedDoor& lock = door.gameObject().AddComponent<LockedDoor>();
    lock.lockedSound = door.gameObject().AddComponent<AudioSource>();
    lock.lockedSound->clip = {"door_locked", 1};
    KeyScript& key = Key(door.gameObject());
    GameObject& hero = Walker();
    Move(hero, {0, 0, 0});
    Seconds(2);
    EXPECT_FLOAT_EQ(Body(door).y, 1);
    // Two seconds at the locked door give a single sound: it marks the arrival and does not repeat
    // with the frames.
    EXPECT_EQ(SoundLog::CountOf("door_locked"), 1);

    // Moving the key instead of the hero keeps him inside the door's volume, so the door has to
    // react to the lock and not to a new entry.
    key.gameObject().transform().localPosition = {0, 0.5f, 0};  // the key comes to the hero
    Frames(2);
    EXPECT_TRUE(lock.isUnlocked);
    Seconds(3);
    EXPECT_GT(Body(door).y, 3.9f);
}

TEST_F(KeyTest, TakingTheKeyHidesItAndTakesItAwayASecondLater) {
    GameObject& door = GameObject::Create("cellDoor");
    // The lock sits on a child here but on the door object itself in the test above, so the key
    // has to find it in both places.
    LockedDoor& lock = door.CreateChild("lock").AddComponent<LockedDoor>();
    KeyScript& key = Key(door);
    // Key() switched the glow off, so it is on now because the script turned it on.
    EXPECT_TRUE(key.glow->activeSelf());
    const Quaternion before = key.transform().localRotation;
    // 0.9 s at 100 degrees a second is 90 degrees, well below the 180 at which Turned stops being
    // unambiguous.
    Seconds(0.9f);
    EXPECT_NEAR(Turned(before, key.transform().localRotation), 90, 1) << "100 degrees a second";

    Move(Walker("Enemy"), {10, 0, 0});
    EXPECT_FALSE(lock.isUnlocked);
    Move(Walker(), {10, 0, 0});
    EXPECT_TRUE(lock.isUnlocked);
    EXPECT_FALSE(key.meshR->enabled());
    EXPECT_FALSE(key.glow->activeSelf());
    EXPECT_EQ(SoundLog::CountOf("door_open"), 1);
    // The renderer and the glow go at once, but the object itself stays active until the second
    // has passed.
    EXPECT_TRUE(key.gameObject().activeSelf());
    Seconds(1);
    EXPECT_FALSE(key.gameObject().activeSelf());
}

TEST_F(MissionTest, AMessageShowsWhileTheHeroTouchesTheProp) {
    GameObject& panel = GameObject::Create("gameplayInfo");
    panel.SetActive(false);
    Text& text = panel.CreateChild("gameplayInfoText").AddComponent<Text>();
    MsgOnCollider& sign = GameObject::Create("sign").AddComponent<MsgOnCollider>();
    sign.gameplayInfo = panel;
    sign.gameplayInfoText = text;
    sign.msg = "The gate is locked. Find the key.";
    GameObject& hero = Walker();
    GameObject& bandit = Walker("Enemy");
    // The handlers are called directly with hand-made collisions, so the test needs no physics
    // contact. The second field is the object that touches the sign.
    Collision byBandit{nullptr, &bandit, {}, {}};
    Collision byHero{nullptr, &hero, {}, {}};
    sign.OnCollisionEnter(byBandit);
    EXPECT_FALSE(panel.activeSelf());
    sign.OnCollisionEnter(byHero);
    EXPECT_TRUE(panel.activeSelf());
    EXPECT_EQ(text.text, sign.msg);
    Seconds(10);
    EXPECT_TRUE(panel.activeSelf()) << "it does not hide by itself";
    sign.OnCollisionExit(byBandit);
    EXPECT_TRUE(panel.activeSelf());
    sign.OnCollisionExit(byHero);
    EXPECT_FALSE(panel.activeSelf());
}

TEST_F(MissionTest, ATyreTurnsPerFrameAndALightPerPhysicsStep) {
    for (float fps : {30.0f, 60.0f}) {
        Fresh();
        TyreRotation& tyre = GameObject::Create("tyre").AddComponent<TyreRotation>();
        tyre.speed = 0.5f;
        LightRot& light = GameObject::Create("light").AddComponent<LightRot>();
        Frames(1, 1 / fps);
        // The start is read after one frame at the tested rate, so the count below covers whole
        // frames of that length.
        const Quaternion tyreStart = tyre.transform().localRotation;
        const Quaternion lightStart = light.transform().localRotation;
        Frames(static_cast<int>(fps / 5), 1 / fps);  // 0.2 s
        // The tyre turns by `speed` in each frame whatever its length: 6 frames at 30 fps give 3
        // degrees, 12 frames at 60 fps give 6.
        EXPECT_NEAR(Turned(tyreStart, tyre.transform().localRotation), fps / 5 * 0.5f, 0.1f)
            << "faster at a higher frame rate";
        // Ten steps turn the light by 10 degrees, one per step. The tolerance admits one step more
        // or less, as the window need not line up with the steps.
        EXPECT_NEAR(Turned(lightStart, light.transform().localRotation), 10, 1.01f)
            << "ten physics steps at any frame rate";
    }
}

TEST_F(MissionTest, LookAtFacesItsTargetUntilStopped) {
    LookAt& statue = GameObject::Create("statue").AddComponent<LookAt>();
    GameObject& target = GameObject::Create("target");
    target.transform().localPosition = {10, 0, 0};
    statue.SetLookObject(target.transform());
    Frames(2);
    EXPECT_NEAR(Vector3::Distance(statue.transform().forward(), {1, 0, 0}), 0, 0.01f);
    statue.StoptLook();
    // The target moves behind the statue's back while it is stopped, so the unchanged facing shows
    // that it no longer follows.
    target.transform().localPosition = {0, 0, -10};
    Frames(2);
    EXPECT_NEAR(Vector3::Distance(statue.transform().forward(), {1, 0, 0}), 0, 0.01f);
    statue.StartLook();
    Frames(1);
    EXPECT_NEAR(Vector3::Distance(statue.transform().forward(), {0, 0, -1}), 0, 0.01f);
}

TEST_F(MissionTest, TheLastMissionsCutSceneRemovesItselfAfterFiveSecondsAndOffersPlay) {
    GameObject& playButton = GameObject::Create("playButton");
    playButton.SetActive(false);
    GameObject::Create("briefing").AddComponent<LevelObjectiveMenuManager>().playButton =
        playButton;
    // The Ref turns false once the object is destroyed, so it can still be tested then; a plain
    // reference would dangle.
    Ref<GameObject> shot =
        GameObject::Create("cutScene").AddComponent<cUTsCENELEVEL20>().gameObject();
    // The checks at 4.9 s and 5.1 s enclose the five seconds from both sides.
    Seconds(4.9f);
    EXPECT_TRUE(shot);
    EXPECT_FALSE(playButton.activeSelf());
    Seconds(0.2f);
    EXPECT_FALSE(shot);
    EXPECT_TRUE(playButton.activeSelf());
}

class SoundRepeaterTest : public MissionTest {
  protected:
    SoundRepeater& Ambience(float startTime) {
        GameObject& o = GameObject::Create("ambience");
        // The object stays inactive until the source, clips and start time are set, so the script
        // does not wake up half filled.
        o.SetActive(false);
        SoundRepeater& s = o.AddComponent<SoundRepeater>();
        s.audioSource = o.AddComponent<AudioSource>();
        s.startTime = startTime;
        s.mainModeSound = {"mission_theme", 20};
        s.audioClips = {{"alarm", 1}, {"wave_horn", 1}, {"footstep", 1}};
        o.SetActive(true);
        return s;
    }
    // Returns the sounds started at or after `start`, and the tests index them as oldest first.
    // The limit of 100 is ample: 30 seconds with gaps of at least 3 hold about ten.
    static std::vector<StartedSound> Since(double start) {
        std::vector<StartedSound> out;
        for (const StartedSound& s : SoundLog::Recent(100)) {
            if (s.time >= start) out.push_back(s);
        }
        return out;
    }
};

TEST_F(SoundRepeaterTest, WithStartTime0TheFirstClipCutsTheThemeOffAtOnce) {
    SoundRepeater& ambience = Ambience(0);
    Seconds(2);
    EXPECT_TRUE(SoundLog::Recent(10).empty()) << "nothing before play";
    const double start = Time::realtimeSinceStartup;
    HudMenuManager::onGameStart.Invoke();  // play pressed
    // Silence at 1.45 s and two sounds by 1.55 s place the theme's start about 1.5 s after play.
    Seconds(1.45f);
    EXPECT_TRUE(Since(start).empty());
    Seconds(0.1f);
    const auto sounds = Since(start);
    ASSERT_EQ(sounds.size(), 2u);
    EXPECT_EQ(sounds[0].clip, "mission_theme");
    EXPECT_NE(sounds[1].clip, "mission_theme");
    EXPECT_DOUBLE_EQ(sounds[0].time, sounds[1].time);
    // Theme and clip share one audio source, so the clip it holds at the end tells which of them
    // won.
    EXPECT_EQ(ambience.audioSource->clip.name, sounds[1].clip) << "the theme was cut off";
}

TEST_F(SoundRepeaterTest, LaterClipsComeAtOneFixedIntervalOfThreeToFiveSeconds) {
    std::set<long> intervals;
    // The interval is drawn at random, so several seeds are run and the different results are
    // collected.
    for (uint64_t seed : {1u, 2u, 3u, 4u, 5u, 6u}) {
        Fresh();
        // Without this the log would still hold the sounds of the previous seed.
        SoundLog::Clear();
        Random::InitState(seed);
        Ambience(2);
        const double start = Time::realtimeSinceStartup;
        HudMenuManager::onGameStart.Invoke();  // play pressed
        Seconds(30);
        const auto sounds = Since(start);
        // Even the slowest case passes: theme at 1.5 s, first clip at 3.5 s, then one every 5 s up
        // to 28.5 s make 7 sounds. The assertion also guards the indexing below.
        ASSERT_GE(sounds.size(), 6u);
        EXPECT_NEAR(sounds[1].time - sounds[0].time, 2, 0.05) << "startTime after the theme";
        const double interval = sounds[2].time - sounds[1].time;
        EXPECT_TRUE(std::abs(interval - 3) < 0.05 || std::abs(interval - 4) < 0.05 ||
                    std::abs(interval - 5) < 0.05)
            << interval;
        // Every later gap must equal the first one, so the interval is drawn once for a run and
        // not anew for each clip.
        for (size_t i = 3; i < sounds.size(); ++i)
            EXPECT_NEAR(sounds[i].time - sounds[i - 1].time, interval, 0.05);
        // Rounding makes measured gaps such as 2.98 and 3.01 count as the same interval.
        intervals.insert(std::lround(interval));
    }
    EXPECT_GT(intervals.size(), 1u) << "the draw changes with the seed";
}

}  // namespace
}  // namespace kage::testing
