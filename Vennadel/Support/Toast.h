#pragma once

#include <QString>

class QWidget;

// A short message over a window that needs no answer: it fades in, stays for the given time and fades out; a
// click closes it; a new toast replaces the one shown, in whichever window. It never takes the keyboard.
namespace Toast {

// Texts are translated by the caller. With no window nothing happens. Every caller passes 5 seconds.
void show(const QString &message, const QString &detail, QWidget *window, double duration = 5.0);

// The toast on screen, if any (for tests).
QWidget *current();

} // namespace Toast
