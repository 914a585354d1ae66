/*
 * Keeps one usage record in memory, filled from disk on first need and handed out by reference.
 * record() and keptAside() go through usage() first, so neither depends on an earlier call;
 * forget() invalidates references handed out before.
 */
#include "PaletteUsageStore.h"

#include "Config/StoreSaver.h"
#include "Layout/JsonFile.h"

#include <QFile>

#include <optional>

namespace {

struct State
{
    std::optional<PaletteUsage> usage;
    QString keptAside;
};

State &state()
{
    static State state;
    return state;
}

} // namespace

namespace PaletteUsageStore {

const PaletteUsage &usage()
{
    State &s = state();
    if (!s.usage) {
        const QString path = PaletteUsage::defaultPath();
        auto read = JsonFile::read<PaletteUsage>(path);
        if (read) {
            s.usage = std::move(*read);
        } else {
            s.usage = PaletteUsage();
            if (QFile::exists(path)) {
                const QString aside = path + QStringLiteral(".damaged");
                // QFile::rename does not replace an existing file, so an older damaged copy has to
                // go first.
                QFile::remove(aside);
                if (QFile::rename(path, aside))
                    s.keptAside = aside;
            }
        }
    }
    return *s.usage;
}

void record(const QString &key, const QDateTime &when)
{
    usage();
    State &s = state();
    s.usage->record(key, when);
    const QString path = PaletteUsage::defaultPath();
    // The job gets its own copy, so later uses can change the state while it writes.
    StoreSaver::of(path).save([usage = *s.usage, path] { return usage.save(path); });
}

QString keptAside()
{
    usage();
    return state().keptAside;
}

void forget()
{
    state() = State();
}

} // namespace PaletteUsageStore
