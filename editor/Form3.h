#pragma once
// The about box: the editor's picture, its title and "Close".

#include <QDialog>
#include <QImage>
#include <QLabel>
#include <QPushButton>

namespace velkaris::editor {

// The picture built into the program, decoded by the editor's own JPEG reader; a null image when
// it cannot be read.
QImage AboutPicture();

class TForm3 final : public QDialog {
public:
    static constexpr int kClientWidth = 433;
    static constexpr int kClientHeight = 221;

    // Centred on the screen.
    explicit TForm3(QWidget* parent);

    QLabel* Image1 = nullptr;
    QLabel* Label1 = nullptr;
    QPushButton* oxButton9 = nullptr;  // "Close"

    void oxButton9Click();
};

}  // namespace velkaris::editor
