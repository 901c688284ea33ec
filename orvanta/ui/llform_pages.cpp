// The tool strip of the results area: saving, copying and pasting the log
// and the notebook, copying the computed point into the input column, and
// the maker menu with its help pages and the About window.
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QFileDialog>
#include <QMenu>
#include <QPlainTextEdit>
#include <QTabWidget>
#include <QTextCursor>
#include <QTextEdit>
#include <QToolButton>

#include "ui/about_form.h"
#include "ui/field_edit.h"
#include "ui/help_viewer.h"
#include "ui/llform.h"
#include "ui/results_file.h"
#include "values/geo_point.h"

namespace orvanta {

namespace {

// Images of the maker menu.
constexpr int kImageAbout = 7;
constexpr int kImageContacts = 8;
constexpr int kImageQuestion = 14;

const QString kTextFilter = QStringLiteral("Текстовый файл (*.txt)");
const QString kAlwFilter = QStringLiteral("ALW файл (*.alw)");

}  // namespace

void TLLFrm::ConnectToolStrip() {
    connect(SaveBut, &QToolButton::clicked, this, [this] { SaveButClick(); });
    connect(CopyBut, &QToolButton::clicked, this, [this] { CopyButClick(0); });
    connect(ToNoteBut, &QToolButton::clicked, this, [this] { CopyButClick(1); });
    connect(PasteBut, &QToolButton::clicked, this, [this] { PasteButClick(); });
    connect(ClearBut, &QToolButton::clicked, this, [this] { ClearButClick(); });
    connect(LLTo1But, &QToolButton::clicked, this, [this] { LLTo1ButClick(0); });
    connect(LLTo2But, &QToolButton::clicked, this, [this] { LLTo1ButClick(1); });
    connect(BriselBut, &QToolButton::clicked, this, [this] { BriselImgClick(); });
    BriselBut->setCursor(Qt::PointingHandCursor);
}

QString TLLFrm::SaveShownPage(const QString& path) {
    // The log is saved as its plain text: no colours, no styles.
    const QString text = EditPage->currentIndex() != 0 ? NoteEdit->toPlainText() : ResMem->toPlainText();
    return WriteResultsFile(path, TextLines(text));
}

void TLLFrm::SaveButClick() {
    QFileDialog dialog(this);
    dialog.setObjectName(QStringLiteral("SaveDlg"));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setNameFilters({kTextFilter, kAlwFilter});
    dialog.setDefaultSuffix(QStringLiteral("txt"));
    dialog.setOptions(QFileDialog::DontResolveSymlinks | QFileDialog::DontUseNativeDialog);
    // A name typed without extension takes that of the chosen file type.
    connect(&dialog, &QFileDialog::filterSelected, &dialog, [&dialog](const QString& filter) {
        dialog.setDefaultSuffix(filter == kAlwFilter ? QStringLiteral("alw") : QStringLiteral("txt"));
    });
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) {
        return;
    }
    const QString failure = SaveShownPage(dialog.selectedFiles().first());
    if (!failure.isEmpty()) {
        ShowMessage(failure.toStdString());
    }
}

QString TLLFrm::LogTextToCopy() const {
    const QTextCursor selection = ResMem->textCursor();
    if (selection.hasSelection()) {
        QString text = selection.selectedText();
        text.replace(QChar::ParagraphSeparator, QLatin1Char('\n'));
        text.replace(QChar::LineSeparator, QLatin1Char('\n'));
        return text;
    }
    QString text;
    for (const QString& line : TextLines(ResMem->toPlainText())) {
        text += line + QLatin1Char('\n');
    }
    return text;
}

void TLLFrm::CopyButClick(int tag) {
    const QString text = LogTextToCopy();
    if (tag == 0) {
        QApplication::clipboard()->setText(text);
        return;
    }
    NoteEdit->insertPlainText(text);
    EditPage->setCurrentWidget(NoteSheet);
    EditPageChange();
}

void TLLFrm::PasteButClick() {
    NoteEdit->insertPlainText(QApplication::clipboard()->text());
}

void TLLFrm::ClearButClick() {
    NoteEdit->clear();
}

void TLLFrm::LLTo1ButClick(int tag) {
    const bool point1 = tag == 0;
    CPntLat lat;
    if (lat.Parse(resLatText_) == TParseResult::Valid) {
        SetCoordText(point1 ? LatEdt : Lat2Edt, lat.FormatText(coordFormat_, false));
        (point1 ? NSLst : NS2Lst)->setCurrentIndex(lat.Letter == kLetterSouth ? 1 : 0);
    }
    CPntLon lon;
    if (lon.Parse(resLonText_) == TParseResult::Valid) {
        SetCoordText(point1 ? LonEdt : Lon2Edt, lon.FormatText(coordFormat_, false));
        (point1 ? WELst : WE2Lst)->setCurrentIndex(lon.Letter == kLetterEast ? 1 : 0);
    }
}

void TLLFrm::BuildMakerMenu() {
    helpViewer_ = std::make_unique<THelpViewer>(QApplication::applicationDirPath());
    hlpMenu = new QMenu(this);
    hlpMenu->setObjectName(QStringLiteral("hlpMenu"));
    struct TPageItem {
        const char* name;
        QString caption;
        int tag;
        int image;
    };
    const std::array<TPageItem, 3> pages = {{
        {"N3", QStringLiteral("О фирме..."), 0, kImageQuestion},
        {"N12", QStringLiteral("Продукция..."), 1, kImageQuestion},
        {"N15", QStringLiteral("Контакты..."), 2, kImageContacts},
    }};
    for (const TPageItem& page : pages) {
        QAction* item = hlpMenu->addAction(ILst.Icon(page.image), page.caption);
        item->setObjectName(QString::fromLatin1(page.name));
        item->setProperty("Tag", page.tag);
        const int tag = page.tag;
        connect(item, &QAction::triggered, this, [this, tag] { SpeedButton1Click(tag); });
    }
    hlpMenu->addSeparator()->setObjectName(QStringLiteral("N13"));
    QAction* about = hlpMenu->addAction(ILst.Icon(kImageAbout), QStringLiteral("О программе..."));
    about->setObjectName(QStringLiteral("N14"));
    connect(about, &QAction::triggered, this, [this] { Image4Click(); });
    BriselBut->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(BriselBut, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& pos) { hlpMenu->popup(BriselBut->mapToGlobal(pos)); });
}

QMenu* TLLFrm::HlpMenu() const {
    return hlpMenu;
}

const THelpViewer& TLLFrm::HelpViewer() const {
    return *helpViewer_;
}

void TLLFrm::BriselImgClick() {
    hlpMenu->popup(BriselBut->mapToGlobal(QPoint(-1, BriselBut->height() - 1)));
}

void TLLFrm::SpeedButton1Click(int tag) {
    helpViewer_->ShowPage(tag);
}

void TLLFrm::Image4Click() {
    ShowAboutWindow(this);
}

}  // namespace orvanta
