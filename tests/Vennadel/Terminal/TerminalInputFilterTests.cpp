/*
 * Feeds terminal output through the input filter and checks the result in two ways. A table of
 * fixed cases compares exact bytes, while a seeded random run also writes the same raw bytes to a
 * screen and resizes it now and then. Both hand the filtered stream to checkBounded, a small
 * parser that returns an empty string for an acceptable stream and otherwise names the first
 * problem. A filter keeps its state between calls, so one object has to see the pieces of a stream
 * in order.
 */
#include "Terminal/TerminalInputFilter.h"
#include "Terminal/TerminalScreen.h"

#include <QByteArray>
#include <QElapsedTimer>
#include <QList>

#include <gtest/gtest.h>

#include <random>

namespace {

// Uses one filter for all writes, so a sequence cut between two of them is joined again. The
// filter appends to out, which gathers the whole stream.
QByteArray filtered(const QList<QByteArray> &writes)
{
    TerminalInputFilter filter;
    QByteArray out;
    for (const QByteArray &bytes : writes)
        filter.filter(bytes.constData(), bytes.size(), out);
    return out;
}

// Joins the range with semicolons: 1 to 3 gives "1;2;3".
QByteArray numbers(int from, int to)
{
    QByteArray text;
    for (int value = from; value <= to; ++value)
        text += (value > from ? ";" : "") + QByteArray::number(value);
    return text;
}

// Makes bytes readable in failure messages: ESC becomes \x1b, a line feed \xa, and each byte of a
// UTF-8 character is written out on its own. The casts matter because char may be signed, which
// would make bytes from 0x80 up negative.
QByteArray printable(const QByteArray &bytes)
{
    QByteArray text;
    for (const char c : bytes)
        text += uchar(c) < 0x20 || uchar(c) >= 0x7F ? "\\x" + QByteArray::number(uchar(c), 16) : QByteArray(1, c);
    return text;
}

// What the library may be given: text of valid UTF-8 without C1 controls, C0 controls, escape sequences of at most
// two intermediates, control sequences of at most 16 parameters each at most 65535 with one private marker and two
// intermediates, operating system commands of at most the string limit and the four status requests, each string
// ended by ST. Empty when `bytes` is such a stream; else what breaks it.
QString checkBounded(const QByteArray &bytes)
{
    const auto *at = reinterpret_cast<const uint8_t *>(bytes.constData());
    const auto *end = at + bytes.size();
    // Reads the position at the moment of the call. The offset must stay the last word of the
    // text, because the random test parses it from there.
    const auto where = [&] { return QStringLiteral(" at byte %1").arg(at - reinterpret_cast<const uint8_t *>(bytes.constData())); };
    while (at < end) {
        const uint8_t c = *at;
        if (c == 0x7F)
            return QStringLiteral("DEL") + where();
        if (c >= 0x80) {
            // One character, exactly as Qt's strict decoder reads it back, and no C1 control.
            const int length = c >= 0xF0 ? 4 : c >= 0xE0 ? 3 : c >= 0xC0 ? 2 : 1;
            const QByteArrayView character(at, qMin<qsizetype>(length, end - at));
            const QString decoded = QString::fromUtf8(character);
            // Malformed bytes decode to U+FFFD, which encodes back as EF BF BD and so differs from
            // the input. A replacement character that the filter itself wrote survives the round
            // trip and passes.
            if (decoded.toUtf8() != character)
                return QStringLiteral("malformed UTF-8") + where();
            if (decoded[0].unicode() >= 0x80 && decoded[0].unicode() < 0xA0)
                return QStringLiteral("a C1 control") + where();
            at += length;
            continue;
        }
        // Printable ASCII and the other C0 controls stand alone; only ESC opens something with a
        // structure to check.
        if (c != 0x1B) {
            ++at;
            continue;
        }
        ++at;
        if (at == end)
            return QStringLiteral("a cut escape") + where();
        if (*at == '[') {
            ++at;
            int parameters = 0;
            int intermediates = 0;
            // Skips a single private marker. A second one is neither digit, intermediate nor final
            // byte, so the check at the end of the sequence rejects it.
            if (at < end && *at >= '<' && *at <= '?')
                ++at;
            qint64 value = 0;
            bool any = false;
            while (at < end && ((*at >= '0' && *at <= '9') || *at == ';' || *at == ':')) {
                any = true;
                if (*at == ';' || *at == ':') {
                    // Separators are counted here and the last parameter after the loop: "1;2;3"
                    // has two separators and makes 3. Fifteen separators with no digits make 16
                    // empty parameters, and a sequence with neither digit nor separator has none.
                    ++parameters;
                    value = 0;
                } else if ((value = value * 10 + (*at - '0')) > TerminalInputFilter::valueLimit) {
                    return QStringLiteral("a number over the limit") + where();
                }
                ++at;
            }
            if (any && ++parameters > TerminalInputFilter::parameterLimit)
                return QStringLiteral("%1 parameters").arg(parameters) + where();
            while (at < end && *at >= 0x20 && *at < 0x30) {
                ++at;
                ++intermediates;
            }
            // A control character inside the sequence ends up here as malformed, since the filter
            // has to move it out in front. The test for the end comes before the reads of the
            // final byte.
            if (intermediates > 2 || at == end || *at < 0x40 || *at > 0x7E)
                return QStringLiteral("a malformed control sequence") + where();
            ++at;
        } else if (*at == ']' || *at == 'P') {
            const bool command = *at == ']';
            const uint8_t *start = ++at;
            while (at < end && *at != 0x1B && *at >= 0x20 && *at != 0x7F)
                ++at;
            // Only ESC and backslash may end the string, so a BEL passed on unchanged is an error.
            // The length test keeps both reads inside the buffer.
            if (end - at < 2 || at[0] != 0x1B || at[1] != '\\')
                return QStringLiteral("an unterminated string") + where();
            const QByteArrayView payload(start, at - start);
            if (command && payload.size() > TerminalInputFilter::stringLimit)
                return QStringLiteral("a string over the limit") + where();
            if (!command && payload != "$qm" && payload != "$qr" && payload != "$qs" && payload != "$q q" && payload != "$q\"q")
                return QStringLiteral("a device control string") + where();
            at += 2;
        } else {
            int intermediates = 0;
            while (at < end && *at >= 0x20 && *at < 0x30) {
                ++at;
                ++intermediates;
            }
            // With no intermediate, X, ^ and _ would open a string that is not allowed through.
            // After an intermediate they are ordinary final bytes.
            if (intermediates > 2 || at == end || *at < 0x30 || *at > 0x7E || (intermediates == 0 && QByteArrayView("X^_").contains(char(*at))))
                return QStringLiteral("a malformed escape") + where();
            ++at;
        }
    }
    return {};
}

} // namespace

TEST(TerminalInputFilter, PassesWellFormedOutputAndRewritesWhatTheLibraryCannotTake)
{
    const QByteArray longSgr = "\x1b[" + numbers(1, 40) + "m";
    // The address in front of the filler already uses some bytes, so the payload is over the limit
    // by at least that much.
    const QByteArray bigLink = "\x1b]8;;https://example.org/" + QByteArray(TerminalInputFilter::stringLimit, 'a') + "\x07";
    const struct
    {
        const char *name;
        QList<QByteArray> writes;
        QByteArray expected;
    } cases[] = {
        {"plain text and controls", {"ls -l\r\n\ttab\bé中\a"}, "ls -l\r\n\ttab\bé中\a"},
        {"a well-formed SGR", {"\x1b[1;38;2;1;2;3;48;5;200mX"}, "\x1b[1;38;2;1;2;3;48;5;200mX"},
        {"private modes and intermediates", {"\x1b[?1049h\x1b[2 q\x1b[>c\x1b(B\x1b#8"},
         "\x1b[?1049h\x1b[2 q\x1b[>c\x1b(B\x1b#8"},
        {"a long SGR is split into SGRs of sixteen", {longSgr},
         "\x1b[" + numbers(1, 16) + "m\x1b[" + numbers(17, 32) + "m\x1b[" + numbers(33, 40) + "m"},
        {"a colour stays whole across the split", {"\x1b[" + numbers(1, 14) + ";38;2;10;20;30;1m"},
         "\x1b[" + numbers(1, 14) + "m\x1b[38;2;10;20;30;1m"},
        {"sub-parameters stay with their attribute", {"\x1b[" + numbers(1, 15) + ";4:3;5m"},
         "\x1b[" + numbers(1, 15) + "m\x1b[4:3;5m"},
        {"an attribute no SGR can hold is dropped", {"\x1b[1;38" + QByteArray(20, ':').replace(":", ":1") + ";4m"},
         "\x1b[1m\x1b[4m"},
        {"other sequences keep their first sixteen parameters", {"\x1b[" + numbers(1, 30) + "H"},
         "\x1b[" + numbers(1, 16) + "H"},
        {"empty parameters count too", {"\x1b[" + QByteArray(40, ';') + "r"}, "\x1b[" + QByteArray(15, ';') + "r"},
        {"numbers stop at the limit", {"\x1b[99999999999999999999b\x1b[0000042;2147483648H"}, "\x1b[65535b\x1b[42;65535H"},
        {"a sequence split between writes", {"\x1b", "[3", "1;", "1m", "x"}, "\x1b[31;1mx"},
        {"controls inside a sequence take effect there", {"\x1b[3\r1m\x1b(\nB"}, "\r\x1b[31m\n\x1b(B"},
        {"CAN and SUB cancel a sequence", {"\x1b[31\x18x\x1b]2;t\x1ay\x1b(\x18z"}, "xyz"},
        {"ESC starts over", {"\x1b[31\x1b[32m"}, "\x1b[32m"},
        {"a broken sequence is dropped whole", {"\x1b[1?h\x1b[1$$$p\x1b[1$2p\x1b[??1h\x1b(((B.\x1b[1\xc3\xa9"},
         ".é"},
        {"DEL is ignored", {"a\x7f\x1b[3\x7f" "1m"}, "a\x1b[31m"},
        {"titles, folders and links go on ended by ST", {"\x1b]0;title\x07\x1b]7;file:///tmp\x1b\\\x1b]8;;https://a/\x07"},
         "\x1b]0;title\x1b\\\x1b]7;file:///tmp\x1b\\\x1b]8;;https://a/\x1b\\"},
        {"a string split between writes", {"\x1b]2;ti", "tle\x1b", "\\x"}, "\x1b]2;title\x1b\\x"},
        {"a string over the limit is dropped whole", {bigLink + "after"}, "after"},
        {"an unterminated string swallows what follows until an escape", {"\x1b]2;title\r\nmore text", "\x1b[1mbold"},
         "\x1b[1mbold"},
        {"controls inside a string are dropped", {"\x1b]2;a\nb\x1b\\"}, "\x1b]2;ab\x1b\\"},
        {"status requests the library answers correctly", {"\x1bP$qm\x1b\\\x1bP$q q\x1b\\"}, "\x1bP$qm\x1b\\\x1bP$q q\x1b\\"},
        {"other device control strings", {"\x1bP$q\"p\x1b\\\x1bP+q544e\x1b\\\x1bP1$r0m\x1b\\x"}, "x"},
        {"privacy messages, application commands and other strings", {"\x1b^secret\x1b\\\x1b_Gf=100;AAAA\x1b\\\x1bXs\x1b\\ok"}, "ok"},
        {"malformed UTF-8 shows as replacements",
         {"\xff|\xc0\x80|\xed\xa0\x80|\xf4\x90\x80\x80|\xe2\x82x|\x80"},
         "\xef\xbf\xbd|\xef\xbf\xbd\xef\xbf\xbd|\xef\xbf\xbd\xef\xbf\xbd\xef\xbf\xbd|\xef\xbf\xbd\xef\xbf\xbd\xef\xbf\xbd\xef\xbf\xbd|"
         "\xef\xbf\xbdx|\xef\xbf\xbd"},
        {"a character split between writes", {"\xe2\x82", "\xac"}, "€"},
        {"C1 controls written as characters are dropped", {"\xc2\x9b" "31m\xc2\x9d" "2;x\x07\xc2\xa0"}, "31m2;x\x07\xc2\xa0"},
    };
    for (const auto &test : cases) {
        const QByteArray out = filtered(test.writes);
        EXPECT_EQ(printable(out), printable(test.expected)) << test.name;
        // Holds the table to the same rules as the random run: an expected output that breaks a
        // limit fails here even when the filter matches it.
        EXPECT_EQ(checkBounded(out), QString()) << test.name;
    }
}

// Random and malformed output, from fixed seeds, through the filter into a screen that is resized now and then
// (to nothing, too, and to sizes no view has): nothing crashes or hangs, the library only ever gets a bounded
// stream, and the screen stays readable.
TEST(TerminalInputFilter, RandomAndMalformedOutputNeverReachesTheLibraryUnbounded)
{
    const auto randomSequence = [](std::mt19937 &random) {
        // Gives 0 to bound - 1, so bound must be at least 1.
        const auto pick = [&](int bound) { return int(random() % uint32_t(bound)); };
        const auto number = [&] {
            switch (pick(4)) {
            case 0: return QByteArray();
            case 1: return QByteArray::number(pick(10));
            case 2: return QByteArray::number(pick(300));
            // One digit repeated up to 25 times, which goes far beyond the value limit and would
            // overflow a plain integer.
            default: return QByteArray(1 + pick(25), char('1' + pick(9)));
            }
        };
        QByteArray bytes;
        switch (pick(10)) {
        case 0: { // a control sequence, often too long
            bytes = pick(8) ? "\x1b[" : "\x9b";
            // Up to three equal markers, of which only one is well formed.
            if (pick(3) == 0)
                bytes += QByteArray(1 + pick(3), "<=>?"[pick(4)]);
            // Mostly at most 7 parameters, but in a third of the cases up to 79, well over the
            // sixteen allowed.
            const int count = pick(3) ? pick(8) : pick(80);
            for (int index = 0; index < count; ++index)
                bytes += (index ? (pick(6) ? ";" : ":") : "") + number();
            if (pick(5) == 0)
                bytes += QByteArray(1 + pick(4), char(0x20 + pick(16)));
            // Spans all final bytes, 0x40 to 0x7E.
            bytes += char(0x40 + pick(63));
            break;
        }
        case 1: { // an SGR full of colours
            bytes = "\x1b[";
            for (int index = 0, count = pick(40); index < count; ++index)
                bytes += (index ? ";" : "") + QByteArray(pick(2) ? "38;2;1;2;3" : pick(2) ? "48;5;" : "") + number();
            bytes += "m";
            break;
        }
        case 2: { // an operating system command, of any length, terminated or not
            // Two times in three one of the commands 0, 2, 7 and 8, otherwise a number from 0 to
            // 199.
            bytes = "\x1b]" + QByteArray::number(pick(3) ? "0278"[pick(4)] - '0' : pick(200)) + ";";
            bytes += QByteArray(pick(4) ? pick(100) : pick(40000), char(0x20 + pick(90)));
            // The empty ending leaves the string open, so whatever is generated next runs into it.
            // The fourth breaks it off with the start of a control sequence.
            const char *ends[] = {"\x07", "\x1b\\", "", "\x1b[", "\x18", "\x9c"};
            bytes += ends[pick(6)];
            break;
        }
        case 3: { // a device control string or another string
            bytes = QByteArray("\x1b") + "PX^_"[pick(4)];
            const char *bodies[] = {"$qm", "$q\"p", "$qr", "$q q", "+q544e", "1$r", ""};
            // A body counts as an exact status request only without filler, which is left out two
            // times in three.
            bytes += bodies[pick(7)] + QByteArray(pick(3) ? 0 : pick(5000), char(0x20 + pick(90)));
            if (pick(3))
                bytes += "\x1b\\";
            break;
        }
        case 4: // an escape sequence with intermediates
            // Up to three equal intermediates, one more than allowed, then a final byte from 0x30
            // to 0x7E.
            bytes = "\x1b" + QByteArray(pick(4), char(0x20 + pick(16))) + char(0x30 + pick(79));
            break;
        case 5: { // bytes that are no UTF-8, or C1 controls
            for (int index = 0, count = 1 + pick(8); index < count; ++index)
                bytes += char(0x80 + pick(128));
            break;
        }
        case 6: // controls
            // Values 0 to 32, so a lone ESC and a space are among them.
            for (int index = 0, count = 1 + pick(8); index < count; ++index)
                bytes += char(pick(33));
            break;
        default: { // text, wide and combining characters among it
            const QString texts[] = {QStringLiteral("hello "), QStringLiteral("中文"), QStringLiteral("e\u0301"),
                                     QStringLiteral("\U0001F600"), QStringLiteral("\r\n"), QStringLiteral("\t")};
            for (int index = 0, count = 1 + pick(10); index < count; ++index)
                bytes += texts[pick(6)].toUtf8();
            break;
        }
        }
        return bytes;
    };

    QElapsedTimer spent;
    spent.start();
    // Each seed gets a fresh screen and filter, but the one minute is shared by all of them.
    for (const uint32_t seed : {1u, 2u, 3u, 28u, 4711u, 20240601u}) {
        std::mt19937 random(seed);
        TerminalScreen screen(24, 80);
        QByteArray answers;
        screen.onOutput = [&](QByteArrayView bytes) { answers.append(bytes.data(), bytes.size()); };
        TerminalInputFilter filter;
        qsizetype written = 0;
        while (written < 2 * 1024 * 1024 && spent.elapsed() < 60000) {
            QByteArray chunk;
            while (chunk.size() < 4096)
                chunk += random() % 4 ? randomSequence(random) : QByteArray(1, char(random()));
            // The same bytes cut at random places, through a filter of their own, give a bounded stream too.
            QByteArray out;
            for (qsizetype at = 0; at < chunk.size();) {
                // At least one byte, so the loop always moves on, and never more than is left of
                // the chunk.
                const qsizetype piece = qMin<qsizetype>(1 + random() % 700, chunk.size() - at);
                filter.filter(chunk.constData() + at, piece, out);
                // The screen gets the raw piece, not the filtered one; out serves only the check
                // below.
                screen.write(chunk.constData() + at, piece);
                at += piece;
            }
            written += chunk.size();
            // Each chunk's output is checked alone, although the filter lives on. That works only
            // if the filter holds back an unfinished sequence or character until its end arrives,
            // so that out never stops in the middle of one.
            const QString problem = checkBounded(out);
            // Shows 60 bytes starting 20 before the problem: for offset 500, bytes 480 to 539.
            ASSERT_EQ(problem, QString()) << "seed " << seed << " after " << written << " bytes: " << printable(out.mid(problem.section(u' ', -1).toInt() - 20, 60)).toStdString();
            if (random() % 16 == 0) {
                const int sizes[] = {0, -3, 1, 2, 5, 24, 80, 300, 100000};
                screen.resize(sizes[random() % 9], sizes[random() % 9]);
            }
            // Even after a resize to 0 or -3 the screen must keep at least one row and two
            // columns.
            ASSERT_GE(screen.rows(), 1);
            ASSERT_GE(screen.columns(), 2);
            const QPoint cursor = screen.cursorPosition();
            // The column may equal the width, one past the last cell, but the row must exist.
            ASSERT_TRUE(cursor.x() >= 0 && cursor.x() <= screen.columns() && cursor.y() >= 0 && cursor.y() < screen.rows())
                << "seed " << seed << ": " << cursor.x() << "," << cursor.y();
            // Negative lines reach back into the scrollback. Every seventh line is read and its
            // text dropped, as only the reading itself is under test.
            for (int line = -screen.scrollbackCount(); line < screen.rows(); line += 7)
                (void)screen.lineText(line);
        }
        // A seed whose turn comes after the shared minute is used up writes nothing and fails
        // here, which exposes a run that has become far too slow.
        EXPECT_GT(written, 0);
    }
}
