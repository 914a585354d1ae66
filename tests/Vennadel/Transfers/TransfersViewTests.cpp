/*
 * Runs real copy jobs in a queue and checks what the indicator and the popover show of them. A
 * Hold keeps a job running by blocking its conflict question, so the widgets can be looked at in a
 * steady state. The first test hands the queue's jobs to the indicator itself, while the popover
 * tests with jobs let a presenter connect queue, indicator and popover. What jobs change on screen
 * arrives through the event loop, so it is mostly waited for.
 */
#include "Transfers/TransferRow.h"
#include "Transfers/TransferTexts.h"
#include "Transfers/TransfersIndicator.h"
#include "Transfers/TransfersPresenter.h"
#include "Transfers/TransfersViewController.h"
#include "TransfersTestSupport.h"

#include <QLabel>
#include <QProgressBar>
#include <QToolButton>

#include <gtest/gtest.h>

using namespace TransfersTest;

namespace {

TEST(TransfersIndicator, NarrowAndDisabledWithoutJobsWideWithThem)
{
    VennadelTest::TempTree tree;
    Hold hold; // outlives the queue, whose jobs wait in it
    TransferQueue queue;
    TransfersIndicator indicator;
    int resized = 0;
    indicator.onResize = [&] { ++resized; };
    indicator.show();

    EXPECT_EQ(indicator.width(), 44);
    EXPECT_FALSE(indicator.button()->isEnabled());
    EXPECT_FALSE(indicator.label()->isVisible());
    EXPECT_FALSE(indicator.progress()->isVisible());

    const auto first = conflictingCopy(tree, QStringLiteral("a.txt"));
    const auto second = conflictingCopy(tree, QStringLiteral("b.txt"));
    queue.add(first, hold.question(), {});
    // Both jobs share one Hold and thus one `asked` flag, so the wait below ends as soon as either
    // of them has reached its question.
    queue.add(second, hold.question(), {});
    ASSERT_TRUE(waitFor([&] { return hold.wasAsked(); }));

    indicator.update(queue.jobs());
    EXPECT_EQ(indicator.width(), 300);
    EXPECT_TRUE(indicator.button()->isEnabled());
    EXPECT_TRUE(indicator.label()->isVisible());
    EXPECT_TRUE(indicator.progress()->isVisible());
    // The first job is named and the other one counted: two jobs give "(+1)".
    EXPECT_EQ(indicator.summary(), QString::fromUtf8("Copying “a.txt” to dest – 0%  (+1)"));
    EXPECT_EQ(resized, 1);

    queue.togglePause(first);
    indicator.update(queue.jobs());
    EXPECT_EQ(indicator.summary(), QString::fromUtf8("Paused: Copying “a.txt” to dest  (+1)"));
    EXPECT_EQ(resized, 1) << "only a change of width calls onResize";

    // The Hold is not released here, so a job waiting in its question gets out through the stop
    // token that cancelling triggers. Without that the queue would not become empty.
    queue.cancel(second);
    queue.cancel(first);
    ASSERT_TRUE(waitFor([&] { return queue.isEmpty(); }));
    indicator.update(queue.jobs());
    EXPECT_EQ(indicator.width(), 44);
    EXPECT_FALSE(indicator.button()->isEnabled());
    EXPECT_FALSE(indicator.label()->isVisible());
    // The second call belongs to the step back from 300 to 44; the update with the paused job kept
    // the width and added none.
    EXPECT_EQ(resized, 2);
}

TEST(TransfersPopover, EmptyQueueShowsTheEmptyText)
{
    TransferQueue queue;
    TransfersViewController popover(&queue);
    EXPECT_TRUE(popover.rows().isEmpty());
    EXPECT_EQ(popover.emptyLabel()->text(), QStringLiteral("No file operations"));
    EXPECT_EQ(popover.preferredSize(), QSize(380, 44));
}

TEST(TransfersPopover, RowsFollowTheJobsAndTheirButtonsReachTheJob)
{
    VennadelTest::TempTree tree;
    Hold hold; // outlives the queue, whose jobs wait in it
    TransferQueue queue;
    TransfersIndicator indicator;
    indicator.show();
    TransfersPresenter presenter(&queue, &indicator);
    presenter.install();

    const auto first = conflictingCopy(tree, QStringLiteral("a.txt"));
    queue.add(first, hold.question(), {});
    ASSERT_TRUE(waitFor([&] { return hold.wasAsked(); }));

    QTest::mouseClick(indicator.button(), Qt::LeftButton);
    TransfersViewController *popover = presenter.popover();
    ASSERT_TRUE(popover);
    ASSERT_TRUE(waitFor([&] { return popover->isVisible(); }));
    ASSERT_EQ(popover->rows().size(), 1);
    TransferRow *firstRow = popover->rows().first();
    EXPECT_EQ(firstRow->job(), first);
    EXPECT_EQ(firstRow->titleText(), QString::fromUtf8("Copying “a.txt” to dest"));
    EXPECT_FALSE(firstRow->statusText().isEmpty());
    EXPECT_FALSE(popover->emptyLabel()->isVisible());

    // A second job gets a row of its own; the first row stays the same object.
    const auto second = std::make_shared<TransferJob>(TransferJob::Kind::Copy,
                                                      QStringList{ tree.file(QStringLiteral("src/c.txt"), "c") },
                                                      tree.path(QStringLiteral("dest")));
    // Paused before it is added, so its row offers Resume from the start. Its file has no
    // counterpart in dest/, so once resumed it can finish without an answer from the Hold.
    second->pause();
    queue.add(second, hold.question(), {});
    ASSERT_TRUE(waitFor([&] { return popover->rows().size() == 2; }));
    EXPECT_EQ(popover->rows().first(), firstRow);
    // Two rows of 62 and 16 around them make a height of 140.
    EXPECT_EQ(popover->preferredSize(), QSize(380, 16 + 62 * 2));
    TransferRow *secondRow = popover->rows().at(1);
    EXPECT_EQ(secondRow->pauseButton()->accessibleName(), QStringLiteral("Resume"));

    // Pause from the row: the job is asked to pause and the row offers Resume.
    EXPECT_EQ(firstRow->pauseButton()->accessibleName(), QStringLiteral("Pause"));
    QTest::mouseClick(firstRow->pauseButton(), Qt::LeftButton);
    // Pausing is a request that the job takes up later. This one may still be waiting in its
    // question, so either the request or the reached state counts.
    EXPECT_TRUE(first->snapshot().isPauseRequested || first->snapshot().state == TransferJob::State::Paused);
    ASSERT_TRUE(waitFor([&] { return firstRow->pauseButton()->accessibleName() == QStringLiteral("Resume"); }));

    // Keyboard: Tab goes from the first row's buttons to the second row's.
    firstRow->pauseButton()->setFocus();
    // The key goes to whatever has the focus, so each step starts from where the one before really
    // ended.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), firstRow->cancelButton());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), secondRow->pauseButton());

    // Cancel from the row: the job ends and its row goes; the other row stays the same object.
    QTest::mouseClick(firstRow->cancelButton(), Qt::LeftButton);
    // Read without waiting: the job has to be cancelled by the time the click returns, while its
    // row may go later.
    EXPECT_EQ(first->snapshot().state, TransferJob::State::Cancelled);
    ASSERT_TRUE(waitFor([&] { return popover->rows().size() == 1; }));
    EXPECT_EQ(popover->rows().first(), secondRow);
    // A stopped question answers with skip, so the item already in dest/ keeps its content.
    EXPECT_EQ(tree.read(QStringLiteral("dest/a.txt")), "old!");

    // Resume the other one by its row, by key: it runs and finishes, and the popover closes with the queue empty.
    QTest::keyClick(secondRow->pauseButton(), Qt::Key_Space);
    ASSERT_TRUE(waitFor([&] { return queue.isEmpty(); }));
    EXPECT_TRUE(waitFor([&] { return !presenter.popover(); }));
    EXPECT_EQ(tree.read(QStringLiteral("dest/c.txt")), "c");
}

TEST(TransfersPopover, EscapeClosesItAndASecondClickOnTheButtonToo)
{
    VennadelTest::TempTree tree;
    Hold hold; // outlives the queue, whose jobs wait in it
    TransferQueue queue;
    TransfersIndicator indicator;
    indicator.show();
    TransfersPresenter presenter(&queue, &indicator);
    presenter.install();
    // The held job keeps the queue from becoming empty, which would close the popover without
    // Escape or a second call.
    queue.add(conflictingCopy(tree, QStringLiteral("a.txt")), hold.question(), {});
    ASSERT_TRUE(waitFor([&] { return hold.wasAsked(); }));

    presenter.showTransfers();
    // The QPointer turns null when the popover is deleted, so the waits below check that closing
    // destroys it and doesn't just hide it.
    QPointer<TransfersViewController> popover = presenter.popover();
    ASSERT_TRUE(waitFor([&] { return popover && popover->isVisible(); }));
    QTest::keyClick(popover, Qt::Key_Escape);
    ASSERT_TRUE(waitFor([&] { return !popover; }));

    presenter.showTransfers();
    // The first popover is gone, so the pointer has to be fetched anew after each opening.
    popover = presenter.popover();
    ASSERT_TRUE(waitFor([&] { return popover && popover->isVisible(); }));
    // The same call closes the popover when it is open.
    presenter.showTransfers();
    EXPECT_TRUE(waitFor([&] { return !popover; }));
}

} // namespace
