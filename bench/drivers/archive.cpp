// bench_archive: archive listing on generated archives.
//   bench_archive make FILE N     writes a zip (FILE ends in .zip) or tar.gz with N small files in nested folders
//   bench_archive list FILE       lists FILE as a panel does; prints "count N"
#include "Files/Archive.h"
#include "Base/NativePath.h"

#include <QCoreApplication>
#include <QFile>

#include <archive.h>
#include <archive_entry.h>

#include <clocale>
#include <cstdio>
#include <cstring>

namespace {

int make(const char *file, long n)
{
    struct archive *a = archive_write_new();
    if (QByteArray(file).endsWith(".zip")) {
        archive_write_set_format_zip(a);
    } else {
        archive_write_set_format_pax_restricted(a);
        archive_write_add_filter_gzip(a);
    }
    if (archive_write_open_filename(a, file) != ARCHIVE_OK)
        return 1;
    char path[256];
    char data[64];
    for (long i = 0; i < n; ++i) {
        std::snprintf(path, sizeof path, "project/module%03ld/src/part%ld/file_%ld.txt", i % 200, i % 7, i);
        const int length = std::snprintf(data, sizeof data, "contents of entry %ld\n", i);
        struct archive_entry *e = archive_entry_new();
        archive_entry_set_pathname(e, path);
        archive_entry_set_filetype(e, AE_IFREG);
        archive_entry_set_perm(e, 0644);
        archive_entry_set_mtime(e, 1600000000 + i, 0);
        archive_entry_set_size(e, length);
        archive_write_header(a, e);
        archive_write_data(a, data, size_t(length));
        archive_entry_free(e);
    }
    archive_write_close(a);
    archive_write_free(a);
    return 0;
}

int list(const char *file)
{
    const auto listing = Archive::list(NativePath::decode(file));
    if (!listing) {
        std::fprintf(stderr, "%s\n", qPrintable(listing.error().text()));
        return 1;
    }
    std::printf("count %lld\n", static_cast<long long>(listing->entries.size()));
    return 0;
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    // Entry names decode only under a UTF-8 character type.
    if (!std::setlocale(LC_CTYPE, "C.UTF-8"))
        std::setlocale(LC_CTYPE, "");
    if (argc >= 4 && !std::strcmp(argv[1], "make"))
        return make(argv[2], std::atol(argv[3]));
    if (argc >= 3 && !std::strcmp(argv[1], "list"))
        return list(argv[2]);
    std::fprintf(stderr, "usage: bench_archive make FILE N | list FILE\n");
    return 2;
}
