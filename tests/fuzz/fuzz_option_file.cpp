// Any bytes as option.ini: reading must neither crash nor allocate without bound, and the options
// written back over the same file must read back unchanged, whatever else the file holds.

#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "game/Options.h"
#include "game/platform/IniFile.h"

using namespace velkaris::game;

namespace {

// One scratch file for the whole run, removed when the fuzzer ends.
struct ScratchFile {
    std::string name = "/tmp/velkaris-option-XXXXXX";
    ScratchFile() {
        const int descriptor = mkstemp(name.data());
        if (descriptor < 0) std::abort();
        close(descriptor);
    }
    ~ScratchFile() { std::remove(name.c_str()); }
};

const std::string& ScratchName() {
    static const ScratchFile file;
    return file.name;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string& name = ScratchName();
    std::FILE* file = std::fopen(name.c_str(), "wb");
    if (!file) std::abort();
    if (size > 0 && std::fwrite(data, 1, size, file) != size) std::abort();
    std::fclose(file);

    IniFile reader(name);
    const toption options = ReadOptions(reader);
    for (const auto& key : kOptionKeys) {
        if ((options.*key.field).size() > IniFile::kMaxValueLength) __builtin_trap();
    }

    IniFile writer(name);
    WriteOptions(writer, options);
    IniFile again(name);
    if (!(ReadOptions(again) == options)) __builtin_trap();
    return 0;
}
