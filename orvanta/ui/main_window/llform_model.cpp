// The main window's choice of the main-field model and its date, from the
// "Магнитная модель" submenu of the settings menu.
#include <optional>

#include <QAction>
#include <QFileDialog>
#include <QInputDialog>

#include "fieldmodels/date_entry.h"
#include "fieldmodels/model_file.h"
#include "ui/main_window/llform.h"
#include "ui/settings/settings_menu.h"
#include "ui/widgets/message_box.h"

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

namespace {

// The date dialog: it takes the date as the program prints it or in ISO's
// form, and stays open with the typed text after a wrong one, which a
// message explains.
class TModelDateDialog : public QInputDialog {
public:
    explicit TModelDateDialog(QWidget* parent) : QInputDialog(parent) {}

    // The date read when the dialog was accepted; nothing for today.
    const std::optional<fieldmodels::TCalendarDate>& Date() const { return date_; }

    void done(int result) override {
        if (result == QDialog::Accepted) {
            const QString text = textValue().trimmed();
            if (text.isEmpty()) {
                date_.reset();
            } else {
                const fieldmodels::TDateEntry entry = fieldmodels::ReadDateEntry(text.toStdString());
                if (!entry.date) {
                    ShowMessageBox(this, QString::fromStdString(entry.error));
                    return;
                }
                date_ = entry.date;
            }
        }
        QInputDialog::done(result);
    }

private:
    std::optional<fieldmodels::TCalendarDate> date_;
};

}  // namespace

void TLLFrm::ModelDateClick() {
    TModelDateDialog dialog(this);
    dialog.setObjectName(QStringLiteral("ModelDateDlg"));
    dialog.setWindowTitle(QStringLiteral("Орванта"));
    dialog.setLabelText(
        QStringLiteral("Дата, на которую считается модель поля\n"
                       "(ДД.ММ.ГГГГ или ГГГГ-ММ-ДД); пусто — сегодня:"));
    dialog.setTextValue(modelChoice_.date ? QString::fromStdString(fieldmodels::LogDateText(*modelChoice_.date))
                                          : QString());
    if (dialog.exec() != QDialog::Accepted) return;
    modelChoice_.date = dialog.Date();
    settingsMenu_->ShowModelChoice(modelChoice_);
}

}  // namespace orvanta
