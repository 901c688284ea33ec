#include "ui/navigator/navigator_dialog.h"

#include <algorithm>

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QScreen>
#include <QSettings>
#include <QTabBar>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

#include "ui/main_window/window_controls.h"
#include "ui/navigator/nav_texts.h"
#include "ui/navigator/navigator_host.h"
#include "ui/settings/settings_store.h"
#include "ui/widgets/drop_down_list.h"
#include "ui/widgets/field_edit.h"
#include "ui/widgets/fonts.h"
#include "ui/widgets/message_box.h"

namespace orvanta {
namespace {

// Images of the field menu (from the image list).
constexpr int kImageCopy = 9;
constexpr int kImagePaste = 10;
constexpr int kImageHistory = 12;
constexpr int kImageDistanceEntry = 5;
constexpr int kImageAngleEntry = 6;
constexpr int kImageOtherEntry = 7;

// Widths of a field row's edit and list, pixels (its height is the main
// window's row height).
constexpr int kEditWidth = 120;
constexpr int kListWidth = 132;
constexpr int kColumnGap = 6;
// Most characters of a field.
constexpr int kFieldChars = 20;

QString Text(const char* utf8) { return QString::fromUtf8(utf8); }

QString PageKey(const char* pageName) {
    return QStringLiteral("%1/%2").arg(QLatin1String(kNavigatorGroup), Text(pageName));
}
const QString kPageKey = QStringLiteral("Navigator/Page");

int EntryImage(const TNavFieldDef& def) {
    switch (def.list) {
        case TNavList::Speed:
        case TNavList::Distance:
        case TNavList::Altitude: return kImageDistanceEntry;
        case TNavList::TrackReference:
        case TNavList::WindSense:
        case TNavList::DeclinationSource: return kImageAngleEntry;
        default: return std::string_view(def.unit) == "°" ? kImageAngleEntry : kImageOtherEntry;
    }
}

}  // namespace

// A field of a page: its label, its edit and the list or unit beside it.
struct TNavigatorDialog::TField {
    const TNavFieldDef* def = nullptr;
    QLabel* label = nullptr;
    TFieldEdit* edit = nullptr;  // none for a field that is a list alone
    QComboBox* list = nullptr;
    QLabel* unit = nullptr;
    bool shown = false;     // the variant shown reads it
    bool optional = false;  // ... and may leave it empty
};

struct TNavigatorDialog::TPage {
    const TNavPageDef* def = nullptr;
    QWidget* widget = nullptr;
    QComboBox* variants = nullptr;
    std::vector<std::unique_ptr<TField>> fields;

    TField* Find(std::string_view name) const {
        for (const auto& field : fields)
            if (name == field->def->name) return field.get();
        return nullptr;
    }
};

TNavigatorDialog::TNavigatorDialog(QWidget* parent, std::unique_ptr<TNavigatorHost> host)
    : QDialog(parent), host_(std::move(host)) {
    images_.Load();
    setObjectName(QStringLiteral("NavigatorDlg"));
    setWindowTitle(QStringLiteral("Штурманские расчёты"));
    setWindowIcon(Glyph("navigator"));
    setFont(SansFont(14));
    setModal(false);

    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(6, 6, 6, 6);
    pagesTabs_ = Named(new QTabWidget(this), "NavPages");
    pagesTabs_->setFont(SansFont(13));
    // Every page's tab in sight: the dialog is as wide as its tabs.
    pagesTabs_->tabBar()->setUsesScrollButtons(false);
    column->addWidget(pagesTabs_);

    auto* buttons = new QHBoxLayout();
    buttons->addStretch(1);
    calcBut_ = MakeToolButton(this, "NavCalcBut", QRect(), Glyph("calculate"), QString());
    calcBut_->setText(QStringLiteral("Вычислить"));
    calcBut_->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    calcBut_->setAutoRaise(false);
    calcBut_->setFixedSize(144, 30);
    buttons->addWidget(calcBut_);
    column->addLayout(buttons);
    connect(calcBut_, &QToolButton::clicked, this, [this] { CalcButClick(); });

    fieldMenu_ = new QMenu(this);
    fieldMenu_->setObjectName(QStringLiteral("NavFieldMenu"));

    for (const TNavPageDef& def : NavigatorPages()) BuildPage(def);
    RestoreSettings();
    KeepTheLargestSize();
    connect(pagesTabs_, &QTabWidget::currentChanged, this, [this] { UpdateCalcEnabled(); });
    UpdateCalcEnabled();
}

TNavigatorDialog::~TNavigatorDialog() = default;

void TNavigatorDialog::BuildPage(const TNavPageDef& def) {
    auto page = std::make_unique<TPage>();
    page->def = &def;
    page->widget = new QWidget(pagesTabs_);
    page->widget->setObjectName(Text(def.name));
    auto* grid = new QGridLayout(page->widget);
    grid->setContentsMargins(8, 8, 8, 8);
    grid->setHorizontalSpacing(kColumnGap);
    grid->setVerticalSpacing(4);

    auto* variantLabel = new QLabel(QStringLiteral("Задача:"), page->widget);
    variantLabel->setFont(SansFont(13));
    grid->addWidget(variantLabel, 0, 0, Qt::AlignRight | Qt::AlignVCenter);
    page->variants = new QComboBox(page->widget);
    page->variants->setObjectName(Text(def.name) + QStringLiteral("Variants"));
    page->variants->setFont(SansFont(13));
    page->variants->setToolTip(QStringLiteral("Что вычислить"));
    for (const TNavVariant& variant : def.variants) page->variants->addItem(Text(variant.caption));
    // The list of variants may reach into the free column on the right.
    page->variants->setMinimumWidth(kEditWidth + kColumnGap + kListWidth);
    grid->addWidget(page->variants, 0, 1, 1, 3);

    int row = 1;
    for (const TNavFieldDef& fieldDef : def.fields) {
        auto field = std::make_unique<TField>();
        TField* f = field.get();
        f->def = &fieldDef;
        f->label = new QLabel(Text(fieldDef.label), page->widget);
        f->label->setFont(SansFont(13));
        f->label->setToolTip(Text(fieldDef.hint));
        grid->addWidget(f->label, row, 0, Qt::AlignRight | Qt::AlignVCenter);
        if (fieldDef.entry != TNavEntry::None) {
            f->edit = new TFieldEdit(0, page->widget);
            f->edit->setObjectName(Text(fieldDef.name));
            f->edit->setFont(MonoFont(16));
            f->edit->setFixedSize(kEditWidth, kRowHeight);
            f->edit->setToolTip(Text(fieldDef.hint));
            f->edit->setMaxLength(kFieldChars);
            grid->addWidget(f->edit, row, 1);
            connect(f->edit, &QLineEdit::textChanged, this, [this, f] { FieldChanged(*f); });
            connect(f->edit, &TFieldEdit::MenuRequested, this,
                    [this, f](const QPoint& pos) { OpenFieldMenu(*f, pos); });
            connect(f->edit, &TFieldEdit::CopyRequested, this, [f] {
                f->edit->selectAll();
                f->edit->copy();
            });
            connect(f->edit, &TFieldEdit::PasteRequested, this, [f] {
                f->edit->selectAll();
                f->edit->paste();
            });
        }
        if (fieldDef.list != TNavList::None) {
            f->list = new TDropDownList(page->widget);
            QString listName = Text(fieldDef.name);
            if (f->edit != nullptr) listName.replace(QStringLiteral("Edt"), QStringLiteral("Lst"));
            f->list->setObjectName(listName);
            f->list->setFont(MonoFont(16));
            f->list->setToolTip(Text(fieldDef.hint));
            for (const std::string& item : NavListItems(fieldDef.list)) f->list->addItem(QString::fromStdString(item));
            f->list->setFixedHeight(kRowHeight);
            if (f->edit != nullptr) {
                f->list->setFixedWidth(kListWidth);
                grid->addWidget(f->list, row, 2);
            } else {
                f->list->setFixedWidth(kEditWidth + kColumnGap + kListWidth);
                grid->addWidget(f->list, row, 1, 1, 2);
            }
            connect(f->list, &QComboBox::currentIndexChanged, this, [this, f] { FieldChanged(*f); });
        } else if (f->edit != nullptr) {
            f->unit = new QLabel(Text(fieldDef.unit), page->widget);
            f->unit->setFont(SansFont(13));
            grid->addWidget(f->unit, row, 2);
        }
        page->fields.push_back(std::move(field));
        ++row;
    }
    grid->setRowStretch(row, 1);
    grid->setColumnStretch(3, 1);

    TPage* p = page.get();
    connect(page->variants, &QComboBox::currentIndexChanged, this, [this, p] { ShowVariant(*p); });
    pagesTabs_->addTab(page->widget, Text(def.caption));
    pages_.push_back(std::move(page));
}

void TNavigatorDialog::KeepTheLargestSize() {
    // The dialog keeps one size whichever variant is shown: that of the
    // variant with the most fields.
    QSize largest;
    for (const auto& page : pages_) {
        const int chosen = page->variants->currentIndex();
        for (int i = 0; i < page->variants->count(); ++i) {
            page->variants->setCurrentIndex(i);
            page->widget->layout()->activate();
            largest = largest.expandedTo(page->widget->sizeHint());
        }
        page->variants->setCurrentIndex(chosen);
    }
    for (const auto& page : pages_) page->widget->setMinimumSize(largest);
}

void TNavigatorDialog::RestoreSettings() {
    std::vector<std::string> fieldNames;
    for (const auto& page : pages_)
        for (const auto& field : page->fields)
            if (field->edit != nullptr) fieldNames.emplace_back(field->def->name);
    const std::unique_ptr<QSettings> store = OpenSettingsStore();
    histories_.Load(*store, fieldNames);

    for (const auto& page : pages_) {
        // Each field starts with its last accepted entry.
        for (const auto& field : page->fields) {
            if (field->edit == nullptr) continue;
            const std::vector<std::string>& entries = histories_.Entries(field->def->name);
            if (!entries.empty())
                ApplyEntry(*field, entries.front());
            else
                field->edit->setText(Text(field->def->initial));
        }
        const QString variant = ReadText(*store, PageKey(page->def->name), QString());
        int index = 0;
        for (std::size_t i = 0; i < page->def->variants.size(); ++i)
            if (variant == Text(page->def->variants[i].name)) index = static_cast<int>(i);
        page->variants->setCurrentIndex(index);
        ShowVariant(*page);
    }
    pagesTabs_->setCurrentIndex(ReadIndex(*store, kPageKey, static_cast<int>(pages_.size()), 0));
    if (pagesTabs_->currentIndex() < 0) pagesTabs_->setCurrentIndex(0);
}

void TNavigatorDialog::SaveSettings(QSettings& store) const {
    histories_.Save(store);
    WriteInteger(store, kPageKey, pagesTabs_->currentIndex());
    for (const auto& page : pages_) {
        const int index = std::max(page->variants->currentIndex(), 0);
        WriteText(store, PageKey(page->def->name), Text(page->def->variants[static_cast<std::size_t>(index)].name));
    }
}

const std::vector<std::string>& TNavigatorDialog::HistoryEntries(const std::string& field) const {
    return histories_.Entries(field);
}

void TNavigatorDialog::ShowVariant(TPage& page) {
    const TNavVariant& variant = ShownVariant(page);
    for (const auto& field : page.fields) {
        field->shown = false;
        field->optional = false;
        for (const TNavFieldUse& use : variant.fields) {
            if (std::string_view(use.name) == field->def->name) {
                field->shown = true;
                field->optional = use.optional;
            }
        }
        for (QWidget* part : std::initializer_list<QWidget*>{field->label, field->edit, field->list, field->unit})
            if (part != nullptr) part->setVisible(field->shown);
        FieldChanged(*field);
    }
}

bool TNavigatorDialog::FieldValid(const TField& field) const {
    if (field.edit == nullptr) return true;
    const std::string text = field.edit->text().trimmed().toStdString();
    if (text.empty()) return field.optional;
    return field.def->entry == TNavEntry::Minutes ? ParseNavMinutes(text).has_value()
                                                  : ParseNavNumber(text).has_value();
}

bool TNavigatorDialog::FieldCounts(const TField& field) const {
    return field.shown && field.edit != nullptr && field.edit->isEnabled();
}

void TNavigatorDialog::FieldChanged(TField& field) {
    // A declination taken at point 1 is not typed.
    if (field.def->list == TNavList::DeclinationSource && field.edit != nullptr)
        field.edit->setEnabled(field.list->currentIndex() == 0);
    if (field.edit != nullptr) field.edit->SetValid(FieldValid(field));
    UpdateCalcEnabled();
}

void TNavigatorDialog::UpdateCalcEnabled() {
    if (pages_.empty() || calcBut_ == nullptr) return;
    const TPage& page = ShownPage();
    QStringList invalid;
    for (const auto& field : page.fields)
        if (FieldCounts(*field) && !FieldValid(*field)) invalid << Text(field->def->label);
    calcBut_->setEnabled(invalid.isEmpty());
    calcBut_->setToolTip(invalid.isEmpty() ? QString()
                                           : QStringLiteral("Не введено число: ") + invalid.join(QStringLiteral(", ")));
}

TNavigatorDialog::TPage& TNavigatorDialog::ShownPage() {
    const int index = std::clamp(pagesTabs_->currentIndex(), 0, static_cast<int>(pages_.size()) - 1);
    return *pages_[static_cast<std::size_t>(index)];
}

const TNavVariant& TNavigatorDialog::ShownVariant(const TPage& page) const {
    const int index = std::clamp(page.variants->currentIndex(), 0, static_cast<int>(page.def->variants.size()) - 1);
    return page.def->variants[static_cast<std::size_t>(index)];
}

void TNavigatorDialog::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    if (!placed_) PlaceBesideWindow();
    placed_ = true;
}

void TNavigatorDialog::PlaceBesideWindow() {
    const QWidget* window = parentWidget();
    if (window == nullptr || window->screen() == nullptr) return;
    const QRect screen = window->screen()->availableGeometry();
    const QRect main = window->frameGeometry();
    const QSize size = frameGeometry().size();
    // Below the main window, else to its right, else over its lower left
    // corner: the top of the results log stays in sight.
    for (const QPoint& corner : {QPoint(main.left(), main.bottom() + 1), QPoint(main.right() + 1, main.top()),
                                 QPoint(main.left(), main.bottom() + 1 - size.height())}) {
        if (screen.contains(QRect(corner, size))) {
            move(corner);
            return;
        }
    }
}

void TNavigatorDialog::CalcButClick() {
    UpdateCalcEnabled();
    if (!calcBut_->isEnabled()) return;
    TPage& page = ShownPage();
    const TNavVariant& variant = ShownVariant(page);
    TNavValues values;
    for (const auto& field : page.fields) {
        if (!field->shown) continue;
        const std::string name = field->def->name;
        if (field->list != nullptr) values.SetChoice(name, field->list->currentIndex());
        if (!FieldCounts(*field)) continue;
        const std::string text = field->edit->text().trimmed().toStdString();
        values.SetNumber(name, field->def->entry == TNavEntry::Minutes ? ParseNavMinutes(text) : ParseNavNumber(text));
    }
    values.SetPoint1Reader([this] { return host_->ReadPoint1(); });

    const navigation::TNavResult<TNavLog> answer = variant.compute(values);
    if (!answer.Ok()) {
        ShowMessageBox(this, QString::fromStdString(answer.Failure().russian));
        return;
    }
    host_->ShowComputation(answer.Value());
    // The entries the computation accepted go into their histories.
    for (const auto& field : page.fields) {
        if (!FieldCounts(*field)) continue;
        const QString text = field->edit->text().trimmed();
        if (text.isEmpty()) continue;
        QString entry = text;
        if (field->list != nullptr) entry += QLatin1Char(' ') + field->list->currentText();
        histories_.Add(field->def->name, entry.toStdString());
    }
}

void TNavigatorDialog::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        CalcButClick();
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

void TNavigatorDialog::OpenFieldMenu(TField& field, const QPoint& globalPos) {
    TField* f = &field;
    fieldMenu_->clear();
    QAction* copy = fieldMenu_->addAction(images_.Icon(kImageCopy), QStringLiteral("Копировать"));
    copy->setShortcut(QKeySequence::Copy);
    copy->setShortcutVisibleInContextMenu(true);
    connect(copy, &QAction::triggered, this, [f] {
        f->edit->selectAll();
        f->edit->copy();
    });
    QAction* paste = fieldMenu_->addAction(images_.Icon(kImagePaste), QStringLiteral("Вставить"));
    paste->setShortcut(QKeySequence::Paste);
    paste->setShortcutVisibleInContextMenu(true);
    paste->setEnabled(!QApplication::clipboard()->text().isEmpty());
    connect(paste, &QAction::triggered, this, [f] {
        f->edit->selectAll();
        f->edit->paste();
    });
    fieldMenu_->addSeparator();
    QMenu* history = fieldMenu_->addMenu(images_.Icon(kImageHistory), QStringLiteral("История"));
    history->setObjectName(QStringLiteral("History"));
    for (const std::string& entry : histories_.Entries(field.def->name)) {
        QAction* item = history->addAction(images_.Icon(EntryImage(*field.def)), QString::fromStdString(entry));
        connect(item, &QAction::triggered, this, [this, f, entry] { ApplyEntry(*f, entry); });
    }
    fieldMenu_->popup(globalPos);
}

void TNavigatorDialog::ApplyEntry(TField& field, const std::string& entry) {
    const TNavEntryParts parts = SplitNavEntry(entry);
    if (field.list != nullptr && !parts.unit.empty()) {
        const int index =
            field.list->findText(QString::fromStdString(parts.unit), Qt::MatchExactly | Qt::MatchCaseSensitive);
        if (index >= 0) field.list->setCurrentIndex(index);
    }
    field.edit->setText(QString::fromStdString(parts.text));
}

}  // namespace orvanta
