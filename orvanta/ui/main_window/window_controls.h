#pragma once

#include <array>
#include <string_view>

#include <QComboBox>
#include <QFrame>
#include <QIcon>
#include <QLabel>
#include <QString>
#include <QToolButton>

namespace orvanta {

class TFieldEdit;

// Designed sizes of the main window, pixels.
inline constexpr int kWindowWidth = 730;
inline constexpr int kWindowHeight = 567;
inline constexpr int kColumnWidth = 240;
// Tops of the two rows of an input panel and the height of a row.
inline constexpr int kRowTop1 = 4;
inline constexpr int kRowTop2 = 33;
inline constexpr int kRowHeight = 26;
// How far a row's picture sits below the row's top.
inline constexpr int kRowImageOffset = 4;

// The controls of the main window's panels, made the one way the window
// makes them: named for the tests and the help pictures, with their hint.

QString Qs(std::string_view text);

template <typename T>
T* Named(T* widget, const char* name) {
    widget->setObjectName(QString::fromLatin1(name));
    return widget;
}

// A field label: 20 x 26 at x 20, right-aligned, black "MS Sans Serif" 13 px.
QLabel* MakeFieldLabel(QWidget* parent, const char* name, const QString& caption, int top);

// A small picture in front of a row.
QLabel* MakeFieldImage(QWidget* parent, const char* name, const QPixmap& image, QRect geometry, const QString& hint);

// Edits and combos take the font of their row panel, "Courier New" 16 px,
// set before they are made so that they lay their text out once.
TFieldEdit* MakeEdit(QWidget* parent, const char* name, int tag, QRect geometry, const QString& hint);

QComboBox* MakeCombo(QWidget* parent, const char* name, const std::string_view* items, std::size_t count,
                     QRect geometry, const QString& hint);

template <std::size_t N>
QComboBox* MakeCombo(QWidget* parent, const char* name, const std::array<std::string_view, N>& items, QRect geometry,
                     const QString& hint) {
    return MakeCombo(parent, name, items.data(), items.size(), geometry, hint);
}

// A flat button with a 16 x 16 glyph that takes no focus.
QToolButton* MakeToolButton(QWidget* parent, const char* name, QRect geometry, const QIcon& icon, const QString& hint);

// A column-wide panel with a one-pixel frame.
QFrame* MakePanel(QWidget* parent, const char* name, int height, QFrame::Shadow shadow);

// A glyph of the program's resources by its file name.
QIcon Glyph(const char* name);

}  // namespace orvanta
