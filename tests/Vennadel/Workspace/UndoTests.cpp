/*
 * Tests undo of file operations from the stack up to the window. An operation knows where items
 * were and where they are now; the stack hands its undo to a TransferQueue as a job, and the
 * outcome comes back later in a callback with the failures. Undos therefore return before the
 * files have moved, and the tests wait for the callback or the file. At the window the result ends
 * in a toast, unless a text field has the keyboard and takes Undo for its typing.
 */
#include "WindowFixture.h"

#include "Operations/TransferQueue.h"
#include "Support/Toast.h"
#include "Workspace/UndoStack.h"

#include <QLineEdit>

#include <cstdio>
#include <future>

using namespace WindowTest;
using VennadelTest::TempTree;

namespace {

// A rename whose result is not where the operation left it: its undo fails for every item.
UndoableOperation failingRename(const TempTree &tree, int items)
{
    // A placement holds the old path first and the present one second. Neither exists here, so no
    // item can be moved back.
    QList<ItemPlacement> placements;
    for (int i = 0; i < items; ++i)
        placements.append(ItemPlacement(tree.path(QStringLiteral("was%1").arg(i)),
                                        tree.path(QStringLiteral("gone%1").arg(i))));
    return UndoableOperation::rename(placements);
}

} // namespace

TEST(Undo, TheStackKeepsTheNewestFiftyAndAnEmptyStackUndoesNothing)
{
    TempTree tree;
    // The stack keeps working with this queue, so the queue is declared first and is destroyed
    // last.
    TransferQueue queue;
    UndoStack stack(&queue);
    QList<UndoableOperation> pushed;
    for (int i = 0; i < 51; ++i) {
        pushed.append(UndoableOperation::rename({ ItemPlacement(tree.path(QString::number(i)), tree.path("x")) }));
        stack.push(pushed.last());
    }
    ASSERT_EQ(stack.operations().size(), 50);
    // With 51 pushes the oldest, pushed[0], has dropped out.
    EXPECT_EQ(stack.operations().first(), pushed[1]);
    EXPECT_EQ(stack.operations().last(), pushed[50]);

    int done = 0;
    // True only says that an operation was taken from the stack. None of these files exist, yet
    // each undo still has to report back once.
    for (int i = 0; i < 50; ++i)
        EXPECT_TRUE(stack.undo([&](const UndoableOperation &, const QList<ItemFailure> &) { ++done; }));
    EXPECT_FALSE(stack.undo({})) << "the 51st undo finds nothing";
    ASSERT_TRUE(QTest::qWaitFor([&] { return done == 50; }, 10000));
}

TEST(Undo, UndosRunOneAfterTheOtherNewestFirst)
{
    TempTree tree;
    // A file renamed a → b, then b → c: undoing both must put it back at a.
    tree.file("c", "content");
    TransferQueue queue;
    UndoStack stack(&queue);
    stack.push(UndoableOperation::rename({ ItemPlacement(tree.path("a"), tree.path("b")) }));
    // Undone first, this moves c to b; only then is there a b to move back to a. In the other
    // order, or side by side, one of the two would fail.
    stack.push(UndoableOperation::rename({ ItemPlacement(tree.path("b"), tree.path("c")) }));
    QList<QList<ItemFailure>> outcomes;
    const auto record = [&](const UndoableOperation &, const QList<ItemFailure> &failures) { outcomes.append(failures); };
    stack.undo(record);
    stack.undo(record);
    EXPECT_TRUE(stack.isBusy());
    ASSERT_TRUE(QTest::qWaitFor([&] { return outcomes.size() == 2; }, 10000));
    EXPECT_TRUE(outcomes[0].isEmpty());
    EXPECT_TRUE(outcomes[1].isEmpty());
    EXPECT_TRUE(tree.exists("a"));
    EXPECT_FALSE(tree.exists("c"));
    EXPECT_FALSE(stack.isBusy());
}

TEST(Undo, AnUndoIsAJobOfTheQueueAndTakesItsTurnBehindTheStepsAheadOnItsVolume)
{
    TempTree tree;
    tree.file("b", "content");
    TransferQueue queue;
    UndoStack stack(&queue);
    stack.push(UndoableOperation::rename({ ItemPlacement(tree.path("a"), tree.path("b")) }));
    // A rename of the same folder that is still under way holds the volume.
    std::promise<void> release;
    // A std::future can only be moved; the shared one can be copied into the step's lambda. Should
    // an assertion leave the test early, destroying the promise also ends the wait, and that
    // happens before the queue goes.
    std::shared_future<void> released = release.get_future().share();
    queue.addStep(
        {}, tree.root(), &queue,
        [released] {
            released.wait();
            return 0;
        },
        [](int) {});
    bool undone = false;
    ASSERT_TRUE(stack.undo([&](const UndoableOperation &, const QList<ItemFailure> &) { undone = true; }));
    // Until the volumes are known the undo might be waiting for that alone. Afterwards only the
    // step ahead can hold it back.
    ASSERT_TRUE(QTest::qWaitFor([&] { return queue.knowsAllVolumes(); }, 10000));
    EXPECT_TRUE(tree.exists("b")) << "the undo ran before the step ahead of it ended";
    EXPECT_FALSE(undone);
    release.set_value();
    ASSERT_TRUE(QTest::qWaitFor([&] { return undone; }, 10000));
    EXPECT_TRUE(tree.exists("a"));
    EXPECT_TRUE(queue.isIdle());
}

TEST(Undo, FailuresAreCountedWithTheFirstSixAsDetail)
{
    TempTree tree;
    const UndoableOperation operation = failingRename(tree, 8);
    const QList<ItemFailure> failures = operation.undo();
    ASSERT_EQ(failures.size(), 8);
    EXPECT_EQ(UndoStack::reportMessage(operation, failures), "8 items couldn't be put back.");
    const QStringList lines = UndoStack::reportDetail(failures).split(u'\n');
    // Of the eight failures only gone0 to gone5 are listed, while the message counts them all.
    ASSERT_EQ(lines.size(), 6);
    EXPECT_TRUE(lines[0].startsWith("gone0: ")) << lines[0].toStdString();
    EXPECT_TRUE(lines[5].startsWith("gone5: "));
    EXPECT_EQ(UndoStack::reportMessage(operation, {}), QStringLiteral("Undone: %1").arg(operation.name()));
}

TEST(Undo, TheWindowUndoesInTheBackgroundAndReportsInAToast)
{
    TempTree tree;
    tree.file("after", "x");
    auto window = openWindow({}, {}, tree.root());
    EXPECT_FALSE(window->validate(Command::Undo));
    EXPECT_EQ(window->undoTitle(), "Undo");
    const UndoableOperation rename = UndoableOperation::rename({ ItemPlacement(tree.path("before"), tree.path("after")) });
    window->registerUndo(rename);
    EXPECT_TRUE(window->validate(Command::Undo));
    EXPECT_EQ(window->undoTitle(), QStringLiteral("Undo %1").arg(rename.name()));

    EXPECT_TRUE(window->performCommand(Command::Undo));
    // The operation leaves the stack at once, even if the files are still to be moved.
    EXPECT_TRUE(window->undoStack().isEmpty());
    ASSERT_TRUE(QTest::qWaitFor([&] { return tree.exists("before") && Toast::current() != nullptr; }, 10000));
    EXPECT_EQ(Toast::current()->window(), window->window());
    EXPECT_FALSE(tree.exists("after"));
}

TEST(Undo, WithATextFieldAtTheKeyboardUndoUndoesTheTyping)
{
    TempTree tree;
    tree.file("after", "x");
    auto window = openWindow();
    window->registerUndo(UndoableOperation::rename({ ItemPlacement(tree.path("before"), tree.path("after")) }));
    auto *field = new QLineEdit(window->tiles()[0]);
    field->show();
    field->setFocus();
    // Undo is routed by the keyboard focus, so the field must really have it first.
    ASSERT_TRUE(QTest::qWaitFor([&] { return field->hasFocus(); }));
    QTest::keyClicks(field, "abc");
    EXPECT_EQ(window->undoTitle(), "Undo");
    EXPECT_TRUE(window->validate(Command::Undo));
    window->undo();
    // QLineEdit joins characters typed in a row into one step, so a single undo empties the field.
    EXPECT_EQ(field->text(), "");
    EXPECT_EQ(window->undoStack().operations().size(), 1) << "the file operation stays";
    EXPECT_TRUE(tree.exists("after"));
}
