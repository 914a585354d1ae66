// bench_textfile generate PATH BYTES      writes a log of random lines of 40 to 200 bytes
// bench_textfile index PATH               prints "lines N bytes_per_line B" (N line feeds, as wc -l counts)
// bench_textfile find PATH TEXT           prints the byte offset of the first match, or -1
#include "Tools/TextFile.h"
#include "Tools/TextLineIndex.h"

#include <QFile>

#include <cstdio>
#include <cstring>
#include <random>

int main(int argc, char **argv)
{
    if (argc < 3)
        return 2;
    const QByteArray command = argv[1];
    const QString path = QFile::decodeName(argv[2]);
    if (command == "generate" && argc == 4) {
        const long long bytes = std::atoll(argv[3]);
        FILE *out = std::fopen(argv[2], "wb");
        if (!out)
            return 1;
        std::mt19937_64 random(42);
        static const char *levels[] = { "INFO", "DEBUG", "WARN", "ERROR", "TRACE" };
        static const char letters[] = "abcdefghijklmnopqrstuvwxyz0123456789 ";
        std::vector<char> buffer;
        buffer.reserve(1 << 24);
        long long written = 0, line = 0;
        while (written + static_cast<long long>(buffer.size()) < bytes) {
            char head[96];
            const int n = std::snprintf(head, sizeof head, "2024-05-%02d 12:%02d:%02d.%03d %s [worker-%d] ",
                                        int(line % 28) + 1, int(line / 60 % 60), int(line % 60), int(line % 1000),
                                        levels[random() % 5], int(random() % 16));
            buffer.insert(buffer.end(), head, head + n);
            const int body = 40 + int(random() % 161) - n;
            for (int i = 0; i < std::max(body, 1) - 1; ++i)
                buffer.push_back(letters[random() % (sizeof letters - 1)]);
            buffer.push_back('\n');
            ++line;
            if (buffer.size() > (1 << 24) - 512) {
                written += static_cast<long long>(std::fwrite(buffer.data(), 1, buffer.size(), out));
                buffer.clear();
            }
        }
        written += static_cast<long long>(std::fwrite(buffer.data(), 1, buffer.size(), out));
        std::fclose(out);
        return 0;
    }
    auto file = TextFile::open(path).valueOr(nullptr);
    if (!file)
        return 1;
    if (command == "index") {
        TextLineIndex index;
        file->indexLines(0, file->size(), index);
        const long long feeds = index.count() - 1;
        std::printf("lines %lld bytes_per_line %.3f\n", feeds,
                    double(index.memoryBytes()) / double(std::max(1LL, feeds)));
        return 0;
    }
    if (command == "find" && argc == 4) {
        const auto match = file->find(QString::fromUtf8(argv[3]), 0, false, true);
        std::printf("%lld\n", match ? static_cast<long long>(match->begin) : -1LL);
        return 0;
    }
    return 2;
}
