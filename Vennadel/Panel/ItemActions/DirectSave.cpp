/*
 * Lets the source of an X11 drag write its file straight into a folder. `receive` reads the
 * proposed name from a property on the source's window, has `checkedName` vet it, puts the
 * target's URL into the same property and then requests the data, which sets off the writing.
 * `offered` tells beforehand whether this can be tried.
 */
#include "DirectSave.h"

#include "Base/FileUrl.h"
#include "Base/NativePath.h"

#include <QGuiApplication>
#include <QtGui/qguiapplication_platform.h>
#include <QMimeData>

#include <X11/Xatom.h>
#include <X11/Xlib.h>

#include <cerrno>

namespace DirectSave {

namespace {

// Null without an application object or on a platform other than X11; `offered` is then false and
// `receive` fails with ENOTSUP.
Display *x11Display()
{
    auto *x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    return x11 ? x11->display() : nullptr;
}

} // namespace

bool offered(const QMimeData *data)
{
    return data && data->formats().contains(QLatin1String(format)) && x11Display();
}

std::optional<QString> checkedName(const QByteArray &raw)
{
    // A name such as "../a" would lead out of the target folder. An empty one also stands for a
    // property that couldn't be read.
    if (raw.isEmpty() || raw == "." || raw == ".." || raw.contains('/') || raw.contains('\0'))
        return std::nullopt;
    return NativePath::decode(raw);
}

Result<QString> receive(const QMimeData *data, const QString &folder)
{
    Display *display = x11Display();
    if (!display || !data)
        return Error::system(ENOTSUP, folder);
    const Atom property = XInternAtom(display, format, False);
    // During a drag its source owns this selection, which is how its window is found.
    const Window source = XGetSelectionOwner(display, XInternAtom(display, "XdndSelection", False));
    if (source == None)
        return Error::system(ENOENT, folder);
    Atom type = None;
    int unit = 0;
    unsigned long count = 0;
    unsigned long left = 0;
    unsigned char *value = nullptr;
    QByteArray proposed;
    // The length counts 32-bit units, so at most 4,096 bytes are read. Data not made of 8-bit
    // units leaves the name empty and ends in EINVAL; the buffer is Xlib's and is released with
    // XFree.
    if (XGetWindowProperty(display, source, property, 0, 1024, False, AnyPropertyType, &type, &unit, &count, &left,
                           &value) == Success && value) {
        if (unit == 8)
            proposed = QByteArray(reinterpret_cast<const char *>(value), int(count));
        XFree(value);
    }
    const std::optional<QString> name = checkedName(proposed);
    if (!name)
        return Error::system(EINVAL, folder);
    const QString target = folder + u'/' + *name;
    const QByteArray url = FileUrl::fromPath(target).toEncoded();
    // The URL has to be in place before the data is requested, since the source learns from it
    // where to write; the flush sends the buffered request out.
    XChangeProperty(display, source, property, XInternAtom(display, "text/plain", False), 8, PropModeReplace,
                    reinterpret_cast<const unsigned char *>(url.constData()), int(url.size()));
    XFlush(display);
    // Asking for the data makes the source write the file; it answers "S" when it did.
    const QByteArray answer = data->data(QLatin1String(format));
    // Any other answer, an empty one included, counts as a failed write.
    if (!answer.startsWith('S'))
        return Error::system(EIO, target);
    return target;
}

} // namespace DirectSave
