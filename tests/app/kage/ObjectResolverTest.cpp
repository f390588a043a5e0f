/*
 * Checks how a typed name or path finds one object among many. A query is matched name by name
 * against the end of each object's path; active matches come before inactive ones, and more than
 * one of the same standing is an error that lists them. Each test begins with the same loaded
 * tree, drawn below, and some change it by showing, destroying or adding objects. Resolve falls
 * back on inactive objects, ResolveActive does not.
 */
#include <gtest/gtest.h>

#include "app/kage/ObjectResolver.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/scene/SceneManager.h"
#include "tests/engine/core/EngineFixture.h"

namespace kage {
namespace {

// Canvas
//   armory/gearSelection/lockImage     (active)
//   armory/characterSelection/lockImage (active)
//   title                               (active)
//   popup (inactive)/title              (hidden copy of a name that is also shown)
//   popup/closeButton
//   store (inactive)/lockImage          (a third lockImage, hidden)
//   store/buyButton, shop (inactive)/buyButton
class ObjectResolverTest : public testing::EngineTest {
  protected:
    void SetUp() override {
        EngineTest::SetUp();
        // The order of creation matters, since the ambiguity errors list the matches in that
        // order.
        SceneManager::Register("Fixture", [](Scene& scene) {
            GameObject& canvas = GameObject::Create("Canvas", scene);
            GameObject& armory = canvas.CreateChild("armory");
            armory.CreateChild("gearSelection").CreateChild("lockImage");
            armory.CreateChild("characterSelection").CreateChild("lockImage");
            canvas.CreateChild("title");
            GameObject& popup = canvas.CreateChild("popup");
            popup.CreateChild("title");
            popup.CreateChild("closeButton");
            // Only the parent is switched off. Its children keep their own active flag and are
            // hidden through it, so a test of a child's own flag would not tell.
            popup.SetActive(false);
            GameObject& store = canvas.CreateChild("store");
            store.CreateChild("lockImage");
            store.CreateChild("buyButton");
            store.SetActive(false);
            canvas.CreateChild("shop").CreateChild("buyButton");
            // The chained call above returned the button and not the shop, so the shop is looked
            // up again to hide it.
            canvas.transform().Find("shop")->gameObject().SetActive(false);
        });
        SceneManager::LoadScene("Fixture");
        Runtime::Tick(0);
        // A fatal failure in SetUp makes the framework skip the test body, so no test queries the
        // wrong scene.
        ASSERT_EQ(SceneManager::GetActiveScene().name(), "Fixture");
    }

    // Folds both outcomes into one string, so a failed comparison shows the resolver's error in
    // place of the path.
    static std::string PathOf(std::string_view query) {
        Resolution found = ObjectResolver::Resolve(query);
        return found.object ? found.object->Path() : "error: " + found.error;
    }
};

TEST_F(ObjectResolverTest, ResolvesNamesAndPathSuffixes) {
    EXPECT_EQ(PathOf("armory"), "Canvas/armory");
    EXPECT_EQ(PathOf("gearSelection/lockImage"), "Canvas/armory/gearSelection/lockImage");
    EXPECT_EQ(PathOf("armory/characterSelection/lockImage"),
              "Canvas/armory/characterSelection/lockImage");
    // A full path is the longest suffix of itself.
    EXPECT_EQ(PathOf("Canvas/armory/gearSelection/lockImage"),
              "Canvas/armory/gearSelection/lockImage");
    EXPECT_EQ(PathOf("Canvas"), "Canvas");
}

TEST_F(ObjectResolverTest, MatchesWholeNamesOnly) {
    // A match by characters would accept this tail of lockImage, and Selection/lockImage below as
    // well; only whole names between slashes count.
    EXPECT_EQ(PathOf("ockImage"), "error: no object ockImage");
    EXPECT_EQ(PathOf("Selection/lockImage"), "error: no object Selection/lockImage");
    EXPECT_EQ(PathOf("lockImage/gearSelection"), "error: no object lockImage/gearSelection");
    // A suffix longer than the path reaches past the scene root.
    EXPECT_EQ(PathOf("Root/Canvas/armory"), "error: no object Root/Canvas/armory");
}

TEST_F(ObjectResolverTest, SeveralActiveMatchesAreAmbiguousAndListed) {
    Resolution found = ObjectResolver::Resolve("lockImage");
    EXPECT_EQ(found.object, nullptr);
    EXPECT_TRUE(found.ambiguousAmongActive);
    // The hidden store/lockImage does not count while active ones are there.
    EXPECT_EQ(found.error,
              "ambiguous lockImage (2 active matches: Canvas/armory/gearSelection/lockImage, "
              "Canvas/armory/characterSelection/lockImage)");
}

TEST_F(ObjectResolverTest, ActiveMatchWinsOverInactiveOnes) {
    // A second title lies in the hidden popup and is passed over. The longer query popup/title
    // fits that one alone, so it still reaches it.
    EXPECT_EQ(PathOf("title"), "Canvas/title");
    EXPECT_EQ(PathOf("popup/title"), "Canvas/popup/title");
}

TEST_F(ObjectResolverTest, OneInactiveMatchIsTheObject) {
    Resolution found = ObjectResolver::Resolve("closeButton");
    ASSERT_NE(found.object, nullptr);
    // The button itself was never switched off; it is hidden because popup is.
    EXPECT_FALSE(found.object->activeInHierarchy());
    EXPECT_EQ(found.object->Path(), "Canvas/popup/closeButton");
}

TEST_F(ObjectResolverTest, AmongActiveObjectsOnlyAnInactiveMatchIsNone) {
    Resolution title = ObjectResolver::ResolveActive("title");
    ASSERT_NE(title.object, nullptr);
    EXPECT_EQ(title.object->Path(), "Canvas/title");
    // Resolve finds an object for this same query; here a hidden match reads just like a missing
    // one.
    EXPECT_EQ(ObjectResolver::ResolveActive("popup/title").error, "no object popup/title");
    EXPECT_EQ(ObjectResolver::ResolveActive("closeButton").error, "no object closeButton");
    Resolution ambiguous = ObjectResolver::ResolveActive("lockImage");
    EXPECT_TRUE(ambiguous.ambiguousAmongActive);
    // Two active matches are ambiguous either way, so both functions give the same text.
    EXPECT_EQ(ambiguous.error, ObjectResolver::Resolve("lockImage").error);
}

TEST_F(ObjectResolverTest, SeveralInactiveMatchesAreAmbiguous) {
    Resolution found = ObjectResolver::Resolve("buyButton");
    EXPECT_EQ(found.object, nullptr);
    // The flag stays false here, which lets a caller tell hidden rivals from shown ones without
    // reading the error text.
    EXPECT_FALSE(found.ambiguousAmongActive);
    EXPECT_EQ(
        found.error,
        "ambiguous buyButton (2 inactive matches: Canvas/store/buyButton, Canvas/shop/buyButton)");
    EXPECT_EQ(PathOf("shop/buyButton"), "Canvas/shop/buyButton");
}

TEST_F(ObjectResolverTest, BecomesUnambiguousWhenOnlyOneIsShown) {
    GameObject* shopButton = ObjectResolver::Resolve("shop/buyButton").object;
    ASSERT_NE(shopButton, nullptr);
    // Showing the shop leaves one active buyButton, which then beats the hidden one in store.
    shopButton->parent()->SetActive(true);
    EXPECT_EQ(PathOf("buyButton"), "Canvas/shop/buyButton");
}

TEST_F(ObjectResolverTest, RejectsEmptyPathNames) {
    // Each query has an empty name somewhere: popup//title, for one, splits into popup, an empty
    // name and title. They are refused as malformed and not reported as missing.
    for (const char* query : {"", "/", "/title", "title/", "popup//title"}) {
        EXPECT_EQ(PathOf(query), "error: bad object path " + std::string(query));
    }
}

TEST_F(ObjectResolverTest, ObjectsBeingDestroyedNoLongerMatch) {
    GameObject* character = ObjectResolver::Resolve("characterSelection").object;
    ASSERT_NE(character, nullptr);
    // The lockImage below this object goes with it, so one of the two active matches drops out and
    // the name is no longer ambiguous.
    Destroy(*character);
    // Still in the tree until the end of the frame, but a script must not reach it.
    EXPECT_EQ(PathOf("lockImage"), "Canvas/armory/gearSelection/lockImage");
    EXPECT_EQ(PathOf("characterSelection"), "error: no object characterSelection");
}

TEST_F(ObjectResolverTest, SearchesThePersistentSceneAfterTheActiveOne) {
    GameObject& services = GameObject::Create("services", SceneManager::GetActiveScene());
    services.CreateChild("title");
    // The object is a root, so its path in the persistent scene is just its name. Its title is
    // active too and joins the one in Canvas, listed after it.
    SceneManager::DontDestroyOnLoad(services);
    EXPECT_EQ(PathOf("services"), "services");
    EXPECT_EQ(ObjectResolver::Resolve("title").error,
              "ambiguous title (2 active matches: Canvas/title, services/title)");
}

TEST_F(ObjectResolverTest, ListsAtMostTenAmbiguousPaths) {
    GameObject& list = GameObject::Create("list", SceneManager::GetActiveScene());
    // Twelve rows give twelve matches. The error names row0 to row9, puts dots for the rest and
    // still states the full count of 12.
    for (int i = 0; i < 12; ++i) list.CreateChild("row" + std::to_string(i)).CreateChild("label");
    std::string error = ObjectResolver::Resolve("label").error;
    EXPECT_EQ(error.rfind("ambiguous label (12 active matches: list/row0/label, ", 0), 0u) << error;
    EXPECT_NE(error.find("list/row9/label, ...)"), std::string::npos) << error;
    EXPECT_EQ(error.find("row10"), std::string::npos) << error;
}

}  // namespace
}  // namespace kage
