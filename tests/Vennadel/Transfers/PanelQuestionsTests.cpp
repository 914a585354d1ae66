/*
 * Checks the title and explanation shown before an immediate deletion, table row by table row,
 * covering singular and plural, volumes without a Trash, and a volume whose name is empty.
 */
#include "Transfers/PanelQuestions.h"

#include <gtest/gtest.h>

TEST(PanelQuestions, DeletionQuestionTexts)
{
    const struct
    {
        // Filled by position: the count chooses between the quoted name and "N items", then come
        // the item name, the volume name and whether that volume lacks a Trash.
        PanelQuestions::Deletion deletion;
        const char *title;
        const char *info;
    } cases[] = {
        { { 1, "x", "", false }, "Delete “x” immediately?", "It won't go to the Trash. You can't undo this action." },
        { { 3, "x", "", false }, "Delete 3 items immediately?", "They won't go to the Trash. You can't undo this action." },
        { { 1, "x", "Stick", true }, "Delete “x” immediately?",
          "“Stick” has no Trash, so it can't be put back. You can't undo this action." },
        { { 2, "x", "Stick", true }, "Delete 2 items immediately?",
          "“Stick” has no Trash, so they can't be put back. You can't undo this action." },
        { { 2, "x", "", true }, "Delete 2 items immediately?",
          "This volume has no Trash, so they can't be put back. You can't undo this action." },
    };
    for (const auto &c : cases) {
        EXPECT_EQ(PanelQuestions::deletionTitle(c.deletion), QString(c.title));
        EXPECT_EQ(PanelQuestions::deletionInfo(c.deletion), QString(c.info));
    }
}
