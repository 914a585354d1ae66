#include "Operations/PosixFs.h"
#include "Support/TestEnvironment.h"

#include <QByteArray>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>

namespace {

// Gives every test of this folder a data folder, and so a home trash, of its own: what one test trashes is never
// seen by another, in whatever order and however often they run.
class PerTestTrash : public testing::EmptyTestEventListener
{
    void OnTestStart(const testing::TestInfo &) override
    {
        m_saved = qgetenv("XDG_DATA_HOME");
        m_folder = std::make_unique<QTemporaryDir>(VennadelTest::sandboxRoot() + QStringLiteral("/data-XXXXXX"));
        qputenv("XDG_DATA_HOME", QFile::encodeName(m_folder->path()));
    }
    void OnTestEnd(const testing::TestInfo &) override
    {
        qputenv("XDG_DATA_HOME", m_saved);
        PosixFs::removeTree(m_folder->path()); // by bytes: trashed names need not be UTF-8
        m_folder.reset();
    }

    QByteArray m_saved;
    std::unique_ptr<QTemporaryDir> m_folder;
};

const bool installed = [] {
    testing::UnitTest::GetInstance()->listeners().Append(new PerTestTrash);
    return true;
}();

} // namespace
