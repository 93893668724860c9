#pragma once
// The editor's look: its panel colour, its fonts, and the panels and command buttons every
// window of the editor is built from.

#include <QColor>
#include <QFont>
#include <QLabel>
#include <QPushButton>
#include <QString>
#include <QWidget>

namespace velkaris::editor {

inline const QColor kPanelColor{0, 50, 100};

// The editor's 8-point sans face (metrics of the face the levels were first made with), 11
// pixels high whatever the screen's resolution, as the window's pixel layout expects.
QFont EditorFont();

// A panel: a plain widget filled with the panel colour, placed on parent.
QWidget* MakePanel(QWidget* parent, const char* objectName, const QRect& geometry);

// A flat command button with a white caption on the panel colour.
QPushButton* MakeCommandButton(QWidget* parent, const char* objectName, const QString& caption, const QRect& geometry);

// A label in white at (x, y), as large as its text.
QLabel* MakeLabel(QWidget* parent, const char* objectName, const QString& text, int x, int y);

}  // namespace velkaris::editor
