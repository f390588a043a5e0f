/*
 * Turns a level's JSON into a LevelData in two passes and reports the first field that does not
 * fit. ReadLevel has small readers fill the structure, with defaults for optional fields that are
 * absent. CheckScripting then goes over the filled structure, because a name in it may point at an
 * object listed later in the file. It also writes door names into keys, so the result is more than
 * a copy of the JSON. A refused field throws BadField from any depth, Parse turns that into a
 * failed Result, and Read puts the file's path in front of the message.
 */
#include "content/world/LevelFile.h"

#include <algorithm>
#include <fstream>
#include <set>

#include "content/world/LevelComponents.h"
#include "engine/scene/Resources.h"

namespace kage::content {
namespace {

using nlohmann::json;

// Thrown inside the reader only; Parse turns it into a failed result.
struct BadField {
    // The path of the field, followed by the expected form in brackets where the reader gives one,
    // as in `boxes[2].size (three numbers)`.
    std::string where;
};

// The value of `key` in `j`, or `fallback` when absent; a value of the wrong kind throws.
template <class T>
T Get(const json& j, const char* key, const std::string& where, T fallback) {
    // A `j` that is not an object contains no key, so it gives the fallback here. Callers that
    // must have an object test for that themselves.
    if (!j.contains(key)) return fallback;
    try {
        // The library converts between kinds of number, so 64.7 read as an int becomes 64. Asked
        // for `json` it accepts whatever is there, null included, so a caller that needs an object
        // or a list has to check the kind afterwards.
        return j.at(key).get<T>();
    } catch (const json::exception&) {
        throw BadField{where + "." + key};
    }
}

Vector3 Vec(const json& j, const char* key, const std::string& where, Vector3 fallback = {}) {
    if (!j.contains(key)) return fallback;
    const json& v = j.at(key);
    // Tested before the elements are read, so a list of two numbers or one with a string in it
    // ends as a BadField that tells the expected form, not as an error of the JSON library, which
    // Parse does not catch.
    if (!v.is_array() || v.size() != 3 || !v[0].is_number() || !v[1].is_number() ||
        !v[2].is_number()) {
        throw BadField{where + "." + key + " (three numbers)"};
    }
    return {v[0].get<float>(), v[1].get<float>(), v[2].get<float>()};
}

Color HexColour(const json& j, const char* key, const std::string& where, Color fallback) {
    const std::string hex = Get<std::string>(j, key, where, "");
    // An empty text counts as no colour and keeps the fallback.
    if (hex.empty()) return fallback;
    // `#ff8000` has the 7 characters asked for here; the short form `#f80` is refused.
    if (hex.size() != 7 || hex[0] != '#') throw BadField{where + "." + key + " (#rrggbb)"};
    return Color::FromHex(hex.c_str());
}

Color Colour(const json& j, const std::string& where, Color fallback) {
    return HexColour(j, "color", where, fallback);
}

// Each entry of the array `key` read by `read(entry, where)`.
template <class T, class F>
std::vector<T> List(const json& j, const char* key, F read) {
    std::vector<T> items;
    // An absent list is an empty one, while a key that is present with another kind of value, null
    // included, is refused.
    if (!j.contains(key)) return items;
    if (!j.at(key).is_array()) throw BadField{std::string(key) + " (a list)"};
    for (size_t i = 0; i < j.at(key).size(); ++i) {
        // The index counts from 0 and becomes part of the path given to `read`, so a third box
        // without a name is reported as `boxes[2].name`.
        const std::string where = std::string(key) + "[" + std::to_string(i) + "]";
        // Get would treat a number or a string as an object without fields and hand out defaults,
        // so such an entry has to be stopped here.
        if (!j.at(key)[i].is_object()) throw BadField{where + " (an object)"};
        items.push_back(read(j.at(key)[i], where));
    }
    return items;
}

std::string Name(const json& j, const std::string& where) {
    std::string name = Get<std::string>(j, "name", where, "");
    // Names are how keys, components, the hidden list and the cut scene refer to objects, so an
    // object without one is refused and not given a made-up name.
    if (name.empty()) throw BadField{where + ".name"};
    return name;
}

LevelGround ReadGround(const json& j) {
    LevelGround g;
    if (!j.contains("ground")) return g;
    const json& o = j.at("ground");
    const std::string w = "ground";
    // The ground is flat in its size: the y of the three numbers is dropped. The current values
    // form the fallback, so a level without `size` keeps the defaults of LevelGround.
    const Vector3 size = Vec(o, "size", w, {g.sizeX, 0, g.sizeZ});
    g.sizeX = size.x;
    g.sizeZ = size.z;
    g.resolution = Get<int>(o, "resolution", w, g.resolution);
    // Both limits are allowed. The test comes after the conversion to int, so 1.9 is seen as 1 and
    // refused.
    if (g.resolution < 2 || g.resolution > 1025) throw BadField{w + ".resolution (2 to 1025)"};
    g.height = Get<float>(o, "height", w, g.height);
    g.color = Colour(o, w, g.color);
    g.hills = List<LevelHill>(o, "hills", [](const json& h, const std::string& where) {
        return LevelHill{Get<float>(h, "x", where, 0), Get<float>(h, "z", where, 0),
                         Get<float>(h, "radius", where, 5), Get<float>(h, "height", where, 1)};
    });
    return g;
}

LevelBox ReadBox(const json& j, const std::string& w) {
    // A fallback written as `b.size` or `b.color` is the default declared in LevelBox, so it is
    // changed there; a literal one, such as the kind `prop`, is changed here. The other readers
    // mix the two in the same way.
    LevelBox b;
    b.name = Name(j, w);
    b.kind = Get<std::string>(j, "kind", w, "prop");
    b.center = Vec(j, "center", w);
    b.size = Vec(j, "size", w, b.size);
    b.rotation = Vec(j, "rotation", w);
    b.color = Colour(j, w, b.color);
    b.climb = Get<bool>(j, "climb", w, false);
    b.glow = HexColour(j, "glow", w, b.glow);
    return b;
}

LevelCharacter ReadCharacter(const json& j, const std::string& w) {
    LevelCharacter c;
    c.name = Name(j, w);
    c.templateName = Get<std::string>(j, "template", w, "");
    // A character cannot do without a template, so this is the one field besides the name that has
    // no default.
    if (c.templateName.empty()) throw BadField{w + ".template"};
    c.position = Vec(j, "position", w);
    c.yaw = Get<float>(j, "yaw", w, 0);
    c.path = Get<std::string>(j, "path", w, "");
    // Passed on as JSON, whatever it holds; nothing in this reader looks inside.
    c.settings = Get<json>(j, "settings", w, json::object());
    return c;
}

// ---- Mission scripting: volumes, props, doors, keys, banners, cut scene --------------------

std::string Component(const json& j, const std::string& w) {
    std::string name = Get<std::string>(j, "component", w, "");
    // Looking the component up at this point is what lets CheckFields and LevelScripting
    // dereference the result of Find without a test of their own.
    if (!LevelComponents::Find(name)) {
        throw BadField{w + ".component (" + (name.empty() ? "missing" : "unknown: " + name) + ")"};
    }
    return name;
}

json Fields(const json& j, const std::string& w) {
    json fields = Get<json>(j, "fields", w, json::object());
    // Get lets a null or a list through when asked for `json`, so the kind is tested here, before
    // CheckFields hands the fields to LevelComponents.
    if (!fields.is_object()) throw BadField{w + ".fields (an object)"};
    return fields;
}

// The name, component and fields that volumes and props share.
template <class T>
T Scripted(const json& j, const std::string& w) {
    // `T` needs the members `name`, `component` and `fields`; the caller reads what is special to
    // its kind into the item returned.
    T item;
    item.name = Name(j, w);
    item.component = Component(j, w);
    item.fields = Fields(j, w);
    return item;
}

LevelVolume ReadVolume(const json& j, const std::string& w) {
    auto v = Scripted<LevelVolume>(j, w);
    v.center = Vec(j, "center", w);
    v.size = Vec(j, "size", w, v.size);
    v.yaw = Get<float>(j, "yaw", w, 0);
    return v;
}

LevelProp ReadProp(const json& j, const std::string& w) {
    auto p = Scripted<LevelProp>(j, w);
    p.position = Vec(j, "position", w);
    p.rotation = Vec(j, "rotation", w);
    // The size decides whether the prop is visible: AddProps makes a painted, solid box only for a
    // size whose length is above 0.
    p.size = Vec(j, "size", w);
    p.color = Colour(j, w, p.color);
    return p;
}

int Axis(const json& j, const std::string& w) {
    // The number returned is cast to DoorTrigger::OpenDirection when the door is built, so 0, 1
    // and 2 have to match that enum's values for x, y and z. Capital letters are refused.
    const std::string axis = Get<std::string>(j, "direction", w, "y");
    if (axis == "x") return 0;
    if (axis == "y") return 1;
    if (axis == "z") return 2;
    throw BadField{w + ".direction (x, y or z)"};
}

LevelDoor ReadDoor(const json& j, const std::string& w) {
    LevelDoor d;
    d.name = Name(j, w);
    d.center = Vec(j, "center", w);
    d.size = Vec(j, "size", w, d.size);
    d.yaw = Get<float>(j, "yaw", w, 0);
    d.color = Colour(j, w, d.color);
    d.direction = Axis(j, w);
    d.openDistance = Get<float>(j, "openDistance", w, d.openDistance);
    d.openSpeed = Get<float>(j, "openSpeed", w, d.openSpeed);
    d.reach = Get<float>(j, "reach", w, d.reach);
    d.locked = Get<bool>(j, "locked", w, false);
    d.key = Get<std::string>(j, "key", w, "");
    return d;
}

LevelKey ReadKey(const json& j, const std::string& w) {
    // The door may still be empty here. LinkKeys fills it in from a door that names this key, and
    // refuses the key if it stays empty.
    return {Name(j, w), Vec(j, "position", w), Get<std::string>(j, "door", w, "")};
}

std::vector<std::string> Names(const json& j, const char* key, const std::string& w) {
    const json list = Get<json>(j, key, w, json::array());
    // `w` is joined straight to `key` in these messages, so the caller has to bring the dot:
    // `cutScene.` and `objects` give `cutScene.objects`.
    if (!list.is_array()) throw BadField{w + key + " (a list of names)"};
    std::vector<std::string> names;
    for (const json& n : list) {
        if (!n.is_string()) throw BadField{w + key + " (a list of names)"};
        names.push_back(n.get<std::string>());
    }
    return names;
}

void ReadScripting(const json& j, LevelData& d) {
    // Names are only collected in this function. Whether they exist is settled in CheckScripting,
    // once the whole level has been read.
    d.volumes = List<LevelVolume>(j, "volumes", ReadVolume);
    d.props = List<LevelProp>(j, "props", ReadProp);
    d.doors = List<LevelDoor>(j, "doors", ReadDoor);
    d.keys = List<LevelKey>(j, "keys", ReadKey);
    d.banners = List<LevelBanner>(j, "flags", [](const json& o, const std::string& w) {
        return LevelBanner{Name(o, w), Vec(o, "position", w)};
    });
    d.hidden = Names(j, "hidden", "");
    d.level20 = Get<std::string>(j, "level20", "level", "");
    if (j.contains("cutScene")) {
        const json& c = j.at("cutScene");
        if (!c.is_object()) throw BadField{"cutScene (an object)"};
        // Presence alone sets the flag, so an empty `cutScene` object still counts as a cut scene,
        // with default values.
        d.hasCutScene = true;
        d.cutScene.objects = Names(c, "objects", "cutScene.");
        d.cutScene.mustWatch = Get<bool>(c, "mustWatch", "cutScene", false);
        d.cutScene.skipTime = Get<int>(c, "skipTime", "cutScene", d.cutScene.skipTime);
        if (c.contains("camera")) {
            const json& eye = c.at("camera");
            if (!eye.is_object()) throw BadField{"cutScene.camera (an object)"};
            d.cutScene.hasCamera = true;
            d.cutScene.cameraPosition = Vec(eye, "position", "cutScene.camera");
            d.cutScene.cameraTarget = Vec(eye, "target", "cutScene.camera");
        }
    }
}

LevelMission ReadMission(const json& j) {
    LevelMission m;
    // An absent mission is handled as an empty object and goes through the same checks, so the
    // defaults have to pass them too.
    const json o = Get<json>(j, "mission", "level", json::object());
    if (!o.is_object()) throw BadField{"mission (an object)"};
    const std::string mode = Get<std::string>(o, "levelMode", "mission", "Timed");
    if (mode != "Timed" && mode != "Unlimited") throw BadField{"mission.levelMode (Timed or Unlimited)"};
    m.unlimited = mode == "Unlimited";
    m.time = Get<float>(o, "time", "mission", m.time);
    // The negated comparison also refuses a NaN, which `<= 0` would let through. An Unlimited
    // mission needs a time above 0 as well.
    if (!(m.time > 0)) throw BadField{"mission.time (seconds above 0)"};
    m.useMinimap = Get<bool>(o, "useMinimap", "mission", false);
    return m;
}

LevelLight ReadLight(const json& j) {
    LevelLight l;
    // Each value starts from its default in LevelLight, so a level can change its fog alone and
    // leave the rest out.
    const json o = Get<json>(j, "light", "level", json::object());
    if (!o.is_object()) throw BadField{"light (an object)"};
    l.skyTop = HexColour(o, "skyTop", "light", l.skyTop);
    l.skyHorizon = HexColour(o, "skyHorizon", "light", l.skyHorizon);
    l.ambient = HexColour(o, "ambient", "light", l.ambient);
    l.sun = HexColour(o, "sun", "light", l.sun);
    l.sunIntensity = Get<float>(o, "sunIntensity", "light", l.sunIntensity);
    l.sunPitch = Get<float>(o, "sunPitch", "light", l.sunPitch);
    l.sunYaw = Get<float>(o, "sunYaw", "light", l.sunYaw);
    l.fogStart = Get<float>(o, "fogStart", "light", l.fogStart);
    l.fogEnd = Get<float>(o, "fogEnd", "light", l.fogEnd);
    return l;
}

// Every object name the level builds, and its characters' names apart.
struct LevelNames {
    // Characters are in both sets. Equal names fold into one entry, so the sets tell whether a
    // name exists, not how many objects carry it.
    std::set<std::string> objects, characters;
    explicit LevelNames(const LevelData& d) {
        auto add = [this](const auto& list) {
            for (const auto& item : list) objects.insert(item.name);
        };
        add(d.boxes), add(d.water), add(d.ladders), add(d.paths), add(d.characters), add(d.sounds);
        add(d.volumes), add(d.props), add(d.doors), add(d.keys), add(d.banners);
        // These two are added by hand. `spawnPoint` counts even when the file gives no spawn,
        // `introCamera` only when the cut scene has a camera; naming it without one is an error.
        objects.insert("spawnPoint");
        if (d.cutScene.hasCamera) objects.insert("introCamera");
        for (const LevelCharacter& c : d.characters) characters.insert(c.name);
    }
    [[nodiscard]] bool Has(const std::string& name) const { return objects.contains(name); }
};

void CheckFields(const std::string& component, const json& fields, const std::string& w,
                 const LevelNames& names) {
    // Check asks back through the lambda whether a name exists. A field that wants a character is
    // answered from the character set alone, so the name of a box fails there although it is an
    // object of the level.
    const std::string wrong = LevelComponents::Check(
        *LevelComponents::Find(component), fields,
        [&](LevelComponents::Kind kind, const std::string& name) {
            return kind == LevelComponents::Kind::Character ? names.characters.contains(name)
                                                            : names.Has(name);
        });
    // An empty answer means that the fields fit. Otherwise the text is joined directly to
    // `.fields`, without a separator.
    if (!wrong.empty()) throw BadField{w + ".fields" + wrong};
}

void CheckNamed(const std::vector<std::string>& list, const std::string& w,
                const LevelNames& names) {
    for (const std::string& n : list) {
        if (!names.Has(n)) throw BadField{w + " (" + n + " is not an object of this level)"};
    }
}

const LevelDoor* DoorNamed(const LevelData& d, const std::string& name) {
    // The first door with the name wins. An empty name finds none, since Name refuses doors
    // without one, and LinkKeys relies on that for keys that have no door. The pointer lasts as
    // long as the vector is left alone.
    for (const LevelDoor& door : d.doors) {
        if (door.name == name) return &door;
    }
    return nullptr;
}

// A locked door's key and a key's door name each other; a door names its key or a key its
// door, and the other side follows.
void LinkKeys(LevelData& d) {
    for (LevelDoor& door : d.doors) {
        if (door.key.empty()) continue;
        auto key = std::find_if(d.keys.begin(), d.keys.end(),
                                [&](const LevelKey& k) { return k.name == door.key; });
        // `door` refers to the element in the vector, so the pointer difference is its index. A
        // loop over copies would break this.
        const std::string w = "doors[" + std::to_string(&door - d.doors.data()) + "].key";
        if (key == d.keys.end())
            throw BadField{w + " (" + door.key + " is not a key of this level)"};
        // A key that already names this same door is accepted. If doors A and B both name key K, A
        // becomes K's door first, and B is then refused because K opens A.
        if (!key->door.empty() && key->door != door.name)
            throw BadField{w + " (" + door.key + " opens " + key->door + ")"};
        key->door = door.name;
    }
    // Has to follow the loop above, which fills in the door of keys that named none. A key still
    // without a door, one with an unknown door and one whose door is not locked all fail here.
    for (size_t i = 0; i < d.keys.size(); ++i) {
        const LevelDoor* door = DoorNamed(d, d.keys[i].door);
        if (!door || !door->locked)
            throw BadField{"keys[" + std::to_string(i) + "].door (a locked door of this level)"};
    }
}

void CheckScripting(LevelData& d) {
    // Collected once for all checks. LinkKeys changes the level but no object's name, so the sets
    // stay right throughout.
    const LevelNames names(d);
    for (size_t i = 0; i < d.volumes.size(); ++i) {
        CheckFields(d.volumes[i].component, d.volumes[i].fields,
                    "volumes[" + std::to_string(i) + "]", names);
    }
    for (size_t i = 0; i < d.props.size(); ++i) {
        CheckFields(d.props[i].component, d.props[i].fields, "props[" + std::to_string(i) + "]",
                    names);
    }
    LinkKeys(d);
    CheckNamed(d.hidden, "hidden", names);
    CheckNamed(d.cutScene.objects, "cutScene.objects", names);
    // An empty name is no object's name and would fail the lookup, so a level that sets none has
    // to skip it.
    if (!d.level20.empty()) CheckNamed({d.level20}, "level20", names);
}

LevelData ReadLevel(const json& j) {
    // Without this test a list or a number at the top would look like a level with every field
    // absent.
    if (!j.is_object()) throw BadField{"the file (an object)"};
    LevelData d;
    d.name = Get<std::string>(j, "name", "level", "");
    d.ground = ReadGround(j);
    d.boxes = List<LevelBox>(j, "boxes", ReadBox);
    d.water = List<LevelWater>(j, "water", [](const json& o, const std::string& w) {
        return LevelWater{Name(o, w), Vec(o, "center", w), Vec(o, "size", w, {4, 1, 4})};
    });
    d.ladders = List<LevelLadder>(j, "ladders", [](const json& o, const std::string& w) {
        return LevelLadder{Name(o, w), Vec(o, "bottom", w), Get<float>(o, "height", w, 3),
                           Get<float>(o, "yaw", w, 0)};
    });
    d.paths = List<LevelPath>(j, "paths", [](const json& o, const std::string& w) {
        LevelPath p{Name(o, w), Get<bool>(o, "loop", w, false), {}};
        for (const json& point : Get<json>(o, "points", w, json::array())) {
            // Vec finds its value by key, so each bare point is wrapped in an object under `p`. A
            // bad point is therefore reported as `paths[0].points.p (three numbers)`.
            p.points.push_back(Vec(json{{"p", point}}, "p", w + ".points"));
        }
        if (p.points.empty()) throw BadField{w + ".points (at least one)"};
        return p;
    });
    d.characters = List<LevelCharacter>(j, "characters", ReadCharacter);
    d.sounds = List<LevelSound>(j, "sounds", [](const json& o, const std::string& w) {
        LevelSound s;
        s.name = Name(o, w);
        s.clip = Get<std::string>(o, "clip", w, "");
        s.length = Get<float>(o, "length", w, 1);
        s.position = Vec(o, "position", w);
        s.loop = Get<bool>(o, "loop", w, true);
        s.volume = Get<float>(o, "volume", w, 1);
        s.maxDistance = Get<float>(o, "maxDistance", w, 25);
        return s;
    });
    if (j.contains("spawn")) {
        d.spawn = Vec(j.at("spawn"), "position", "spawn");
        d.spawnYaw = Get<float>(j.at("spawn"), "yaw", "spawn", 0);
    }
    ReadScripting(j, d);
    d.mission = ReadMission(j);
    d.light = ReadLight(j);
    CheckScripting(d);
    return d;
}

}  // namespace

platform::Result<LevelData> LevelFile::Parse(const json& j) {
    // The first BadField ends the reading, so a level with several bad fields shows them one at a
    // time.
    try {
        return platform::Result<LevelData>::Ok(ReadLevel(j));
    } catch (const BadField& bad) {
        return platform::Result<LevelData>::Fail("bad field " + bad.where);
    }
}

platform::Result<LevelData> LevelFile::Read(const std::filesystem::path& file) {
    std::ifstream in(file);
    if (!in) return platform::Result<LevelData>::Fail(file.string() + ": cannot be read");
    // With exceptions switched off, bad syntax gives a discarded value in place of a throw. An
    // empty file ends that way too.
    json j = json::parse(in, nullptr, false);
    if (j.is_discarded()) return platform::Result<LevelData>::Fail(file.string() + ": not JSON");
    auto level = Parse(j);
    if (!level) return platform::Result<LevelData>::Fail(file.string() + ": " + level.error());
    return level;
}

platform::Result<LevelData> LevelFile::ReadNamed(std::string_view name) {
    // The ending is joined as text, so a name with a dot in it is kept whole: `a.b` gives
    // `a.b.json`.
    return Read(Resources::ContentRoot() / "levels" / (std::string(name) + ".json"));
}

}  // namespace kage::content
