#pragma once

class QLabel;
class QString;
class QWidget;

namespace SheetTitle {

// The title line of a sheet (a tool's dialog, the mask sheet): the text as given, never read as markup, bold and a
// point larger than the dialog's text.
QLabel *make(const QString &text, QWidget *parent);

} // namespace SheetTitle
