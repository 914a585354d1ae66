#include "Navigation/PopoverRowDelegate.h"

#include <QImage>
#include <QListWidget>
#include <QPalette>
#include <gtest/gtest.h>

#include <algorithm>

namespace {

// The darkest grey in a band of the list's picture.
int darkest(const QImage &image, int top, int bottom)
{
    int value = 255;
    for (int y = std::max(0, top); y < std::min(image.height(), bottom); ++y)
        for (int x = 0; x < image.width(); ++x)
            value = std::min(value, qGray(image.pixel(x, y)));
    return value;
}

} // namespace

// Section titles are rows that cannot be chosen, which the list paints with the disabled colours: the title is
// still drawn in the faded ordinary text colour, readable, and not faded a second time.
TEST(PopoverRowDelegateTest, ASectionTitleIsDrawnInTheFadedTextColourNotTheDisabledOne)
{
    QListWidget list;
    QPalette palette = list.palette();
    palette.setColor(QPalette::Base, Qt::white);
    palette.setColor(QPalette::Text, Qt::black);
    palette.setColor(QPalette::Disabled, QPalette::Text, QColor(190, 190, 190));
    list.setPalette(palette);
    list.setItemDelegate(new PopoverRowDelegate(&list));
    list.resize(320, 200);
    auto *header = new QListWidgetItem(QStringLiteral("Favorites"), &list);
    header->setData(PopoverRowDelegate::HeaderRole, true);
    header->setFlags(Qt::NoItemFlags);
    const int height = PopoverRowDelegate::headerHeight(list.font());
    header->setSizeHint(QSize(320, height));
    list.show();
    const QImage picture = list.viewport()->grab().toImage();
    // 60 % of black on white is a grey of about 100; the disabled grey faded again would be above 200.
    EXPECT_LT(darkest(picture, 0, height), 150);
}
