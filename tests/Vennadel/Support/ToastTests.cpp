/*
 * Shows toasts on two real windows and inspects the one that Toast::current() returns: its place,
 * its parts, and how it gives way to a click or to a newer toast. The current toast is shared by
 * all windows, so the fixture deletes whatever a test leaves showing. A dismissed toast stops
 * being current before its widget is destroyed, which is why the tests follow widgets through
 * QPointer.
 */
#include "Support/Toast.h"

#include <QLabel>
#include <QMainWindow>
#include <QTest>
#include <gtest/gtest.h>

namespace {

class ToastTest : public testing::Test
{
protected:
    void SetUp() override
    {
        for (QMainWindow *window : { &first, &second }) {
            window->resize(900, 600);
            window->show();
        }
    }
    void TearDown() override
    {
        // Deleting the widget also takes it out of its parent window, so the window does not
        // delete it a second time.
        if (QWidget *toast = Toast::current())
            delete toast;
    }
    static ToastView *view(QWidget *widget) { return qobject_cast<ToastView *>(widget); }

    QMainWindow first;
    QMainWindow second;
};

TEST_F(ToastTest, AToastIsAnOverlayOfTheWindowNearItsTop)
{
    // A child on the stack, destroyed at the end of the test and so before the fixture's window.
    // The toast must climb from it to the window.
    QWidget inner(&first);
    Toast::show(QStringLiteral("The version is copied."), {}, &inner);
    ToastView *toast = view(Toast::current());
    ASSERT_TRUE(toast);
    EXPECT_EQ(toast->parentWidget(), &first);
    EXPECT_EQ(toast->y(), ToastView::topOffset);
    // Halving whole pixels can be off by one, hence the tolerance.
    EXPECT_NEAR(toast->x() + toast->width() / 2, first.width() / 2, 1);
    EXPECT_EQ(toast->focusPolicy(), Qt::NoFocus);
    EXPECT_FALSE(toast->findChild<QLabel *>(QStringLiteral("toastDetail"))); // no detail line without a detail

    first.resize(1200, 700); // stays centred
    EXPECT_NEAR(toast->x() + toast->width() / 2, 600, 1);
}

TEST_F(ToastTest, OnlyAWarningCarriesTheWarningSign)
{
    Toast::show(QStringLiteral("The folder couldn't be read."), {}, &first);
    ASSERT_TRUE(view(Toast::current()));
    EXPECT_TRUE(Toast::current()->findChild<QLabel *>(QStringLiteral("toastIcon")));
    // Replaces the toast above, so current() is now the notice. The first call named no kind and
    // got the warning sign.
    Toast::show(QStringLiteral("Workspace 2"), {}, &first, 5.0, Toast::Kind::Notice);
    ASSERT_TRUE(view(Toast::current()));
    EXPECT_FALSE(Toast::current()->findChild<QLabel *>(QStringLiteral("toastIcon")));
}

TEST_F(ToastTest, WithoutAWindowNothingHappensAndTheShownToastStays)
{
    Toast::show(QStringLiteral("One"), {}, &first);
    QWidget *shown = Toast::current();
    Toast::show(QStringLiteral("Two"), {}, nullptr);
    EXPECT_EQ(Toast::current(), shown);
    EXPECT_FALSE(view(shown)->isDismissing());
}

TEST_F(ToastTest, ANewToastReplacesTheOneShownInAnyWindow)
{
    // Half a second, so that the 600 ms wait below outlasts it.
    Toast::show(QStringLiteral("One"), {}, &first, 0.5);
    QPointer<QWidget> one = Toast::current();
    Toast::show(QStringLiteral("Two"), QStringLiteral("Detail"), &second, 5);
    QPointer<QWidget> two = Toast::current();
    ASSERT_NE(one, two);
    EXPECT_TRUE(view(one)->isDismissing());
    EXPECT_TRUE(two->findChild<QLabel *>(QStringLiteral("toastDetail")));
    EXPECT_TRUE(QTest::qWaitFor([&] { return one.isNull(); }, 5000));
    // The first toast's own time passing changes nothing about the second.
    QTest::qWait(600);
    EXPECT_EQ(Toast::current(), two);
    EXPECT_FALSE(view(two)->isDismissing());
}

TEST_F(ToastTest, AClickClosesTheToast)
{
    Toast::show(QStringLiteral("Comparing needs two file panels."), {}, &first);
    QPointer<QWidget> toast = Toast::current();
    QTest::mouseClick(toast, Qt::LeftButton, {}, QPoint(5, 5));
    // The toast is no longer current right after the click, though its widget may live on a
    // little.
    EXPECT_EQ(Toast::current(), nullptr);
    EXPECT_TRUE(QTest::qWaitFor([&] { return toast.isNull(); }, 5000));
}

TEST_F(ToastTest, ALongMessageWrapsAtTheMaximumWidth)
{
    const QString message = QStringLiteral("word ").repeated(80).trimmed();
    Toast::show(message, {}, &first);
    auto *label = Toast::current()->findChild<QLabel *>(QStringLiteral("toastMessage"));
    ASSERT_TRUE(label);
    EXPECT_LE(label->width(), ToastView::maximumTextWidth);
    // The trimmed message is 399 characters long, so a label taller than three lines shows that it
    // wrapped and was not just cut at the width.
    EXPECT_GT(label->height(), 3 * label->fontMetrics().height());
}

} // namespace
