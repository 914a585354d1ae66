#pragma once

#include <QString>
#include <QUrl>

// The Help menu's links to the project's issue tracker: a bug report form filled in with the version and the
// system, or a feature suggestion form.
class FeedbackLinks
{
public:
    enum class Kind { Bug, Feature };

    // The tracker's repository; its new-issue forms are under "issues/new".
    static const char *const repository;

    // The form's address: "template" = "bug.yml" or "feature.yml", then for a bug "version" and "system".
    static QUrl url(Kind kind, const QString &version, const QString &system);
    // Opens the form in the user's browser.
    static void open(Kind kind);

    // The application's version, "development" when the build gave none.
    static QString appVersion();
    // "Linux ", the distribution and kernel, ", " and the machine model.
    static QString systemText();
    // The machine model the firmware names (/sys/class/dmi/id/product_name, else the device tree's model): the
    // text up to the first line break or zero byte, invalid UTF-8 repaired, at most 256 bytes; empty when there
    // is none. Only a regular file is read, so a FIFO in its place is never waited for.
    static QString machineModel();
    static QString machineModel(const QString &path);
};
