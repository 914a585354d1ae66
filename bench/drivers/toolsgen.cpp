// Generates the benchmark trees of the tool engines (search, compare, size, space) with a fixed seed.
//   toolsgen names DIR FOLDERS FILES_PER_FOLDER            names of mixed case, some NFD accents, ~1% hold "report"
//   toolsgen content DIR TOTAL_BYTES FILES NEEDLE          text and binary files, the needle in 0.1% of them
//   toolsgen small DIR FOLDERS FILES_PER_FOLDER            small files (0..2000 bytes) and a few hard links
//   toolsgen pair LEFT RIGHT FOLDERS FILES_PER_FOLDER      two trees: 1% changed bytes, 1% touched, 1% one-sided
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <random>
#include <string>
#include <vector>

namespace {

std::mt19937_64 rng(20261226);

void makeDirs(const std::string &path)
{
    std::string partial;
    for (std::size_t i = 0; i < path.size(); ++i) {
        partial.push_back(path[i]);
        if (path[i] == '/' && i > 0)
            ::mkdir(partial.c_str(), 0755);
    }
    ::mkdir(path.c_str(), 0755);
}

void writeFile(const std::string &path, const std::string &data)
{
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) {
        std::perror(path.c_str());
        std::exit(1);
    }
    std::size_t done = 0;
    while (done < data.size()) {
        const ssize_t n = ::write(fd, data.data() + done, data.size() - done);
        if (n <= 0)
            std::exit(1);
        done += std::size_t(n);
    }
    ::close(fd);
}

void setTime(const std::string &path, time_t seconds)
{
    timespec times[2] = { { seconds, 0 }, { seconds, 0 } };
    ::utimensat(AT_FDCWD, path.c_str(), times, 0);
}

const char *words[] = { "alpha", "Beta",  "GAMMA",  "delta", "notes", "Invoice", "photo", "draft", "Backup", "data",
                        "music", "Video", "config", "build", "cache", "LOG",     "index", "main",  "test",   "Readme" };
const char *exts[] = { ".txt", ".md", ".JPG", ".png", ".c", ".h", ".json", ".log", ".pdf", "" };

std::string randomName(bool withPattern)
{
    std::string name = words[rng() % 20];
    name += "_";
    name += std::to_string(rng() % 100000);
    if (withPattern) {
        static const char *spellings[] = { "report", "Report", "REPORT", "RePoRt" };
        name.insert(rng() % name.size(), spellings[rng() % 4]);
    }
    if (rng() % 20 == 0)
        name += "_cafe\xcc\x81"; // "café" decomposed, after the ASCII part
    return name + exts[rng() % 10];
}

std::string folderOf(const std::string &root, long index)
{
    return root + "/d" + std::to_string(index % 100) + "/f" + std::to_string(index);
}

std::string randomText(std::size_t size)
{
    static const char alphabet[] = "abcdefghijklmnopqrstuvwxyz ABCDEFGHIJKLMNOPQRSTUVWXYZ 0123456789\n.,;";
    std::string text(size, ' ');
    for (auto &c : text)
        c = alphabet[rng() % (sizeof(alphabet) - 1)];
    return text;
}

std::string randomBinary(std::size_t size)
{
    std::string data(size, '\0');
    for (std::size_t i = 0; i + 8 <= size; i += 8) {
        const unsigned long long v = rng();
        std::memcpy(&data[i], &v, 8);
    }
    return data;
}

} // namespace

int main(int argc, char **argv)
{
    if (argc < 3) {
        std::fprintf(stderr, "usage: toolsgen names|content|small|pair ...\n");
        return 2;
    }
    const std::string mode = argv[1];
    if (mode == "names" && argc == 5) {
        const std::string root = argv[2];
        const long folders = std::atol(argv[3]), perFolder = std::atol(argv[4]);
        for (long f = 0; f < folders; ++f) {
            const std::string folder = folderOf(root, f) + (f % 97 == 0 ? "_Report_dir" : "");
            makeDirs(folder);
            for (long i = 0; i < perFolder; ++i)
                writeFile(folder + "/" + std::to_string(i) + "_" + randomName(rng() % 100 == 0), "");
            if (f % 50 == 0)
                writeFile(folder + "/.hidden_report_" + std::to_string(f), "");
        }
        return 0;
    }
    if (mode == "content" && argc == 6) {
        const std::string root = argv[2];
        const long long total = std::atoll(argv[3]);
        const long files = std::max(1L, std::atol(argv[4]));
        const std::string needle = argv[5];
        const std::size_t each = std::size_t(std::max(1LL, total / files));
        const std::string textBlock = randomText(each + 4096);
        const std::string binaryBlock = randomBinary(each + 4096);
        const long every = std::max(1L, files / std::max(3L, files / 1000));
        for (long i = 0; i < files; ++i) {
            const std::string folder = root + "/c" + std::to_string(i % 200);
            makeDirs(folder);
            const bool binary = i % 3 == 0;
            const std::size_t offset = std::size_t(rng() % 4096);
            std::string data = (binary ? binaryBlock : textBlock).substr(offset, each);
            if (i % every == every / 2) {
                std::string spelled = needle;
                for (auto &c : spelled)
                    if (rng() % 2 && c >= 'a' && c <= 'z')
                        c = char(c - 32);
                // Place it across the 1 MiB read boundary when the file is large enough, else anywhere.
                std::size_t at =
                    data.size() > (1u << 20) + 16 ? (1u << 20) - needle.size() / 2 : rng() % (data.size() + 1);
                at = std::min(at, data.size());
                data.replace(at, std::min(needle.size(), data.size() - at), spelled);
            }
            writeFile(folder + "/file" + std::to_string(i) + (binary ? ".bin" : ".txt"), data);
        }
        return 0;
    }
    if (mode == "small" && argc == 5) {
        const std::string root = argv[2];
        const long folders = std::atol(argv[3]), perFolder = std::atol(argv[4]);
        const std::string block = randomText(4096);
        std::string previous;
        for (long f = 0; f < folders; ++f) {
            const std::string folder = folderOf(root, f);
            makeDirs(folder);
            for (long i = 0; i < perFolder; ++i) {
                const std::string path = folder + "/s" + std::to_string(i);
                writeFile(path, block.substr(0, rng() % 2001));
                if (f % 5000 == 1 && i == 0 && !previous.empty())
                    ::link(previous.c_str(), (path + ".hardlink").c_str());
                previous = path;
            }
        }
        ::symlink("d1", (root + "/link-to-d1").c_str());
        return 0;
    }
    if (mode == "pair" && argc == 6) {
        const std::string left = argv[2], right = argv[3];
        const long folders = std::atol(argv[4]), perFolder = std::atol(argv[5]);
        const std::string block = randomText(8192);
        const time_t base = 1'700'000'000;
        for (long f = 0; f < folders; ++f) {
            const std::string l = folderOf(left, f), r = folderOf(right, f);
            makeDirs(l);
            makeDirs(r);
            for (long i = 0; i < perFolder; ++i) {
                const std::string name = "/p" + std::to_string(i) + ".dat";
                std::string data = block.substr(rng() % 4096, 1000 + rng() % 3000);
                const unsigned roll = unsigned(rng() % 100);
                if (roll == 0) { // one-sided
                    writeFile((rng() % 2 ? l : r) + name, data);
                    continue;
                }
                writeFile(l + name, data);
                setTime(l + name, base);
                if (roll == 1) { // the same size and time, other bytes
                    data[data.size() / 2] = data[data.size() / 2] == 'x' ? 'y' : 'x';
                    writeFile(r + name, data);
                    setTime(r + name, base);
                } else if (roll == 2) { // touched only
                    writeFile(r + name, data);
                    setTime(r + name, base + 100);
                } else {
                    writeFile(r + name, data);
                    setTime(r + name, base);
                }
            }
        }
        return 0;
    }
    std::fprintf(stderr, "toolsgen: bad arguments\n");
    return 2;
}
