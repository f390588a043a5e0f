/*
 * Holds the table that ties each component name a level file may use to its fields and to the
 * function that attaches it. Check compares a component's JSON with its table entry and reports
 * the first mismatch. The attach functions then add the component and fill it through Fields,
 * which reads values and finds named objects under the level object. Fields converts values
 * without testing their types, so Check has to pass first, and the objects named must already
 * exist when a component is attached.
 */
#include "content/world/LevelComponents.h"

#include <array>

#include "content/world/Look.h"
#include "engine/audio/AudioSource.h"
#include "engine/render/Animator.h"
#include "engine/render/Camera.h"
#include "engine/render/HumanoidController.h"
#include "engine/render/RigBuilder.h"
#include "engine/scene/Templates.h"
#include "game/combat/DefendBaseManager.h"
#include "game/combat/EnemyLastPoint.h"
#include "game/combat/EnemySpawner.h"
#include "game/combat/vActiveEnemyFromStealth.h"
#include "game/levels/CameraLookAt.h"
#include "game/levels/DontTouchThisObject.h"
#include "game/levels/HideGameobject.h"
#include "game/levels/LevelMyTask.h"
#include "game/levels/LevelMyTask2.h"
#include "game/levels/LevelSecondTask.h"
#include "game/levels/LevelTask.h"
#include "game/levels/LightRot.h"
#include "game/levels/LookAt.h"
#include "game/levels/NinjaUIControl.h"
#include "game/levels/SoundRepeater.h"
#include "game/levels/TriggerScripting.h"
#include "game/levels/TyreRotation.h"
#include "game/levels/cUTsCENELEVEL20.h"
#include "game/tutorials/BowTutorial.h"
#include "game/tutorials/LockOnTutorial.h"
#include "game/tutorials/TutorialTrigger.h"
#include "packages/character/AIController.h"
#include "packages/waypoints/PathManager.h"

namespace kage::content {
namespace {

using nlohmann::json;
using Kind = LevelComponents::Kind;
using Fields = LevelComponents::Fields;

// The robe of the figure that waves from a scripted goal (a monk, a villager).
constexpr Outfit kFigureOutfit{
    {0.55f, 0.36f, 0.16f, 1}, {0.86f, 0.68f, 0.52f, 1}, {0.93f, 0.74f, 0.26f, 1}};

// Attaches a component that takes no fields. The unused parameter gives it the signature the
// table's function pointer needs.
template <class T>
void Plain(GameObject& o, const Fields&) {
    o.AddComponent<T>();
}

// Builds a humanoid rig on the object and dresses it before adding the shared animation controller
// and the TriggerScripting component, so one table entry yields a whole figure.
void Figure(GameObject& o, const Fields&) {
    Dress(RigBuilder::Build(o), kFigureOutfit);
    o.AddComponent<Animator>().controller = HumanoidController::Shared();
    o.AddComponent<TriggerScripting>();
}

void Chest(GameObject& o, const Fields& f) {
    // Object gives nullptr when the field is left out or the name isn't found, and that is passed
    // on as it is.
    o.AddComponent<LevelMyTask2>().levelChestObj = f.Object("levelChestObj");
}

void Objective(GameObject& o, const Fields& f) {
    o.AddComponent<LevelTask>().EnableAfterComplete = f.Object("EnableAfterComplete");
}

// Each number falls back to the value the new component already has, so a level file lists only
// what it changes. Get takes its type from that fallback, which converts the JSON value to the
// member's own type.
void Stealth(GameObject& o, const Fields& f) {
    auto& s = o.AddComponent<vActiveEnemyFromStealth>();
    if (GameObject* c = f.Object("characterAI")) s.characterAI = c->GetComponent<AIController>();
    s.stealthTrigger = f.Object("stealthTrigger");
    s.fieldOfView = f.Get("fieldOfView", s.fieldOfView);
    s.maxDetectDistance = f.Get("maxDetectDistance", s.maxDetectDistance);
    s.minDetectDistance = f.Get("minDetectDistance", s.minDetectDistance);
    s.distanceToLostTarget = f.Get("distanceToLostTarget", s.distanceToLostTarget);
}

void Tyre(GameObject& o, const Fields& f) {
    auto& t = o.AddComponent<TyreRotation>();
    t.rotationVector = f.Vec("rotationVector", t.rotationVector);
    t.speed = f.Get("speed", t.speed);
}

void Look(GameObject& o, const Fields& f) {
    auto& l = o.AddComponent<LookAt>();
    // SetLookObject is called only when a target was found; otherwise the component keeps its own
    // initial state.
    if (GameObject* target = f.Object("lookObject")) l.SetLookObject(target->transform());
    l.startLooking = f.Get("startLooking", l.startLooking);
}

void CameraLook(GameObject& o, const Fields& f) {
    auto& c = o.AddComponent<CameraLookAt>();
    if (GameObject* target = f.Object("obj")) c.obj = target->transform();
}

void Ambience(GameObject& o, const Fields& f) {
    auto& s = o.AddComponent<SoundRepeater>();
    // The repeater is given a source on its own object, so the level file needs no separate sound
    // entry for it.
    s.audioSource = o.AddComponent<AudioSource>();
    s.startTime = f.Get("startTime", s.startTime);
    s.delayTime = f.Get("delayTime", s.delayTime);
    s.mainModeSound = f.Clip("mainModeSound");
    s.audioClips = f.Clips("audioClips");
}

void Lesson(GameObject& o, const Fields& f) {
    // The file gives the enumerator's number, and 0 is used when the field is left out.
    o.AddComponent<TutorialTrigger>().triggerType =
        static_cast<TutorialTriggerType>(f.Get("triggerType", 0));
}

// The cut scene is seen through a camera of its own, a child of the lesson, that looks at
// the lesson's enemy from `cutSceneCamera` (level space).
Ref<GameObject> CutSceneRig(GameObject& lesson, const Fields& f, const GameObject* enemy) {
    GameObject& rig = lesson.CreateChild("cutScene");
    rig.tag = "MainCamera";
    // Without a position in the file the eye is 2 above the lesson and 4 behind it along the
    // level's z.
    const Vector3 eye = f.Vec("cutSceneCamera", lesson.transform().localPosition + Vector3{0, 2, -4});
    // The child's position is the eye's offset from the lesson: a lesson at (5, 0, 2) with the eye
    // at (5, 2, -2) gives (0, 2, -4).
    rig.transform().localPosition = eye - lesson.transform().localPosition;
    // Aims 1.2 above the enemy's origin rather than at its feet. With no enemy the camera looks
    // towards the level's origin.
    const Vector3 target = enemy ? enemy->transform().localPosition + Vector3{0, 1.2f, 0} : Vector3{};
    rig.transform().localRotation = Quaternion::LookRotation(target - eye);
    rig.AddComponent<Camera>().farClipPlane = 200;
    // Starts switched off, so that building the level doesn't bring in this second main camera.
    rig.SetActive(false);
    return rig;
}

// Turns a lookup into a Ref, giving an empty one when nothing was found so that a null pointer is
// never dereferenced.
Ref<GameObject> Named(const Fields& f, const char* key) {
    GameObject* o = f.Object(key);
    return o ? Ref<GameObject>(*o) : Ref<GameObject>();
}

void LockOnLesson(GameObject& o, const Fields& f) {
    auto& lesson = o.AddComponent<LockOnTutorial>();
    lesson.arrow = Named(f, "arrow");
    lesson.particle = Named(f, "particle");
    lesson.enemy = Named(f, "enemy");
    lesson.extraColliders = Named(f, "extraColliders");
    GameObject* place = f.Object("playerNewPos");
    // Without a place of its own the lesson's object stands in for it, so the transform is always
    // set.
    lesson.playerNewPos = (place ? *place : o).transform();
    // Has to follow the enemy's assignment above, because the rig is aimed at that enemy.
    lesson.cutScene = CutSceneRig(o, f, lesson.enemy.get());
}

// A grave or a gate the waves come from, and the paths that lead away from it.
void Spawner(GameObject& o, const Fields& f) {
    auto& spawner = o.AddComponent<EnemySpawner>();
    // Objects without a PathManager are passed over, so the spawner's list can be shorter than the
    // file's.
    for (GameObject* path : f.Objects("pathManagers")) {
        if (auto* p = path->GetComponent<PathManager>()) spawner.pathManagers.emplace_back(*p);
    }
}

void Waves(GameObject& o, const Fields& f) {
    auto& waves = o.AddComponent<DefendBaseManager>();
    // These three lists stay as template names, since they refer to no object in the level. A list
    // left out is empty.
    waves.normalEnemies = f.Names("normalEnemies");
    waves.runningEnemies = f.Names("runningEnemies");
    waves.gaintEnemies = f.Names("gaintEnemies");
    // Spawn points are stored as transforms, in the order the file lists them.
    for (GameObject* point : f.Objects("enemySpawnPoints")) waves.enemySpawnPoints.emplace_back(point->transform());
    waves.enemiesInWaveOne = f.Get("enemiesInWaveOne", waves.enemiesInWaveOne);
}

// The array's size must be kept equal to the number of entries: too many won't compile, and too
// few leave an entry with an empty name and a null attach function. Field names must match the
// keys the attach functions ask for, because Check rejects a key that isn't listed here. Find
// returns the first match, so component names must be unique.
const std::array<LevelComponents::Component, 21> kComponents = {{
    {"LevelMyTask", {}, Plain<LevelMyTask>},
    {"LevelMyTask2", {{"levelChestObj", Kind::Object}}, Chest},
    {"TriggerScripting", {}, Figure},
    {"DontTouchThisObject", {}, Plain<DontTouchThisObject>},
    {"LevelTask", {{"EnableAfterComplete", Kind::Object}}, Objective},
    {"LevelSecondTask", {}, Plain<LevelSecondTask>},
    {"NinjaUIControl", {}, Plain<NinjaUIControl>},
    {"EnemyLastPoint", {}, Plain<EnemyLastPoint>},
    {"vActiveEnemyFromStealth",
     {{"characterAI", Kind::Character},
      {"stealthTrigger", Kind::Object},
      {"fieldOfView", Kind::Integer},
      {"maxDetectDistance", Kind::Number},
      {"minDetectDistance", Kind::Number},
      {"distanceToLostTarget", Kind::Number}},
     Stealth},
    {"TyreRotation", {{"rotationVector", Kind::Vector}, {"speed", Kind::Number}}, Tyre},
    {"LightRot", {}, Plain<LightRot>},
    {"LookAt", {{"lookObject", Kind::Object}, {"startLooking", Kind::Bool}}, Look},
    {"CameraLookAt", {{"obj", Kind::Object}}, CameraLook},
    {"HideGameobject", {}, Plain<HideGameobject>},
    {"cUTsCENELEVEL20", {}, Plain<cUTsCENELEVEL20>},
    {"SoundRepeater",
     {{"startTime", Kind::Number},
      {"delayTime", Kind::Number},
      {"mainModeSound", Kind::Clip},
      {"audioClips", Kind::Clips}},
     Ambience},
    {"TutorialTrigger", {{"triggerType", Kind::Integer}}, Lesson},
    {"LockOnTutorial",
     {{"arrow", Kind::Object},
      {"particle", Kind::Object},
      {"enemy", Kind::Character},
      {"extraColliders", Kind::Object},
      {"playerNewPos", Kind::Object},
      {"cutSceneCamera", Kind::Vector}},
     LockOnLesson},
    {"BowTutorial", {}, Plain<BowTutorial>},
    {"EnemySpawner", {{"pathManagers", Kind::Objects}}, Spawner},
    {"DefendBaseManager",
     {{"normalEnemies", Kind::Templates},
      {"runningEnemies", Kind::Templates},
      {"gaintEnemies", Kind::Templates},
      {"enemySpawnPoints", Kind::Objects},
      {"enemiesInWaveOne", Kind::Integer}},
     Waves},
}};

// The length may be left out, in which case ClipOf uses 1, but if present it must be a number.
bool IsClip(const json& v) {
    return v.is_object() && v.contains("clip") && v.at("clip").is_string() &&
           (!v.contains("length") || v.at("length").is_number());
}

// What a value of `kind` must look like, or "" when `v` is one.
std::string Wrong(Kind kind, const json& v) {
    switch (kind) {
        case Kind::Object:
        case Kind::Character:
            return v.is_string() ? "" : "a name";
        // Whole numbers pass here too, whereas Integer below refuses 4.0 because JSON stores it as
        // a floating value.
        case Kind::Number:
            return v.is_number() ? "" : "a number";
        case Kind::Integer:
            return v.is_number_integer() ? "" : "a whole number";
        case Kind::Bool:
            return v.is_boolean() ? "" : "true or false";
        case Kind::Vector:
            // The size is tested before the elements, so a shorter list is never indexed past its
            // end.
            return v.is_array() && v.size() == 3 && v[0].is_number() && v[1].is_number() &&
                           v[2].is_number()
                       ? ""
                       : "three numbers";
        case Kind::Clip:
            return IsClip(v) ? "" : "a clip";
        case Kind::Clips: {
            // An empty list counts as wrong; to have none, the file leaves the field out. Once
            // `ok` is false it stays false, so one bad element fails the list.
            bool ok = v.is_array() && !v.empty();
            for (const json& c : v) ok = ok && IsClip(c);
            return ok ? "" : "a list of clips";
        }
        case Kind::Objects:
        case Kind::Templates: {
            bool ok = v.is_array() && !v.empty();
            for (const json& n : v) ok = ok && n.is_string();
            return ok ? "" : "a list of names";
        }
    }
    // Each kind has returned by now; this only ends the function for a value outside the enum.
    return "";
}

// Expects a value that IsClip accepts: a missing "clip" would throw.
AudioClip ClipOf(const json& v) {
    return {v.at("clip").get<std::string>(), v.value("length", 1.0f)};
}

}  // namespace

// Returns nullptr both for a field left out and for a name not found under the level object, so
// callers test one result for both cases.
GameObject* LevelComponents::Fields::Object(const char* key) const {
    if (!values_.contains(key)) return nullptr;
    Transform* t = level_.transform().Find(values_.at(key).get<std::string>());
    return t ? &t->gameObject() : nullptr;
}

Vector3 LevelComponents::Fields::Vec(const char* key, Vector3 fallback) const {
    if (!values_.contains(key)) return fallback;
    // Relies on Check having seen exactly three numbers; nothing is tested again here.
    const json& v = values_.at(key);
    return {v[0].get<float>(), v[1].get<float>(), v[2].get<float>()};
}

AudioClip LevelComponents::Fields::Clip(const char* key) const {
    return values_.contains(key) ? ClipOf(values_.at(key)) : AudioClip{};
}

std::vector<AudioClip> LevelComponents::Fields::Clips(const char* key) const {
    std::vector<AudioClip> clips;
    if (values_.contains(key)) {
        for (const json& c : values_.at(key)) clips.push_back(ClipOf(c));
    }
    return clips;
}

// Gives the strings just as the file has them, for template names and as the first step of
// Objects.
std::vector<std::string> LevelComponents::Fields::Names(const char* key) const {
    return values_.contains(key) ? values_.at(key).get<std::vector<std::string>>() : std::vector<std::string>{};
}

std::vector<GameObject*> LevelComponents::Fields::Objects(const char* key) const {
    std::vector<GameObject*> objects;
    for (const std::string& name : Names(key)) {
        // Names that aren't found are dropped, so the result holds no null pointers but may be
        // shorter than the list.
        if (Transform* t = level_.transform().Find(name)) objects.push_back(&t->gameObject());
    }
    return objects;
}

// The match is exact, including case. The pointer refers to the static table, so callers may keep
// it and must not free it.
const LevelComponents::Component* LevelComponents::Find(std::string_view name) {
    for (const Component& c : kComponents) {
        if (c.name == name) return &c;
    }
    return nullptr;
}

std::span<const LevelComponents::Component> LevelComponents::All() {
    return kComponents;
}

// Stops at the first problem and returns its text, led by a dot and the field's name: {"speed":
// "fast"} on TyreRotation gives ".speed (a number)". Fields that are left out are not reported,
// since the attach functions cope without them, and an empty object passes.
std::string LevelComponents::Check(const Component& component, const json& fields,
                                   const std::function<bool(Kind, const std::string&)>& exists) {
    if (!fields.is_object()) return "(an object)";
    for (const auto& [key, value] : fields.items()) {
        const Field* field = nullptr;
        for (const Field& f : component.fields) {
            if (f.name == key) field = &f;
        }
        if (!field) return "." + key + " (not a field of " + std::string(component.name) + ")";
        // The type is settled before any name is looked up, so the string conversions below can't
        // throw.
        if (std::string wrong = Wrong(field->kind, value); !wrong.empty())
            return "." + key + " (" + wrong + ")";
        const bool named = field->kind == Kind::Object || field->kind == Kind::Character;
        // The kind is passed on, so that a Character field naming an ordinary object can be
        // refused.
        if (named && !exists(field->kind, value.get<std::string>())) {
            return "." + key + " (" + value.get<std::string>() + " is not " +
                   (field->kind == Kind::Character ? "a character" : "an object") +
                   " of this level)";
        }
        // For other kinds the loop runs over an empty array and does nothing. Each name in the
        // list must exist, so Fields::Objects should later find them all.
        for (const json& name : field->kind == Kind::Objects ? value : json::array()) {
            if (!exists(Kind::Object, name.get<std::string>()))
                return "." + key + " (" + name.get<std::string>() + " is not an object of this level)";
        }
        // Templates are looked up in the global registry rather than through `exists`, so they
        // must be registered before a level is checked.
        for (const json& name : field->kind == Kind::Templates ? value : json::array()) {
            if (!Templates::Has(name.get<std::string>()))
                return "." + key + " (" + name.get<std::string>() + " is no registered template)";
        }
    }
    return "";
}

}  // namespace kage::content
