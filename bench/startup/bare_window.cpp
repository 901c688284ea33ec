// The yardstick of the start-up measurement: a bare Qt window that shows
// one label, built with the same Qt as the program.
#include <QApplication>
#include <QLabel>

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    QLabel label(QStringLiteral("Орванта"));
    label.setWindowTitle(QStringLiteral("Bare window"));
    label.resize(730, 567);
    label.show();
    return application.exec();
}
