#pragma once
// A profile (ini) file: "[section]" lines followed by "key=value" lines. Section and key names
// match without regard to letter case; values are read up to 2047 characters. Writing a value
// keeps every other section, key and line of the file, and replaces the file whole or not at all.

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "assets/Errors.h"

namespace velkaris::game {

class EIniFileException : public assets::Exception {
public:
    using assets::Exception::Exception;
    std::string_view KindName() const noexcept override { return "EIniFileException"; }
};

class IniFile {
public:
    // Longest value a read returns; longer values are cut.
    static constexpr std::size_t kMaxValueLength = 2047;
    // A larger file is read only up to this size and is never rewritten, so that it is not cut.
    static constexpr std::size_t kMaxFileSize = 4 * 1024 * 1024;

    // Nothing is opened until the first read or write.
    explicit IniFile(std::string fileName);

    // The key's value in the section, or defaultValue when the file, section or key is missing.
    std::string ReadValue(std::string_view section, std::string_view key,
                          std::string_view defaultValue);
    // Sets the key's value, adding the key or the section when missing, and rewrites the file.
    // Throws EIniFileException "Unable to write to %s" with the file name when it cannot.
    void WriteValue(std::string_view section, std::string_view key, std::string_view value);

private:
    void Load();
    void Store();
    // Index of the section's header line, if the file has that section.
    std::optional<std::size_t> FindSection(std::string_view section) const;
    // One past the section's last line (the next header or the end of the file).
    std::size_t SectionEnd(std::size_t header) const;
    std::optional<std::size_t> FindKey(std::size_t header, std::string_view key) const;

    std::string fileName_;
    bool loaded_ = false;
    bool truncated_ = false;
    bool crlf_ = false;
    std::vector<std::string> lines_;
};

}  // namespace velkaris::game
