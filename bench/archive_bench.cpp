// A whole packed archive run, with its checks, copies and syncs, against another packer on the same files; and the
// rebuild of the data against the same rebuild where syncs cost nothing.

#include "app/procedures/register.h"
#include "app/sample/root.h"
#include "maint/archive/data_archive.h"
#include "maint/rebuild/rebuild.h"
#include "platform/files/cabinet.h"
#include "platform/files/disk.h"
#include "support/crafted_cabinet.h"
#include "support/measure.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

namespace {

class Silence : public platform::Messenger {
public:
    platform::Answer show(const platform::Message& message) override { return message.defaultAnswer(); }
    void notice(const QString& /*text*/) override {}
    void noticeAndWait(const QString& /*text*/) override {}
    void clearNotice() override {}
    void beep() override {}
};

double kilobytesOf(const QByteArray& statusLine) {
    QFile status("/proc/self/status");
    bench::require(status.open(QIODevice::ReadOnly), "the process status can be read");
    const QByteArray all = status.readAll();
    return all.mid(all.indexOf(statusLine) + statusLine.size()).simplified().split(' ').front().toDouble();
}

/// The most memory, in megabytes, that the process holds during `work`.
double peakDuring(const std::function<void()>& work) {
    QFile reset("/proc/self/clear_refs");
    bench::require(reset.open(QIODevice::WriteOnly | QIODevice::Unbuffered) && reset.write("5") == 1,
                   "the peak is reset");
    work();
    return kilobytesOf("VmHWM:") / 1024;
}

struct Register {
    /// `base` is where the root is made; a file system in memory makes every sync cost nothing.
    explicit Register(int computers, const QString& base = QDir::tempPath()) : root(base + "/delmaro-XXXXXX") {
        // Another process makes the sample, so that this one's memory tells of the archive alone.
        bench::run(QCoreApplication::applicationDirPath() + "/delmaro",
                   {"--root", root.path(), "--create", "--computers", QString::number(computers)});
        sample::describeRoot(root.path(), host::Variant::Delmaro, context.globals);
    }
    void rebuild() {
        bench::require(maint::rebuildData({context, data}, [](int, const QString&, int) {}), "the data are rebuilt");
    }
    void archive() {
        bench::require(maint::Archivace({context, data}, maint::ArchiveType::PackedData, root.filePath("ARCHIV")),
                       "the archive is made");
    }

    QTemporaryDir root;
    Silence messenger;
    host::Context context{messenger};
    app::SampleRegister data{context};
};

} // namespace

int main(int argc, char** argv) {
    const QCoreApplication application(argc, argv);
    Register smaller(20'000);
    const double smallerPeak = peakDuring([&] { smaller.archive(); });
    Register large(200'000);
    // Nearly a gigabyte: one run of each is long enough to measure.
    double time = 0;
    const double peak = peakDuring([&] { time = bench::bestOf(1, [&] { large.archive(); }); });

    const QString theirs = large.root.filePath("GCAB.CAB");
    QStringList arguments{"-czn", theirs};
    for (const QString& name :
         host::filesOf(large.context.globals, large.context.globals.Path, host::FileGroup::Register)) {
        arguments << large.context.globals.inData(name);
    }
    bench::print(
        {"Archive 200,000 computers", time, "gcab -cz", bench::bestOf(1, [&] { bench::run("gcab", arguments); })});
    const auto megabytes = [](const QString& path) { return static_cast<double>(files::sizeOf(path)) / 1e6; };
    bench::print({"Size of that archive", megabytes(large.root.filePath("ARCHIV/_DATA.CAB")), "gcab -cz",
                  megabytes(theirs), 1.05, "MB"});
    bench::print({"Memory while making it", peak, "the same with 20,000", smallerPeak, 1.5, "MB"});
    const double rebuild = bench::bestOf(2, [&] { large.rebuild(); });
    double unsynced = 0;
    {
        bench::require(QFileInfo("/dev/shm").isDir(), "a file system in memory is at hand");
        Register inMemory(200'000, "/dev/shm");
        unsynced = bench::bestOf(2, [&] { inMemory.rebuild(); });
    }
    bench::print({"Rebuild of 200,000 computers", rebuild, "the same tables copied without syncs", unsynced, 1.2});

    // 1.1 MB whose 65,535 streams all point at one chain of 65,535 blocks: walked stream by stream, hours of work.
    const QString crafted = large.root.filePath("CRAFTED.CAB");
    files::writeAll(crafted, support::storedBlocks(65'535, 65'535, 0, false));
    const double refusal = bench::bestOf(3, [&] {
        try {
            files::unpackCabinet(crafted, large.root.filePath("CRAFTED"));
        } catch (const platform::Error& error) {
            bench::require(error.number() == platform::DamagedCabinet, "the crafted cabinet is refused as damaged");
            return;
        }
        bench::require(false, "the crafted cabinet is refused");
    });
    bench::print({"Refuse a cabinet of 65,535 streams over one chain", refusal, "a bound of one second", 1000, 1});
}
