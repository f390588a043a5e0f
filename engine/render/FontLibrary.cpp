#include "engine/render/FontLibrary.h"

#include <map>
#include <set>
#include <string>
#include <tuple>

#include "engine/core/Debug.h"

namespace kage {
namespace {

enum class Script { Default, Devanagari, Cjk };

struct FontFile {
    const char* path;
    const char* boldPath;    // nullptr: synthesise bold
    const char* scriptName;  // for the shaper; nullptr: guess from the text
};

constexpr FontFile kDejaVu{"/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf",
                           "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf", nullptr};
constexpr FontFile kLohit{"/usr/share/fonts/truetype/lohit-devanagari/Lohit-Devanagari.ttf",
                          nullptr, "Deva"};
constexpr FontFile kWenQuanYi{"/usr/share/fonts/truetype/wqy/wqy-microhei.ttc", nullptr, nullptr};

// Decodes one UTF-8 code point at `i` and moves past it; malformed bytes read as themselves.
char32_t NextCodePoint(std::string_view s, size_t& i) {
    auto byte = [&](size_t k) { return static_cast<unsigned char>(s[k]); };
    unsigned char lead = byte(i++);
    int extra = lead >= 0xF0 ? 3 : lead >= 0xE0 ? 2 : lead >= 0xC0 ? 1 : 0;
    char32_t cp = extra == 0 ? lead : lead & (0x3F >> extra);
    for (; extra > 0 && i < s.size() && (byte(i) & 0xC0) == 0x80; --extra)
        cp = (cp << 6) | (byte(i++) & 0x3F);
    return cp;
}

bool IsCjk(char32_t c) {
    return (c >= 0x1100 && c <= 0x11FF) || (c >= 0x3000 && c <= 0x9FFF) ||
           (c >= 0xAC00 && c <= 0xD7AF) || (c >= 0xF900 && c <= 0xFAFF) ||
           (c >= 0xFF00 && c <= 0xFFEF);
}

Script ScriptOf(std::string_view text) {
    for (size_t i = 0; i < text.size();) {
        char32_t c = NextCodePoint(text, i);
        if (c >= 0x0900 && c <= 0x097F) return Script::Devanagari;
        if (IsCjk(c)) return Script::Cjk;
    }
    return Script::Default;
}

const FontFile& FileFor(Script script) {
    switch (script) {
        case Script::Devanagari:
            return kLohit;
        case Script::Cjk:
            return kWenQuanYi;
        case Script::Default:
            break;
    }
    return kDejaVu;
}

TTF_Font* Open(const FontFile& file, int size, bool bold) {
    const char* path = bold && file.boldPath ? file.boldPath : file.path;
    TTF_Font* font = TTF_OpenFont(path, size);
    if (font == nullptr) {
        static std::set<std::string> reported;
        if (reported.insert(path).second) {
            Debug::LogError(std::string("Font cannot be opened: ") + path + " (" + TTF_GetError() +
                            ")");
        }
        return nullptr;
    }
    if (bold && file.boldPath == nullptr) TTF_SetFontStyle(font, TTF_STYLE_BOLD);
    if (file.scriptName) TTF_SetFontScriptName(font, file.scriptName);
    return font;
}

// The open fonts, closed at exit so that nothing the shaper allocated outlives the run.
class OpenFonts {
  public:
    using Key = std::tuple<const FontFile*, int, bool>;

    OpenFonts() : ready_(TTF_WasInit() || TTF_Init() == 0) {
        if (!ready_) Debug::LogError(std::string("Text cannot be drawn: ") + TTF_GetError());
    }
    ~OpenFonts() {
        for (auto& [key, font] : fonts_) {
            if (font) TTF_CloseFont(font);
        }
        if (ready_) TTF_Quit();
    }
    OpenFonts(const OpenFonts&) = delete;
    OpenFonts& operator=(const OpenFonts&) = delete;

    TTF_Font* Get(const FontFile& file, int size, bool bold) {
        if (!ready_) return nullptr;
        Key key{&file, size, bold};
        auto it = fonts_.find(key);
        if (it == fonts_.end()) it = fonts_.emplace(key, Open(file, size, bold)).first;
        return it->second;
    }

  private:
    bool ready_;
    std::map<Key, TTF_Font*> fonts_;
};

}  // namespace

TTF_Font* FontLibrary::For(std::string_view utf8Text, int pixelSize, bool bold,
                           std::string_view family) {
    static OpenFonts fonts;
    static constexpr const FontFile* kFiles[] = {&kDejaVu, &kLohit, &kWenQuanYi};
    for (size_t i = 0; i < std::size(kFamilies); ++i) {
        if (family == kFamilies[i]) return fonts.Get(*kFiles[i], pixelSize, bold);
    }
    return fonts.Get(FileFor(ScriptOf(utf8Text)), pixelSize, bold);
}

}  // namespace kage
