#include "ui/field_edit.h"

#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QPalette>

namespace orvanta {

namespace {

// Text colours of a valid and of an invalid field.
constexpr QColor kValidTextColor(0, 0, 128);    // clNavy
constexpr QColor kInvalidTextColor(128, 0, 0);  // clMaroon

}  // namespace

TFieldEdit::TFieldEdit(int tag, QWidget* parent) : QLineEdit(parent), tag_(tag) {
    SetTextColor(Qt::black);
}

QString TFieldEdit::FullEditText() const {
    return displayText();
}

void TFieldEdit::SetValid(bool valid) {
    valid_ = valid;
    SetTextColor(valid ? kValidTextColor : kInvalidTextColor);
}

void TFieldEdit::SetTextColor(const QColor& color) {
    QPalette colours = palette();
    colours.setColor(QPalette::Text, color);
    setPalette(colours);
}

QColor TFieldEdit::TextColor() const {
    return palette().color(QPalette::Text);
}

void TFieldEdit::keyPressEvent(QKeyEvent* event) {
    if (event->matches(QKeySequence::Copy)) {
        emit CopyRequested();
        return;
    }
    if (event->matches(QKeySequence::Paste)) {
        emit PasteRequested();
        return;
    }
    QLineEdit::keyPressEvent(event);
}

void TFieldEdit::contextMenuEvent(QContextMenuEvent* event) {
    emit MenuRequested(event->globalPos());
}

}  // namespace orvanta
