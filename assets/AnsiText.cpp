/*
 * Converts text between the single-byte code page and Unicode in both directions. Bytes below 0x80
 * and bytes from 0xA0 to 0xFF map to the code point of the same value. The 32 bytes from 0x80 to
 * 0x9F go through kHighControlBlock, which is searched linearly when converting to the code page
 * and indexed when converting from it. Anything the page cannot hold, and any malformed input,
 * becomes a single '?'.
 */
#include "assets/AnsiText.h"

#include <array>

namespace velkaris::assets {

namespace {

// Code points of the code page's bytes 0x80 to 0x9F; 0 where the byte is unassigned.
constexpr std::array<std::uint16_t, 32> kHighControlBlock = {
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0,      0x017D, 0,
    0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178,
};

// The direct ranges are tested first, then the 32 table entries in turn; a match at index i gives
// byte 0x80 + i. Code point 0 is caught by the first test, so the zeros in unassigned slots can
// never match. Example: 0xE9 returns byte 0xE9, while a code point above 0xFF that is not in the
// table returns '?'.
char AnsiFromCodePoint(std::uint32_t codePoint) noexcept {
    if (codePoint < 0x80 || (codePoint >= 0xA0 && codePoint <= 0xFF)) return static_cast<char>(codePoint);
    for (std::size_t i = 0; i < kHighControlBlock.size(); ++i) {
        if (kHighControlBlock[i] == codePoint) return static_cast<char>(0x80 + i);
    }
    return '?';
}

}  // namespace

std::string AnsiFromUtf16(const std::vector<std::uint16_t>& units) {
    std::string text;
    // Each unit writes at most one byte, and a surrogate pair collapses to one '?', so the output
    // never outgrows this reserve.
    text.reserve(units.size());
    for (std::size_t i = 0; i < units.size(); ++i) {
        const std::uint32_t unit = units[i];
        if (unit >= 0xD800 && unit <= 0xDFFF) {
            // A pair lies outside the code page and takes one '?', as does an unpaired half.
            if (unit <= 0xDBFF && i + 1 < units.size() && units[i + 1] >= 0xDC00 && units[i + 1] <= 0xDFFF) ++i;
            text.push_back('?');
        } else {
            text.push_back(AnsiFromCodePoint(unit));
        }
    }
    return text;
}

// Decodes one sequence per step. The lead byte sets the length and the first payload bits, and
// each continuation byte adds six more. The result must be in shortest form and a scalar value.
// Example: C3 A9 gives lead bits 0x03, then (0x03 << 6) | 0x29 = 0xE9, which is at least the
// minimum 0x80. Byte 0xE9 is written and i advances by 2.
std::string AnsiFromUtf8(std::string_view utf8) {
    std::string text;
    // Each step consumes at least one byte and writes exactly one, so the output is never longer
    // than the input.
    text.reserve(utf8.size());
    std::size_t i = 0;
    while (i < utf8.size()) {
        const auto lead = static_cast<unsigned char>(utf8[i]);
        // length stays 0 for a stray continuation byte (10xxxxxx) or a lead of 0xF8 and above, and
        // that makes the step invalid.
        std::size_t length = 0;
        std::uint32_t codePoint = 0;
        std::uint32_t minimum = 0;
        if (lead < 0x80) {
            length = 1;
            codePoint = lead;
        } else if ((lead & 0xE0) == 0xC0) {
            length = 2;
            codePoint = lead & 0x1Fu;
            minimum = 0x80;
        } else if ((lead & 0xF0) == 0xE0) {
            length = 3;
            codePoint = lead & 0x0Fu;
            minimum = 0x800;
        } else if ((lead & 0xF8) == 0xF0) {
            length = 4;
            codePoint = lead & 0x07u;
            minimum = 0x10000;
        }
        // A sequence cut off by the end of the input is rejected as a whole.
        bool valid = length != 0 && i + length <= utf8.size();
        for (std::size_t k = 1; valid && k < length; ++k) {
            const auto next = static_cast<unsigned char>(utf8[i + k]);
            if ((next & 0xC0) != 0x80) valid = false;
            // Bits are still shifted in after a bad continuation byte, but the result is discarded
            // because valid is already false.
            codePoint = (codePoint << 6) | (next & 0x3Fu);
        }
        // Rejects overlong forms below the minimum, values beyond 0x10FFFF and encoded surrogates.
        // Example: F4 90 80 80 builds 4, then 0x110, then 0x4400, then 0x110000, which fails the
        // range test.
        if (valid && length > 1 &&
            (codePoint < minimum || codePoint > 0x10FFFF || (codePoint >= 0xD800 && codePoint <= 0xDFFF))) {
            valid = false;
        }
        if (!valid) {
            text.push_back('?');
            // Only the lead byte is skipped, so each byte after it is retried as a lead of its
            // own.
            ++i;
            continue;
        }
        text.push_back(AnsiFromCodePoint(codePoint));
        i += length;
    }
    return text;
}

// Each byte maps to one code point, which is encoded in one, two or three UTF-8 bytes. The table
// holds 16-bit values, so no code point here needs the four-byte form. Example: byte 0xE9 becomes
// 0xC3 0xA9.
std::string Utf8FromAnsi(std::string_view ansi) {
    std::string utf8;
    // Two bytes per input byte covers most text; three-byte characters simply make the string
    // grow.
    utf8.reserve(ansi.size() * 2);
    for (const char c : ansi) {
        const auto byte = static_cast<unsigned char>(c);
        std::uint32_t codePoint = byte;
        if (byte >= 0x80 && byte < 0xA0) codePoint = kHighControlBlock[byte - 0x80u];
        if (codePoint == 0) codePoint = '?';
        if (codePoint < 0x80) {
            utf8.push_back(static_cast<char>(codePoint));
        } else if (codePoint < 0x800) {
            utf8.push_back(static_cast<char>(0xC0 | (codePoint >> 6)));
            utf8.push_back(static_cast<char>(0x80 | (codePoint & 0x3F)));
        } else {
            // The three-byte form covers 0x800 to 0xFFFF: the top four bits go in the lead, then
            // two six-bit groups follow.
            utf8.push_back(static_cast<char>(0xE0 | (codePoint >> 12)));
            utf8.push_back(static_cast<char>(0x80 | ((codePoint >> 6) & 0x3F)));
            utf8.push_back(static_cast<char>(0x80 | (codePoint & 0x3F)));
        }
    }
    return utf8;
}

}  // namespace velkaris::assets
