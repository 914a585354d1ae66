// bench_checksum ALGORITHM FILE...      prints "digest  path" per file in sha256sum's form, files hashed in parallel
// bench_checksum --check ALGORITHM SUMS verifies a checksum file inside its folder; prints "path: OK|FAILED"
#include "Base/NativePath.h"
#include "Tools/Checksum.h"

#include <QFile>

#include <cstdio>
#include <mutex>
#include <vector>

// Either checks a checksum file or hashes the given files and prints one line for each. In check
// mode the exit status is 1 as soon as one line fails to verify, though the remaining lines are
// still checked and printed.
int main(int argc, char **argv)
{
    if (argc < 3) {
        std::fprintf(stderr, "usage: bench_checksum [--check] ALGORITHM FILE...\n");
        return 2;
    }
    const bool check = QByteArray(argv[1]) == "--check";
    const int first = check ? 2 : 1;
    const auto algorithm = Checksum::fromRawValue(QString::fromLatin1(argv[first]));
    if (!algorithm)
        return 2;
    if (check) {
        const QByteArray sums(argv[first + 1]);
        QFile file(QString::fromLocal8Bit(sums));
        if (!file.open(QIODevice::ReadOnly))
            return 1;
        // Paths in the checksum file are relative to the folder holding it. The slash is kept, so
        // "/SUMS" gives "/" rather than an empty folder; a bare "SUMS" gives ".".
        const qsizetype slash = sums.lastIndexOf('/');
        const QString folder = slash < 0 ? QStringLiteral(".") : NativePath::decode(sums.left(slash + 1));
        int failed = 0;
        for (const Checksum::Line &line : Checksum::parse(file.readAll())) {
            const bool ok = Checksum::verify(folder, line, *algorithm) == Checksum::Verdict::Matches;
            failed += ok ? 0 : 1;
            std::printf("%s: %s\n", NativePath::encode(line.path).constData(), ok ? "OK" : "FAILED");
        }
        return failed == 0 ? 0 : 1;
    }
    QStringList paths;
    for (int i = first + 1; i < argc; ++i)
        paths << NativePath::decode(argv[i]);
    // One slot per path, sized up front, keeps the output in argument order whichever file
    // finishes first. A slot left empty marks a file that could not be hashed.
    std::vector<std::optional<QString>> digests(size_t(paths.size()));
    std::mutex lock;
    Checksum::computeAll(paths, *algorithm, {}, [&](int index, const Result<QString> &digest) {
        std::lock_guard guard(lock);
        if (digest)
            digests[size_t(index)] = *digest;
    });
    QList<Checksum::Line> lines;
    for (qsizetype i = 0; i < paths.size(); ++i) {
        // One failed file ends the run before anything is printed, so the output is never partial.
        if (!digests[size_t(i)])
            return 1;
        lines.append({ *digests[size_t(i)], paths[i] });
    }
    const QByteArray out = Checksum::format(lines);
    std::fwrite(out.constData(), 1, size_t(out.size()), stdout);
    return 0;
}
