#pragma once

#include "Operations/TransferJob.h"

#include <QIcon>
#include <QPalette>

// The icons of the transfers views: the desktop theme's, else drawn ones in the palette's colours.
namespace TransferIcons {

QIcon transfers(const QPalette &palette);
QIcon kind(TransferJob::Kind kind, const QPalette &palette);
QIcon pause(const QPalette &palette);
QIcon resume(const QPalette &palette);
QIcon cancel(const QPalette &palette);

} // namespace TransferIcons
