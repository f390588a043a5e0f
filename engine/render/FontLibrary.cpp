/*
 * Cuts UTF-8 text into stretches that one font face can draw, and hands out the opened fonts. Text
 * is decoded, grouped by script kind in ScriptRuns, and given faces in AddRun, which asks Covers
 * about each code point. Covers and the public Open share one cache of fonts, a function-local
 * static that starts SDL_ttf on first use and closes the fonts at exit.
 */
#include "engine/render/FontLibrary.h"

#include <unicode/uchar.h>
#include <unicode/uscript.h>

#include <algorithm>
#include <array>
#include <map>
#include <set>
#include <tuple>

#include "engine/core/Debug.h"
#include "engine/core/Utf8.h"

namespace kage {
namespace {

struct FontFile {
    const char* path;
    const char* boldPath;    // nullptr: synthesise bold
    const char* scriptName;  // for the shaper; nullptr: guess from the text
    bool bitmap;             // fixed-size colour glyphs, drawn scaled
};

// Position is the face number, so the entries must stand in the same order as
// FontLibrary::kFamilies. Only the array's size is tied to that list, not the pairing.
constexpr std::array<FontFile, std::size(FontLibrary::kFamilies)> kFiles{{
    {"/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf",
     "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf", nullptr, false},
    {"/usr/share/fonts/truetype/noto/NotoSansArabic-Regular.ttf",
     "/usr/share/fonts/truetype/noto/NotoSansArabic-Bold.ttf", nullptr, false},
    {"/usr/share/fonts/truetype/lohit-devanagari/Lohit-Devanagari.ttf", nullptr, "Deva", false},
    {"/usr/share/fonts/truetype/wqy/wqy-microhei.ttc", nullptr, nullptr, false},
    {"/usr/share/fonts/truetype/noto/NotoColorEmoji.ttf", nullptr, nullptr, true},
}};
// The emoji entry's position in kFiles; it has to change if the table is reordered.
constexpr int kEmojiFace = 4;
constexpr int kProbeSize = 16;  // coverage does not depend on the size
constexpr char32_t kReplacement = 0xFFFD;

// What decides a run's face: its script, ideographs and kana counted as one, emoji as another.
enum class RunKind { Neutral, Emoji, Cjk, Script };

// Equality compares the script too, so Latin and Greek differ, while Cjk and Emoji leave it at 0
// and match among themselves.
struct Kind {
    RunKind kind;
    int script = 0;
    friend bool operator==(Kind, Kind) = default;
};

// The emoji test comes before the script lookup because emoji mostly have the Common script and
// would turn out Neutral. `next` catches a plain symbol made an emoji by the selector after it, as
// in U+2764 U+FE0F.
Kind KindOf(char32_t cp, char32_t next) {
    if ((cp >= 0x1F000 && cp <= 0x1FAFF) || next == 0xFE0F) return {RunKind::Emoji};
    UErrorCode status = U_ZERO_ERROR;
    const UScriptCode script = uscript_getScript(static_cast<UChar32>(cp), &status);
    if (U_FAILURE(status) || script == USCRIPT_COMMON || script == USCRIPT_INHERITED)
        return {RunKind::Neutral};
    if (script == USCRIPT_HAN || script == USCRIPT_HIRAGANA || script == USCRIPT_KATAKANA ||
        script == USCRIPT_HANGUL || script == USCRIPT_BOPOMOFO)
        return {RunKind::Cjk};
    return {RunKind::Script, script};
}

TTF_Font* OpenFile(const FontFile& file, int size, bool bold) {
    const char* path = bold && file.boldPath ? file.boldPath : file.path;
    TTF_Font* font = TTF_OpenFont(path, size);
    if (font == nullptr) {
        // Other sizes of the same file would fail again, so each path is reported once.
        static std::set<std::string> reported;
        if (reported.insert(path).second) {
            Debug::LogError(std::string("Font cannot be opened: ") + path + " (" + TTF_GetError() +
                            ")");
        }
        return nullptr;
    }
    if (bold && file.boldPath == nullptr && !file.bitmap) TTF_SetFontStyle(font, TTF_STYLE_BOLD);
    if (file.scriptName) TTF_SetFontScriptName(font, file.scriptName);
    return font;
}

// The open fonts, closed at exit so that nothing the shaper allocated outlives the run.
class OpenFonts {
  public:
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

    TTF_Font* Get(int face, int size, bool bold) {
        if (!ready_ || face < 0 || face >= static_cast<int>(kFiles.size())) return nullptr;
        const FontFile& file = kFiles[static_cast<size_t>(face)];
        // A bitmap face has one size and no bold.
        std::tuple key{face, file.bitmap ? 0 : size, bold && !file.bitmap};
        auto it = fonts_.find(key);
        // A failed open is stored as nullptr as well, so the file is not tried again for that key.
        if (it == fonts_.end()) it = fonts_.emplace(key, OpenFile(file, size, bold)).first;
        return it->second;
    }

  private:
    bool ready_;
    std::map<std::tuple<int, int, bool>, TTF_Font*> fonts_;
};

OpenFonts& Fonts() {
    static OpenFonts fonts;
    return fonts;
}

// Invisible code points such as joiners count as covered by every face; otherwise one of them
// could split a run that a single face draws whole.
bool Covers(int face, char32_t cp) {
    if (u_hasBinaryProperty(static_cast<UChar32>(cp), UCHAR_DEFAULT_IGNORABLE_CODE_POINT))
        return true;
    TTF_Font* font = Fonts().Get(face, kProbeSize, false);
    return font != nullptr && TTF_GlyphIsProvided32(font, static_cast<Uint32>(cp)) != 0;
}

// The order faces are tried in for a run of this kind.
std::vector<int> Chain(Kind kind, int preferred) {
    // Each face occurs exactly once and the chain is never empty. Emoji with no preferred face
    // give 4, 0, 1, 2, 3; a Latin run with face 3 preferred gives 3, 0, 1, 2, 4.
    std::vector<int> chain;
    if (preferred >= 0) chain.push_back(preferred);
    if (kind.kind == RunKind::Emoji && preferred != kEmojiFace) chain.push_back(kEmojiFace);
    for (int face = 0; face < static_cast<int>(kFiles.size()); ++face) {
        if (face != preferred && !(kind.kind == RunKind::Emoji && face == kEmojiFace))
            chain.push_back(face);
    }
    return chain;
}

// Code points of one kind; neutral ones go with the run before them (or the first one).
struct ScriptRun {
    Kind kind;
    std::u32string text;
};

std::vector<ScriptRun> ScriptRuns(std::string_view text) {
    const std::u32string points = utf8::Decode(text);
    std::vector<ScriptRun> runs;
    for (size_t i = 0; i < points.size(); ++i) {
        const char32_t next = i + 1 < points.size() ? points[i + 1] : 0;
        const Kind kind = KindOf(points[i], next);
        // Spaces after emoji go with the text that follows: the emoji face's are too wide.
        const bool joins = FontLibrary::Attaches(points[i]) ||
                           (kind.kind == RunKind::Neutral &&
                            (runs.empty() || runs.back().kind.kind != RunKind::Emoji));
        // For U+1F600 followed by " ok", the space does not join the emoji but opens a neutral
        // run, and the "o" then turns that run Latin, leaving two runs: the emoji and " ok".
        if (!runs.empty() && (joins || runs.back().kind == kind)) {
            runs.back().text += points[i];
        } else if (!runs.empty() && runs.back().kind.kind == RunKind::Neutral) {
            runs.back().kind = kind;  // leading neutral text takes the first script's face
            runs.back().text += points[i];
        } else {
            runs.push_back({kind, std::u32string(1, points[i])});
        }
    }
    return runs;
}

// Neighbouring script runs that end up on the same face merge here into one FontRun.
void Add(std::vector<FontRun>& runs, int face, char32_t cp) {
    if (runs.empty() || runs.back().face != face) runs.push_back({face, {}});
    utf8::Append(runs.back().text, cp);
}

// One face for the whole run if some face has it all; else glyph by glyph.
void AddRun(std::vector<FontRun>& runs, const ScriptRun& run, int preferred) {
    const std::vector<int> chain = Chain(run.kind, preferred);
    for (int face : chain) {
        const auto covered = [face](char32_t cp) { return Covers(face, cp); };
        if (!std::all_of(run.text.begin(), run.text.end(), covered)) continue;
        for (char32_t cp : run.text) Add(runs, face, cp);
        return;
    }
    int last = chain.front();
    for (char32_t cp : run.text) {
        // A mark follows its base glyph's face without a coverage check, since the shaper can only
        // combine the two within one run.
        if (FontLibrary::Attaches(cp) && !runs.empty()) {
            Add(runs, last, cp);
            continue;
        }
        auto face = std::find_if(chain.begin(), chain.end(), [&](int f) { return Covers(f, cp); });
        // The replacement character is drawn with face 0, and marks that follow it go there too.
        last = face == chain.end() ? 0 : *face;
        Add(runs, last, face == chain.end() ? kReplacement : cp);
    }
}

}  // namespace

std::vector<FontRun> FontLibrary::Runs(std::string_view utf8Text, std::string_view family) {
    std::vector<FontRun> runs;
    const int preferred = FaceOf(family);
    for (const ScriptRun& run : ScriptRuns(utf8Text)) AddRun(runs, run, preferred);
    return runs;
}

TTF_Font* FontLibrary::Open(int face, int pixelSize, bool bold) {
    return Fonts().Get(face, pixelSize, bold);
}

// Outline faces open at the size asked for and need no scaling. A bitmap face is matched to the
// line height of face 0, not to pixelSize itself: a reference height of 19 against a bitmap height
// of 128 gives about 0.148.
float FontLibrary::Scale(int face, int pixelSize) {
    if (face < 0 || face >= static_cast<int>(kFiles.size()) ||
        !kFiles[static_cast<size_t>(face)].bitmap)
        return 1;
    TTF_Font* own = Open(face, pixelSize, false);
    TTF_Font* reference = Open(0, pixelSize, false);
    if (own == nullptr || reference == nullptr || TTF_FontHeight(own) <= 0) return 1;
    return static_cast<float>(TTF_FontHeight(reference)) / static_cast<float>(TTF_FontHeight(own));
}

// Joiners, emoji modifiers and tag characters are not marks by general category, so they are
// listed by value. ScriptRuns and AddRun both depend on this to keep a cluster together.
bool FontLibrary::Attaches(char32_t cp) {
    const auto type = static_cast<UCharCategory>(u_charType(static_cast<UChar32>(cp)));
    return type == U_NON_SPACING_MARK || type == U_ENCLOSING_MARK ||
           type == U_COMBINING_SPACING_MARK || cp == 0x200C || cp == 0x200D ||
           (cp >= 0xFE00 && cp <= 0xFE0F) || (cp >= 0x1F3FB && cp <= 0x1F3FF) ||
           (cp >= 0xE0020 && cp <= 0xE007F);
}

// The match is exact, including case; -1 makes Chain start without a preferred face.
int FontLibrary::FaceOf(std::string_view family) {
    for (size_t i = 0; i < std::size(kFamilies); ++i) {
        if (family == kFamilies[i]) return static_cast<int>(i);
    }
    return -1;
}

}  // namespace kage
