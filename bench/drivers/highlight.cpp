// bench_highlight FILE [LANGUAGE-FROM-NAME]   colours every line; prints "lines N seconds S worst_ms W tokens T"
#include "Tools/SyntaxHighlighter.h"
#include "Tools/TextFile.h"
#include "Tools/TextLine.h"

#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>

#include <cstdio>

int main(int argc, char **argv)
{
    if (argc < 2)
        return 2;
    const QString path = QFile::decodeName(argv[1]);
    const auto language =
        SyntaxHighlighter::language(QFileInfo(argc > 2 ? QFile::decodeName(argv[2]) : path).fileName());
    auto file = TextFile::open(path).valueOr(nullptr);
    if (!file || !language)
        return 1;
    // The rules are compiled on first use, once per process; that is not a line's cost.
    SyntaxHighlighter::tokens(QStringLiteral("x"), *language);
    QElapsedTimer total, one;
    total.start();
    long long lines = 0, tokens = 0;
    double worst = 0;
    const int64_t size = file->size();
    int64_t position = 0;
    while (position < size) {
        const QByteArray chunk = file->read(position, std::min(size, position + TextFile::chunkSize));
        if (chunk.isEmpty())
            break;
        qsizetype start = 0;
        for (;;) {
            qsizetype end = chunk.indexOf('\n', start);
            if (end < 0) {
                if (position + chunk.size() < size && start > 0)
                    break; // the rest of this line comes with the next chunk
                end = chunk.size();
            }
            const QString line = TextLine::string(chunk.mid(start, end - start + 1));
            one.start();
            tokens += SyntaxHighlighter::tokens(line, *language).size();
            worst = std::max(worst, double(one.nsecsElapsed()) / 1e6);
            ++lines;
            start = end + 1;
            if (start >= chunk.size())
                break;
        }
        position += start;
    }
    std::printf("lines %lld seconds %.4f worst_ms %.3f tokens %lld\n", lines, double(total.nsecsElapsed()) / 1e9, worst,
                tokens);
    return 0;
}
