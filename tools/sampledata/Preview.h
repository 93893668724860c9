#pragma once
// Pictures for people to look at: a contact sheet of an archive's pictures as the game will
// see them (key colour shown as a checkerboard) and mock screens composed from the pictures at
// the places the game draws them.

#include <string>
#include <vector>

#include "tools/sampledata/Levels.h"
#include "tools/sampledata/Picture.h"
#include "tools/sampledata/Scene.h"

namespace velkaris::sampledata {

void WriteContactSheet(const std::string& path, const ArchiveArt& archive);
void WriteMockScreens(const std::string& folder, const ArchiveArt& main, const PieceSet& pieces,
                      const std::vector<SampleLevel>& levels);

}  // namespace velkaris::sampledata
