// bench_places ROUNDS FOLDER: main-thread times of the places side, in a private home under FOLDER. Prints:
//   load-cold <median ms>   the places list read from 50 bookmarks, 30 saved connections, 10 volumes
//   load-warm <median ms>   the same list again (the files unchanged)
//   history-first <ms>      the folder-history popover built with 500 visits, one of them on a dead FUSE mount
//                           that the volume list does not know yet (it costs its one probe)
//   history-again <median ms>  the same popover opened again within 30 s (the dead mount is not asked again)
//   history-probes <n>      how many probes of the dead mount ran in all
#include "Config/SupportFiles.h"
#include "Layout/FolderHistory.h"
#include "Layout/SharedFileList.h"
#include "Navigation/FolderHistoryPopover.h"
#include "Navigation/FolderHistoryStore.h"
#include "Navigation/MountedVolumes.h"
#include "Navigation/PlacesProvider.h"
#include "Support/FileProbe.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QUuid>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <thread>
#include <vector>

namespace {

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values.empty() ? 0 : values[values.size() / 2];
}

} // namespace

int main(int argc, char **argv)
{
    if (argc < 3) {
        std::fprintf(stderr, "usage: bench_places ROUNDS FOLDER\n");
        return 2;
    }
    const int rounds = std::max(1, std::atoi(argv[1]));
    const QString root = QString::fromLocal8Bit(argv[2]);
    qputenv("HOME", (root + "/home").toLocal8Bit());
    qputenv("XDG_CONFIG_HOME", (root + "/home/.config").toLocal8Bit());
    qputenv("XDG_DATA_HOME", (root + "/home/.local/share").toLocal8Bit());
    QApplication app(argc, argv);

    QByteArray bookmarks;
    for (int i = 0; i < 50; ++i) {
        const QString folder = root + QStringLiteral("/folders/bookmark-%1").arg(i);
        QDir().mkpath(folder);
        bookmarks += "file://" + folder.toUtf8() + " Bookmark " + QByteArray::number(i) + "\n";
    }
    QDir().mkpath(SharedFileList::directory());
    (void)SupportFiles::writeAtomically(SharedFileList::directory() + "/bookmarks", bookmarks);
    QJsonArray connections;
    for (int i = 0; i < 30; ++i)
        connections.append(QJsonObject { { "id", QUuid::createUuid().toString() },
                                         { "name", QStringLiteral("Server %1").arg(i) },
                                         { "kind", i % 2 ? "sftp" : "smb" },
                                         { "host", QStringLiteral("host-%1.lan").arg(i) },
                                         { "path", "share" },
                                         { "user", "me" } });
    (void)SupportFiles::writeAtomically(SupportFiles::connectionsPath(),
                                        QJsonDocument(QJsonObject { { "connections", connections } }).toJson());
    QList<MountedVolume> volumes;
    for (int i = 0; i < 10; ++i)
        volumes.append({ QStringLiteral("/media/disk-%1").arg(i), QStringLiteral("Disk %1").arg(i), true, {} });
    MountedVolumes::instance()->publishForTesting(volumes);

    std::vector<double> cold, warm;
    for (int r = 0; r < rounds; ++r) {
        PlacesProvider::instance()->invalidate();
        QElapsedTimer timer;
        timer.start();
        const PlaceList list = PlacesProvider::instance()->load();
        cold.push_back(timer.nsecsElapsed() / 1e6);
        timer.restart();
        (void)PlacesProvider::instance()->load();
        warm.push_back(timer.nsecsElapsed() / 1e6);
        if (list.places().size() < 90)
            std::fprintf(stderr, "only %lld places\n", qlonglong(list.places().size()));
    }

    // 500 visits of real folders, and one on a FUSE mount that never answers.
    FolderHistory history;
    const QDateTime start = QDateTime::currentDateTimeUtc().addDays(-10);
    for (int i = 0; i < 499; ++i) {
        const QString folder = root + QStringLiteral("/visited/%1").arg(i);
        QDir().mkpath(folder);
        history.record(folder, start.addSecs(i * 60));
    }
    history.record("/dead/mount/folder", start.addSecs(600000));
    FolderHistoryStore::save(history);
    QList<Volumes::Mount> mounts = Volumes::mounts();
    Volumes::Mount dead;
    dead.mountPoint = "/dead/mount";
    dead.fileSystemType = "fuse.sshfs";
    dead.isNetwork = true;
    mounts.append(dead);
    FileProbe::Testing::setMounts(mounts);
    std::atomic<int> deadProbes = 0;
    FileProbe::Testing::setCheck([&](const QString &path) {
        if (path.startsWith("/dead/")) {
            ++deadProbes;
            std::this_thread::sleep_for(std::chrono::seconds(5));
            return FileProbe::Answer {};
        }
        return FileProbe::Answer { true, true };
    });
    QElapsedTimer timer;
    timer.start();
    delete new FolderHistoryPopover(50, nullptr);
    const double first = timer.nsecsElapsed() / 1e6;
    std::vector<double> again;
    for (int r = 0; r < rounds; ++r) {
        timer.restart();
        delete new FolderHistoryPopover(50, nullptr);
        again.push_back(timer.nsecsElapsed() / 1e6);
    }
    std::printf("load-cold %.3f\nload-warm %.3f\nhistory-first %.3f\nhistory-again %.3f\nhistory-probes %d\n",
                median(cold), median(warm), first, median(again), int(deadProbes));
    std::fflush(stdout);
    std::_Exit(0); // the dead probe's thread is still asleep
}
