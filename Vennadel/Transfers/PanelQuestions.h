#pragma once

#include "Base/Error.h"

#include <QCoreApplication>
#include <QString>

#include <functional>

class QWidget;

// The questions and alerts of a panel's file work. Each is a window-modal message box on the panel's window,
// opened without a nested event loop; the answer arrives through the callback (not at all when the window closes
// first). The boxes carry object names, so that tests find and answer them.
class PanelQuestions
{
    Q_DECLARE_TR_FUNCTIONS(PanelQuestions)

public:
    // A plain alert with one button ("panelMessage").
    static void showMessage(QWidget *panel, const QString &message, const QString &info);
    // "The operation couldn't be completed." with the error's own text.
    static void showError(QWidget *panel, const Error &error);

    // The question before a permanent deletion ("deletionQuestion"): "Delete" (first, destructive) or "Cancel"
    // (the default, also Escape). `name` is the item's name for one item; `volume` is the volume's name, empty when
    // it is not known.
    struct Deletion
    {
        int count = 0;
        QString name;
        QString volume;
        bool becauseOfNoTrash = false;
    };
    static void confirmDeletion(QWidget *panel, const Deletion &deletion, std::function<void()> onDelete);

    // The question before a program runs ("runQuestion"): "Run" or "Cancel" (the default, also Escape).
    static void confirmRun(QWidget *panel, const QString &name, std::function<void()> onRun);

    // The texts, for tests.
    static QString deletionTitle(const Deletion &deletion);
    static QString deletionInfo(const Deletion &deletion);
};
