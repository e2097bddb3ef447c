#include "pair_station.h"

#include "app/sample/configuration_tables.h"
#include "app/sample/root.h"
#include "library/application/error_hook.h"
#include "library/application/recovery.h"
#include "library/application/start_up_clearing.h"
#include "maint/store/store_swap.h"

#include <QElapsedTimer>

#include <unistd.h>

namespace pairs {
namespace {

/// Words that tell of harm though no error gave them. Whatever else the program says, besides its questions and its
/// errors, is its own word for work that was done or refused.
const QStringList harms{
    "Program bude ukončen", "poškozen", "neexistuje", "Chyba", "nebyl nalezen",
};

/// Whether a message, which is not an error's, tells of harm. An error's box is noted as the error reaches the user.
bool isHarm(const platform::Message& message) {
    if (message.text.contains("Chyba číslo") || message.icon == platform::Icon::Question ||
        message.buttons != platform::Buttons::Ok) {
        return false;
    }
    return std::ranges::any_of(harms,
                               [&](const QString& word) { return message.text.contains(word, Qt::CaseInsensitive); });
}

QString oneLine(QString text) {
    return text.replace('\n', ' ').replace('\r', ' ').left(160);
}

} // namespace

void TimedWaits::begins(const QString& reason) {
    clock_.start();
    noticesBefore_ = messenger_.notices.size();
    pastSilence_ = false;
    shown_.begins(reason);
}

void TimedWaits::goesOn(std::chrono::milliseconds waited) {
    pastSilence_ = pastSilence_ || waited >= platform::ShownWaits::silence;
    shown_.goesOn(waited);
}

void TimedWaits::ends() {
    shown_.ends();
    // The notices of a try are cleared only as the next one starts.
    if (messenger_.notices.size() == noticesBefore_) {
        longestSilent = std::max(longestSilent, clock_.elapsed());
        unshown = unshown || pastSilence_;
    }
}

Station::Station(const QString& root, unsigned seed) : dice(seed), root_(root), diary_(root + "/diary") {
    if (!diary_.open(QIODevice::Append | QIODevice::Unbuffered)) {
        throw std::runtime_error("no diary");
    }
    describe();
    start();
    data.OpenPrist();
}

void Station::describe() {
    sample::describeRoot(root_, host::Variant::Delmaro, context.globals);
    context.globals.cName = sample::administrator;
    // Every error that reaches the user is noted: it is an error box, whatever words the program finds for it.
    auto hook = context.errors.install([this](const platform::ErrorReport& report) {
        const std::size_t shown = messenger.messages.size();
        const platform::Recovery answer = library::answerError(context, report);
        if (messenger.messages.size() > shown || answer == platform::Recovery::End ||
            answer == platform::Recovery::Abandon) {
            errors_ << QString("E%1 %2").arg(report.error.number()).arg(report.error.text());
        }
        return answer;
    });
    hook_ = std::make_shared<decltype(hook)>(std::move(hook));
}

void Station::start() {
    const table::Lock reservation = data.reserve();
    if (reservation) {
        data.u_ZavriFile();
        std::ignore = library::recoverRestore(context, data) && library::recoverRebuild(context, data) &&
                      maint::recoverStore(context);
        library::clearAbandonedArchive(context);
        library::clearAbandonedLocksAndTemporaries(context.globals);
    }
}

QString Station::nextMark() {
    return QString("M%1x%2").arg(getpid()).arg(++marks_);
}

void Station::note(const QString& operation, const QString& event, const QString& object, const QString& version) {
    // One write for each line, so that the lines of the stations never mix.
    const QByteArray line =
        QStringList{QString::number(getpid()), operation, event, object, version}.join(' ').toUtf8() + '\n';
    diary_.write(line);
}

void Station::attempt(const QString& operation, const QString& object, const QString& version,
                      const std::function<bool()>& work) {
    messenger.messages.clear();
    messenger.notices.clear();
    errors_.clear();
    timedWaits.clear();
    note(operation, "try", object, version);
    bool done = false;
    try {
        context.errors.guardEvent("Test", [&] { done = work(); });
    } catch (const std::exception& error) {
        note(operation, "fault", "thrown", oneLine(error.what()));
        return;
    }
    bool faulty = !errors_.isEmpty();
    for (const QString& error : errors_) {
        note(operation, "fault", error.section(' ', 0, 0), oneLine(error.section(' ', 1)));
    }
    bool ends = false;
    for (const platform::Message& message : messenger.messages) {
        if (isHarm(message)) {
            note(operation, "fault", "told", oneLine(message.text));
            faulty = true;
        }
        ends = ends || message.text.contains("Program bude ukončen");
    }
    if (ends) {
        // As the program does; the test starts the station anew.
        _exit(0);
    }
    const bool told = !messenger.messages.empty() || !messenger.notices.empty();
    if (!faulty) {
        if (!done && !told) {
            note(operation, "fault", "silent", "-");
        } else {
            note(operation, done ? "done" : "refused", object, version);
        }
        if (!done && told) {
            note(operation, "words", "-",
                 oneLine(messenger.messages.empty() ? messenger.notices.front() : messenger.messages.front().text));
        }
    }
    note(operation, "waited", object, QString::number(timedWaits.longestSilent));
    if (timedWaits.unshown) {
        note(operation, "unshown", object, "-");
    }
}

std::vector<DiaryLine> readDiary(const QString& path) {
    QFile file(path);
    std::vector<DiaryLine> lines;
    if (!file.open(QIODevice::ReadOnly)) {
        return lines;
    }
    for (const QByteArray& bytes : file.readAll().split('\n')) {
        const QStringList words = QString::fromUtf8(bytes).split(' ');
        if (words.size() >= 5) {
            lines.push_back({words[0], words[1], words[2], words[3], words.mid(4).join(' ')});
        }
    }
    return lines;
}

} // namespace pairs
