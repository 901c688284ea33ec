#pragma once

#include <QObject>
#include <QString>
#include <QtGlobal>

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

}  // namespace orvanta::test
