/*
 * Renders pictures as the game would show them, so the art can be checked by eye. AsArchived runs
 * a picture through ReducePixels with its own rules and drops the key colour. WriteContactSheet
 * lays every picture of an archive out on a checkerboard. WriteMockScreens composes whole screens
 * from the main archive through Screen, which looks pictures up by name or index and converts each
 * one once. Every output is flattened onto black and written as PNG.
 */
#include "tools/sampledata/Preview.h"

#include <algorithm>
#include <map>

#include "tools/sampledata/DibWriter.h"
#include "tools/sampledata/ImageFiles.h"

namespace velkaris::sampledata {

namespace {

// A picture as the game holds it: archive pixels, the key colour left out.
Image AsArchived(const Picture& picture) {
    // ReducePixels yields one 0xRRGGBB value per pixel, row by row. Pixels equal to
    // kTransparentRgb are skipped and keep the new image's initial value.
    const std::vector<std::uint32_t> pixels = ReducePixels(picture.image, picture.rules);
    Image out(picture.image.Width(), picture.image.Height());
    for (int y = 0; y < out.Height(); ++y) {
        for (int x = 0; x < out.Width(); ++x) {
            const std::uint32_t p = pixels[static_cast<std::size_t>(y) * out.Width() + x];
            if (p != kTransparentRgb) {
                out.At(x, y) = Rgba::Hex(p);
            }
        }
    }
    return out;
}

// On black: 0xRRGGBB per pixel.
std::vector<std::uint32_t> Flatten(const Image& image) {
    std::vector<std::uint32_t> out(static_cast<std::size_t>(image.Width()) * image.Height());
    for (int y = 0; y < image.Height(); ++y) {
        for (int x = 0; x < image.Width(); ++x) {
            const Rgba c = Over(image.At(x, y), Rgba::Opaque(0, 0, 0));
            // Each channel is clamped to 0..1 and scaled with rounding, so 0.5 becomes 128.
            auto ch = [](float v) { return static_cast<std::uint32_t>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f); };
            out[static_cast<std::size_t>(y) * image.Width() + x] = (ch(c.r) << 16) | (ch(c.g) << 8) | ch(c.b);
        }
    }
    return out;
}

void WriteImage(const std::string& path, const Image& image) {
    WritePng(path, image.Width(), image.Height(), Flatten(image));
}

class Screen {
public:
    // Names point into main's own pictures, so main must outlive the Screen. When a name repeats,
    // the later picture wins.
    explicit Screen(const ArchiveArt& main) : main_(main) {
        for (const Picture& picture : main.pictures) {
            pictures_[picture.name] = &picture;
        }
    }
    // map::at throws std::out_of_range for an unknown name, as vector::at does in DrawIndex for an
    // index past the end.
    void Draw(const std::string& name, int x, int y, int pattern = 0) { DrawPicture(*pictures_.at(name), x, y, pattern); }
    void DrawIndex(std::size_t index, int x, int y) { DrawPicture(main_.pictures.at(index), x, y, 0); }
    // The value is zero-padded to one digit per x, and digit d draws pattern d, so 10 over three
    // xs draws 0, 1, 0. A value with more digits than xs keeps only its leading digits.
    void Digits(const std::string& name, int value, const std::vector<int>& xs, int y) {
        std::string text = std::to_string(value);
        while (text.size() < xs.size()) {
            text = "0" + text;
        }
        for (std::size_t k = 0; k < xs.size(); ++k) {
            Draw(name, xs[k], y, text[k] - '0');
        }
    }
    // Every shot starts from an 800 x 600 opaque black screen.
    void Clear() { image = Image(800, 600, Rgba::Opaque(0, 0, 0)); }
    Image image;  // each shot clears it first

private:
    // Converted copies are cached by picture address, so each picture goes through AsArchived once
    // however often it is drawn. The copy keeps the pattern size, so Pattern cuts it the same way.
    void DrawPicture(const Picture& picture, int x, int y, int pattern) {
        auto found = archived_.find(&picture);
        if (found == archived_.end()) {
            Picture copy = picture;
            copy.image = AsArchived(picture);
            found = archived_.emplace(&picture, std::move(copy)).first;
        }
        image.Draw(found->second.Pattern(pattern), x, y);
    }
    const ArchiveArt& main_;
    std::map<const Picture*, Picture> archived_;
    std::map<std::string, const Picture*> pictures_;
};

}  // namespace

void WriteContactSheet(const std::string& path, const ArchiveArt& archive) {
    constexpr int kWidth = 1400;
    struct Placed {
        Image image;
        int x, y;
    };
    std::vector<Placed> placed;
    // Shelf layout: pictures go left to right with 8-pixel gaps and margins. A picture that would
    // pass x = 1392 starts a new row below the tallest picture of the current one.
    int x = 8, y = 8, rowHeight = 0;
    for (const Picture& picture : archive.pictures) {
        Image image = AsArchived(picture);
        // Pictures 700 or more wide are shrunk: those over 1000 to 1000 wide, the rest to half
        // width, with the height keeping the ratio. An 800 x 600 picture becomes 400 x 300, and
        // one exactly 1000 wide becomes 500.
        if (image.Width() >= 700) {
            const int w = image.Width() > 1000 ? 1000 : image.Width() / 2;
            image = image.Scaled(w, image.Height() * w / image.Width());
        }
        if (x + image.Width() > kWidth - 8) {
            x = 8;
            y += rowHeight + 8;
            rowHeight = 0;
        }
        placed.push_back({std::move(image), x, y});
        x += placed.back().image.Width() + 8;
        rowHeight = std::max(rowHeight, placed.back().image.Height());
    }
    // Sheet height is the last row's bottom plus the margin.
    Image sheet(kWidth, y + rowHeight + 8, Rgba::Hex(0x202028));
    for (const Placed& p : placed) {
        for (int yy = 0; yy < p.image.Height(); ++yy) {
            for (int xx = 0; xx < p.image.Width(); ++xx) {
                // Transparent pixels show 6-pixel checker squares, fixed to sheet coordinates.
                const bool dark = (((p.x + xx) / 6) + ((p.y + yy) / 6)) % 2 == 0;
                sheet.At(p.x + xx, p.y + yy) = Over(p.image.At(xx, yy), dark ? Rgba::Hex(0x50505A) : Rgba::Hex(0x6A6A74));
            }
        }
    }
    WriteImage(path, sheet);
}

void WriteMockScreens(const std::string& folder, const ArchiveArt& main, const PieceSet& pieces,
                      const std::vector<SampleLevel>& levels) {
    Screen s(main);
    // Each shot clears the screen, runs its draw lambda and writes folder/screen-<name>.png.
    auto shoot = [&](const std::string& name, auto draw) {
        s.Clear();
        draw();
        WriteImage(folder + "/screen-" + name + ".png", s.image);
    };
    shoot("mainmenu", [&] {
        s.DrawIndex(0, 0, 0);
        const int entryY[5] = {272, 318, 363, 409, 454};
        // Main pictures 1 to 5 go in a column at x = 292, one at each entryY.
        for (std::size_t k = 1; k <= 5; ++k) {
            s.DrawIndex(k, 292, entryY[k - 1]);
        }
        s.Draw("exit", 292, 498);
        s.Draw("hotbutton", 262, 318);
        s.Draw("cursor", 380, 332);
    });
    shoot("levels", [&] {
        s.Draw("sellev", 0, 0);
        s.Draw("num2", 413, 456, 1);
        // At most 50 levels are numbered, on the same 10-column grid as LevelSelectScreen. Numbers
        // below 10 draw one digit and the rest draw two.
        for (std::size_t k = 0; k < levels.size() && k < 50; ++k) {
            const int c = static_cast<int>(k % 10);
            const int p = static_cast<int>(k / 10);
            const int x1 = 35 + 72 * c;
            const int y1 = 28 + 72 * p;
            const int n = static_cast<int>(k) + 1;
            s.Draw("num2", x1 + 16, y1 + 20, std::to_string(n)[0] - '0');
            if (n >= 10) {
                s.Draw("num2", x1 + 33, y1 + 20, std::to_string(n)[1] - '0');
            }
        }
        s.Draw("hotsel", 35, 28);
        s.Draw("hotsel", 35 + 72 * 3, 28 + 72);
        s.Draw("hotbutton", 479, 535);
        s.Draw("cursor", 560, 550);
    });
    shoot("options", [&] {
        s.Draw("option", 209, 64);
        s.Draw("op-autosave-hot", 235, 90);
        s.Draw("op-soundeffect", 235, 193);
        s.Draw("op-radio", 350, 299);
        s.Draw("op-radio", 466, 406);
        s.Draw("cursor", 300, 420);
    });
    // The play shots use the last level, so levels must not be empty.
    const SampleLevel& level = levels.back();
    auto playScreen = [&](bool withMarkers) {
        const int n = level.board.size;
        // These offsets centre the board on the 800 x 600 screen. A size-10 board (920 x 420)
        // gives vx 60 and vy -90.
        const int vx = (92 * n - 800) / 2;
        const int vy = (42 * n - 600) / 2;
        std::vector<int> markers(level.board.cells.size(), -1);
        if (withMarkers) {
            for (int i = 0; i < n; ++i) {
                for (int j = 0; j < n; ++j) {
                    if (level.board.At(i, j).kind != KindBall) {
                        continue;
                    }
                    // Neighbour offsets and their marker values: row i-1 gets 35, column j+1 gets
                    // 33, row i+1 gets 34 and column j-1 gets 32. Only neighbours inside the board
                    // with no piece get a marker.
                    const int di[4] = {-1, 0, 1, 0}, dj[4] = {0, 1, 0, -1}, value[4] = {35, 33, 34, 32};
                    for (int d = 0; d < 4; ++d) {
                        const int a = i + di[d], b = j + dj[d];
                        if (level.board.Contains(a, b) && level.board.At(a, b).kind.empty()) {
                            markers[static_cast<std::size_t>(a) * n + b] = value[d];
                        }
                    }
                    // Setting i to n ends the outer loop too, once break leaves the inner one.
                    i = n;  // the first ball only
                    break;
                }
            }
        }
        // The board is drawn at animation frame 3, and the HUD pictures drawn after it cover it.
        DrawBoard(s.image, pieces, level.board, vx, vy, 3, markers);
        s.Draw("lpad", 0, 0);
        s.Draw("tpad", 728, 0);
        s.Draw("steps", 0, 531);
        s.Draw("menu", 728, 531);
        s.Draw("undo", 331, 560);
        // Counters go through Digits, so 10 shows as 010 across three digit positions.
        s.Digits("num2", 10, {6, 24, 42}, 31);
        s.Digits("num2", 7, {6, 24, 42}, 561);
        s.Draw("timer", 757, 38, 10);
        s.Digits("timer", 42, {768, 778}, 38);
        s.Digits("timer", 3, {737, 747}, 38);
    };
    shoot("play", [&] {
        playScreen(true);
        s.Draw("undo_hot", 331, 560);
        s.Draw("cursorhand", 420, 300);
    });
    shoot("gamemenu", [&] {
        playScreen(false);
        s.Draw("submenu", 260, 143);
        s.Draw("hotbutton", 279, 225);
        s.Draw("cursor", 400, 240);
    });
    shoot("win", [&] {
        playScreen(false);
        s.Draw("win", 208, 167);
        s.Digits("num2", 10, {490, 507, 524}, 232);
        s.Draw("timer", 495, 278, 10);
        s.Digits("num2", 42, {507, 524}, 273);
        s.Digits("num2", 3, {456, 473}, 273);
        s.Digits("num2", 27, {490, 507, 524}, 314);
        s.Draw("cursor", 500, 400);
    });
    shoot("slots", [&] {
        playScreen(false);
        s.Draw("loadsave", 200, 75);
        s.Draw("hotloadsave", 218, 161);
        s.Draw("cursor", 300, 480);
    });
    shoot("info", [&] {
        s.DrawIndex(7, 0, 0);
        s.Draw("hotbutton", 291, 543);
    });
    shoot("about", [&] {
        s.Draw("about", 0, 0);
        s.Draw("hotbutton", 274, 539);
    });
    shoot("intro", [&] { s.DrawIndex(8, 208, 250); });
}

}  // namespace velkaris::sampledata
