#include "Config/UserCommand.h"

#include "Support/TempTree.h"

#include <QFileInfo>
#include <QJsonObject>
#include <QProcess>
#include <QRandomGenerator>
#include <gtest/gtest.h>

namespace {

// Runs `line` through /bin/sh in `folder` and returns the NUL-separated words the command printed. When bash is
// installed the line runs through it too (the user's shell often is bash), and both must print the same.
QStringList run(const QString &line, const QString &folder)
{
    QStringList result;
    bool first = true;
    for (const QString &program : { QStringLiteral("/bin/sh"), QStringLiteral("/bin/bash") }) {
        if (!first && !QFileInfo::exists(program))
            continue;
        QProcess shell;
        shell.setWorkingDirectory(folder);
        shell.start(program, { QStringLiteral("-c"), line });
        EXPECT_TRUE(shell.waitForFinished(20000));
        QStringList words = QString::fromUtf8(shell.readAllStandardOutput()).split(QChar(0));
        if (!words.isEmpty() && words.last().isEmpty())
            words.removeLast();
        if (first)
            result = words;
        else
            EXPECT_EQ(words, result) << program.toStdString() << " read the line differently: " << line.toStdString();
        first = false;
    }
    return result;
}

UserCommand commandOf(const QString &line)
{
    UserCommand command;
    command.name = QStringLiteral("test");
    command.command = line;
    return command;
}

// File names that would change a naively built command line.
const QStringList hostileNames = {
    QStringLiteral("plain"),
    QStringLiteral("two words"),
    QStringLiteral("it's"),
    QStringLiteral("$(touch PWNED)"),
    QStringLiteral("`touch PWNED`"),
    QStringLiteral("'$(touch PWNED)'"),
    QStringLiteral("\"$(touch PWNED)\""),
    QStringLiteral("x'\\''y"),
    QStringLiteral("quote\"double"),
    QStringLiteral("back\\slash\\"),
    QStringLiteral("line\nbreak;touch PWNED"),
    QStringLiteral("-rf"),
    QStringLiteral("semi;touch PWNED&&touch PWNED|cat"),
    QStringLiteral("$HOME ${HOME} $((1+1))"),
    QStringLiteral("*"),
    QStringLiteral("~"),
    QStringLiteral("100% %f %%"),
    QStringLiteral("#hash"),
    QStringLiteral("EOF"),
};

class UserCommandShell : public testing::Test
{
protected:
    void SetUp() override { m_folder = m_tree.folder(QStringLiteral("it's a $(touch PWNED) `x` \"dir\"")); }
    void TearDown() override { EXPECT_FALSE(m_tree.exists(QStringLiteral("PWNED"))) << "a file name ran a command"; }

    QString pathOf(const QString &name) const { return m_folder + u'/' + name; }

    UserCommand::Context context(const QStringList &names) const
    {
        UserCommand::Context context;
        for (const QString &name : names)
            context.selected.append(pathOf(name));
        context.folder = m_folder;
        return context;
    }

    QStringList runExpanded(const QString &line, const UserCommand::Context &context) const
    {
        return run(commandOf(line).expand(context), m_tree.root());
    }

    VennadelTest::TempTree m_tree;
    QString m_folder;
};

} // namespace

TEST(UserCommand, QuoteWritesOneSingleQuotedWord)
{
    EXPECT_EQ(UserCommand::quote(QStringLiteral("a b")), QStringLiteral("'a b'"));
    EXPECT_EQ(UserCommand::quote(QStringLiteral("it's")), QStringLiteral("'it'\\''s'"));
    EXPECT_EQ(UserCommand::quote(QString()), QStringLiteral("''"));
}

TEST(UserCommand, PlaceholdersAndPercentSigns)
{
    UserCommand::Context context;
    context.selected = { QStringLiteral("/d/a"), QStringLiteral("/d/b c") };
    context.folder = QStringLiteral("/d");
    struct Case
    {
        const char *line;
        const char *expanded;
    };
    const Case cases[] = {
        { "x %f", "x '/d/a' '/d/b c'" },
        { "x %n", "x 'a' 'b c'" },
        { "x %F", "x '/d/a'" },
        { "x %d", "x '/d'" },
        { "x %o", "x '/d'" },
        { "100%% %q %", "100% %q %" },
        { "%%f", "%f" },
    };
    for (const Case &c : cases)
        EXPECT_EQ(commandOf(QString::fromUtf8(c.line)).expand(context), QString::fromUtf8(c.expanded)) << c.line;

    context.cursor = QStringLiteral("/d/cur");
    context.otherFolder = QStringLiteral("/e");
    EXPECT_EQ(commandOf(QStringLiteral("%F %o")).expand(context), QStringLiteral("'/d/cur' '/e'"));
    context.cursor.reset();
    context.selected.clear();
    EXPECT_EQ(commandOf(QStringLiteral("x %F %f y")).expand(context), QStringLiteral("x   y"));
}

TEST_F(UserCommandShell, EveryNameArrivesAsItselfInEveryQuotingContext)
{
    struct Case
    {
        const char *line;
        // What the command prints for one selected path p.
        std::function<QStringList(const QString &)> expected;
    };
    const auto same = [](const QString &p) { return QStringList { p }; };
    const Case cases[] = {
        { "printf '%s\\0' %F", same },
        { "printf '%s\\0' '%F'", same },
        { "printf '%s\\0' \"%F\"", same },
        { "printf '%s\\0' \"<%F>\" '<%F>'",
          [](const QString &p) {
              return QStringList { '<' + p + '>', '<' + p + '>' };
          } },
        { "printf '%s\\0' \"$(printf '%s' %F)\"", same },
        { "printf '%s\\0' \"$(printf '%s' \"%F\")\"", same },
        { "printf '%s\\0' \"`printf '%s' %F`\"", same },
        { "printf '%s\\0' \"`printf '%s' '%F'`\"", same },
        { "printf '%s\\0' \"${UNSET_FOR_TEST:-%F}\"", same },
        { "printf '%s\\0' \\%F", same },
        { "printf '%s\\0' \"\\%F\"", [](const QString &p) { return QStringList { '\\' + p }; } },
        { "printf '%s\\0' $%F", [](const QString &p) { return QStringList { '$' + p }; } },
        { "printf '%s\\0' x # %F", [](const QString &) { return QStringList { QStringLiteral("x") }; } },
        { "printf '%s\\0' \"$(( 1 %F ))\"", [](const QString &) { return QStringList { QStringLiteral("1") }; } },
        { "cat <<EOF\n%F\nEOF\nprintf '\\0'",
          [](const QString &p) { return QStringList { QString(p).replace('\n', ' ') + '\n' }; } },
        { "cat <<'EOF'\n%F\nEOF\nprintf '\\0'",
          [](const QString &p) { return QStringList { QString(p).replace('\n', ' ') + '\n' }; } },
    };
    for (const QString &name : hostileNames) {
        const QString path = pathOf(name);
        for (const Case &c : cases) {
            const QString line = QString::fromUtf8(c.line);
            EXPECT_EQ(runExpanded(line, context({ name })), c.expected(path))
                << "line: " << c.line << "\nname: " << name.toStdString()
                << "\nexpanded: " << commandOf(line).expand(context({ name })).toStdString();
        }
    }
}

TEST_F(UserCommandShell, SeveralItemsGiveOneWordEachAndNamesCannotBeOptions)
{
    const UserCommand::Context all = context(hostileNames);
    QStringList paths;
    QStringList names;
    for (const QString &name : hostileNames) {
        paths.append(pathOf(name));
        names.append(name.startsWith('-') ? "./" + name : name);
    }
    EXPECT_EQ(runExpanded(QStringLiteral("printf '%s\\0' %f"), all), paths);
    EXPECT_EQ(runExpanded(QStringLiteral("printf '%s\\0' \"%f\""), all), paths);
    EXPECT_EQ(runExpanded(QStringLiteral("printf '%s\\0' '%f'"), all), paths);
    EXPECT_EQ(runExpanded(QStringLiteral("printf '%s\\0' %n"), all), names);
    EXPECT_EQ(runExpanded(QStringLiteral("printf '%s\\0' %d %o"), all), (QStringList { m_folder, m_folder }));
}

TEST_F(UserCommandShell, RandomNamesInRandomContextsStayData)
{
    // Names made of the characters that mean something to the shell, in templates that nest its quoting forms.
    const QString alphabet = QStringLiteral("ab '\"\\$`;|&()<>{}\n*?#~%-=");
    const QStringList templates = {
        QStringLiteral("printf '%s\\0' %F"),
        QStringLiteral("printf '%s\\0' 'a%Fb'"),
        QStringLiteral("printf '%s\\0' \"a%Fb\""),
        QStringLiteral("printf '%s\\0' \"$(printf '%s' 'x'%F\"y\")\""),
        QStringLiteral("printf '%s\\0' \"`printf '%s' \"%F\"`\""),
        QStringLiteral("printf '%s\\0' \"${UNSET_FOR_TEST:-%F}\""),
    };
    const auto expected = [](int index, const QString &p) {
        switch (index) {
        case 1:
        case 2:
            return 'a' + p + 'b';
        case 3:
            return 'x' + p + 'y';
        default:
            return p;
        }
    };
    QRandomGenerator random(20261226);
    for (int round = 0; round < 60; ++round) {
        QString name;
        const int length = 1 + random.bounded(12);
        for (int i = 0; i < length; ++i)
            name += alphabet.at(random.bounded(int(alphabet.size())));
        const int index = random.bounded(int(templates.size()));
        QString path = pathOf(name);
        // Command substitution drops trailing line breaks; keep them out of the comparison.
        if (index >= 3)
            path = path + 'z';
        const UserCommand::Context single = [&] {
            UserCommand::Context c = context({});
            c.cursor = path;
            return c;
        }();
        EXPECT_EQ(runExpanded(templates.at(index), single), QStringList { expected(index, path) })
            << "template: " << templates.at(index).toStdString() << "\nname: " << name.toStdString();
    }
}

TEST(UserCommand, LinesWithControlCharactersAreNotTyped)
{
    UserCommand::Context context;
    context.folder = QStringLiteral("/d");
    context.selected = { QStringLiteral("/d/plain name") };
    EXPECT_TRUE(UserCommand::canBeTyped(commandOf(QStringLiteral("ls -l %f")).expand(context)));
    for (const char16_t control : { u'\n', u'\r', u'\t', u'\x03', u'\x1b', u'\x7f' }) {
        context.selected = { QStringLiteral("/d/x") + QChar(control) + QStringLiteral("rm -rf ~") };
        EXPECT_FALSE(UserCommand::canBeTyped(commandOf(QStringLiteral("ls -l %f")).expand(context))) << int(control);
    }
}

TEST(UserCommand, JsonRoundTripAndBadEntries)
{
    UserCommand command;
    command.name = QStringLiteral("Pack");
    command.command = QStringLiteral("tar czf x.tgz %n");
    command.key = QStringLiteral("ctrl+p");
    command.runsIn = UserCommand::Place::Terminal;
    EXPECT_EQ(UserCommand::fromJson(command.toJson()), command);

    const auto lenient = UserCommand::fromJson(QJsonObject { { "name", "a" }, { "command", "b" } });
    ASSERT_TRUE(lenient);
    EXPECT_EQ(lenient->runsIn, UserCommand::Place::Background);
    EXPECT_FALSE(lenient->key);

    QString why;
    EXPECT_FALSE(UserCommand::fromJson(QJsonObject { { "name", "a" }, { "command", 3 } }, &why));
    EXPECT_TRUE(why.contains("command"));
    EXPECT_FALSE(
        UserCommand::fromJson(QJsonObject { { "name", "a" }, { "command", "b" }, { "runsIn", "window" } }, &why));
    EXPECT_TRUE(why.contains("runsIn"));
}
