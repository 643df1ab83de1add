// A signal handler may do almost nothing: it writes the signal's number to a pipe, which the event loop reads. Qt ends
// the game with exit() from the event loop when its display goes, past every destructor on the stack but the atexit
// handlers.
#include "settings/FlushOnSignals.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdlib>

namespace vg::ui {

namespace {

constexpr int TakenSignals[] = {SIGTERM, SIGINT, SIGHUP};

int SignalPipe[2] = {-1, -1};

// The store of the FlushOnSignals alive, for the exit handler.
SettingsStore* StoreAtExit = nullptr;

void FlushAtExit() {
    if (StoreAtExit) StoreAtExit->Flush();
}

void NoteSignal(int number) {
    const int saved = errno;
    const char byte = static_cast<char>(number);
    [[maybe_unused]] const ssize_t written = ::write(SignalPipe[1], &byte, 1);
    errno = saved;
}

void SetHandlers(void (*handler)(int)) {
    struct sigaction action {};
    action.sa_handler = handler;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (const int number : TakenSignals) ::sigaction(number, &action, nullptr);
}

}  // namespace

FlushOnSignals::FlushOnSignals(SettingsStore& store) : store_(store) {
    static const bool registered = std::atexit(FlushAtExit) == 0;
    if (registered) StoreAtExit = &store_;
    if (::pipe2(SignalPipe, O_CLOEXEC | O_NONBLOCK) != 0) return;
    notifier_ = std::make_unique<QSocketNotifier>(SignalPipe[0], QSocketNotifier::Read);
    QObject::connect(notifier_.get(), &QSocketNotifier::activated, [this] { Take(); });
    SetHandlers(NoteSignal);
}

FlushOnSignals::~FlushOnSignals() {
    StoreAtExit = nullptr;
    if (!notifier_) return;
    SetHandlers(SIG_DFL);
    notifier_.reset();
    ::close(SignalPipe[0]);
    ::close(SignalPipe[1]);
}

void FlushOnSignals::Take() {
    char byte = 0;
    if (::read(SignalPipe[0], &byte, 1) != 1) return;
    store_.Flush();
    SetHandlers(SIG_DFL);
    ::raise(byte);
}

}  // namespace vg::ui
