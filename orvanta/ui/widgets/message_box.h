#pragma once

#include <QString>

class QWidget;

namespace orvanta {

// The program's modal message: the text under the title "Орванта" with one OK button.
void ShowMessageBox(QWidget* parent, const QString& text);

}  // namespace orvanta
