// Tilewright: the level editor's entry point.

#include <QApplication>

#include <cstdio>
#include <exception>
#include <memory>

#include "assets/DibUnit.h"
#include "assets/JpegImage.h"
#include "editor/Form1.h"
#include "editor/Look.h"
#include "editor/MissingDisplay.h"
#include "editor/QtEditorHost.h"

// The editor's entry point; any std::exception that escapes setup or the event loop is printed on
// one line and gives status 1.
int main(int argc, char** argv)
{
    using namespace velkaris::editor;
    try {
        std::unique_ptr<QApplication> application;
        {
            // Without a display this ends the editor with one line and status 1.
            MissingDisplayGuard guard(argc, argv);
            // Made inside the guard's block, where Qt connects to its display with its messages
            // held; leaving the block restores the handler and passes the held messages on.
            application = std::make_unique<QApplication>(argc, argv);
            guard.RequireScreen();
        }
        application->setFont(EditorFont());
        velkaris::assets::DibUnit dibUnit;
        velkaris::assets::RegisterJpegImageFormats();
        QtEditorHost host;
        // The form gets the host and the program's folder with a trailing slash.
        TForm1 form(host, QCoreApplication::applicationDirPath().toStdString() + "/");
        // Attached before show, so host calls made while showing reach the form.
        host.Attach(form);
        form.show();
        return application->exec();
    } catch (const std::exception& error) {
        std::fprintf(stderr, "%s\n", error.what());
        return 1;
    }
}
