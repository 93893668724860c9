/*
 * Reads user text as a 32-bit whole number without exceptions, with DigitValue checking each
 * character against the chosen base.
 */
#include "editor/model/TextToInteger.h"

#include <limits>

namespace velkaris::editor {

namespace {

int DigitValue(char c, int base)
{
    // Starting at base makes any character that is no hex digit fail the test below, as does a hex
    // digit in base 10.
    int value = base;
    if (c >= '0' && c <= '9') {
        value = c - '0';
    } else if (c >= 'a' && c <= 'f') {
        value = c - 'a' + 10;
    } else if (c >= 'A' && c <= 'F') {
        value = c - 'A' + 10;
    }
    return value < base ? value : -1;
}

}  // namespace

std::optional<std::int32_t> TextToInteger(std::string_view text)
{
    std::size_t at = 0;
    while (at < text.size() && text[at] == ' ') {
        ++at;
    }
    bool negative = false;
    if (at < text.size() && (text[at] == '+' || text[at] == '-')) {
        negative = text[at] == '-';
        ++at;
    }
    int base = 10;
    if (at < text.size() && (text[at] == '$' || text[at] == 'x')) {
        base = 16;
        at += 1;
    } else if (text.substr(at, 2) == "0x") {
        base = 16;
        at += 2;
    }
    // A bare sign or prefix, or empty text, holds no digits and is no number.
    if (at == text.size()) {
        return std::nullopt;
    }

    // One past the largest magnitude, so that the most negative value still fits.
    constexpr std::int64_t kLimit = std::int64_t{std::numeric_limits<std::int32_t>::max()} + 1;
    std::int64_t magnitude = 0;
    for (; at < text.size(); ++at) {
        const int digit = DigitValue(text[at], base);
        if (digit < 0) {
            return std::nullopt;
        }
        magnitude = magnitude * base + digit;
        if (magnitude > kLimit) {
            return std::nullopt;
        }
    }
    const std::int64_t value = negative ? -magnitude : magnitude;
    // For "-2147483648" the magnitude equals kLimit and passes the loop, then fits once negated.
    // "2147483648" passes the loop too but is caught here.
    if (value > std::numeric_limits<std::int32_t>::max()) {
        return std::nullopt;
    }
    return static_cast<std::int32_t>(value);
}

}  // namespace velkaris::editor
