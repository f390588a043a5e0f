/*
 * Converts between UTF-8 bytes and code points: Next reads one, Decode repeats it over a text, and
 * Append writes one back in its shortest form.
 */
#include "engine/core/Utf8.h"

namespace kage::utf8 {

char32_t Next(std::string_view s, size_t& i) {
    auto byte = [&](size_t k) { return static_cast<unsigned char>(s[k]); };
    unsigned char lead = byte(i++);
    int extra = lead >= 0xF0 ? 3 : lead >= 0xE0 ? 2 : lead >= 0xC0 ? 1 : 0;
    // The mask keeps the lead byte's payload bits: E2 82 AC has extra 2 and mask 0x0F, so cp goes
    // 0x2, 0x82, 0x20AC.
    char32_t cp = extra == 0 ? lead : lead & (0x3F >> extra);
    // Stops early at the end of the text or at a byte that is no continuation, which the next call
    // then reads as a lead.
    for (; extra > 0 && i < s.size() && (byte(i) & 0xC0) == 0x80; --extra)
        cp = (cp << 6) | (byte(i++) & 0x3F);
    return cp;
}

std::u32string Decode(std::string_view s) {
    std::u32string points;
    for (size_t i = 0; i < s.size();) points.push_back(Next(s, i));
    return points;
}

void Append(std::string& out, char32_t cp) {
    auto put = [&](unsigned value) { out += static_cast<char>(value); };
    if (cp < 0x80) {
        put(cp);
    } else if (cp < 0x800) {
        put(0xC0 | (cp >> 6));
        put(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        put(0xE0 | (cp >> 12));
        put(0x80 | ((cp >> 6) & 0x3F));
        put(0x80 | (cp & 0x3F));
    } else {
        put(0xF0 | (cp >> 18));
        put(0x80 | ((cp >> 12) & 0x3F));
        put(0x80 | ((cp >> 6) & 0x3F));
        put(0x80 | (cp & 0x3F));
    }
}

}  // namespace kage::utf8
