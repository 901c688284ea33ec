#pragma once

// Helpers shared by the tests that drive the main window through its
// controls, and the file-size limit that makes a file write fail.

#ifndef _WIN32
#include <sys/resource.h>
#include <csignal>
#endif

#include <QAction>
#include <QMenu>
#include <QObject>
#include <QSettings>
#include <QString>
#include <QTest>
#include <QtGlobal>

#include "ui/main_window/llform.h"
#include "ui/widgets/field_edit.h"

namespace orvanta::test {

// The control of a window by its object name; ends the test run when the
// window has none, since every later check would be about nothing.
template <typename T>
T* FindControl(const QObject* window, const char* name) {
    T* control = window->findChild<T*>(QString::fromLatin1(name));
    if (control == nullptr) {
        qFatal("no control %s", name);
    }
    return control;
}

// Makes task 1..10 current as the task menu does.
inline void ChooseTask(TLLFrm& window, int task) { window.MnZad5Click(window.ZadMenu()->actions().at(task - 1)); }

// Types `digits` into a masked coordinate field from its first position.
inline void TypeCoordinate(const QObject* window, const char* name, const QString& digits) {
    TFieldEdit* field = FindControl<TFieldEdit>(window, name);
    field->setFocus();
    field->setCursorPosition(0);
    QTest::keyClicks(field, digits);
}

// Types `text` key by key over the whole text of a plain field, as an
// operator does: select all, delete, type.
inline void TypeOver(const QObject* window, const char* name, const QString& text) {
    TFieldEdit* field = FindControl<TFieldEdit>(window, name);
    field->setFocus();
    field->selectAll();
    QTest::keyClick(field, Qt::Key_Delete);
    QTest::keyClicks(field, text);
}

// Replaces the text of a plain field at once, without typing.
inline void SetFieldText(const QObject* window, const char* name, const QString& text) {
    FindControl<TFieldEdit>(window, name)->setText(text);
}

#ifndef _WIN32
// While set, no file of this process may grow beyond `bytes`: a write
// beyond it fails (the signal it raises is ignored), whoever runs the test.
class TFileSizeLimit {
public:
    explicit TFileSizeLimit(rlim_t bytes) {
        std::signal(SIGXFSZ, SIG_IGN);
        if (getrlimit(RLIMIT_FSIZE, &saved_) != 0) {
            return;
        }
        rlimit limited = saved_;
        limited.rlim_cur = bytes;
        set_ = setrlimit(RLIMIT_FSIZE, &limited) == 0;
    }
    ~TFileSizeLimit() { Lift(); }
    TFileSizeLimit(const TFileSizeLimit&) = delete;
    TFileSizeLimit& operator=(const TFileSizeLimit&) = delete;

    bool IsSet() const { return set_; }
    // Restores the limit as it was; false when it could not.
    bool Lift() {
        if (!set_) {
            return false;
        }
        set_ = false;
        return setrlimit(RLIMIT_FSIZE, &saved_) == 0;
    }

private:
    rlimit saved_{};
    bool set_ = false;
};
#endif

// Points the operator's settings store of this process at `folder`.
inline void PutSettingsStoreIn(const QString& folder) {
#ifdef _WIN32
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, folder);
#else
    qputenv("XDG_CONFIG_HOME", folder.toLocal8Bit());
#endif
}

// The store's file when it lies in `folder`.
inline QString SettingsStoreFileIn(const QString& folder) {
#ifdef _WIN32
    return folder + QStringLiteral("/Telmor 3.0/Orvanta.ini");
#else
    return folder + QStringLiteral("/Telmor 3.0/Orvanta.conf");
#endif
}

}  // namespace orvanta::test
