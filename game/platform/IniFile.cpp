/*
 * Keeps the whole file as a list of lines, read once on first use, and answers reads and writes by
 * scanning that list. A header line starts a section, and every line up to the next header belongs
 * to it. WriteValue edits the list, then Store joins it back with the newline style taken from the
 * first line and replaces the file in one step.
 */
#include "game/platform/IniFile.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <span>

#include "board/FileAccess.h"
#include "game/platform/AsciiCase.h"

namespace velkaris::game {
namespace {

std::string_view Trim(std::string_view text) {
    // Only space, tab and carriage return count; other blanks stay part of a name or value.
    const auto isSpace = [](char c) { return c == ' ' || c == '\t' || c == '\r'; };
    while (!text.empty() && isSpace(text.front())) text.remove_prefix(1);
    while (!text.empty() && isSpace(text.back())) text.remove_suffix(1);
    return text;
}

// The section name of a header line, if the line is one.
std::optional<std::string_view> SectionName(std::string_view line) {
    line = Trim(line);
    if (line.empty() || line.front() != '[') return std::nullopt;
    const auto close = line.find(']');
    if (close == std::string_view::npos) return std::nullopt;
    // The name is what lies between '[' and the first ']', trimmed, and anything after ']' is
    // ignored: "[ Sound ] x" names "Sound".
    return Trim(line.substr(1, close - 1));
}

struct KeyValue {
    std::string_view key;
    std::string_view value;
};

std::optional<KeyValue> SplitKeyValue(std::string_view line) {
    // Only the first '=' splits, so "Path=a=b" has the key "Path" and the value "a=b"; a line
    // without '=' holds no key.
    const auto equals = line.find('=');
    if (equals == std::string_view::npos) return std::nullopt;
    return KeyValue{Trim(line.substr(0, equals)), Trim(line.substr(equals + 1))};
}

}  // namespace

IniFile::IniFile(std::string fileName) : fileName_(std::move(fileName)) {}

void IniFile::Load() {
    if (loaded_) return;
    // Set before opening, so a missing file is tried once and later calls work on the empty list.
    loaded_ = true;
    // A pipe, device or folder counts as a missing file: opening a pipe would wait for a writer
    // that never comes.
    auto file = board::ReadOnlyFile::Open(fileName_);
    if (!file) return;
    std::string content;
    std::array<std::uint8_t, 4096> buffer;
    while (content.size() < kMaxFileSize) {
        const std::size_t want = std::min(buffer.size(), kMaxFileSize - content.size());
        const std::size_t got = file->Read(std::span(buffer).first(want));
        if (got == 0) break;
        content.append(reinterpret_cast<const char*>(buffer.data()), got);
    }
    std::uint8_t more = 0;
    // A file of exactly kMaxFileSize bytes counts as whole; only a further byte marks it as cut.
    if (content.size() >= kMaxFileSize && file->Read(std::span(&more, 1)) != 0) truncated_ = true;

    std::size_t start = 0;
    while (start < content.size()) {
        auto end = content.find('\n', start);
        if (end == std::string::npos) end = content.size();
        std::string line = content.substr(start, end - start);
        if (!line.empty() && line.back() == '\r') {
            line.pop_back();
            if (lines_.empty()) crlf_ = true;
        }
        lines_.push_back(std::move(line));
        // A final '\n' ends the loop without adding an empty line, so "a=1\n" gives one line and
        // Store writes it back unchanged.
        start = end + 1;
    }
}

std::optional<std::size_t> IniFile::FindSection(std::string_view section) const {
    for (std::size_t i = 0; i < lines_.size(); ++i) {
        const auto name = SectionName(lines_[i]);
        // The first matching header wins; a later header of the same name is never found.
        if (name && SameIgnoringCase(*name, section)) return i;
    }
    return std::nullopt;
}

std::size_t IniFile::SectionEnd(std::size_t header) const {
    std::size_t i = header + 1;
    while (i < lines_.size() && !SectionName(lines_[i])) ++i;
    return i;
}

std::optional<std::size_t> IniFile::FindKey(std::size_t header, std::string_view key) const {
    const std::size_t end = SectionEnd(header);
    for (std::size_t i = header + 1; i < end; ++i) {
        const auto pair = SplitKeyValue(lines_[i]);
        if (pair && SameIgnoringCase(pair->key, key)) return i;
    }
    return std::nullopt;
}

std::string IniFile::ReadValue(std::string_view section, std::string_view key,
                               std::string_view defaultValue) {
    Load();
    const auto header = FindSection(section);
    if (!header) return std::string(defaultValue);
    const auto line = FindKey(*header, key);
    if (!line) return std::string(defaultValue);
    const auto value = SplitKeyValue(lines_[*line])->value;
    // A 3000-character value comes back as its first 2047 characters.
    return std::string(value.substr(0, std::min(value.size(), kMaxValueLength)));
}

void IniFile::WriteValue(std::string_view section, std::string_view key, std::string_view value) {
    Load();
    if (truncated_) throw EIniFileException("Unable to write to " + fileName_);
    std::string entry = std::string(key) + "=" + std::string(value);
    if (const auto header = FindSection(section)) {
        if (const auto line = FindKey(*header, key)) {
            lines_[*line] = std::move(entry);
        } else {
            // New keys go after the section's last non-blank line, so blank separators stay last.
            std::size_t at = SectionEnd(*header);
            while (at > *header + 1 && Trim(lines_[at - 1]).empty()) --at;
            lines_.insert(lines_.begin() + static_cast<std::ptrdiff_t>(at), std::move(entry));
        }
    } else {
        // A blank line is added only when the file does not already end in one, to set the new
        // section apart.
        if (!lines_.empty() && !Trim(lines_.back()).empty()) lines_.emplace_back();
        lines_.push_back("[" + std::string(section) + "]");
        lines_.push_back(std::move(entry));
    }
    Store();
}

void IniFile::Store() {
    const char* newline = crlf_ ? "\r\n" : "\n";
    std::string content;
    for (const auto& line : lines_) {
        content += line;
        content += newline;
    }
    // Written beside the old file and renamed over it, so a failed write leaves the old one whole.
    const std::span bytes(reinterpret_cast<const std::uint8_t*>(content.data()), content.size());
    if (!board::WriteFileAtomically(fileName_, bytes)) throw EIniFileException("Unable to write to " + fileName_);
}

}  // namespace velkaris::game
