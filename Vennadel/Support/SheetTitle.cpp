/*
 * Changes a copy of the label's own font and sets it back, so family and style stay as inherited.
 */
#include "SheetTitle.h"

#include <QLabel>

namespace SheetTitle {

QLabel *make(const QString &text, QWidget *parent)
{
    auto *title = new QLabel(text, parent);
    title->setTextFormat(Qt::PlainText);
    QFont font = title->font();
    font.setBold(true);
    font.setPointSizeF(font.pointSizeF() + 1);
    title->setFont(font);
    return title;
}

} // namespace SheetTitle
