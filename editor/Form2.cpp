/*
 * Builds the grid-size dialog from the shared look helpers and wires it to the model. A change in
 * either edit copies its text into the other. "OK" passes both texts to the model and closes the
 * dialog only when the model accepts them. "Cancel" rejects without touching the model.
 */
#include "editor/Form2.h"

#include "editor/Look.h"

namespace velkaris::editor {

namespace {

QLineEdit* MakeSizeEdit(QWidget* parent, const char* name, int x)
{
    // Two characters at most may be typed, and both edits start at "15".
    auto* edit = new QLineEdit(QStringLiteral("15"), parent);
    edit->setObjectName(QString::fromLatin1(name));
    edit->setGeometry(x, 19, 47, 22);
    edit->setMaxLength(2);
    edit->setFont(EditorFont());
    QPalette palette = edit->palette();
    palette.setColor(QPalette::Base, kPanelColor);
    palette.setColor(QPalette::Text, Qt::white);
    edit->setPalette(palette);
    return edit;
}

// Gives the other edit the text, unless it already holds it, so one change makes one more.
void Mirror(const QLineEdit& from, QLineEdit& to)
{
    // Setting the other edit's text fires its textChanged, which calls Mirror back the other way;
    // the texts are equal by then, so the chain stops after one echo.
    if (to.text() != from.text()) {
        to.setText(from.text());
    }
}

}  // namespace

TForm2::TForm2(EditorModel& model, QWidget* parent) : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint), model_(model)
{
    setFixedSize(kClientWidth, kClientHeight);
    setFont(EditorFont());
    MakePanel(this, "Panel1", rect());
    Label1 = MakeLabel(this, "Label1", QStringLiteral("Weidht"), 21, 24);
    Edit1 = MakeSizeEdit(this, "Edit1", 59);
    Label2 = MakeLabel(this, "Label2", QStringLiteral("Heigth"), 132, 24);
    Edit2 = MakeSizeEdit(this, "Edit2", 170);
    oxButton7 = MakeCommandButton(this, "oxButton7", QStringLiteral("OK"), {42, 62, 75, 25});
    oxButton1 = MakeCommandButton(this, "oxButton1", QStringLiteral("Cancel"), {129, 62, 75, 25});
    // Tab moves from Edit1 to Edit2.
    setTabOrder(Edit1, Edit2);

    connect(Edit1, &QLineEdit::textChanged, this, [this] { Edit1Change(); });
    connect(Edit2, &QLineEdit::textChanged, this, [this] { Edit2Change(); });
    connect(oxButton7, &QPushButton::clicked, this, [this] { oxButton7Click(); });
    connect(oxButton1, &QPushButton::clicked, this, [this] { oxButton1Click(); });
    if (parent != nullptr) {
        // Centres on the parent: for the 242 by 96 client, rect().center() is (120, 47), which is
        // subtracted from the parent's centre.
        move(parent->geometry().center() - rect().center());
    }
}

void TForm2::Edit1Change()
{
    Mirror(*Edit1, *Edit2);
}

void TForm2::Edit2Change()
{
    Mirror(*Edit2, *Edit1);
}

void TForm2::oxButton7Click()
{
    // When ApplyGridSize returns false, the dialog stays open so the sizes can be retyped.
    if (model_.ApplyGridSize(Edit1->text().toStdString(), Edit2->text().toStdString())) {
        accept();
    }
}

void TForm2::oxButton1Click()
{
    reject();
}

}  // namespace velkaris::editor
