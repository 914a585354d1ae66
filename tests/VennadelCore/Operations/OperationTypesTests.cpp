/*
 * Checks the small values that file operations report with: error texts and codes, pairs of source
 * and target, conflict items and resolutions, and a meter of bytes per second. The tests share no
 * state. Errors are compared by exact text as well as by code, so a change of wording fails here
 * too. The meter takes its time points from the caller, which lets ten seconds of progress be
 * replayed without waiting.
 */
#include "Operations/Conflict.h"
#include "Operations/FileOperationError.h"
#include "Operations/FileOperations.h"
#include "Operations/ItemPlacement.h"
#include "Operations/Throughput.h"
#include "Operations/TransferError.h"

#include <gtest/gtest.h>

#include <cerrno>

using namespace std::chrono_literals;

TEST(FileOperationError, DescriptionsFillTheNameLiterally)
{
    EXPECT_EQ(FileOperationError::invalidName("  ").text(), QString::fromUtf8("“  ” is not a valid name."));
    // The name goes in as it stands: the %@ in it must not be taken for a placeholder. Of the
    // path, only the last part is shown.
    EXPECT_EQ(FileOperationError::intoItself("/x/a%@b").text(),
              QString::fromUtf8("“a%@b” can't be copied or moved into itself."));
    EXPECT_EQ(FileOperationError::alreadyExists("/x/x").text(), QString::fromUtf8("An item named “x” already exists."));
    EXPECT_EQ(FileOperationError::stopped().text(), "The operation was stopped.");
    EXPECT_TRUE(FileOperationError::stopped().isCancelled());
    // Each refusal has its own code, and a taken name is the system's EEXIST.
    EXPECT_EQ(FileOperationError::intoItself("/x/a").code(), Error::IntoItself);
    EXPECT_EQ(FileOperationError::invalidName("a/b").code(), Error::InvalidName);
    EXPECT_EQ(FileOperationError::alreadyExists("/x/a").code(), EEXIST);
    EXPECT_EQ(FileOperationError::replacesSource("/x/a").code(), Error::ReplacesSource);
    // A name that is not UTF-8 is shown with its bytes escaped.
    EXPECT_EQ(FileOperationError::alreadyExists(QString::fromUtf8("/x/caf") + QChar(0xDCE9)).text(),
              QString::fromUtf8("An item named “caf\\xE9” already exists."));
}

TEST(TransferError, MessagesUseTheSystemText)
{
    EXPECT_EQ(TransferError::copyFailed("big.iso", ENOSPC).text(),
              QString::fromUtf8("“big.iso” couldn't be copied: No space left on device."));
    EXPECT_EQ(TransferError::copyFailed("big.iso", ENOSPC).code(), ENOSPC);
    // Unlike the errors above that show only the last part of a path, this one keeps the relative
    // path whole.
    EXPECT_EQ(TransferError::verificationFailed("f/a/b.txt").text(),
              QString::fromUtf8("The copy of “f/a/b.txt” isn't the same as the original. It was removed."));
    EXPECT_EQ(TransferError::verificationFailed("f/a/b.txt").code(), Error::VerificationFailed);
}

TEST(Error, NetworkErrorsAreLinuxConstants)
{
    for (int code : { EIO, ENETDOWN, ENETUNREACH, ENETRESET, ECONNABORTED, ECONNRESET, ENOTCONN, ETIMEDOUT, EHOSTDOWN,
                      EHOSTUNREACH, ESTALE })
        EXPECT_TRUE(Error::isNetworkError(code)) << code;
    // On Linux the bare numbers 50, 60 and 70 equal none of the constants in the list above, so
    // they must not count as network errors.
    for (int code : { ENOSPC, EACCES, EPERM, ENOENT, 50, 60, 70 })
        EXPECT_FALSE(Error::isNetworkError(code)) << code;
    EXPECT_EQ(Error::symbolicName(ETIMEDOUT), "ETIMEDOUT");
}

TEST(ItemPlacement, EqualityAndHashFollowSourceThenTarget)
{
    const ItemPlacement a("/x/a", "/y/a");
    EXPECT_EQ(a, ItemPlacement("/x/a", "/y/a"));
    EXPECT_EQ(qHash(a), qHash(ItemPlacement("/x/a", "/y/a")));
    EXPECT_NE(a, ItemPlacement("/y/a", "/x/a"));
    // The hash has to depend on the order of the two paths; a symmetric mix, such as a plain XOR
    // of both hashes, would fail here.
    EXPECT_NE(qHash(a), qHash(ItemPlacement("/y/a", "/x/a")));
}

TEST(Conflict, ItemsOfVanishedPathsAndMissingUrls)
{
    // A missing path still gives an item named after its last part, with size and date left empty
    // instead of zero.
    const Conflict::Item gone = Conflict::Item::at("/nonexistent-folder/report.txt");
    EXPECT_EQ(gone.name, "report.txt");
    EXPECT_FALSE(gone.isDirectory);
    EXPECT_FALSE(gone.size.has_value());
    EXPECT_FALSE(gone.modified.has_value());

    Conflict conflict;
    conflict.existing.name = "a.txt";
    EXPECT_EQ(conflict.existingURL(), "a.txt");
    EXPECT_EQ(ConflictResolution::rename("x"), ConflictResolution::rename("x"));
    EXPECT_NE(ConflictResolution::rename("x"), ConflictResolution::rename("y"));
    EXPECT_NE(ConflictResolution::skip(), ConflictResolution::keepBoth());
}

TEST(Throughput, RateWindowAndTimeLeft)
{
    const auto t0 = Throughput::Clock::time_point {};
    Throughput meter;
    meter.record(0, t0);
    meter.record(1'000'000, t0 + 250ms);
    // Samples spanning 250 ms are too few for a rate; 500 ms is enough.
    EXPECT_FALSE(meter.bytesPerSecond().has_value());
    meter.record(2'000'000, t0 + 500ms);
    ASSERT_TRUE(meter.bytesPerSecond().has_value());
    // 2,000,000 bytes in 0.5 s make 4,000,000 a second, so 8,000,000 bytes take 2 s. A negative
    // remainder gives 0.
    EXPECT_DOUBLE_EQ(*meter.bytesPerSecond(), 4'000'000);
    EXPECT_DOUBLE_EQ(*meter.secondsLeft(8'000'000), 2.0);
    EXPECT_DOUBLE_EQ(*meter.secondsLeft(-5), 0.0);

    meter.record(1'000, t0 + 750ms); // bytes taken back: history dropped
    EXPECT_FALSE(meter.bytesPerSecond().has_value());

    Throughput window;
    for (int i = 0; i <= 40; ++i) // ten seconds: 1 MB/s for the first five, 3 MB/s for the last five
        window.record(i <= 20 ? i * 250'000 : 5'000'000 + (i - 20) * 750'000, t0 + i * 250ms);
    // From 5,000,000 bytes at 5 s to 20,000,000 at 10 s is 3,000,000 a second. Counting from the
    // start would give 2,000,000, so older samples must have left the window.
    EXPECT_DOUBLE_EQ(*window.bytesPerSecond(), 3'000'000);

    Throughput idle;
    idle.record(10, t0);
    idle.record(10, t0 + 1s);
    // No bytes moved in a whole second, so there is no estimate of the time left.
    EXPECT_FALSE(idle.secondsLeft(100).has_value());
    idle.reset();
    idle.record(10, t0 + 2s);
    EXPECT_FALSE(idle.bytesPerSecond().has_value());
}
