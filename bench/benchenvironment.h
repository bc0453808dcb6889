#pragma once

// What every benchmark program starts with: the offscreen platform unless another is chosen, a
// data root of its own (removed at the end) and the application object.

#include <QApplication>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

class BenchEnvironment {
public:
    BenchEnvironment(int& argc, char** argv) : app_(argc, argv) {}

    QString Root() const { return root_.path(); }
    QString FilePath(const QString& name) const { return root_.filePath(name); }

private:
    static bool Prepare(const QTemporaryDir& root)
    {
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
            qputenv("QT_QPA_PLATFORM", "offscreen");
        qputenv("TRV_ROOT", root.path().toLocal8Bit());
        return true;
    }

    QTemporaryDir root_;
    bool prepared_ = Prepare(root_);   // before the application object reads the environment
    QApplication app_;
};

// The main of a benchmark program that needs nothing more: its environment, then every benchmark
// it registers.
inline int RunBenchmarks(int& argc, char** argv)
{
    BenchEnvironment environment(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
