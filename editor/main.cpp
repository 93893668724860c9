// Tilewright: the level editor's entry point.

#include <QApplication>

#include <cstdio>
#include <exception>

#include "assets/DibUnit.h"
#include "assets/JpegImage.h"
#include "editor/Form1.h"
#include "editor/Look.h"
#include "editor/QtEditorHost.h"

int main(int argc, char** argv)
{
    using namespace velkaris::editor;
    try {
        QApplication application(argc, argv);
        application.setFont(EditorFont());
        velkaris::assets::DibUnit dibUnit;
        velkaris::assets::RegisterJpegImageFormats();
        QtEditorHost host;
        TForm1 form(host, QCoreApplication::applicationDirPath().toStdString() + "/");
        host.Attach(form);
        form.show();
        return application.exec();
    } catch (const std::exception& error) {
        std::fprintf(stderr, "%s\n", error.what());
        return 1;
    }
}
