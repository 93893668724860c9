/*
 * Gives every editor window the same look. Each helper makes a widget owned by the given Qt
 * parent, names it, and sets the panel colour, white text and the editor font. Callers keep only
 * the returned pointer.
 */
#include "editor/Look.h"

namespace velkaris::editor {

QFont EditorFont()
{
    QFont font(QStringLiteral("Liberation Sans"));
    // A pixel size, not a point size, keeps the text the same height at any screen resolution.
    font.setPixelSize(11);
    return font;
}

QWidget* MakePanel(QWidget* parent, const char* objectName, const QRect& geometry)
{
    auto* panel = new QWidget(parent);
    panel->setObjectName(QString::fromLatin1(objectName));
    panel->setGeometry(geometry);
    // Without auto-fill the Window colour set below would not be painted behind the panel.
    panel->setAutoFillBackground(true);
    QPalette palette = panel->palette();
    palette.setColor(QPalette::Window, kPanelColor);
    palette.setColor(QPalette::WindowText, Qt::white);
    panel->setPalette(palette);
    return panel;
}

QPushButton* MakeCommandButton(QWidget* parent, const char* objectName, const QString& caption, const QRect& geometry)
{
    auto* button = new QPushButton(caption, parent);
    button->setObjectName(QString::fromLatin1(objectName));
    button->setGeometry(geometry);
    button->setFont(EditorFont());
    // With no focus, clicking a button leaves the keyboard focus in the edits.
    button->setFocusPolicy(Qt::NoFocus);
    button->setStyleSheet(QStringLiteral(
        "QPushButton { color: white; background: rgb(0, 50, 100); border: 1px solid rgb(70, 120, 170); }"
        "QPushButton:hover { background: rgb(20, 75, 130); }"
        "QPushButton:pressed { background: rgb(0, 30, 65); border-color: rgb(40, 90, 140); }"));
    return button;
}

QLabel* MakeLabel(QWidget* parent, const char* objectName, const QString& text, int x, int y)
{
    auto* label = new QLabel(text, parent);
    label->setObjectName(QString::fromLatin1(objectName));
    label->setFont(EditorFont());
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, Qt::white);
    label->setPalette(palette);
    label->move(x, y);
    // Sized after the font and text are set, so the label fits the text as it will be drawn.
    label->adjustSize();
    return label;
}

}  // namespace velkaris::editor
