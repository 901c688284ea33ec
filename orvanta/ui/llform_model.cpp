// The main window's choice of the main-field model and its date, from the
// "Магнитная модель" submenu of the settings menu.
#include <QAction>
#include <QFileDialog>
#include <QInputDialog>

#include "fieldmodels/model_file.h"
#include "ui/llform.h"
#include "ui/message_box.h"
#include "ui/settings_menu.h"

namespace orvanta {

void TLLFrm::MagModelMenuClick(QAction* item) {
    const auto kind = static_cast<fieldmodels::TModelKind>(TSettingsMenu::Tag(item));
    if (kind != fieldmodels::TModelKind::File) {
        modelChoice_.kind = kind;
        settingsMenu_->ShowModelChoice(modelChoice_);
        return;
    }
    QFileDialog dialog(this);
    dialog.setObjectName(QStringLiteral("ModelFileDlg"));
    dialog.setWindowTitle(QStringLiteral("Файл модели поля"));
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(QFileDialog::ExistingFile);
    dialog.setNameFilters({QStringLiteral("Модели поля (*.cof *.COF *.shc *.SHC)"), QStringLiteral("Все файлы (*)")});
    dialog.setOptions(QFileDialog::DontUseNativeDialog);
    if (!modelChoice_.filePath.empty()) dialog.selectFile(QString::fromStdString(modelChoice_.filePath));
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) {
        settingsMenu_->ShowModelChoice(modelChoice_);
        return;
    }
    const std::string path = dialog.selectedFiles().first().toStdString();
    const fieldmodels::TModelReading reading = fieldmodels::ReadModelFile(path);
    if (!reading.model) {
        settingsMenu_->ShowModelChoice(modelChoice_);
        ShowMessageBox(this, QString::fromStdString(reading.error));
        return;
    }
    modelChoice_.kind = fieldmodels::TModelKind::File;
    modelChoice_.filePath = path;
    settingsMenu_->ShowModelChoice(modelChoice_);
}

void TLLFrm::ModelDateClick() {
    QInputDialog dialog(this);
    dialog.setObjectName(QStringLiteral("ModelDateDlg"));
    dialog.setWindowTitle(QStringLiteral("Орванта"));
    dialog.setLabelText(
        QStringLiteral("Дата, на которую считается модель поля (ГГГГ-ММ-ДД);\n"
                       "пусто — сегодня:"));
    dialog.setTextValue(modelChoice_.date ? QString::fromStdString(fieldmodels::IsoDateText(*modelChoice_.date))
                                          : QString());
    if (dialog.exec() != QDialog::Accepted) return;
    const QString text = dialog.textValue().trimmed();
    if (text.isEmpty()) {
        modelChoice_.date.reset();
    } else if (const auto date = fieldmodels::ParseIsoDate(text.toStdString())) {
        modelChoice_.date = date;
    } else {
        ShowMessageBox(this, QStringLiteral("Дата должна быть в виде ГГГГ-ММ-ДД, например 2026-07-01 !"));
        return;
    }
    settingsMenu_->ShowModelChoice(modelChoice_);
}

}  // namespace orvanta
