#include "ui/main_window/results_area.h"

#include <algorithm>
#include <array>

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QFileDialog>
#include <QFileInfo>
#include <QLabel>
#include <QMenu>
#include <QMessageBox>
#include <QMimeData>
#include <QPainter>
#include <QPlainTextEdit>
#include <QTabBar>
#include <QTabWidget>
#include <QTextCharFormat>
#include <QTextCursor>
#include <QTextDocumentFragment>
#include <QTextEdit>
#include <QToolButton>

#include "exports/map_export.h"
#include "ui/about/about_artwork.h"
#include "ui/about/about_form.h"
#include "ui/help/help_page.h"
#include "ui/help/help_viewer.h"
#include "ui/main_window/dock_layout.h"
#include "ui/main_window/log_layout.h"
#include "ui/main_window/results_file.h"
#include "ui/main_window/tool_group.h"
#include "ui/main_window/window_controls.h"
#include "ui/pictures/image_list.h"
#include "ui/widgets/fonts.h"
#include "ui/widgets/message_box.h"
#include "ui/widgets/paint_box.h"
#include "values/text_utf8.h"

namespace orvanta {

namespace {

// Images of the tabs and of the maker menu.
constexpr int kImageResults = 7;
constexpr int kImageNotebook = 8;
constexpr int kImageHelp = 14;
constexpr int kImageAbout = 7;
constexpr int kImageContacts = 8;
constexpr int kImageQuestion = 14;

// Size of the maker button at the right edge of the tool strip, pixels.
constexpr int kBriselButWidth = 139;
constexpr int kBriselButHeight = 32;
// The group of buttons for the further windows: a separator line after the
// strip's own buttons (the last ends at 160), then the group. At the
// window's smallest width (616) the maker's button begins at 226, which
// leaves the group room for two buttons.
constexpr int kToolSeparatorLeft = 161;
constexpr int kToolGroupLeft = 164;

// A sunken panel across the results area, docked at the top of `dock`, and
// the layout that docks what it holds one pixel inside its frame.
struct TSunkenPanel {
    QFrame* frame;
    TDockLayout* inside;
};
TSunkenPanel DockSunkenPanel(QWidget* parent, TDockLayout* dock, const char* name, int heightPx) {
    auto* frame = Named(new QFrame(parent), name);
    frame->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    frame->resize(kWindowWidth - kColumnWidth, heightPx);
    dock->AddDocked(frame, TDock::Top);
    auto* inside = new TDockLayout(frame);
    inside->setContentsMargins(1, 1, 1, 1);
    return {frame, inside};
}

// The maker button's glyph: the information sign and the maker's name.
QIcon MakerButtonGlyph() {
    const QPixmap sign = Glyph("maker").pixmap(16, 16);
    const QPixmap name = MakeNamePicture();
    constexpr int kGap = 4;
    QPixmap glyph(sign.width() + kGap + name.width(), std::max(sign.height(), name.height()));
    glyph.fill(Qt::transparent);
    QPainter painter(&glyph);
    painter.drawPixmap(0, (glyph.height() - sign.height()) / 2, sign);
    painter.drawPixmap(sign.width() + kGap, (glyph.height() - name.height()) / 2, name);
    painter.end();
    return QIcon(glyph);
}

const QString kTextFilter = QStringLiteral("Текстовый файл (*.txt)");
const QString kAlwFilter = QStringLiteral("ALW файл (*.alw)");

// The file types of the save dialog that write the last boundary or
// crossing for map and airspace tools instead of the page shown; `key` is
// the name the settings keep a chosen type by.
struct TMapFileType {
    QString filter;
    QString suffix;
    TExportFormat format;
    QString key;
};
const std::array<TMapFileType, 3>& MapFileTypes() {
    static const std::array<TMapFileType, 3> types{{
        {QStringLiteral("Граница OpenAir (*.txt)"), QStringLiteral("txt"), TExportFormat::OpenAir,
         QStringLiteral("openair")},
        {QStringLiteral("Граница или точка GeoJSON (*.geojson)"), QStringLiteral("geojson"), TExportFormat::GeoJson,
         QStringLiteral("geojson")},
        {QStringLiteral("Граница или точка KML (*.kml)"), QStringLiteral("kml"), TExportFormat::Kml,
         QStringLiteral("kml")},
    }};
    return types;
}

// The name a file type is kept by in the settings, and back.
QString FileTypeKey(const QString& filter) {
    if (filter == kAlwFilter) return QStringLiteral("alw");
    for (const TMapFileType& type : MapFileTypes()) {
        if (filter == type.filter) return type.key;
    }
    return QStringLiteral("txt");
}
QString FileTypeFilter(const QString& key) {
    if (key == QStringLiteral("alw")) return kAlwFilter;
    for (const TMapFileType& type : MapFileTypes()) {
        if (key == type.key) return type.filter;
    }
    return kTextFilter;
}

// The extension a name typed without one takes with a file type.
QString FileTypeSuffix(const QString& filter) {
    if (filter == kAlwFilter) return QStringLiteral("alw");
    for (const TMapFileType& type : MapFileTypes()) {
        if (filter == type.filter) return type.suffix;
    }
    return QStringLiteral("txt");
}

// A page control whose tabs all have the designed width.
class TFixedTabBar : public QTabBar {
public:
    explicit TFixedTabBar(QWidget* parent) : QTabBar(parent) {}

protected:
    QSize tabSizeHint(int index) const override {
        return QSize(TResultsArea::kTabWidth, QTabBar::tabSizeHint(index).height());
    }
};

class TPageControl : public QTabWidget {
public:
    explicit TPageControl(QWidget* parent) : QTabWidget(parent) { setTabBar(new TFixedTabBar(this)); }
};

// Texts of the program end their lines with "\r\n"; the text boxes take "\n".
QString BoxText(const std::string& text) {
    QString boxText = QString::fromStdString(text);
    boxText.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    return boxText;
}

// The text a piece of the log is shown with, so that a long line wraps
// between its pieces and never inside one. A label and its value, the
// words and numbers of a value, and the closing word of a line («прав»)
// are bound by non-breaking spaces; the blanks that open a piece stay
// ordinary, so the line may break there. A whole line of its own (a
// heading, a note, a message) is prose and wraps between its words. Only
// the box shows these spaces: its plain text, which is saved and copied,
// has ordinary ones.
QString ShownPieceText(const QString& text, bool startsLine, bool endsLine) {
    if ((startsLine && endsLine) || text.contains(QLatin1Char('\n'))) return text;
    QString shown = text;
    qsizetype first = 0;
    while (first < shown.size() && shown[first] == QLatin1Char(' ')) ++first;
    // The closing piece of a line holds on to the piece before it.
    const qsizetype bindFrom = endsLine ? 0 : first;
    for (qsizetype i = bindFrom; i < shown.size(); ++i) {
        if (shown[i] == QLatin1Char(' ')) shown[i] = QChar::Nbsp;
    }
    return shown;
}

// The box's non-breaking spaces as the ordinary ones of the log's text.
QString WithOrdinarySpaces(QString text) {
    text.replace(QChar::Nbsp, QLatin1Char(' '));
    return text;
}

// The results log: what it gives away by copying or dragging is the log's
// own text, with ordinary spaces where the box shows non-breaking ones.
class TLogBox : public QTextEdit {
public:
    explicit TLogBox(QWidget* parent) : QTextEdit(parent) {}

protected:
    QMimeData* createMimeDataFromSelection() const override {
        const QTextDocumentFragment selection(textCursor());
        auto* data = new QMimeData();
        data->setText(WithOrdinarySpaces(selection.toPlainText()));
        QString html = selection.toHtml();
        html.replace(QStringLiteral("&nbsp;"), QStringLiteral(" "));
        data->setHtml(WithOrdinarySpaces(html));
        return data;
    }
};

}  // namespace

TResultsArea::TResultsArea(QWidget* parent, const TImageList& images) : QFrame(parent), images_(images) {
    setObjectName(QStringLiteral("MemoPanel"));
    setFrameStyle(QFrame::Panel | QFrame::Raised);
    BuildToolStrip();
    BuildPages();
    BuildMakerMenu();
}

TResultsArea::~TResultsArea() = default;

void TResultsArea::BuildToolStrip() {
    auto* dock = new TDockLayout(this);
    dock->setContentsMargins(2, 2, 2, 2);

    const TSunkenPanel panel2 = DockSunkenPanel(this, dock, "Panel2", 34);
    auto* toolStrip = Named(new TPaintBox(panel2.frame), "ToolPnl");
    ToolPnl = toolStrip;
    panel2.inside->AddDocked(ToolPnl, TDock::Fill);

    SaveBut =
        MakeToolButton(ToolPnl, "SaveBut", QRect(1, 0, 31, 31), Glyph("save"), QStringLiteral("Сохранить в файл"));
    CopyBut =
        MakeToolButton(ToolPnl, "CopyBut", QRect(32, 0, 31, 31), Glyph("copy"), QStringLiteral("Скопировать в буфер"));
    ToNoteBut = MakeToolButton(ToolPnl, "ToNoteBut", QRect(63, 0, 31, 31), Glyph("to_notebook"),
                               QStringLiteral("Скопировать в блокнот"));
    PasteBut =
        MakeToolButton(ToolPnl, "PasteBut", QRect(63, 0, 31, 31), Glyph("paste"), QStringLiteral("Вставить из буфера"));
    ClearBut = MakeToolButton(ToolPnl, "ClearBut", QRect(94, 0, 31, 31), Glyph("clear_notebook"),
                              QStringLiteral("Очистить блокнот"));
    LLTo1But = MakeToolButton(ToolPnl, "LLTo1But", QRect(98, 0, 31, 31), Glyph("point_to_1"),
                              QStringLiteral("Скопировать ШД в точку 1"));
    LLTo2But = MakeToolButton(ToolPnl, "LLTo2But", QRect(129, 0, 31, 31), Glyph("point_to_2"),
                              QStringLiteral("Скопировать ШД в точку 2"));
    BriselBut = MakeToolButton(ToolPnl, "BriselBut", QRect(336, 0, kBriselButWidth, kBriselButHeight),
                               MakerButtonGlyph(), QStringLiteral("Кликни для получения информации о Бризель"));
    BriselBut->setIconSize(BriselBut->icon().availableSizes().value(0));
    toolSeparator_ = Named(new QFrame(ToolPnl), "ToolSeparator");
    toolSeparator_->setFrameStyle(QFrame::VLine | QFrame::Sunken);
    toolSeparator_->setGeometry(kToolSeparatorLeft, 3, 2, 25);
    toolSeparator_->hide();
    toolGroup_ = new TToolGroup(ToolPnl);
    toolGroup_->move(kToolGroupLeft, 0);
    toolStrip->OnResize = [this] {
        BriselBut->move(ToolPnl->width() - BriselBut->width() - 1, 0);
        toolGroup_->FitInto(BriselBut->x() - kToolGroupLeft);
    };
    PasteBut->hide();
    ClearBut->hide();
    LLTo1But->setEnabled(false);
    LLTo2But->setEnabled(false);
}

void TResultsArea::BuildPages() {
    auto* dock = static_cast<TDockLayout*>(layout());
    EditPage = Named(new TPageControl(this), "EditPage");
    EditPage->setFont(SansFont(15));
    dock->AddDocked(EditPage, TDock::Fill);

    ResultSheet = Named(new QWidget(EditPage), "ResultSheet");
    auto* sheetDock = new TDockLayout(ResultSheet);
    const TSunkenPanel panel1 = DockSunkenPanel(ResultSheet, sheetDock, "Panel1", 50);
    TDockLayout* headDock = panel1.inside;
    zadImg = Named(new QLabel(panel1.frame), "zadImg");
    zadImg->resize(37, 48);
    zadImg->setAlignment(Qt::AlignCenter);
    headDock->AddDocked(zadImg, TDock::Left);
    zadLbl = Named(new QLabel(panel1.frame), "zadLbl");
    zadLbl->setFont(SansFont(13));
    zadLbl->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    zadLbl->setWordWrap(true);
    headDock->AddDocked(zadLbl, TDock::Fill);

    ResMem = Named(new TLogBox(ResultSheet), "ResMem");
    ResMem->setReadOnly(true);
    ResMem->setFont(MonoFont(16));
    // Long lines (the boundaries of tasks 5 and 9) wrap at the box's width,
    // between the pieces of a line (TLogLayout): the log scrolls up and
    // down only.
    ResMem->document()->setDocumentLayout(new TLogLayout(ResMem->document()));
    ResMem->setLineWrapMode(QTextEdit::WidgetWidth);
    ResMem->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    ResMem->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    QPalette navy = ResMem->palette();
    navy.setColor(QPalette::Base, QColor(kNavy.r, kNavy.g, kNavy.b));
    navy.setColor(QPalette::Text, Qt::white);
    ResMem->setPalette(navy);
    sheetDock->AddDocked(ResMem, TDock::Fill);
    EditPage->addTab(ResultSheet, images_.Icon(kImageResults), QStringLiteral("Результаты"));

    NoteSheet = Named(new QWidget(EditPage), "NoteSheet");
    auto* noteDock = new TDockLayout(NoteSheet);
    NoteEdit = Named(new QPlainTextEdit(NoteSheet), "NoteEdit");
    // The notebook's font is set when the page is first shown (EditPageChange).
    NoteEdit->setLineWrapMode(QPlainTextEdit::NoWrap);
    NoteEdit->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    NoteEdit->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    noteDock->AddDocked(NoteEdit, TDock::Fill);
    EditPage->addTab(NoteSheet, images_.Icon(kImageNotebook), QStringLiteral("Блокнот"));

    HlpSheet = Named(new QWidget(EditPage), "HlpSheet");
    auto* helpDock = new TDockLayout(HlpSheet);
    auto* helpBox = Named(new THelpPage(HlpSheet), "HelpBox");
    helpDock->AddDocked(helpBox, TDock::Fill);
    EditPage->addTab(HlpSheet, images_.Icon(kImageHelp), QStringLiteral("Помощь"));

    connect(EditPage, &QTabWidget::currentChanged, this, [this] { EditPageChange(); });
    EditPageChange();

    connect(SaveBut, &QToolButton::clicked, this, [this] { SaveButClick(); });
    connect(CopyBut, &QToolButton::clicked, this, [this] { CopyButClick(0); });
    connect(ToNoteBut, &QToolButton::clicked, this, [this] { CopyButClick(1); });
    connect(PasteBut, &QToolButton::clicked, this, [this] { PasteButClick(); });
    connect(ClearBut, &QToolButton::clicked, this, [this] { ClearButClick(); });
    connect(LLTo1But, &QToolButton::clicked, this, [this] { emit PointCopyRequested(0); });
    connect(LLTo2But, &QToolButton::clicked, this, [this] { emit PointCopyRequested(1); });
}

void TResultsArea::BuildMakerMenu() {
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
        QAction* item = hlpMenu->addAction(images_.Icon(page.image), page.caption);
        item->setObjectName(QString::fromLatin1(page.name));
        item->setProperty("Tag", page.tag);
        const int tag = page.tag;
        connect(item, &QAction::triggered, this, [this, tag] { SpeedButton1Click(tag); });
    }
    hlpMenu->addSeparator()->setObjectName(QStringLiteral("N13"));
    QAction* about = hlpMenu->addAction(images_.Icon(kImageAbout), QStringLiteral("О программе..."));
    about->setObjectName(QStringLiteral("N14"));
    connect(about, &QAction::triggered, this, [this] { Image4Click(); });
    connect(BriselBut, &QToolButton::clicked, this, [this] { BriselImgClick(); });
    BriselBut->setCursor(Qt::PointingHandCursor);
    BriselBut->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(BriselBut, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& pos) { hlpMenu->popup(BriselBut->mapToGlobal(pos)); });
}

int TResultsArea::TabsWidth() const { return EditPage->count() * kTabWidth; }

void TResultsArea::ApplyDocking() {
    for (QWidget* panel : {static_cast<QWidget*>(this), ResultSheet}) {
        if (auto* docking = dynamic_cast<TDockLayout*>(panel->layout())) {
            docking->Apply();
        }
    }
}

void TResultsArea::ClearResults() {
    ResMem->clear();
    ResMem->moveCursor(QTextCursor::Start);
    logLineOpen_ = false;
}

void TResultsArea::AppendResult(const TLogEntry& entry) {
    QTextCharFormat look;
    look.setForeground(QColor(entry.colour.r, entry.colour.g, entry.colour.b));
    look.setFontWeight((entry.style & kStyleBold) != 0 ? QFont::Bold : QFont::Normal);
    look.setFontItalic((entry.style & kStyleItalic) != 0);
    look.setFontUnderline(false);
    QTextCursor cursor(ResMem->document());
    cursor.movePosition(QTextCursor::End);
    const QString text = BoxText(entry.text);
    cursor.insertText(ShownPieceText(text, !logLineOpen_, entry.lineEnd), look);
    if (entry.lineEnd) {
        cursor.insertText(QStringLiteral("\n"), look);
    }
    logLineOpen_ = !entry.lineEnd && !text.endsWith(QLatin1Char('\n'));
    ResMem->setTextCursor(cursor);
}

void TResultsArea::SetTaskTitle(const std::string& title) { zadLbl->setText(BoxText(title)); }

void TResultsArea::SetTaskIcon(int imageIndex) {
    zadImg->clear();
    zadImg->setPixmap(images_.Pixmap(imageIndex));
}

void TResultsArea::SetTaskIcon(const QPixmap& icon) {
    zadImg->clear();
    zadImg->setPixmap(icon);
}

QToolButton* TResultsArea::AddToolEntry(const TToolEntry& entry) {
    toolSeparator_->show();
    QToolButton* button = toolGroup_->AddEntry(entry);
    toolGroup_->FitInto(BriselBut->x() - kToolGroupLeft);
    return button;
}

void TResultsArea::EnableCopyButtons(bool enabled) {
    LLTo1But->setEnabled(enabled);
    LLTo2But->setEnabled(enabled);
}

void TResultsArea::ShowResultSheet() {
    EditPage->setCurrentWidget(ResultSheet);
    EditPageChange();
}

void TResultsArea::EditPageChange() {
    const QWidget* page = EditPage->currentWidget();
    if (page == NoteSheet && !noteFontSet_) {
        // The notebook takes any text the operator types or pastes, so its
        // font may borrow characters from other fonts; finding those costs
        // time, which the start of the program does not pay.
        QFont noteFont = MonoFont(20);
        noteFont.setStyleStrategy(QFont::PreferDefault);
        NoteEdit->setFont(noteFont);
        noteFontSet_ = true;
    }
    ToolPnl->setVisible(page != HlpSheet);
    const bool results = page == ResultSheet;
    for (QToolButton* button : {LLTo1But, LLTo2But, ToNoteBut}) {
        button->setVisible(results);
    }
    PasteBut->setVisible(!results);
    ClearBut->setVisible(!results);
}

QString TResultsArea::SaveShownPage(const QString& path) {
    // The log is saved as its plain text: no colours, no styles.
    const QString text = ShownPageText();
    return WriteResultsFile(path, TextLines(text));
}

bool TResultsArea::SaveAnywayQuestion() {
    const std::string text = ShownPageText().toStdString();
    const std::string first = FirstCharNotInCp1251(text);
    if (first.empty()) {
        return true;
    }
    const QString question = QStringLiteral(
                                 "В тексте есть знаки, которых нет в кодировке Windows-1251 (первый из них: «%1»).\n"
                                 "В файле они будут записаны как «?». Сохранить?")
                                 .arg(QString::fromStdString(first));
    QMessageBox box(QMessageBox::Question, QStringLiteral("Орванта"), question, QMessageBox::Yes | QMessageBox::No,
                    window());
    box.setObjectName(QStringLiteral("SaveQuestion"));
    box.setDefaultButton(QMessageBox::No);
    return box.exec() == QMessageBox::Yes;
}

QString TResultsArea::ShownPageText() const {
    return EditPage->currentIndex() != 0 ? NoteEdit->toPlainText() : ResMem->toPlainText();
}

void TResultsArea::OfferMapFiles(const std::vector<TExportFormat>& formats) { mapFormats_ = formats; }

void TResultsArea::SetSaveDialogStart(const QString& folder, const QString& fileType) {
    saveFolder_ = folder;
    saveFileType_ = fileType;
}

void TResultsArea::SaveButClick() {
    // Asked before the file is chosen: the navigator may rather mend the text.
    if (!SaveAnywayQuestion()) {
        return;
    }
    QFileDialog dialog(window());
    dialog.setObjectName(QStringLiteral("SaveDlg"));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    // The map files only for what the last boundary or crossing can be written as.
    QStringList filters{kTextFilter, kAlwFilter};
    for (const TMapFileType& type : MapFileTypes()) {
        if (std::find(mapFormats_.begin(), mapFormats_.end(), type.format) != mapFormats_.end()) {
            filters << type.filter;
        }
    }
    dialog.setNameFilters(filters);
    dialog.setOptions(QFileDialog::DontResolveSymlinks | QFileDialog::DontUseNativeDialog);
    // Where and as what the last file was saved, as long as it can be again.
    if (!saveFolder_.isEmpty() && QFileInfo(saveFolder_).isDir()) {
        dialog.setDirectory(saveFolder_);
    }
    const QString remembered = FileTypeFilter(saveFileType_);
    dialog.selectNameFilter(filters.contains(remembered) ? remembered : kTextFilter);
    // A name typed without extension takes that of the chosen file type.
    dialog.setDefaultSuffix(FileTypeSuffix(dialog.selectedNameFilter()));
    connect(&dialog, &QFileDialog::filterSelected, &dialog,
            [&dialog](const QString& filter) { dialog.setDefaultSuffix(FileTypeSuffix(filter)); });
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) {
        return;
    }
    const QString path = dialog.selectedFiles().first();
    saveFolder_ = QFileInfo(path).absolutePath();
    saveFileType_ = FileTypeKey(dialog.selectedNameFilter());
    for (const TMapFileType& type : MapFileTypes()) {
        if (dialog.selectedNameFilter() == type.filter) {
            emit MapExportRequested(static_cast<int>(type.format), path);
            return;
        }
    }
    const QString failure = SaveShownPage(path);
    if (!failure.isEmpty()) {
        ShowMessageBox(window(), failure);
    }
}

QString TResultsArea::LogTextToCopy() const {
    const QTextCursor selection = ResMem->textCursor();
    if (selection.hasSelection()) {
        QString text = WithOrdinarySpaces(selection.selectedText());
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

void TResultsArea::CopyButClick(int tag) {
    const QString text = LogTextToCopy();
    if (tag == 0) {
        QApplication::clipboard()->setText(text);
        return;
    }
    NoteEdit->insertPlainText(text);
    EditPage->setCurrentWidget(NoteSheet);
    EditPageChange();
}

void TResultsArea::PasteButClick() { NoteEdit->insertPlainText(QApplication::clipboard()->text()); }

void TResultsArea::ClearButClick() { NoteEdit->clear(); }

QMenu* TResultsArea::HlpMenu() const { return hlpMenu; }

const THelpViewer& TResultsArea::HelpViewer() const { return *helpViewer_; }

void TResultsArea::BriselImgClick() { hlpMenu->popup(BriselBut->mapToGlobal(QPoint(-1, BriselBut->height() - 1))); }

void TResultsArea::SpeedButton1Click(int tag) { helpViewer_->ShowPage(tag); }

void TResultsArea::Image4Click() { ShowAboutWindow(window()); }

}  // namespace orvanta
