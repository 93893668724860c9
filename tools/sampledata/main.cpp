// Writes the sample data set beside the programs: the six image archives, the sound archive,
// the sample levels, an empty save folder and a default options file; and, for people, the
// editor's about picture, contact sheets and mock screens in a work folder. A sample file that
// was changed after this tool wrote it is the user's and stays; the record of what was written
// is kept in the work folder, and so is an untouched copy of the whole set, which the tests start
// from and which names the files that must be beside the programs. A file the program folder
// does not take (a read-only installed copy) is said and left out; the run goes on. A file that
// holds its bytes already is left as it is, so a build after a run has nothing to redo.

#include <cstdio>
#include <exception>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>
#include <system_error>

#include "board/FileAccess.h"
#include "tools/sampledata/ArchiveWriter.h"
#include "tools/sampledata/ImageFiles.h"
#include "tools/sampledata/Levels.h"
#include "tools/sampledata/MainArt.h"
#include "tools/sampledata/PieceArt.h"
#include "tools/sampledata/Preview.h"
#include "tools/sampledata/SampleFiles.h"
#include "tools/sampledata/SampleSetCopy.h"
#include "tools/sampledata/Sounds.h"

namespace fs = std::filesystem;
using namespace velkaris::sampledata;

namespace {

struct Arguments {
    fs::path out;   // the program folder
    fs::path work;  // the copy of the set, previews and the editor's about picture
    bool previews = true;
    bool ifMissing = false;  // write only when a file of the set has gone from the program folder
};

int Usage(const char* program) {
    std::fprintf(stderr, "usage: %s --out <program folder> --work <work folder> [--no-previews] [--if-missing]\n",
                 program);
    return 2;
}

fs::path CopyFolder(const Arguments& args) { return args.work / "set"; }

void Report(SampleFiles::Outcome outcome, const fs::path& relative) {
    if (outcome == SampleFiles::Outcome::Kept) {
        std::printf("velkaris_sampledata: kept %s: it is not the sample this tool last wrote there (remove it, "
                    "and the next run writes the sample again)\n",
                    relative.generic_string().c_str());
    }
}

// The program folder may take no files (an installed copy, made read-only): what cannot be
// written there is said in one line and left out, so the build goes on and the program starts,
// and says so itself when it needs the file. The copy in the work folder is the build's own and
// is always written whole.
void SayLeftOut(const std::string& failure) {
    std::fprintf(stderr, "velkaris_sampledata: %s; going on without it\n", failure.c_str());
}

void MakeProgramFolder(const fs::path& folder) {
    std::error_code why;
    fs::create_directories(folder, why);
    if (why) {
        SayLeftOut("cannot make " + folder.string() + ": " + why.message());
    }
}

std::vector<std::uint8_t> EncodeArchive(const ArchiveArt& art) {
    std::vector<PictureItem> items;
    for (const Picture& picture : art.pictures) {
        PictureItem item;
        item.name = picture.name;
        item.patternWidth = picture.patternWidth;
        item.patternHeight = picture.patternHeight;
        item.dibData = EncodeDib24(picture.image.Width(), picture.image.Height(), ReducePixels(picture.image, picture.rules));
        item.transparent = true;
        item.transparentColor = static_cast<std::int32_t>(kTransparentRgb);
        items.push_back(std::move(item));
    }
    return EncodeImageArchive(items, StandardColourTable());
}

constexpr std::string_view kDefaultOptions =
    "[OPTION]\n"
    "autosave=1\n"
    "backgroundmusic=1\n"
    "soundeffect=1\n"
    "srs_slow=0\n"
    "srs_normal=1\n"
    "srs_fast=0\n"
    "bts_slow=0\n"
    "bts_normal=1\n"
    "bts_fast=0\n";

void Run(const Arguments& args) {
    for (const char* folder : {"dxg", "dxw", "level", "save"}) {
        MakeProgramFolder(args.out / folder);
    }
    fs::create_directories(args.work);

    Fonts fonts;
    PieceSet pieces{LandArchive(), BallArchive(fonts), ObjectBallArchive(fonts), OtherArchive(), SurfaceArchive(),
                    MarkerPictures()};
    const ArchiveArt main = MainArchive(fonts, pieces);
    const std::vector<const ArchiveArt*> archives = {&main,          &pieces.land,  &pieces.ball,
                                                     &pieces.other,  &pieces.target, &pieces.surface};
    SampleFiles files(args.out, args.work / "sample-files.manifest");
    SampleSetCopy copy(CopyFolder(args));
    const auto write = [&files, &copy](const fs::path& relative, const std::vector<std::uint8_t>& bytes) {
        try {
            Report(files.Write(relative, bytes), relative);
        } catch (const std::runtime_error& failure) {
            SayLeftOut(failure.what());
        }
        copy.Write(relative, bytes);
    };
    for (const ArchiveArt* art : archives) {
        write(fs::path("dxg") / art->fileName, EncodeArchive(*art));
    }

    std::vector<WaveItem> waves;
    for (const SoundArt& sound : GameSounds()) {
        waves.push_back({sound.name, sound.looped, sound.maxPlayingCount, EncodeWave(sound.pcm)});
    }
    write(fs::path("dxw") / "main.dxw", EncodeSoundArchive(waves));

    const std::vector<SampleLevel> levels = SampleLevels();
    for (const SampleLevel& level : levels) {
        write(fs::path("level") / level.fileName, EncodeLevelFile(level.board));
    }

    // The options file and the save folder belong to the player once they exist.
    const std::vector<std::uint8_t> options(kDefaultOptions.begin(), kDefaultOptions.end());
    if (!fs::exists(fs::symlink_status(args.out / "option.ini"))) {
        std::error_code why;
        if (!velkaris::board::WriteFileAtomically(args.out / "option.ini", options, why)) {
            SayLeftOut("cannot write " + (args.out / "option.ini").string() + ": " + why.message());
        }
    }
    copy.Write("option.ini", options);
    files.SaveManifest();

    const Image about = EditorAboutPicture(fonts, pieces);
    WriteJpeg((args.work / "about.jpg").string(), about.Width(), about.Height(), ReducePixels(about, {true, {}}), 92);

    if (args.previews) {
        for (const ArchiveArt* art : archives) {
            WriteContactSheet((args.work / ("contact-" + fs::path(art->fileName).stem().string() + ".png")).string(),
                              *art);
        }
        WriteMockScreens(args.work.string(), main, pieces, levels);
    }
    copy.Complete();
}

}  // namespace

int main(int argc, char** argv) {
    Arguments args;
    for (int k = 1; k < argc; ++k) {
        const std::string_view arg = argv[k];
        if (arg == "--out" && k + 1 < argc) {
            args.out = argv[++k];
        } else if (arg == "--work" && k + 1 < argc) {
            args.work = argv[++k];
        } else if (arg == "--no-previews") {
            args.previews = false;
        } else if (arg == "--if-missing") {
            args.ifMissing = true;
        } else {
            return Usage(argv[0]);
        }
    }
    if (args.out.empty() || args.work.empty()) {
        return Usage(argv[0]);
    }
    // The build shows both streams in one; each line goes out when it is said, so they show in
    // the order they happen.
    std::setvbuf(stdout, nullptr, _IOLBF, 0);
    try {
        RemoveAbandonedCopies(CopyFolder(args));
        if (args.ifMissing) {
            const fs::path missing = FirstMissing(CopyFolder(args), args.out);
            if (missing.empty()) {
                return 0;
            }
            std::printf("velkaris_sampledata: %s is missing; writing the sample data set again\n",
                        missing.generic_string().c_str());
        }
        Run(args);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "velkaris_sampledata: %s\n", e.what());
        return 1;
    }
    return 0;
}
