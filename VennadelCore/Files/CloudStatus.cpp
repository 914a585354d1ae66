#include "CloudStatus.h"

QString CloudStatusText::name(CloudStatus status)
{
    switch (status) {
    case CloudStatus::InCloud:
        return QStringLiteral("inCloud");
    case CloudStatus::Downloading:
        return QStringLiteral("downloading");
    case CloudStatus::Downloaded:
        return QStringLiteral("downloaded");
    }
    return {};
}
