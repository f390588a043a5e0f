#include "content/world/LevelFile.h"

#include <fstream>

#include "engine/scene/Resources.h"

namespace kage::content {
namespace {

using nlohmann::json;

// Thrown inside the reader only; Parse turns it into a failed result.
struct BadField {
    std::string where;
};

// The value of `key` in `j`, or `fallback` when absent; a value of the wrong kind throws.
template <class T>
T Get(const json& j, const char* key, const std::string& where, T fallback) {
    if (!j.contains(key)) return fallback;
    try {
        return j.at(key).get<T>();
    } catch (const json::exception&) {
        throw BadField{where + "." + key};
    }
}

Vector3 Vec(const json& j, const char* key, const std::string& where, Vector3 fallback = {}) {
    if (!j.contains(key)) return fallback;
    const json& v = j.at(key);
    if (!v.is_array() || v.size() != 3 || !v[0].is_number() || !v[1].is_number() ||
        !v[2].is_number()) {
        throw BadField{where + "." + key + " (three numbers)"};
    }
    return {v[0].get<float>(), v[1].get<float>(), v[2].get<float>()};
}

Color Colour(const json& j, const std::string& where, Color fallback) {
    const std::string hex = Get<std::string>(j, "color", where, "");
    if (hex.empty()) return fallback;
    if (hex.size() != 7 || hex[0] != '#') throw BadField{where + ".color (#rrggbb)"};
    return Color::FromHex(hex.c_str());
}

// Each entry of the array `key` read by `read(entry, where)`.
template <class T, class F>
std::vector<T> List(const json& j, const char* key, F read) {
    std::vector<T> items;
    if (!j.contains(key)) return items;
    if (!j.at(key).is_array()) throw BadField{std::string(key) + " (a list)"};
    for (size_t i = 0; i < j.at(key).size(); ++i) {
        const std::string where = std::string(key) + "[" + std::to_string(i) + "]";
        if (!j.at(key)[i].is_object()) throw BadField{where + " (an object)"};
        items.push_back(read(j.at(key)[i], where));
    }
    return items;
}

std::string Name(const json& j, const std::string& where) {
    std::string name = Get<std::string>(j, "name", where, "");
    if (name.empty()) throw BadField{where + ".name"};
    return name;
}

LevelGround ReadGround(const json& j) {
    LevelGround g;
    if (!j.contains("ground")) return g;
    const json& o = j.at("ground");
    const std::string w = "ground";
    const Vector3 size = Vec(o, "size", w, {g.sizeX, 0, g.sizeZ});
    g.sizeX = size.x;
    g.sizeZ = size.z;
    g.resolution = Get<int>(o, "resolution", w, g.resolution);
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
    LevelBox b;
    b.name = Name(j, w);
    b.kind = Get<std::string>(j, "kind", w, "prop");
    b.center = Vec(j, "center", w);
    b.size = Vec(j, "size", w, b.size);
    b.rotation = Vec(j, "rotation", w);
    b.color = Colour(j, w, b.color);
    b.climb = Get<bool>(j, "climb", w, false);
    return b;
}

LevelCharacter ReadCharacter(const json& j, const std::string& w) {
    LevelCharacter c;
    c.name = Name(j, w);
    c.templateName = Get<std::string>(j, "template", w, "");
    if (c.templateName.empty()) throw BadField{w + ".template"};
    c.position = Vec(j, "position", w);
    c.yaw = Get<float>(j, "yaw", w, 0);
    c.path = Get<std::string>(j, "path", w, "");
    c.settings = Get<json>(j, "settings", w, json::object());
    return c;
}

LevelData ReadLevel(const json& j) {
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
    return d;
}

}  // namespace

platform::Result<LevelData> LevelFile::Parse(const json& j) {
    try {
        return platform::Result<LevelData>::Ok(ReadLevel(j));
    } catch (const BadField& bad) {
        return platform::Result<LevelData>::Fail("bad field " + bad.where);
    }
}

platform::Result<LevelData> LevelFile::Read(const std::filesystem::path& file) {
    std::ifstream in(file);
    if (!in) return platform::Result<LevelData>::Fail(file.string() + ": cannot be read");
    json j = json::parse(in, nullptr, false);
    if (j.is_discarded()) return platform::Result<LevelData>::Fail(file.string() + ": not JSON");
    auto level = Parse(j);
    if (!level) return platform::Result<LevelData>::Fail(file.string() + ": " + level.error());
    return level;
}

platform::Result<LevelData> LevelFile::ReadNamed(std::string_view name) {
    return Read(Resources::ContentRoot() / "levels" / (std::string(name) + ".json"));
}

}  // namespace kage::content
