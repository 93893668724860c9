// Feeds arbitrary bytes to the archive reader through an image collection load: every input must
// end in a loaded collection or one of the reader's errors, never a crash or an unbounded
// allocation.

#include <cstddef>
#include <cstdint>
#include <span>

#include "assets/DibUnit.h"
#include "assets/Errors.h"
#include "assets/PictureCollection.h"
#include "assets/Stream.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace velkaris::assets;
    // Registered once and never finalised: the process ends without tearing the unit down.
    static const bool dibRegistered = (InitializeDibUnit(), true);
    (void)dibRegistered;
    TPictureCollection collection;
    TBytesViewStream stream(std::span<const std::uint8_t>(data, size));
    try {
        collection.ReadFromStream(stream);
    } catch (const Exception&) {
        // Every failure of a bad archive is one of the reader's own errors.
    }
    for (int i = 0; i < collection.ItemCount(); ++i) {
        const TPictureCollectionItem& item = collection.ItemAt(i);
        if (item.CachedIndex() != i || collection.IndexOfName(item.Name()) < 0) __builtin_trap();
        const int count = item.PatternCount();
        if (count > 0) (void)item.PatternRect(count - 1);
    }
    collection.BuildColorTable();
    return 0;
}
