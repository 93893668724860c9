#pragma once
// Program start-up and end of the DIB graphic: its registration and its shared empty store.

namespace velkaris::assets {

// Registers TDIB as "dib" "Device Independent Bitmap".
void InitializeDibUnit();
// Removes every registration of TDIB and lets go of the shared empty store.
void FinalizeDibUnit();

// Held by a program's main for its whole run.
class DibUnit {
public:
    DibUnit() { InitializeDibUnit(); }
    ~DibUnit() { FinalizeDibUnit(); }
    DibUnit(const DibUnit&) = delete;
    DibUnit& operator=(const DibUnit&) = delete;
};

}  // namespace velkaris::assets
