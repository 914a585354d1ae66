#pragma once

#include "Base/FileDescriptor.h"
#include "Tools/SyntaxHighlighter.h"
#include "Tools/TextFile.h"
#include "Tools/TextLineIndex.h"

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QObject>
#include <QString>
#include <QTimer>

#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <stop_token>

class QSocketNotifier;

// The viewer's side of a text file of any size, with no widget: the file is opened, indexed, read, searched and
// watched on threads of its own, and the main thread only reads what they have handed over (the line index, the
// bytes of the lines asked for). Every position is a byte offset into the file.
//
// The index grows in pieces while the first lines are already readable; a file that grows is indexed from where
// the index ended, one that shrank or was replaced is indexed anew, one that was deleted keeps what was shown.
// Nothing is read past the file's end: every read is positional and comes back short at the end.
class ViewerDocument : public QObject
{
    Q_OBJECT

public:
    enum class State { Opening, Open, Unreadable, Deleted };
    using ByteRange = TextFile::ByteRange;

    // At most this many bytes of a line are read for showing it.
    static constexpr int64_t lineReadLimit = 32768;
    // The most bytes a copy takes.
    static constexpr int64_t copyLimit = 67108864;

    // The lines read with the opening when the caller does not say.
    static constexpr int defaultFirstLines = 100;

    // Opens `path` (the lossless form) at once, in the background, with its first `firstLines` lines read (a
    // screenful: the rest is read when asked for).
    explicit ViewerDocument(const QString &path, QObject *parent = nullptr);
    ViewerDocument(const QString &path, int firstLines, QObject *parent = nullptr);
    ~ViewerDocument() override;

    QString path() const { return m_path; }
    State state() const { return m_state; }
    bool isIndexing() const { return m_indexing; }
    bool isStopped() const { return m_stopped; }

    // The index: the bytes indexed so far, the lines in them (a final line feed gives no empty last line; an
    // empty file has one empty line), a line's byte range (with its line feed) and the line holding an offset.
    int64_t indexedEnd() const;
    int64_t lineCount() const;
    ByteRange lineRange(int64_t line) const;
    int64_t lineContaining(int64_t offset) const;
    // Where the indexing under way ends (the file's size when it started).
    int64_t indexTarget() const;
    // Bytes the line index holds.
    size_t indexBytes() const;

    // A line as read for showing: its range, its first `lineReadLimit` bytes, their text (without the line
    // break) and, for a file in a known language, the text's tokens. Read, decoded and tokenized off the main
    // thread.
    struct ReadLine
    {
        ByteRange range;
        QByteArray bytes;
        QString text;
        QList<SyntaxHighlighter::Token> tokens;
    };
    // The language of the file's name, whose tokens the read lines carry.
    std::optional<SyntaxHighlighter::Language> language() const { return m_language; }
    // A line when it has been read for its current range, else null.
    const ReadLine *readLine(int64_t line) const;
    // Its bytes alone.
    const QByteArray *lineBytes(int64_t line) const;
    // Asks for the lines [first, last] to be read; `linesArrived` follows.
    void requestLines(int64_t first, int64_t last);

    // Searches `text` from `from` in the background, cancelling the search under way; with `wraps`, a search
    // that finds nothing starts once more from the other end (0, or the indexed end). `findFinished` follows.
    void find(const QString &text, int64_t from, bool backward, bool matchCase, bool wraps);
    void cancelFind();
    bool isFinding() const { return bool(m_findStop); }

    // Reads [begin, end) (at most `copyLimit` bytes) in the background and hands the bytes to `done` on the main
    // thread, unless `context` is gone by then.
    void read(int64_t begin, int64_t end, QObject *context, std::function<void(QByteArray)> done);

    // Opens the file again from scratch (a new index, the watcher restarted).
    void load();
    // Looks at once whether the file changed (the watcher does it every second and on change notices).
    void checkNow();
    // Stops the watcher, the indexing and the search; nothing more arrives.
    void stop();
    // The watcher's period.
    void setPollInterval(int milliseconds) { m_poll.setInterval(milliseconds); }

signals:
    // The state changed (opened, unreadable, deleted, opened anew).
    void stateChanged();
    // The index was emptied (a new file, or the file shrank).
    void indexReset();
    // The index grew (also sent when an indexing run ends).
    void indexGrew();
    void linesArrived();
    void findFinished(std::optional<TextFile::ByteRange> match, bool fromOtherEnd);

private:
    // Stops the change poll and a running indexing.
    void stopIndexing();
    struct Index
    {
        mutable std::mutex lock;
        TextLineIndex lines;
        int64_t end = 0;
        int64_t target = 0; // where the running indexing ends
    };
    enum class Check { Unchanged, Grown, Shrunk, Gone, Opened, Unopenable };

    struct Opening;
    void open();
    // Takes the opened file (null: unreadable) and, from the opening, its first lines as read.
    void opened(std::shared_ptr<TextFile> file, Opening *head);
    void resetIndex();
    void index();
    void indexEnded(quint64 generation, bool shrank);
    void startWatching();
    void watchPath();
    void checked(quint64 generation, Check check, std::shared_ptr<TextFile> file);
    void readPending();

    QString m_path;
    int m_firstLines = defaultFirstLines;
    State m_state = State::Opening;
    std::shared_ptr<TextFile> m_file;
    std::shared_ptr<Index> m_index;
    quint64 m_generation = 0; // a new file or a new index
    bool m_indexing = false;
    bool m_changedWhileIndexing = false;
    std::optional<std::stop_source> m_indexStop;
    std::optional<SyntaxHighlighter::Language> m_language;
    QHash<int64_t, ReadLine> m_lines;
    std::optional<std::pair<int64_t, int64_t>> m_pendingLines;
    bool m_reading = false;
    std::optional<std::stop_source> m_findStop;
    quint64 m_findGeneration = 0;
    QTimer m_poll;
    bool m_checking = false;
    bool m_stopped = false;
    std::shared_ptr<FileDescriptor> m_inotify; // shared with the thread that adds the watch
    QSocketNotifier *m_notifier = nullptr;
};
