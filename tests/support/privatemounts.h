#pragma once

#include <QString>

// Disks that refuse writes (read-only, full) for tests that need the system's own failures.
// Mounting needs root and a mount namespace of the test's own, so nothing outside it sees the
// mounts: such a test runs again in a child program that `unshare` starts in a private namespace.
//
//     if (!testenv::InPrivateMounts()) {
//         testenv::RunInPrivateMounts();   // the child's outcome becomes this test's
//         return;
//     }
//     const testenv::TestMount disk = testenv::TestMount::ReadOnly(folder);
//     if (!disk.Refused().isEmpty())
//         GTEST_SKIP() << disk.Refused().toStdString();
namespace testenv {

// True in the child program started by RunInPrivateMounts, and only in a mount namespace other
// than its parent's.
bool InPrivateMounts();

// Runs the current test in such a child and takes over its outcome: passed, failed with the
// child's output, or skipped with the reason where the machine does not allow it.
void RunInPrivateMounts();

// A mount made in the child, undone when it goes, so the test's folders can be removed after it.
class TestMount {
public:
    // An empty file system of `bytes` bytes over the folder.
    static TestMount SmallDisk(const QString& folder, qint64 bytes);
    // The folder read-only, with what it holds.
    static TestMount ReadOnly(const QString& folder);

    TestMount(TestMount&& other) noexcept;
    TestMount& operator=(TestMount&&) = delete;
    ~TestMount();

    // The system's reason when the mount was refused (nothing is mounted then), else "".
    const QString& Refused() const { return refused_; }

private:
    TestMount() = default;

    QString folder_;   // mounted over, or empty
    QString refused_;
};

} // namespace testenv
