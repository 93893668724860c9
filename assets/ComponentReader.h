#pragma once
// Reads an archive container (resource header, then the tagged component stream) into a root
// object whose classes describe themselves through Persistent.h.

#include "assets/Persistent.h"
#include "assets/Stream.h"

namespace velkaris::assets {

// Reads one resource header and one component stream from the stream's position into root.
// Errors: EInvalidImage "Invalid stream format" for a bad header, EReadError "Invalid stream
// format" for a bad signature, and for a failing property entry EReadError
// "Error reading <owner>.<path>: <message>", wrapped once per nesting level. What was read
// before a failure stays. Afterwards the stream stands just after the last byte consumed.
void ReadComponentWithHeader(TStream& stream, TComponent& root);

}  // namespace velkaris::assets
