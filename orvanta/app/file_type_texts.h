#pragma once

#include <QTranslator>

namespace orvanta {

// The file-type names Qt's file dialogs show ("Folder", "File", "Drive",
// "%1 File") in Russian: Qt's Russian base translation of this Qt version
// lacks them, so the save dialog's "Тип" column would mix English into
// Russian. Installed after the base translation, it answers only these.
class TFileTypeTexts : public QTranslator {
public:
    bool isEmpty() const override { return false; }
    QString translate(const char* context, const char* sourceText, const char* disambiguation, int n) const override;
};

}  // namespace orvanta
