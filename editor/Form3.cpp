/*
 * Builds the about box. The picture is read from the Qt resource, decoded by the editor's own JPEG
 * reader and turned into a QImage. It sits in a black, sunken panel inside a raised panel, above
 * the title label and the "Close" button. The box is centred on its screen when one is known.
 */
#include "editor/Form3.h"

#include <QFile>
#include <QFrame>
#include <QScreen>

#include <vector>

#include "assets/Errors.h"
#include "assets/JpegImage.h"
#include "editor/Look.h"

namespace velkaris::editor {

QImage AboutPicture()
{
    QFile file(QStringLiteral(":/tilewright/about.jpg"));
    if (!file.open(QIODevice::ReadOnly)) {
        // An unreadable resource gives a null image, so the label shows no picture and the box
        // still opens.
        return {};
    }
    const QByteArray bytes = file.readAll();
    assets::TJPEGImage jpeg;
    // The resource bytes are copied into a byte vector, the input the JPEG reader takes.
    jpeg.LoadFromBytes(std::vector<std::uint8_t>(bytes.begin(), bytes.end()));
    const assets::RgbImage pixels = jpeg.ToRgbImage();
    QImage image(pixels.width, pixels.height, QImage::Format_RGB32);
    for (int y = 0; y < pixels.height; ++y) {
        auto* row = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < pixels.width; ++x) {
            // Pixels are stored row after row, so pixel (2, 1) of a 385-wide picture is at 1 * 385
            // + 2 = 387. The top byte is set to 0xFF because Format_RGB32 expects it there.
            row[x] = 0xFF000000u | pixels.pixels[static_cast<std::size_t>(y) * static_cast<std::size_t>(pixels.width) +
                                                  static_cast<std::size_t>(x)];
        }
    }
    return image;
}

TForm3::TForm3(QWidget* parent) : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint)
{
    setFixedSize(kClientWidth, kClientHeight);
    setFont(EditorFont());

    auto* panel1 = new QFrame(this);
    panel1->setObjectName(QStringLiteral("Panel1"));
    panel1->setGeometry(rect());
    panel1->setFrameStyle(QFrame::Panel | QFrame::Raised);
    panel1->setAutoFillBackground(true);
    QPalette panelColours = panel1->palette();
    panelColours.setColor(QPalette::Window, kPanelColor);
    panel1->setPalette(panelColours);

    auto* panel2 = new QFrame(panel1);
    panel2->setObjectName(QStringLiteral("Panel2"));
    panel2->setGeometry(15, 14, 406, 116);
    panel2->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    panel2->setLineWidth(2);
    panel2->setAutoFillBackground(true);
    QPalette black = panel2->palette();
    black.setColor(QPalette::Window, Qt::black);
    panel2->setPalette(black);

    Image1 = new QLabel(panel2);
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->setGeometry(6, 6, 385, 100);
    // An empty pixmap from a null picture leaves the label blank.
    Image1->setPixmap(QPixmap::fromImage(AboutPicture()));

    Label1 = MakeLabel(panel1, "Label1", QStringLiteral("Velkaris2 Tilewright V2.0"), 15, 138);
    oxButton9 = MakeCommandButton(panel1, "oxButton9", QStringLiteral("Close"), {342, 184, 75, 25});
    connect(oxButton9, &QPushButton::clicked, this, [this] { oxButton9Click(); });

    // screen() may be null; the box then keeps the position Qt gives it.
    if (const QScreen* screen = this->screen()) {
        move(screen->availableGeometry().center() - rect().center());
    }
}

void TForm3::oxButton9Click()
{
    // "Close" accepts, which ends exec() for the caller.
    accept();
}

}  // namespace velkaris::editor
