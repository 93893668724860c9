// Orvandel: the game's entry point.

#include <SDL.h>

#include <cstdio>
#include <exception>
#include <string>

#include "assets/DibUnit.h"
#include "game/Application.h"
#include "game/Form1.h"
#include "game/platform/ProgramFolder.h"
#include "game/platform/SdlPlatform.h"

int main(int, char**) {
    using namespace velkaris::game;
    try {
        // dibUnit is declared first, so it is destroyed last, after the application, form and
        // platform.
        velkaris::assets::DibUnit dibUnit;
        SdlPlatform platform{std::string(TForm1::kCaption)};
        TForm1 form(platform, ExecutableFolder());
        Application application(platform, form);
        // A failed start returns status 1 before the platform's loop ever runs.
        if (!application.Start()) return 1;
        platform.Run(application);
        return 0;
    } catch (const std::exception& error) {
        // Any std::exception from building, starting or running is printed to stderr and gives
        // status 1.
        std::fprintf(stderr, "%s\n", error.what());
        return 1;
    }
}
