#include "GameHarness.h"

#include "assets/WaveCollection.h"

namespace velkaris::game::testing {
namespace {

const char* const kSampleEntries[] = {"dxg", "dxw", "level", "save", "option.ini"};

void CopySampleData(const TempFolder& folder, const std::vector<std::string>& leaveOut) {
    namespace fs = std::filesystem;
    for (const char* entry : kSampleEntries) {
        const fs::path from = SampleData() / entry;
        if (!fs::exists(from)) {
            ADD_FAILURE() << "sample data missing: " << from << " (the build writes it)";
            continue;
        }
        fs::copy(from, folder.Path() / entry, fs::copy_options::recursive);
    }
    for (const auto& name : leaveOut) fs::remove_all(folder.Path() / name);
}

}  // namespace

GameHarness::GameHarness(const Setup& setup)
    : platform(setup.withSound), form(platform, folder.Prefix()), app(platform, form) {
    CopySampleData(folder, setup.leaveOut);
}

void GameHarness::StartAtMainMenu() {
    ASSERT_TRUE(Start()) << (Messages().empty() ? "" : Messages().front().text);
    Frames(1);
    Click();
    ASSERT_EQ(State().GameScreen, ScreenMainMenu);
    Frames(1);
}

void GameHarness::Frames(int count) {
    for (int i = 0; i < count; ++i) app.Frame();
}

void GameHarness::PointAt(int x, int y) {
    platform.MovePointer(x, y);
    app.Frame();
    app.MouseMove();
}

void GameHarness::ClickAt(int x, int y) {
    PointAt(x, y);
    app.Click();
}

std::vector<std::string> GameHarness::Sounds() {
    std::vector<std::string> sounds;
    for (const auto& event : platform.Recorder()->Events()) {
        std::string name = "?";
        for (int i = 0; i < form.DXWaveList1.ItemCount(); ++i) {
            auto& item = form.DXWaveList1.ItemAt(i);
            if (&item.Wave() == event.wave) name = item.Name();
        }
        const char* verb = event.kind == SoundEvent::Kind::Stop ? "stop " : event.looping ? "loop " : "play ";
        sounds.push_back(verb + name);
    }
    return sounds;
}

::testing::AssertionResult GameHarness::ShowsPicture(assets::TPictureCollectionItem& item, int x, int y,
                                                     Area skip, int pattern) {
    const auto rect = item.PatternRect(pattern);
    const assets::TGraphic* graphic = item.Picture().Graphic();
    if (!rect || !graphic) return ::testing::AssertionFailure() << item.Name() << " has no pattern " << pattern;
    const assets::RgbImage image = graphic->ToRgbImage();
    const render::Pixel565 key = render::Rgb565FromColor(item.TransparentColor());
    int compared = 0;
    for (int py = 0; py < rect->height; ++py) {
        for (int px = 0; px < rect->width; ++px) {
            const int sx = x + px;
            const int sy = y + py;
            if (sx < 0 || sy < 0 || sx >= 800 || sy >= 600 || skip.Contains(sx, sy)) continue;
            const auto index = static_cast<std::size_t>(rect->top + py) * static_cast<std::size_t>(image.width) +
                               static_cast<std::size_t>(rect->left + px);
            const render::Pixel565 expected = render::Rgb565FromRgb(image.pixels[index]);
            if (item.Transparent() && expected == key) continue;
            ++compared;
            if (Pixel(sx, sy) != expected) {
                return ::testing::AssertionFailure()
                       << item.Name() << " at (" << x << ", " << y << "): pixel (" << sx << ", " << sy
                       << ") is " << Pixel(sx, sy) << ", picture has " << expected;
            }
        }
    }
    if (compared == 0) return ::testing::AssertionFailure() << item.Name() << ": no pixel on screen";
    return ::testing::AssertionSuccess();
}

Area GameHarness::PointerArea() {
    const std::string_view picture = CursorPicture(State().CursorKind);
    if (picture.empty()) return {};
    auto& item = form.DXImageList1.FindByName(picture);
    return {State().MouseX, State().MouseY, State().MouseX + item.ItemWidth(),
            State().MouseY + item.ItemHeight()};
}

}  // namespace velkaris::game::testing
