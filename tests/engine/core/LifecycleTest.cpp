/*
 * Pins down the order in which objects and behaviours receive their engine events, and how long
 * references, tags and scenes stay valid. Recorder behaviours append tagged entries to the shared
 * Journal while a test activates, disables or destroys objects and ticks frames, and the whole
 * list is then compared, so an extra or misplaced event fails as surely as a missing one. Later
 * tests cover Ref, tag lookups and scene loading, where objects are checked directly.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "tests/engine/core/EngineFixture.h"

namespace kage {
namespace {

using testing::EngineTest;
using testing::Journal;

// Writes each event it receives to the journal as "tag:Event". Update is noted the first time
// only, so the expected lists do not grow with the number of frames run.
class Recorder : public Behaviour {
public:
    explicit Recorder(std::string tag) : tag_(std::move(tag)) {}
    void Awake() override { Note("Awake"); }
    void OnEnable() override { Note("OnEnable"); }
    void Start() override { Note("Start"); }
    void Update() override {
        if (!updatedOnce_) Note("Update");
        updatedOnce_ = true;
    }
    void OnDisable() override { Note("OnDisable"); }
    void OnDestroy() override { Note("OnDestroy"); }

private:
    void Note(const char* event) { Journal().push_back(tag_ + ":" + event); }
    std::string tag_;
    bool updatedOnce_ = false;
};

// Activates a child from its own Update, as a menu opening a panel would.
class Opener : public Behaviour {
public:
    Ref<GameObject> panel;
    void Update() override {
        if (panel && !panel->activeSelf()) panel->SetActive(true);
    }
};

// The journal is a function static that outlives a test. It is cleared after the base reset, so
// entries written during that reset go too.
class LifecycleTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        Journal().clear();
    }
};

TEST_F(LifecycleTest, AddingToAnActiveObjectRunsAwakeAndOnEnableAtOnceAndStartBeforeFirstUpdate) {
    auto& o = GameObject::Create("o");
    o.AddComponent<Recorder>("a");
    EXPECT_EQ(Journal(), (std::vector<std::string>{"a:Awake", "a:OnEnable"}));
    // Start and the first Update fall in the same frame, Start first.
    Frames(1);
    EXPECT_EQ(Journal(), (std::vector<std::string>{"a:Awake", "a:OnEnable", "a:Start", "a:Update"}));
}

TEST_F(LifecycleTest, SceneActivationWakesParentsBeforeChildrenInChildOrder) {
    Scene scene("Built");
    auto& root = GameObject::Create("root", scene);
    root.AddComponent<Recorder>("root");
    auto& first = root.CreateChild("first");
    first.AddComponent<Recorder>("first");
    auto& hidden = root.CreateChild("hidden");
    hidden.AddComponent<Recorder>("hidden");
    // Deactivated before the scene is, so it gets no Awake when the scene wakes and is absent from
    // the list below.
    hidden.SetActive(false);
    root.CreateChild("second").AddComponent<Recorder>("second");
    EXPECT_TRUE(Journal().empty()) << "a scene being built sends no events";

    scene.Activate();
    EXPECT_EQ(Journal(), (std::vector<std::string>{"root:Awake", "root:OnEnable", "first:Awake", "first:OnEnable",
                                                   "second:Awake", "second:OnEnable"}));
    EXPECT_FALSE(hidden.activeInHierarchy());
    // The scene is a local variable, so it is unloaded before it goes out of scope.
    scene.Unload();
}

TEST_F(LifecycleTest, ObjectActivatedDuringAFrameStartsOnTheNextFrameBeforeItsUpdate) {
    auto& menu = GameObject::Create("menu");
    auto& panel = menu.CreateChild("panel");
    panel.SetActive(false);
    panel.AddComponent<Recorder>("panel");
    // The opener sits on the active parent, so its Update in the first frame switches the panel
    // on. Awake and OnEnable run inside that SetActive call, while Start waits for the second
    // frame.
    menu.AddComponent<Opener>().panel = panel;
    EXPECT_TRUE(Journal().empty()) << "an inactive object does not wake";

    Frames(1);
    EXPECT_EQ(Journal(), (std::vector<std::string>{"panel:Awake", "panel:OnEnable"}));
    Frames(1);
    EXPECT_EQ(Journal(), (std::vector<std::string>{"panel:Awake", "panel:OnEnable", "panel:Start", "panel:Update"}));
}

TEST_F(LifecycleTest, DeactivateReactivateAndDestroyRunEachEventOnce) {
    auto& o = GameObject::Create("o");
    o.AddComponent<Recorder>("a");
    Frames(1);
    Journal().clear();

    o.SetActive(false);
    o.SetActive(true);
    Frames(1);
    // The object does update again in this frame, but the recorder already noted its first Update
    // and stays quiet.
    EXPECT_EQ(Journal(), (std::vector<std::string>{"a:OnDisable", "a:OnEnable"})) << "Awake and Start run once only";

    Journal().clear();
    Destroy(o);
    EXPECT_TRUE(Journal().empty()) << "destroy waits for the end of the frame";
    Frames(1);
    EXPECT_EQ(Journal(), (std::vector<std::string>{"a:OnDisable", "a:OnDestroy"}));
}

TEST_F(LifecycleTest, DisabledBehaviourWakesButGetsNoOnEnableStartOrUpdate) {
    auto& o = GameObject::Create("o");
    o.SetActive(false);
    auto& r = o.AddComponent<Recorder>("a");
    // Disabling the behaviour while its object is inactive means that activation finds it
    // disabled: Awake depends on the object alone, the other events on the behaviour too.
    r.SetEnabled(false);
    o.SetActive(true);
    Frames(2);
    EXPECT_EQ(Journal(), (std::vector<std::string>{"a:Awake"}));
    r.SetEnabled(true);
    Frames(1);
    EXPECT_EQ(Journal(), (std::vector<std::string>{"a:Awake", "a:OnEnable", "a:Start", "a:Update"}));
}

TEST_F(LifecycleTest, DestroyingAParentDestroysChildrenFirstAndRefsTurnFalse) {
    auto& parent = GameObject::Create("parent");
    parent.AddComponent<Recorder>("parent");
    auto& child = parent.CreateChild("child");
    auto& childRecorder = child.AddComponent<Recorder>("child");
    Ref<GameObject> parentRef(parent), childRef(child);
    Ref<Recorder> recorderRef(childRecorder);
    Frames(1);
    Journal().clear();

    Destroy(parent);
    Frames(1);
    // Disabling goes down the tree through parent and child before any destroying starts, and
    // destroying then comes back up, so a child's OnDestroy still runs ahead of its parent's.
    EXPECT_EQ(Journal(), (std::vector<std::string>{"parent:OnDisable", "child:OnDisable", "child:OnDestroy",
                                                   "parent:OnDestroy"}));
    EXPECT_FALSE(parentRef);
    EXPECT_FALSE(childRef);
    EXPECT_FALSE(recorderRef);
}

TEST_F(LifecycleTest, DelayedDestroyFiresAfterItsGameTimeAndTheRefThenTestsFalse) {
    auto& o = GameObject::Create("o");
    Ref<GameObject> ref(o);
    Destroy(o, 0.5f);
    // The delay of 0.5 s is 30 frames of 1/60 s: after 29 frames 0.483 s have passed and the
    // object lives, and the 30th destroys it.
    Frames(29);
    EXPECT_TRUE(ref) << "0.48 s in";
    Frames(1);
    EXPECT_FALSE(ref);
}

TEST_F(LifecycleTest, RefToAReusedSlotStaysFalse) {
    Ref<GameObject> stale;
    {
        auto& o = GameObject::Create("first");
        stale = o;
        // Immediate destruction frees the object without waiting for a frame, so the next Create
        // can take its place. A stale Ref must not mistake the newcomer for the old object.
        DestroyImmediate(o);
    }
    auto& reused = GameObject::Create("second");
    EXPECT_FALSE(stale);
    EXPECT_TRUE(Ref<GameObject>(reused));
}

TEST_F(LifecycleTest, ObjectsMarkedToSurviveKeepLivingAcrossASceneLoad) {
    SceneManager::Register("Next", [](Scene& s) { GameObject::Create("fresh", s); }, 0.0f);
    auto& keeper = GameObject::Create("keeper");
    auto& local = GameObject::Create("local");
    Ref<GameObject> keeperRef(keeper), localRef(local);
    SceneManager::DontDestroyOnLoad(keeper);
    SceneManager::LoadScene("Next");
    // The switch of scenes is checked after a frame has run, when the unmarked object has gone
    // with the old scene.
    Frames(1);
    EXPECT_EQ(SceneManager::GetActiveScene().name(), "Next");
    EXPECT_TRUE(keeperRef);
    EXPECT_FALSE(localRef);
    EXPECT_NE(GameObject::Find("fresh"), nullptr);
    EXPECT_NE(GameObject::Find("keeper"), nullptr);
}

TEST_F(LifecycleTest, FindByTagFollowsTagChangesAtRunTime) {
    auto& a = GameObject::Create("a");
    auto& b = GameObject::Create("b");
    a.tag = "Enemy";
    EXPECT_EQ(GameObject::FindGameObjectsWithTag("Enemy").size(), 1u);
    // Tags are plain assignments, so a lookup has to reflect the current values: after these two
    // lines b is the one enemy.
    b.tag = "Enemy";
    a.tag = "Dead";
    auto enemies = GameObject::FindGameObjectsWithTag("Enemy");
    ASSERT_EQ(enemies.size(), 1u);
    EXPECT_EQ(enemies[0], &b);
    b.SetActive(false);
    EXPECT_EQ(GameObject::FindWithTag("Enemy"), nullptr) << "finds see active objects only";
}

TEST_F(LifecycleTest, FindByTagsListsEachTagInTreeOrder) {
    auto& hero = GameObject::Create("hero");
    auto& squad = GameObject::Create("squad");
    auto& first = squad.CreateChild("first");
    auto& second = squad.CreateChild("second");
    auto& asleep = GameObject::Create("asleep");
    auto& last = GameObject::Create("last");
    hero.tag = "Player";
    for (GameObject* o : {&first, &second, &asleep, &last}) o->tag = "Companion";
    // The pet hangs below first, so a depth-first walk lists it between first and second.
    first.CreateChild("pet").tag = "Companion";
    asleep.SetActive(false);

    const auto found = GameObject::FindGameObjectsWithTags({"Companion", "Enemy", "Player"});
    ASSERT_EQ(found.size(), 3u);
    // The result holds one list per requested tag, in the order asked for, and a tag without
    // matches keeps its place as an empty list. The sleeping object carries the tag but is
    // inactive, so it is left out.
    EXPECT_EQ(found[0], GameObject::FindGameObjectsWithTag("Companion"));
    EXPECT_EQ(found[0], (std::vector<GameObject*>{&first, first.children()[0].get(), &second, &last}));
    EXPECT_TRUE(found[1].empty());
    EXPECT_EQ(found[2], std::vector<GameObject*>{&hero});
}

}  // namespace
}  // namespace kage

namespace kage {
namespace {

// Leaves its scene's root list in the middle of the scene's wake-up. A walk that simply stepped to
// the next index would then pass over the root that slid into the vacated place.
class MovesItselfOnWake : public Behaviour {
public:
    void Awake() override { SceneManager::DontDestroyOnLoad(gameObject()); }
};

TEST_F(LifecycleTest, RootThatLeavesForThePersistentSceneInAwakeDoesNotHideTheNextRoot) {
    SceneManager::Register("Boot", [](Scene& s) {
        GameObject::Create("first", s).AddComponent<MovesItselfOnWake>();
        GameObject::Create("second", s).AddComponent<Recorder>("second");
    }, 0.0f);
    SceneManager::LoadScene("Boot");
    Frames(1);
    // The first root has no recorder, so the list shows just the second one, which must still have
    // been woken.
    EXPECT_EQ(Journal(), (std::vector<std::string>{"second:Awake", "second:OnEnable"}));
}

}  // namespace
}  // namespace kage
