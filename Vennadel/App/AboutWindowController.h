#pragma once

#include <QDialog>
#include <QString>

class QPushButton;

// The About window: icon, name, version (a click copies a version report), description, credits and copyright.
// Built once; closing it only hides it.
class AboutWindowController : public QDialog
{
    Q_OBJECT

public:
    explicit AboutWindowController(QWidget *parent = nullptr);

    // "Version 0.1.0", or "Development build" when the build gave no version.
    static QString versionText();
    // "Vennadel ", the version text, ", Linux " and the system's version.
    static QString versionReport();

    QPushButton *versionButton() const { return m_version; }

    // Puts the version report on the clipboard and confirms with a toast.
    void copyVersion();

private:
    QPushButton *m_version = nullptr;
};
