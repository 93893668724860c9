#pragma once
// The editor's main window: its panels, palettes, buttons and drawing control, with handlers
// that turn each event into a call on the editor's model and then show the state that results.

#include <QButtonGroup>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QStackedWidget>
#include <QWidget>

#include <array>
#include <string>
#include <vector>

#include "editor/DrawSurface.h"
#include "editor/FrameTimer.h"
#include "editor/model/EditorModel.h"

namespace velkaris::editor {

class TForm1 final : public QWidget {
public:
    static constexpr int kClientWidth = 700;
    static constexpr int kClientHeight = 493;

    // The model's construction is the window's grid reset; the window is built but not shown.
    TForm1(EditorHost& host, std::string programFolder);
    ~TForm1() override;

    EditorModel Model;

    QWidget* Panel1 = nullptr;
    QWidget* Panel2 = nullptr;
    QWidget* Panel3 = nullptr;
    QWidget* Panel4 = nullptr;
    QWidget* Panel6 = nullptr;
    // Its pages are named "0" to "4", the kind codes.
    QStackedWidget* Notebook1 = nullptr;
    // ScrollBox1 to ScrollBox5, one on each page.
    std::array<QScrollArea*, kKindPages.size()> ScrollBoxes{};
    QScrollArea* ScrollBox110 = nullptr;
    DrawSurface* DXDraw1 = nullptr;
    FrameTimer DXTimer1;
    QLabel* Label1 = nullptr;
    QPushButton* oxButton1 = nullptr;   // "NewLevel"
    QPushButton* oxButton2 = nullptr;   // "SaveLevel"
    QPushButton* oxButton8 = nullptr;   // "Save As..."
    QPushButton* oxButton6 = nullptr;   // "OpenLevel"
    QPushButton* oxButton7 = nullptr;   // "GridSize"
    QPushButton* oxButton11 = nullptr;  // "About"
    QPushButton* oxButton9 = nullptr;   // "Close"
    QPushButton* oxButton3 = nullptr;   // "Land"
    QPushButton* oxButton4 = nullptr;   // "Ball"
    QPushButton* oxButton12 = nullptr;  // "Surface"
    QPushButton* oxButton10 = nullptr;  // "Object Ball"
    QPushButton* oxButton5 = nullptr;   // "Other", never shown
    // One exclusive group per palette.
    std::array<QButtonGroup*, kKindPages.size()> PaletteGroups{};

    void FormShow();
    void DXDraw1Initialize();
    void DXDraw1Finalize();
    void DXTimer1Timer();
    void DXDraw1MouseDown(Qt::MouseButton button, int x, int y);
    void PaletteButtonClick(QAbstractButton* sender);
    void oxButton3Click();
    void oxButton4Click();
    void oxButton10Click();
    void oxButton12Click();
    void oxButton5Click();
    void oxButton1Click();
    void oxButton2Click();
    void oxButton8Click();
    void oxButton6Click();
    void oxButton9Click();
    void oxButton7Click();
    void oxButton11Click();

protected:
    void showEvent(QShowEvent* event) override;

private:
    void BuildLayout();
    void BuildPaletteButtons(const std::vector<Palette>& palettes);
    // Caption, size label, page and drawing control as the model now has them.
    void ShowModelState();
    // Runs a handler; an error it raises ends it and is shown in the program's error box.
    template <class Handler>
    void Guarded(Handler&& handler);
    template <class Handler>
    void OnClick(QPushButton* button, Handler handler);

    EditorHost& host_;
    bool shown_ = false;
};

}  // namespace velkaris::editor
