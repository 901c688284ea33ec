// The «Помощь» page of the main window: built when first shown, it holds
// the two annotated pictures under their headings, top to bottom, with a
// bevel line between them, and shows them whole at the designed size.
#include <algorithm>

#include <QFrame>
#include <QLabel>
#include <QScrollArea>
#include <QScrollBar>
#include <QTabWidget>
#include <QTest>

#include "ui/llform.h"

using namespace orvanta;

class THelpPageTest : public QObject {
    Q_OBJECT

private:
    static QLabel* Label(const QWidget& window, const char* name) {
        return window.findChild<QLabel*>(QString::fromLatin1(name));
    }

    // Shows the window and its «Помощь» page.
    static void ShowHelpPage(TLLFrm& window) {
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        auto* pages = window.findChild<QTabWidget*>(QStringLiteral("EditPage"));
        QVERIFY(pages != nullptr);
        pages->setCurrentWidget(window.findChild<QWidget*>(QStringLiteral("HlpSheet")));
        QCoreApplication::processEvents();
    }

private slots:
    void pictures_are_built_only_when_the_page_is_first_shown() {
        TLLFrm window;
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        auto* helpBox = window.findChild<QScrollArea*>(QStringLiteral("HelpBox"));
        QVERIFY(helpBox != nullptr);
        QVERIFY(helpBox->widget() == nullptr);
        QVERIFY(Label(window, "Image4") == nullptr);

        ShowHelpPage(window);
        QVERIFY(helpBox->widget() != nullptr);
    }

    void page_holds_both_pictures_under_their_headings_in_order() {
        TLLFrm window;
        ShowHelpPage(window);

        QLabel* heading4 = Label(window, "Image4Heading");
        QLabel* image4 = Label(window, "Image4");
        QLabel* heading3 = Label(window, "Image3Heading");
        QLabel* image3 = Label(window, "Image3");
        QVERIFY(heading4 && image4 && heading3 && image3);
        QCOMPARE(heading4->text(), QStringLiteral("Основное окно калькулятора"));
        QCOMPARE(heading3->text(), QStringLiteral("Меню настроек"));
        for (const QLabel* image : {image4, image3}) {
            QVERIFY(!image->pixmap().isNull());
            QVERIFY(image->pixmap().height() > 200);
        }
        QVERIFY(heading4->geometry().bottom() <= image4->y());
        QVERIFY(image4->geometry().bottom() <= heading3->y());
        QVERIFY(heading3->geometry().bottom() <= image3->y());

        // A horizontal bevel line lies between the two pictures.
        const QList<QFrame*> frames = heading3->parentWidget()->findChildren<QFrame*>();
        const bool bevelBetween = std::any_of(frames.begin(), frames.end(), [&](const QFrame* frame) {
            return frame->frameShape() == QFrame::HLine && frame->y() >= image4->geometry().bottom() &&
                   frame->geometry().bottom() <= heading3->y();
        });
        QVERIFY(bevelBetween);
    }

    void pictures_fit_the_page_at_the_designed_window_size() {
        TLLFrm window;
        ShowHelpPage(window);
        auto* helpBox = window.findChild<QScrollArea*>(QStringLiteral("HelpBox"));
        QVERIFY(!helpBox->horizontalScrollBar()->isVisible());
        QVERIFY(helpBox->verticalScrollBar()->isVisible());
    }
};

QTEST_MAIN(THelpPageTest)
#include "help_page_test.moc"
