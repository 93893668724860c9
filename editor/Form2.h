#pragma once
// The grid-size dialog: two edits that always hold the same text, "OK" to empty the board at
// the size typed, "Cancel" to leave it.

#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "editor/model/EditorModel.h"

namespace velkaris::editor {

class TForm2 final : public QDialog {
public:
    static constexpr int kClientWidth = 242;
    static constexpr int kClientHeight = 96;

    // Centred on parent, both edits showing "15" whatever the board's size.
    TForm2(EditorModel& model, QWidget* parent);

    QLabel* Label1 = nullptr;
    QLineEdit* Edit1 = nullptr;
    QLabel* Label2 = nullptr;
    QLineEdit* Edit2 = nullptr;
    QPushButton* oxButton7 = nullptr;  // "OK"
    QPushButton* oxButton1 = nullptr;  // "Cancel"

    void Edit1Change();
    void Edit2Change();
    void oxButton7Click();
    void oxButton1Click();

private:
    EditorModel& model_;
};

}  // namespace velkaris::editor
