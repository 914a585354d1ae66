#pragma once

#include "Tools/SyntaxHighlighter.h"
#include "Tools/TextFile.h"

#include <QAbstractScrollArea>
#include <QFont>
#include <QHash>
#include <QPointer>
#include <QTextCharFormat>

#include <functional>
#include <memory>
#include <optional>

#include "ViewerDocument.h"
#include "ViewerLineLayout.h"

// The text of a viewed file as numbered rows of one height, drawn from the document's index and the bytes of
// the rows on screen only: a line is decoded, coloured and laid out when it is first drawn and kept in a bounded
// cache. There is no caret: keys scroll, and the selection is a byte range (made with the mouse or by a find
// match) that copies as text. Lines are not wrapped; the view widens as wider lines come into view.
//
// The vertical scroll bar counts rows, so a file of any number of lines fits its range.
class TextViewerView : public QAbstractScrollArea
{
    Q_OBJECT

public:
    using ByteRange = TextFile::ByteRange;

    explicit TextViewerView(QWidget *parent = nullptr);
    ~TextViewerView() override;

    // Shows a document (none: one empty row): the selection, the cache and the width start over.
    void setDocument(ViewerDocument *document);
    ViewerDocument *document() const { return m_document; }

    // What the keys of the tile do; each is called only when set.
    std::function<void()> onEscape;
    std::function<void()> onToggleFollow;
    std::function<void()> onShowFind;
    std::function<void(bool backward)> onFind;
    // The wheel moved the view; true when it is now at the end.
    std::function<void(bool atEnd)> onWheel;

    int64_t lineCount() const;
    // The offset of the first line on screen.
    int64_t firstVisibleOffset() const;
    int64_t firstVisibleLine() const;
    // Rows wholly on screen (at least 1).
    int visibleRows() const;
    int rowHeight() const { return m_rowHeight; }
    // The rows a view as tall as the tallest screen shows, as the last view made measured its rows (before any,
    // ViewerDocument::defaultFirstLines).
    static int rowsOnScreen();
    int gutterWidth() const;
    int textStart() const { return gutterWidth() + 8; }

    std::optional<ByteRange> selection() const { return m_selection; }
    bool selectionIsMatch() const { return m_isMatch; }
    void setSelection(std::optional<ByteRange> range);
    // Selects a find match and scrolls it into view.
    void select(ByteRange range);
    void selectAll();
    // Puts the selection on the clipboard as text (at most ViewerDocument::copyLimit bytes; read in the
    // background); beeps without one.
    void copy();

    // Takes the new row count into the scroll range.
    void updateSize();
    void scrollToTop();
    void scrollToEnd();
    void scrollByLines(int64_t count);
    void scrollHorizontally(int characters);
    bool isAtEnd() const;

    // The byte offset under a point of the viewport, and the word around an offset.
    int64_t offsetAt(QPoint point);
    std::optional<ByteRange> wordAt(int64_t offset);
    // The text of a line as drawn (none until its bytes have been read).
    std::optional<QString> lineText(int64_t line);
    // The lines the last paint drew with their text.
    QList<int64_t> paintedLines() const { return m_paintedLines; }
    // Lines and line numbers are placed directly where they can (ViewerLineLayout), or all by the text layout.
    void setLayoutWay(ViewerLineLayout::Way way);
    ViewerLineLayout::Way layoutWay() const { return m_way; }

signals:
    // A paint ended (`paintedLines` tells what it drew).
    void painted();

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void wheelEvent(QWheelEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    struct Entry
    {
        ByteRange range;
        QByteArray bytes;
        QString text;
        std::shared_ptr<const ViewerLineLayout> line;
    };

    const Entry *entry(int64_t line);
    qreal xOfOffset(const Entry &entry, int64_t offset) const;
    void press(QMouseEvent *event, int clicks);
    void clearCache();
    void indexGrew();
    QList<int> tokenWeights() const;
    void prepareFonts();
    void warmUpGlyphs();
    qreal charAdvance() const;

    QPointer<ViewerDocument> m_document;
    std::optional<SyntaxHighlighter::Language> m_language;
    std::optional<ByteRange> m_selection;
    bool m_isMatch = false;
    std::optional<int64_t> m_dragAnchor;
    QFont m_font;
    QFont m_numberFont;
    std::unique_ptr<ViewerLineLayout::Fonts> m_fonts;
    std::unique_ptr<ViewerLineLayout::Fonts> m_numberFonts;
    ViewerLineLayout::Way m_way = ViewerLineLayout::Way::Any;
    int m_rowHeight = 16;
    qreal m_ascent = 12;
    qreal m_widestLine = 0;
    bool m_widening = false;
    QHash<int64_t, Entry> m_cache;
    QHash<int, QTextCharFormat> m_tokenFormats; // by kind, for the palette
    QColor m_gutterColour; // for the palette
    QList<int64_t> m_paintedLines;
    qint64 m_lastClickTime = 0;
    QPoint m_lastClickPoint;
    int m_clicks = 0;
};
