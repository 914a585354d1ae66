/*
 * Exercises three parts of ItemOpener: which application is the default for a MIME type, what kind
 * of thing a file is when opened, and how a process is started from an argument list. The first
 * works on entry and list files that Applications writes and deletes, the other two on a temporary
 * tree. Each rewrite of the list replaces it whole, so the checks in the first test depend on
 * their order.
 */
#include "Base/NativePath.h"
#include "Desktop/ItemOpener.h"
#include "Support/TempTree.h"

#include <QDir>
#include <QFile>
#include <QStandardPaths>

#include <sys/stat.h>

#include <QTest>

#include <gtest/gtest.h>

using VennadelTest::TempTree;

namespace {

// Desktop entries and a MIME applications list in the private folders of the test process, removed again.
struct Applications
{
    // Repeats are kept: the list file is entered once per rewrite, and removing it a second time
    // merely fails unnoticed.
    QStringList written;

    ~Applications()
    {
        for (const QString &path : std::as_const(written))
            QFile::remove(path);
    }
    // A failed assertion leaves only this function, so a file that couldn't be opened isn't
    // recorded. The contents are flushed when the QFile goes out of scope.
    void write(const QString &path, const QByteArray &contents)
    {
        QDir().mkpath(path.left(path.lastIndexOf('/')));
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(contents);
        written << path;
    }
    void entry(const QString &id, const QByteArray &types)
    {
        write(QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + "/applications/" + id,
              "[Desktop Entry]\nType=Application\nName=" + id.toUtf8() + "\nExec=/bin/true %f\nMimeType=" + types
                  + "\n");
    }
    void list(const QByteArray &contents)
    {
        write(QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + "/mimeapps.list", contents);
    }
};

// An empty string stands for no default application, which lets the absent case be compared like
// the others.
QString defaultId(const QString &type)
{
    const std::optional<AppEntry> entry = ItemOpener::defaultApplication(type);
    return entry ? entry->desktopId : QString();
}

} // namespace

TEST(ItemOpener, TheDefaultApplicationComesFromTheListsThenTheEntriesThenTheInheritedTypes)
{
    Applications apps;
    apps.entry("vennadel-test-one.desktop", "text/plain;");
    apps.entry("vennadel-test-two.desktop", "text/plain;image/x-vennadel-test;");
    // No list: an entry that names the type.
    EXPECT_EQ(defaultId("image/x-vennadel-test"), "vennadel-test-two.desktop");
    // The list's default wins; a default that is not installed is passed over.
    apps.list("[Default Applications]\ntext/plain=vennadel-test-missing.desktop;vennadel-test-two.desktop;\n");
    EXPECT_EQ(defaultId("text/plain"), "vennadel-test-two.desktop");
    // A read-me is plain text too.
    EXPECT_EQ(defaultId("text/x-readme"), "vennadel-test-two.desktop");
    // Added associations come after defaults; removed ones are never taken.
    apps.list("[Added Associations]\nimage/x-vennadel-test=vennadel-test-one.desktop;\n"
              "[Removed Associations]\nimage/x-vennadel-test=vennadel-test-two.desktop;\n");
    // “two” names this type in its own entry but is barred by the list; “one” doesn't name it and
    // gets it through the added association alone.
    EXPECT_EQ(defaultId("image/x-vennadel-test"), "vennadel-test-one.desktop");
    apps.list("[Removed Associations]\nimage/x-vennadel-test=vennadel-test-two.desktop;\n");
    // With the association gone as well, the only entry naming the type is the removed one, so
    // nothing is left to choose.
    EXPECT_EQ(defaultId("image/x-vennadel-test"), "");
}

TEST(ItemOpener, ProgramsAndFilesThatRunWhenOpenedAreToldApart)
{
    TempTree tree;
    const struct
    {
        const char *name;
        // The ELF literals below are split after \x7f because E is a hex digit and would be read
        // as part of the escape.
        QByteArray contents;
        bool executable;
        ItemOpener::Kind kind;
    } cases[] = {
        { "notes.txt", "text", false, ItemOpener::Kind::Document },
        { "tool", "#!/bin/sh\necho\n", true, ItemOpener::Kind::Program },
        { "binary", QByteArray("\x7f" "ELF\x02\x01\x01", 7) + QByteArray(64, '\0'), true, ItemOpener::Kind::Program },
        { "copied-binary", QByteArray("\x7f" "ELF\x02\x01\x01", 7) + QByteArray(64, '\0'), false,
          ItemOpener::Kind::Unsafe },
        { "setup.sh", "#!/bin/sh\necho\n", false, ItemOpener::Kind::Unsafe },
        { "start.desktop", "[Desktop Entry]\nType=Application\nExec=true\n", false, ItemOpener::Kind::Launcher },
        { "readme.txt", "#!/bin/sh\n", false, ItemOpener::Kind::Document },
    };
    for (const auto &c : cases) {
        const QString path = tree.file(c.name, c.contents);
        if (c.executable)
            ::chmod(NativePath::encode(path).constData(), 0755);
        // setup.sh and readme.txt both start with #!/bin/sh and lack the execute bit; the name
        // makes the second a Document.
        EXPECT_EQ(ItemOpener::classify(path).kind, c.kind) << c.name;
    }
}

TEST(ItemOpener, SpawnPassesEachArgumentAsItsBytesWithoutAShell)
{
    TempTree tree;
    const QString out = tree.path("out");
    const QString argument = NativePath::decode("$(touch x) 'q' \"\xFF\"");
    // After -c and the script, “sh” fills $0, the argument is $1 and the output path $2. The
    // script quotes "$1", so its text isn't expanded there; a file “x” would mean that it had gone
    // through another shell on the way.
    const Result<pid_t> started =
        ItemOpener::spawn({ "/bin/sh", "-c", "printf '%s' \"$1\" > \"$2\"", "sh", argument, out }, tree.root());
    ASSERT_TRUE(started);
    // The redirection creates the file before printf fills it, so the wait is for the contents,
    // not for the file's existence.
    ASSERT_TRUE(QTest::qWaitFor([&] { return tree.read("out") == NativePath::encode(argument); }, 20000));
    EXPECT_FALSE(tree.exists("x"));
    // A program that is not there is reported, not started.
    const Result<pid_t> missing = ItemOpener::spawn({ tree.path("no-such-program") });
    ASSERT_FALSE(missing);
    EXPECT_EQ(missing.error().code(), ENOENT);
}
